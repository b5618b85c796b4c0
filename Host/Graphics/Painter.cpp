/*
 * Turns the scene into a flat list of stamps, which are bitmaps or solid areas placed in target
 * pixels. PaintScene calls Begin for an item to set up its transform, clip, alpha and raster
 * scale; the item's Draw then calls the Draw methods here, which rely on that state and end in
 * Add. Still, upright content is rasterised at its exact size and aligned to pixels. Content that
 * moves in scale, or is turned or squeezed, resamples bitmaps of stepped sizes, so that they can
 * be reused from frame to frame.
 */
#include "Host/Graphics/Painter.h"

#include "Host/Base/Log.h"
#include "Host/Graphics/Graphic.h"
#include "Host/Graphics/MeshEffect.h"
#include "Host/Graphics/Raster/Hash.h"
#include "Host/Graphics/Type/Glyph.h"
#include "Host/Runtime/Screen.h"
#include "Host/Scene/CanvasScaler.h"
#include "Host/Scene/DrawOrder.h"
#include "Host/Scene/SceneObject.h"

namespace host {
namespace {

constexpr Color Backdrop{0, 0, 0, 1};
constexpr Color BarColor{0.07f, 0.08f, 0.13f, 1};
// Half a step of an 8-bit channel: anything fainter rounds to nothing.
constexpr float Invisible = 0.5f / 255;
constexpr float MaxBitmapSide = 4096;
constexpr float MaxGlyphSize = 1024;
/// Up to this many pixels, one bitmap is quicker to draw than nine pieces.
constexpr float SmallShape = 160 * 160;
/// The places within a pixel at which a glyph can start.
constexpr int GlyphPhases = 4;

/// The power of two from which a bitmap is resampled to `value` without visible loss.
float NearestStep(float value) {
    // A bitmap is enlarged by at most 2^0.3, about 1.23 times, before the next power is taken: 1.2
    // gives 1, but 1.3 gives 2.
    return std::exp2(std::ceil(std::log2(value) - 0.3f));
}

float CanvasScale(const Graphic& graphic) {
    const SceneObject* root = &graphic.Object();
    while (root->Parent()) root = root->Parent();
    return root->Get<CanvasScaler>() ? root->Scale().x : 1;
}

int Side(float pixels) {
    return std::max(PixelRect::Round(std::min(pixels, MaxBitmapSide)), 1);
}

}  // namespace

// Centres the largest area with the proportions of the screen: a 1600 by 900 screen in 800 by 600
// pixels gets 800 by 450, with 75 free above and below.
PixelRect Painter::Viewport(int width, int height) {
    const Vec2 screen = Screen::Size();
    const Vec2 room = PixelRect{0, 0, width, height}.Size();
    const Vec2 size = screen * std::min(room.x / screen.x, room.y / screen.y);
    // A bar of a pixel or two would look like a fault; stretching by that much can't be seen.
    const auto fit = [](float wanted, int most) {
        return most - PixelRect::Round(wanted) <= 2 ? most : PixelRect::Round(wanted);
    };
    const int fitWidth = fit(size.x, width);
    const int fitHeight = fit(size.y, height);
    return {(width - fitWidth) / 2, (height - fitHeight) / 2, fitWidth, fitHeight};
}

const std::vector<Stamp>& Painter::PaintScene(int width, int height) {
    const PixelRect target{0, 0, width, height};
    const Vec2 screen = Screen::Size();
    _viewport = Viewport(width, height);
    _density = _viewport.Size().x / screen.x;
    // Screen y runs up and pixel y runs down, hence the negative axis and the offset by the
    // viewport's height.
    const Affine screenToPixels{
        {_density, 0}, {0, -_viewport.Size().y / screen.y}, _viewport.Position() + Vec2{0, _viewport.Size().y}};

    // The returned list is this member, so the caller's reference shows new contents after the
    // next call.
    _stamps.clear();
    _stamps.push_back(Stamp::Solid(target, Backdrop));
    _settled = true;
    // Begin compares each scale with that of the previous frame. A graphic missing there, because
    // it is new or was invisible, counts as being at rest.
    _lastScales.swap(_scales);
    _scales.clear();
    for (const DrawItem& item : CollectDrawOrder()) {
        if (item.alpha < Invisible) continue;
        Begin(item, screenToPixels);
        // Negating the comparison also skips a determinant that is NaN.
        if (_clip.IsEmpty() || !(std::abs(_toPixels.Determinant()) > 1e-8f)) continue;
        Guarded("drawing", [&] { item.graphic->Draw(*this); });
    }
    AddBars(target);
    const double area = static_cast<double>(width) * height;
    _shapes.SetTargetArea(area);
    _glyphs.SetBudget(static_cast<size_t>(area / ShapeRasterizer::BudgetArea * GlyphBudget));
    _shapes.EndFrame();
    _glyphs.EndFrame();
    return _stamps;
}

void Painter::Begin(const DrawItem& item, const Affine& screenToPixels) {
    _toPixels = screenToPixels * item.toScreen;
    _clip = item.clip.IsEmpty() ? PixelRect{}
                                : PixelRect::Nearest(screenToPixels.Bounds(item.clip)).Intersection(_viewport);
    _alpha = item.alpha;
    // Neither turned nor mirrored: local x runs right, and local y runs up, which is negative in
    // pixels.
    _upright = std::abs(_toPixels.xAxis.y) + std::abs(_toPixels.yAxis.x) < 1e-5f && _toPixels.xAxis.x > 0 &&
               _toPixels.yAxis.y < 0;

    const Vec2 scale{_toPixels.xAxis.Length(), _toPixels.yAxis.Length()};
    const auto last = _lastScales.find(item.graphic);
    _atRest = last == _lastScales.end() || (last->second - scale).Length() < 1e-5f;
    _scales.emplace(item.graphic, scale);
    // Taken before squeezed shapes lose _atRest below, so a shape that is squeezed but still
    // doesn't leave the scene unsettled.
    _settled = _settled && _atRest;

    _scale = std::max(scale.x, scale.y);
    _rasterScale = _scale;
    if (!_atRest) {
        // The steps start from the scale of the canvas, at which most things come to rest.
        const float base = _density * CanvasScale(*item.graphic);
        // With a base of 1, a popup growing through 1.1 uses scale 1 and at 1.5 uses scale 2. The
        // ratio never falls below a quarter.
        _rasterScale = base * NearestStep(std::max(_scale / base, 0.25f));
    }
    // Squeezed shapes have to be resampled like moving ones.
    _atRest = _atRest && std::abs(scale.x - scale.y) < 0.01f * _scale;
}

// Chooses between three ways: stretchable pieces for plain or large upright shapes, one aligned
// bitmap for other upright shapes at rest, and a resampled bitmap for the rest.
void Painter::DrawShape(const Shape& shape, const Rect& rect, Color color) {
    if (rect.IsEmpty() || color.a * _alpha < Invisible) return;
    if (shape.fill.method != FillMethod::None && shape.fill.amount <= 0) return;
    const Rect bounds = _toPixels.Bounds(rect);
    if (PixelRect::Around(bounds).Intersection(_clip).IsEmpty()) return;

    const bool stretches = ShapeRasterizer::Stretches(shape);
    const bool plain = stretches && !shape.sprite && shape.radius <= 0 && shape.outline <= 0;
    const Vec2 rasterSize = rect.Size() * _rasterScale;
    PixelRect area = PixelRect::Nearest(bounds);
    // A hairline must not vanish between two pixels.
    if (area.width == 0 && bounds.Width() > 0.2f) area.width = 1;
    if (area.height == 0 && bounds.Height() > 0.2f) area.height = 1;

    if (_upright && stretches && (plain || rasterSize.x * rasterSize.y > SmallShape)) {
        if (area.IsEmpty()) return;
        // Steps in the size of the corners spare a growing popup from being rasterised in every frame.
        const float scale = _atRest ? _scale : _rasterScale * std::ceil(_scale / _rasterScale * 8 - 0.5f) / 8;
        // At rest the corners get the exact scale, otherwise eighths of the raster scale: with 1
        // and a scale of 1.1, 8.3 rounds up to 9, which gives 1.125.
        for (Stamp& piece : _shapes.Pieces(shape, area, scale, color)) Add(std::move(piece));
    } else if (_upright && _atRest) {
        if (!stretches) {
            // A drawing keeps its size and proportions wherever it lies.
            const Vec2 size = PixelRect{0, 0, Side(bounds.Width()), Side(bounds.Height())}.Size();
            // At the limit the bitmap may be smaller than the shape, so the area stays as it was
            // and the bitmap is stretched over it.
            if (size.x < MaxBitmapSide && size.y < MaxBitmapSide) {
                const Vec2 corner = bounds.Center() - size / 2;
                area = {PixelRect::Round(corner.x), PixelRect::Round(corner.y), Side(size.x), Side(size.y)};
            }
        }
        if (area.IsEmpty()) return;
        const BitmapPtr bitmap = _shapes.Whole(shape, Side(area.Size().x), Side(area.Size().y), _scale);
        Add(Stamp::Aligned(bitmap, bitmap->Bounds(), area, color));
    } else {
        // DrawResampled expects a square of side 1 around the origin, which this spreads over the
        // rectangle.
        const Affine unitToLocal{{rect.Width(), 0}, {0, rect.Height()}, rect.Center()};
        DrawResampled(shape, _toPixels * unitToLocal, rasterSize, color);
    }
}

void Painter::DrawParticle(const Shape& shape, const Affine& placement, Color color) {
    const Affine unitToPixels = _toPixels * placement;
    // Also drops a fluttering particle at the moment it is seen edge-on.
    if (std::abs(unitToPixels.Determinant()) < 0.05f) return;
    const Vec2 natural = shape.sprite ? shape.sprite.Size() : Vec2{1, 1};
    // Power-of-two widths let particles of many sizes share a few bitmaps: for a 64 by 128 sprite
    // shown 30 pixels wide, the bitmap is 32 by 64.
    const float width = NearestStep(std::max(unitToPixels.xAxis.Length(), 4.0f));
    DrawResampled(shape, unitToPixels, natural * (width / natural.x), color);
}

void Painter::DrawResampled(const Shape& shape, const Affine& unitToPixels, Vec2 pixelSize, Color color) {
    BitmapPtr bitmap = _shapes.Whole(shape, Side(pixelSize.x), Side(pixelSize.y), _rasterScale);
    // Maps the bitmap's top left corner to (-0.5, 0.5) and its bottom right to (0.5, -0.5). It is
    // computed before the bitmap is moved away.
    const Affine bitmapToUnit{{1 / bitmap->Bounds().Size().x, 0}, {0, -1 / bitmap->Bounds().Size().y}, {-0.5f, 0.5f}};
    Add(Stamp::Free(std::move(bitmap), unitToPixels * bitmapToUnit, color));
}

void Painter::DrawGlyph(const Glyph& glyph, const GlyphQuad& quad) {
    // The quad surrounds the ink, so the pen is found by taking off the ink's own offset. An
    // effect that moves the quad thereby moves the glyph.
    const Vec2 pen = quad.rect.min - glyph.ink.min;
    const Vec2 at = _toPixels.Apply(pen);
    // Steps of an eighth let nearly equal sizes share a bitmap: 23.47 becomes 23.5.
    const float size = std::round(std::clamp(glyph.size * _rasterScale, 1.0f, MaxGlyphSize) * 8) / 8;
    const int reach = PixelRect::Round(2 * glyph.size * _scale) + 1;
    // Splits the position into a whole pixel and a phase: 10.6 rounds to 42 quarters, which is
    // pixel 10 and phase 2, half a pixel in.
    const int steps = PixelRect::Round(at.x * GlyphPhases);
    const int x = PixelRect::Floor(static_cast<float>(steps) / GlyphPhases);
    const int y = PixelRect::Round(at.y);
    if (PixelRect{x - reach, y - reach, 2 * reach, 2 * reach}.Intersection(_clip).IsEmpty()) return;

    const bool aligned = _upright && _atRest && size < MaxGlyphSize;
    const int phase = aligned && glyph.face ? steps - x * GlyphPhases : 0;
    // The key has to hold everything the bitmap depends on, or glyphs would show each other's
    // pixels.
    const BitmapPtr bitmap = _glyphs.Get(Hash::Of(glyph.Id(), size, phase), [&] {
        return RasterizeGlyph(glyph, size, static_cast<float>(phase) / GlyphPhases);
    });

    Stamp stamp;
    if (aligned) {
        const int left = (glyph.face ? x : PixelRect::Round(at.x)) + bitmap->offsetX;
        const PixelRect area{left, y + bitmap->offsetY, bitmap->Width(), bitmap->Height()};
        stamp = Stamp::Aligned(bitmap, bitmap->Bounds(), area, quad.topColor);
    } else {
        // Local units per bitmap pixel, which undoes both the rounding and the limit of the size.
        const float unit = glyph.size / size;
        const Vec2 corner = PixelRect{bitmap->offsetX, -bitmap->offsetY}.Position() * unit;
        stamp = Stamp::Free(bitmap, _toPixels * Affine{{unit, 0}, {0, -unit}, pen + corner}, quad.topColor);
    }
    if (quad.bottomColor != quad.topColor) stamp.bottomColor = quad.bottomColor;
    Add(std::move(stamp));
}

void Painter::Add(Stamp stamp) {
    stamp.clip = _clip;
    stamp.color.a *= _alpha;
    if (stamp.bottomColor) stamp.bottomColor->a *= _alpha;
    // With a second colour the stamp is kept even if its top edge is invisible, as it may fade in
    // towards the bottom.
    const bool shows = stamp.color.a >= Invisible || stamp.bottomColor;
    if (shows && !stamp.Visible().IsEmpty()) _stamps.push_back(std::move(stamp));
}

// Bars go straight into the list because Add would clip them to the last item's area and fade them
// with its alpha.
void Painter::AddBars(const PixelRect& target) {
    for (const PixelRect& bar : {PixelRect::Between(0, 0, _viewport.x, target.height),
                                 PixelRect::Between(_viewport.Right(), 0, target.width, target.height),
                                 PixelRect::Between(0, 0, target.width, _viewport.y),
                                 PixelRect::Between(0, _viewport.Bottom(), target.width, target.height)}) {
        if (!bar.IsEmpty()) _stamps.push_back(Stamp::Solid(bar, BarColor));
    }
}

}  // namespace host
