/*
 * Shapes become bitmaps or stamps in two ways. Pieces covers an area with up to nine stamps cut
 * from a small patch, for shapes that Stretches accepts, while Whole gives one bitmap of the exact
 * shape. Whole goes through Bake unless a plain sprite drawing will do, and Bake composes the
 * Content, then cuts away what the contour and the fill leave out. Sprite drawings are cached
 * apart from baked and rounded bitmaps, and colour is left out of the keys because tinting happens
 * when a stamp is drawn.
 */
#include "Host/Graphics/Raster/ShapeRasterizer.h"

#include <array>
#include <numbers>

#include "Host/Graphics/Raster/Cairo.h"
#include "Host/Graphics/Raster/Compositor.h"
#include "Host/Graphics/Raster/Hash.h"

namespace host {
namespace {

constexpr double QuarterTurn = std::numbers::pi / 2;
constexpr Rect WholeUv{{0, 0}, {1, 1}};
constexpr int MaxDrawingSide = 4096;

// Goes first into each cache key, so that bitmaps made in different ways get different ids even
// when their other values agree.
enum Kind { DrawingKind, RoundedKind, BakedKind };

bool IsPartial(const Fill& fill) {
    return fill.method != FillMethod::None && fill.amount < 1;
}

bool HasContour(const Shape& shape) {
    return shape.radius > 0 || shape.outline > 0;
}

bool IsSliced(const Shape& shape) {
    return shape.sprite && shape.sliced && shape.sprite.Slices() != Insets{};
}

// Adds a closed contour to the path without filling it. The radius shrinks with the inset, so the
// inner curve stays concentric: radius 8 at inset 2 becomes 6. When the inset uses up the
// rectangle, nothing is added.
void TraceRoundedRect(cairo_t* pen, Vec2 size, double inset, double radius, int corners) {
    const double right = size.x - inset;
    const double bottom = size.y - inset;
    if (right <= inset || bottom <= inset) return;
    const auto turn = [&](Corner corner, double x, double y, int inwardX, int inwardY, int quarter) {
        // A corner that isn't in the bit set gets radius 0, and its arc is just the corner point.
        const double r = corners & corner ? std::max(radius - inset, 0.0) : 0;
        cairo_arc(pen, x + inwardX * r, y + inwardY * r, r, quarter * QuarterTurn, (quarter + 1) * QuarterTurn);
    };
    // Without this, cairo would join the first arc to the end of an earlier contour. Within the
    // contour, that same joining draws the straight edges.
    cairo_new_sub_path(pen);
    turn(BottomRightCorner, right, bottom, -1, -1, 0);
    turn(BottomLeftCorner, inset, bottom, 1, -1, 1);
    turn(TopLeftCorner, inset, inset, 1, 1, 2);
    turn(TopRightCorner, right, inset, -1, 1, 3);
    cairo_close_path(pen);
}

float RadiusInPixels(const Shape& shape, Vec2 size, float scale) {
    // At most half the shorter side, so opposite arcs can't overlap: 10 for a size of 100 by 20.
    return std::clamp(shape.radius * scale, 0.0f, std::min(size.x, size.y) / 2);
}

/// Whole pixels keep a thin line crisp.
int OutlineInPixels(const Shape& shape, float scale) {
    return shape.outline > 0 ? std::max(PixelRect::Round(shape.outline * scale), 1) : 0;
}

void TraceContour(cairo_t* pen, Vec2 size, float radius, int corners, int outline) {
    // By the even-odd rule, the inner contour becomes a hole and leaves only the outline. If the
    // outline is too thick for an inner contour, the shape is filled solid.
    cairo_set_fill_rule(pen, CAIRO_FILL_RULE_EVEN_ODD);
    TraceRoundedRect(pen, size, 0, radius, corners);
    if (outline > 0) TraceRoundedRect(pen, size, outline, radius, corners);
}

void TraceFill(cairo_t* pen, Vec2 size, const Fill& fill) {
    const Vec2 part = size * fill.amount;
    if (fill.method == FillMethod::Horizontal) {
        cairo_rectangle(pen, fill.origin == FillOrigin::Right ? size.x - part.x : 0, 0, part.x, size.y);
    } else if (fill.method == FillMethod::Vertical) {
        cairo_rectangle(pen, 0, fill.origin == FillOrigin::Top ? 0 : size.y - part.y, size.x, part.y);
    } else {
        const double sweep = 4 * QuarterTurn * fill.amount;
        // Angles grow clockwise, as y points down. An origin with the value 0 starts at -90
        // degrees, straight up; a quarter fill then runs from -90 to 0 clockwise, or from -180 to
        // -90 the other way.
        const double start = (static_cast<int>(fill.origin) - 1) * QuarterTurn - (fill.clockwise ? 0 : sweep);
        cairo_move_to(pen, size.x / 2, size.y / 2);
        // The diagonal as radius takes the wedge past every corner of the rectangle.
        cairo_arc(pen, size.x / 2, size.y / 2, size.Length(), start, start + sweep);
    }
}

}  // namespace

/// A bitmap and the widths of its borders.
struct ShapeRasterizer::Patch {
    BitmapPtr bitmap;
    int left;
    int top;
    int right;
    int bottom;

