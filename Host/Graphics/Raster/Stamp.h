#pragma once

#include "Host/Graphics/Raster/Bitmap.h"

namespace host {

/// The one drawing operation: a bitmap, or plain white, tinted and laid over the picture. A frame is a list of these.
struct Stamp {
    /// Fills `area` exactly, with the part `source` of the bitmap stretched over it.
    static Stamp Aligned(BitmapPtr bitmap, PixelRect source, PixelRect area, Color color);
    static Stamp Solid(PixelRect area, Color color) { return Aligned(nullptr, {}, area, color); }
    /// Places the whole bitmap anywhere, with soft edges.
    static Stamp Free(BitmapPtr bitmap, const Affine& toTarget, Color color);

    PixelRect Visible() const { return area.Intersection(clip); }
    /// Whether nothing shows through in all of Visible().
    bool IsOpaque() const { return !bitmap && color.a >= 1; }
    /// The same for stamps that draw the same.
    uint64_t Fingerprint() const;

    BitmapPtr bitmap;
    PixelRect source;
    /// From the bitmap's pixels to the target's; none for an aligned stamp.
    std::optional<Affine> transform;
    PixelRect area;
    PixelRect clip;
    Color color;
    /// The tint of the bitmap's last row, where that differs from the first.
    std::optional<Color> bottomColor;
};

}  // namespace host
