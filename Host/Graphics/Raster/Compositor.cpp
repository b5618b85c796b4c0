/*
 * Draw blends a stamp over the target in one of three ways: as a plain colour, as a copy of pixels
 * one to one, or resampled through a transform. Tints that pixman can't apply while it blends are
 * first worked into a scratch bitmap by Tinted, and the result is then blended untinted. The
 * pixman images borrow the memory of the bitmaps they show, so those must outlive them and keep
 * their storage.
 */
#include "Host/Graphics/Raster/Compositor.h"

#include <pixman.h>

#include "Host/Base/Owned.h"

namespace host {
namespace {

using Picture = Owned<pixman_image_t, pixman_image_unref>;

/// Shares the pixels of a part of the bitmap. The part of a mask must begin at its left edge.
Picture View(const Bitmap& bitmap, const PixelRect& part) {
    // The offset counts words, and a word of a mask holds four pixels, hence the rule about the
    // left edge.
    auto* first = const_cast<uint32_t*>(bitmap.Data()) + static_cast<size_t>(part.y) * (bitmap.Stride() / 4) + part.x;
    return Picture(pixman_image_create_bits(bitmap.IsMask() ? PIXMAN_a8 : PIXMAN_a8r8g8b8, part.width, part.height,
                                            first, bitmap.Stride()));
}

Picture Solid(Color color) {
    const float alpha = std::clamp(color.a, 0.0f, 1.0f);
    const auto channel = [alpha](float value) {
        // Multiplying by 0x101 widens 8 bits to 16 evenly: alpha 0.5 rounds to 128, or 0x80, and
        // becomes 0x8080.
        return static_cast<uint16_t>(PixelRect::Round(std::clamp(value, 0.0f, 1.0f) * alpha * 255) * 0x101);
    };
    const pixman_color_t premultiplied{channel(color.r), channel(color.g), channel(color.b), channel(1)};
    return Picture(pixman_image_create_solid_fill(&premultiplied));
}

/// Whether the tint does no more than fade the bitmap.
bool KeepsColors(const Stamp& stamp) {
    return !stamp.bitmap->IsMask() && !stamp.bottomColor && stamp.color.WithAlpha(1) == Color{};
}

/// Combines `area` of the target with the bitmap's pixels from (x, y) on, times the tint.
void Blend(pixman_op_t op, const Bitmap& bitmap, int x, int y, Color tint, pixman_image_t* target,
           const PixelRect& area) {
    const Picture pixels = View(bitmap, bitmap.Bounds());
    const Picture solid = tint == Color{} && !bitmap.IsMask() ? nullptr : Solid(tint);
    // By default pixman takes only the alpha of a mask. Component alpha multiplies channel by
    // channel, which a coloured tint needs. Callers that blend a colour bitmap with OVER pass a
    // tint that is white, so there the alpha is enough.
    if (solid && !bitmap.IsMask() && op == PIXMAN_OP_SRC) pixman_image_set_component_alpha(solid.get(), true);
    // A mask bitmap swaps the roles: the tint is the source, and the bitmap says how much of it
    // lands.
    pixman_image_t* source = bitmap.IsMask() ? solid.get() : pixels.get();
    pixman_image_t* mask = bitmap.IsMask() ? pixels.get() : solid.get();
    pixman_image_composite32(op, source, mask, target, x, y, x, y, area.x, area.y, area.width, area.height);
}

}  // namespace

struct Compositor::Images {
    Picture target;
};

// The view holds on to the target's pixels, so the target must not be moved, resized or compacted
// while the compositor is in use.
Compositor::Compositor(Bitmap& target) : _images(std::make_unique<Images>(Images{View(target, target.Bounds())})) {}

Compositor::~Compositor() = default;

void Compositor::Restrict(std::span<const PixelRect> areas) {
    std::vector<pixman_box32_t> boxes;
    for (const PixelRect& area : areas) boxes.push_back({area.x, area.y, area.Right(), area.Bottom()});
    pixman_region32_t region;
    pixman_region32_init_rects(&region, boxes.data(), static_cast<int>(boxes.size()));
    // Pixman copies the region, so it can be freed right after. The new clip replaces the previous
    // one.
    pixman_image_set_clip_region32(_images->target.get(), &region);
    pixman_region32_fini(&region);
}

void Compositor::Draw(const Stamp& stamp) {
    const PixelRect visible = stamp.Visible();
    if (visible.IsEmpty()) return;
    pixman_image_t* target = _images->target.get();

    if (!stamp.bitmap) {
        pixman_image_composite32(PIXMAN_OP_OVER, Solid(stamp.color).get(), nullptr, target, 0, 0, 0, 0, visible.x,
                                 visible.y, visible.width, visible.height);
        return;
    }
    if (stamp.transform || stamp.source.Size() != stamp.area.Size()) return DrawResampled(stamp);

    // How far the visible part lies inside the stamp. With an area starting at 10 and a visible
    // part starting at 14, drawing starts 4 pixels into the source.
    const int x = visible.x - stamp.area.x;
    const int y = visible.y - stamp.area.y;
    if (KeepsColors(stamp) || (stamp.bitmap->IsMask() && !stamp.bottomColor)) {
        Blend(PIXMAN_OP_OVER, *stamp.bitmap, stamp.source.x + x, stamp.source.y + y, stamp.color, target, visible);
    } else {
        // Tinted puts the source at (0, 0) of the scratch bitmap, so the source's own position is
        // not added here.
        Blend(PIXMAN_OP_OVER, Tinted(stamp), x, y, Color{}, target, visible);
    }
}

// Only colour bitmaps have vectorised resampling, so all others are tinted into one first.
void Compositor::DrawResampled(const Stamp& stamp) {
    const Vec2 stretch{stamp.area.Size().x / stamp.source.Size().x, stamp.area.Size().y / stamp.source.Size().y};
    const Affine toTarget = stamp.transform.value_or(Affine{{stretch.x, 0}, {0, stretch.y}, stamp.area.Position()});
    const PixelRect visible = stamp.Visible();
    // Pixman asks where a target pixel comes from, so the mapping is inverted and made to start at
    // the visible corner. A source 10 wide, shown 20 wide at x = 100 and visible from 104, is read
    // from (104 - 100) / 2 = 2 on.
    const Affine toSource = toTarget.Inverse() * Affine{.origin = visible.Position()};
    const pixman_f_transform exact{{{toSource.xAxis.x, toSource.yAxis.x, toSource.origin.x},
                                    {toSource.xAxis.y, toSource.yAxis.y, toSource.origin.y},
                                    {0, 0, 1}}};
    pixman_transform_t fixed;
    // Pixman's transforms are in fixed point. One whose numbers don't fit draws nothing.
    if (!pixman_transform_from_pixman_f_transform(&fixed, &exact)) return;

    const bool direct = KeepsColors(stamp);
    // The view is cut down to the source part, so filtering at its edge can't pick up neighbouring
    // pixels, or leftovers in a larger scratch bitmap.
    const Picture source = direct ? View(*stamp.bitmap, stamp.source)
                                  : View(Tinted(stamp), {0, 0, stamp.source.width, stamp.source.height});
    const Picture fade = direct && stamp.color.a < 1 ? Solid(stamp.color) : nullptr;
    pixman_image_set_transform(source.get(), &fixed);
    pixman_image_set_filter(source.get(), PIXMAN_FILTER_BILINEAR, nullptr, 0);
    // With a transform, everything beyond the source is clear and its edges blend softly. A plain
    // stretch repeats the edge pixels instead, so the borders stay solid.
    pixman_image_set_repeat(source.get(), stamp.transform ? PIXMAN_REPEAT_NONE : PIXMAN_REPEAT_PAD);
    pixman_image_composite32(PIXMAN_OP_OVER, source.get(), fade.get(), _images->target.get(), 0, 0, 0, 0, visible.x,
                             visible.y, visible.width, visible.height);
}

// The result is valid until the next call, which writes over it. The scratch bitmap grows but
// never shrinks, and as SRC replaces pixels, it needs no clearing.
const Bitmap& Compositor::Tinted(const Stamp& stamp) {
    const PixelRect& source = stamp.source;
    if (_scratch.Width() < source.width || _scratch.Height() < source.height) {
        _scratch = Bitmap(std::max(_scratch.Width(), source.width), std::max(_scratch.Height(), source.height));
    }
    const Picture scratch = View(_scratch, _scratch.Bounds());
    const int band = stamp.bottomColor ? 1 : source.height;
    for (int y = 0; y < source.height; y += band) {
        // A gradient is sampled at the middle of each row: with 4 rows, at 0.125, 0.375, 0.625 and
        // 0.875.
        const float depth = (static_cast<float>(y) + 0.5f) / source.Size().y;
        const Color tint = stamp.bottomColor ? Lerp(stamp.color, *stamp.bottomColor, depth) : stamp.color;
        Blend(PIXMAN_OP_SRC, *stamp.bitmap, source.x, source.y + y, tint, scratch.get(), {0, y, source.width, band});
    }
    return _scratch;
}

}  // namespace host