    // Cuts the bitmap and the area into three by three pieces with equal borders, so corners keep
    // their size while edges and middle stretch.
    std::vector<Stamp> Over(const PixelRect& area, Color color) const {
        const std::array fromX = Cuts(0, bitmap->Width(), left, right);
        const std::array fromY = Cuts(0, bitmap->Height(), top, bottom);
        const std::array toX = Cuts(area.x, area.width, left, right);
        const std::array toY = Cuts(area.y, area.height, top, bottom);
        std::vector<Stamp> stamps;
        for (size_t piece = 0; piece < 9; ++piece) {
            const size_t x = piece % 3;
            const size_t y = piece / 3;
            const auto from = PixelRect::Between(fromX[x], fromY[y], fromX[x + 1], fromY[y + 1]);
            const auto to = PixelRect::Between(toX[x], toY[y], toX[x + 1], toY[y + 1]);
            if (from.IsEmpty() || to.IsEmpty()) continue;
            // Edges and middle of one colour become solid stamps, with nothing to resample. Those
            // that are clear, like the inside of an outline, are dropped.
            const std::optional<Color> plain = x == 1 || y == 1 ? bitmap->PlainColor(from) : std::nullopt;
            if (plain && plain->a == 0) continue;
            stamps.push_back(plain ? Stamp::Solid(to, *plain * color) : Stamp::Aligned(bitmap, from, to, color));
        }
        return stamps;
    }

