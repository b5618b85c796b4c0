#pragma once

#include <unordered_map>

#include "Host/Graphics/Raster/ShapeRasterizer.h"

namespace host {

class Graphic;
struct DrawItem;
struct Glyph;
struct GlyphQuad;

/// Turns the scene into a list of stamps for a target of some size in pixels.
///
/// What is at rest is rasterised at exactly its size and put on whole pixels. What is growing or shrinking is
/// resampled from the nearest of a few sizes, and gets one more frame when it stops, to become sharp again.
class Painter {
public:
    /// Where the screen goes in a target: as large as fits, in the middle.
    static PixelRect Viewport(int width, int height);

    /// The first stamp covers the whole target.
    const std::vector<Stamp>& PaintScene(int width, int height);
    /// False when painting the same scene again would make it sharper.
    bool IsSettled() const { return _settled; }

    // For Graphic::Draw, in the space of the graphic's object.

    void DrawShape(const Shape& shape, const Rect& rect, Color color);
    /// For one of many small things in motion: a square of side 1 around the origin, put in its place by `placement`.
    void DrawParticle(const Shape& shape, const Affine& placement, Color color);
    void DrawGlyph(const Glyph& glyph, const GlyphQuad& quad);

private:
    void Begin(const DrawItem& item, const Affine& screenToPixels);
    void DrawResampled(const Shape& shape, const Affine& unitToPixels, Vec2 pixelSize, Color color);
    void Add(Stamp stamp);
    void AddBars(const PixelRect& target);

    ShapeRasterizer _shapes;
    /// For a target of ShapeRasterizer::BudgetArea, like those of the shapes.
    static constexpr size_t GlyphBudget = 3 << 20;
    BitmapCache _glyphs{GlyphBudget};
    std::vector<Stamp> _stamps;
    PixelRect _viewport;
    float _density = 1;
    bool _settled = true;
    /// The pointers are only compared, never followed.
    std::unordered_map<const Graphic*, Vec2> _scales;
    std::unordered_map<const Graphic*, Vec2> _lastScales;

    // Of the graphic that is drawing.
    Affine _toPixels;
    PixelRect _clip;
    float _alpha = 1;
    float _scale = 1;
    float _rasterScale = 1;
    bool _upright = true;
    bool _atRest = true;
};

}  // namespace host
