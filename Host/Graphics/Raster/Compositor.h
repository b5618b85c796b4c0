#pragma once

#include <span>

#include "Host/Graphics/Raster/Stamp.h"

namespace host {

/// Draws stamps on a colour bitmap with the CPU.
class Compositor {
public:
    explicit Compositor(Bitmap& target);
    ~Compositor();

    /// From now on, only pixels inside these rectangles change.
    void Restrict(std::span<const PixelRect> areas);
    void Draw(const Stamp& stamp);

private:
    struct Images;

    void DrawResampled(const Stamp& stamp);
    /// Leaves the tinted source in the upper left corner of the scratch bitmap.
    const Bitmap& Tinted(const Stamp& stamp);

    std::unique_ptr<Images> _images;
    Bitmap _scratch{1, 1};
};

}  // namespace host