    // Gives the four boundaries of three ranges: length 10 with borders of 3 gives 0, 3, 7, 10. If
    // the borders don't fit, the first takes precedence: length 4 gives 0, 3, 3, 4, with an empty
    // middle.
    static std::array<int, 4> Cuts(int start, int length, int before, int after) {
        const int first = std::min(before, length);
        return {start, start + first, start + std::max(length - after, first), start + length};
    }
};

// A partial fill depends on the full size, and so does a contour cut out of a sprite, so these
// need Whole.
bool ShapeRasterizer::Stretches(const Shape& shape) {
    return !IsPartial(shape.fill) && (!shape.sprite || (IsSliced(shape) && !HasContour(shape)));
}

BitmapPtr ShapeRasterizer::Whole(const Shape& shape, int width, int height, float scale) {
    const bool partial = IsPartial(shape.fill);
    if (shape.sprite && !IsSliced(shape) && !HasContour(shape) && !partial && shape.uv == WholeUv) {
        return Drawing(shape.sprite, width, height);
    }
    // The scale is rounded to 1/256, so tiny differences share a bitmap. It matters for radius,
    // outline and sliced borders, which don't follow from width and height.
    uint64_t key = Hash::Of(BakedKind, shape.sprite.Hash(), shape.sliced, shape.uv.min, shape.uv.max, shape.radius,
                            shape.corners, shape.outline, width, height, PixelRect::Round(scale * 256));
    // The fill is added only when it hides something, so all complete shapes share one entry
    // whatever their fill settings.
    if (partial) {
        const Fill& fill = shape.fill;
        key = Hash::Of(key, static_cast<int>(fill.method), static_cast<int>(fill.origin), fill.clockwise, fill.amount);
    }
    return _baked.Get(key, [&] { return Bake(shape, width, height, scale); });
}

std::vector<Stamp> ShapeRasterizer::Pieces(const Shape& shape, const PixelRect& area, float scale, Color color) {
    // The contour of a sprite is ignored here. Stretches rules that case out, and Bake cuts it
    // afterwards.
    if (shape.sprite) return SlicedPatch(shape.sprite, area, scale).Over(area, color);
    if (HasContour(shape)) return RoundedPatch(shape, area, scale).Over(area, color);
    return {Stamp::Solid(area, color)};
}

void ShapeRasterizer::SetTargetArea(double pixels) {
    const double share = pixels / BudgetArea;
    _drawings.SetBudget(static_cast<size_t>(share * DrawingBudget));
    _baked.SetBudget(static_cast<size_t>(share * BakedBudget));
}

void ShapeRasterizer::EndFrame() {
    _drawings.EndFrame();
    _baked.EndFrame();
}

BitmapPtr ShapeRasterizer::Drawing(const Sprite& sprite, int width, int height) {
    // Clamping before hashing lets all oversized requests share an entry. The result can thus be
    // smaller than asked for, so callers must go by the bitmap's own size.
    width = std::clamp(width, 1, MaxDrawingSide);
    height = std::clamp(height, 1, MaxDrawingSide);
    return _drawings.Get(Hash::Of(DrawingKind, sprite.Hash(), width, height), [&] {
        Bitmap bitmap = *sprite.Rasterize(width, height).Pixels();
        bitmap.Compact();
        return bitmap;
    });
}

ShapeRasterizer::Patch ShapeRasterizer::SlicedPatch(const Sprite& sprite, const PixelRect& area, float scale) {
    const Insets slices = sprite.Slices();
    // Where the borders don't fit, they shrink on both axes alike, so that round corners stay round.
    const Vec2 borders{slices.left + slices.right, slices.top + slices.bottom};
    for (const Axis axis : {Horizontal, Vertical}) {
        // Borders of 20 and 20 units at scale 2 need 80 pixels; in an area of 60 the scale drops
        // to 60 / 40 = 1.5.
        if (borders[axis] > 0) scale = std::min(scale, area.Size()[axis] / borders[axis]);
    }
    // Copies the scale, so it has to come after the loop that reduces it.
    const auto pixels = [scale](float units) { return PixelRect::Round(units * scale); };
    Patch patch{nullptr, pixels(slices.left), pixels(slices.top), pixels(slices.right), pixels(slices.bottom)};
    // An axis without borders only stretches, so it is drawn at its final length.
    const int width = borders.x > 0 ? std::max(pixels(sprite.Size().x), patch.left + patch.right + 1) : area.width;
    // The extra pixel leaves a middle to stretch even when the borders take up the whole drawing.
    const int height = borders.y > 0 ? std::max(pixels(sprite.Size().y), patch.top + patch.bottom + 1) : area.height;
    patch.bitmap = Drawing(sprite, width, height);
    return patch;
}

ShapeRasterizer::Patch ShapeRasterizer::RoundedPatch(const Shape& shape, const PixelRect& area, float scale) {
    // Steps of half a pixel let similar shapes share a mask: 7.3 becomes 7.5.
    const float radius = std::round(RadiusInPixels(shape, area.Size(), scale) * 2) / 2;
    const int outline = OutlineInPixels(shape, scale);
    const int border = std::max(static_cast<int>(std::ceil(radius)), outline);
    // One pixel between the borders is enough to stretch from: radius 7.5 gives borders of 8 and a
    // mask 17 wide, whatever the size of the area. A smaller area gets a mask of its own size.
    const int width = std::min(area.width, 2 * border + 1);
    const int height = std::min(area.height, 2 * border + 1);
    BitmapPtr bitmap = _baked.Get(Hash::Of(RoundedKind, radius, shape.corners, outline, width, height), [&] {
        Bitmap mask(width, height, Bitmap::Format::Mask);
        const auto pen = CairoPen(mask);
        TraceContour(pen.get(), mask.Bounds().Size(), radius, shape.corners, outline);
        cairo_fill(pen.get());
        return mask;
    });
    // The halves leave exactly one pixel in the middle: width 17 splits into 8, 1, 8 and width 10
    // into 5, 1, 4.
    return {std::move(bitmap), width / 2, height / 2, (width - 1) / 2, (height - 1) / 2};
}

std::vector<Stamp> ShapeRasterizer::Content(const Shape& shape, const PixelRect& area, float scale) {
    if (!shape.sprite || IsSliced(shape)) return Pieces(shape, area, scale, Color{});

    // The whole sprite is drawn so large that the wanted part matches the area: half its width
    // shown in 50 pixels needs a drawing 100 wide.
    const Rect& uv = shape.uv;
    const BitmapPtr drawing = Drawing(shape.sprite, PixelRect::Round(area.Size().x / uv.Width()),
                                      PixelRect::Round(area.Size().y / uv.Height()));
    const Vec2 size = drawing->Bounds().Size();
    const PixelRect part =
        PixelRect::Nearest({Vec2{uv.min.x, 1 - uv.max.y} * size, Vec2{uv.max.x, 1 - uv.min.y} * size})
            .Intersection(drawing->Bounds());
    if (part.IsEmpty()) return {};
    return {Stamp::Aligned(drawing, part, area, Color{})};
}

Bitmap ShapeRasterizer::Bake(const Shape& shape, int width, int height, float scale) {
    Bitmap bitmap(width, height);
    Compositor compositor(bitmap);
    for (const Stamp& stamp : Content(shape, bitmap.Bounds(), scale)) compositor.Draw(stamp);

    const Vec2 size = bitmap.Bounds().Size();
    const auto pen = CairoPen(bitmap);
    // DEST_IN keeps what is inside the path and clears the rest, so the two cuts below leave their
    // intersection. The content must be there before them.
    cairo_set_operator(pen.get(), CAIRO_OPERATOR_DEST_IN);
    // Without a sprite, the contour is already in the stamps from RoundedPatch.
    if (shape.sprite && HasContour(shape)) {
        TraceContour(pen.get(), size, RadiusInPixels(shape, size, scale), shape.corners, OutlineInPixels(shape, scale));
        cairo_fill(pen.get());
    }
    if (IsPartial(shape.fill)) {
        TraceFill(pen.get(), size, shape.fill);
        cairo_fill(pen.get());
    }
    // Has to come last, since it may replace the storage that the pen and the compositor draw on.
    bitmap.Compact();
    return bitmap;
}

}  // namespace host
