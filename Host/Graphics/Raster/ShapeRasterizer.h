#pragma once

#include "Host/Graphics/Raster/BitmapCache.h"
#include "Host/Graphics/Raster/Stamp.h"
#include "Host/Graphics/Shape.h"

namespace host {

/// Turns shapes into pixels and remembers them. `scale` is in pixels for each unit of the shape's own space.
class ShapeRasterizer {
public:
    /// Whether the shape is a frame around a middle that only stretches.
    static bool Stretches(const Shape& shape);

    /// The whole shape in one bitmap.
    BitmapPtr Whole(const Shape& shape, int width, int height, float scale);
    /// A shape that stretches, as up to nine stamps that fill `area` without gap or overlap.
    std::vector<Stamp> Pieces(const Shape& shape, const PixelRect& area, float scale, Color color);
    void EndFrame();
    /// The caches' budgets are for a target of this many pixels, and grow and shrink with its area, so that they hold
    /// as many screens of art in a small window as on a phone.
    static constexpr double BudgetArea = 1080.0 * 1920;
    void SetTargetArea(double pixels);

private:
    struct Patch;

    BitmapPtr Drawing(const Sprite& sprite, int width, int height);
    Patch SlicedPatch(const Sprite& sprite, const PixelRect& area, float scale);
    Patch RoundedPatch(const Shape& shape, const PixelRect& area, float scale);
    std::vector<Stamp> Content(const Shape& shape, const PixelRect& area, float scale);
    Bitmap Bake(const Shape& shape, int width, int height, float scale);

    static constexpr size_t DrawingBudget = 10 << 20;
    static constexpr size_t BakedBudget = 3 << 20;
    BitmapCache _drawings{DrawingBudget};
    /// Cheap to make again, and made anew in each frame of some animations: these must not push drawings out.
    BitmapCache _baked{BakedBudget};
};

}  // namespace host
