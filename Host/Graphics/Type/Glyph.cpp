#include "Host/Graphics/Type/Glyph.h"

#include <numbers>

#include "Host/Base/Strings.h"
#include "Host/Graphics/Raster/Cairo.h"
#include "Host/Graphics/Raster/Hash.h"
#include "Host/Graphics/Type/FontFace.h"

namespace host {
namespace {

constexpr std::u32string_view Signs = U"+-−×÷=";
/// In font sizes, from the middle of a sign to the end of its bar.
constexpr float SignReach = 0.33f;

void DrawSign(cairo_t* pen, char32_t sign, double size) {
    // A stroke of whole pixels, centred to match, has sharp edges.
    const double stroke = std::max(std::round(size * 0.115), 1.0);
    if (std::fmod(stroke, 2) == 1) cairo_translate(pen, 0.5, 0.5);
    cairo_set_line_width(pen, stroke);
    cairo_set_line_cap(pen, CAIRO_LINE_CAP_ROUND);
    const auto line = [pen](double halfX, double halfY, double y = 0) {
        cairo_move_to(pen, -halfX, y - halfY);
        cairo_line_to(pen, halfX, y + halfY);
        cairo_stroke(pen);
    };
    const auto dot = [pen, size](double y) {
        cairo_arc(pen, 0, y, size * 0.088, 0, 2 * std::numbers::pi);
        cairo_fill(pen);
    };

    const double arm = size * SignReach - stroke / 2;
    if (sign == U'×') {
        line(arm * 0.82, arm * 0.82);
        line(arm * 0.82, -arm * 0.82);
    } else if (sign == U'=') {
        line(arm, 0, std::round(size * 0.135));
        line(arm, 0, -std::round(size * 0.135));
    } else {
        line(arm, 0);
    }
    if (sign == U'+') line(0, arm);
    if (sign == U'÷') {
        dot(size * 0.27);
        dot(size * -0.27);
    }
}

// Filling the outline, unlike showing the glyph, honours fractions of a pixel.
void DrawOutline(cairo_t* pen, const Glyph& glyph, double size) {
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_set_font_options(pen, options.get());
    cairo_set_font_face(pen, glyph.face->outlines.get());
    cairo_set_font_size(pen, size);
    const cairo_glyph_t outline{glyph.index, 0, 0};
    cairo_glyph_path(pen, &outline, 1);
    cairo_fill(pen);
}

}  // namespace

uint64_t Glyph::Id() const {
    return Hash::Of(reinterpret_cast<uint64_t>(face), uint64_t{index});
}

std::optional<Glyph> ArithmeticSign(std::string_view text, float size) {
    if (text.size() > 3) return std::nullopt;
    const std::u32string characters = DecodeUtf8(text);
    if (characters.size() != 1 || Signs.find(characters[0]) == Signs.npos) return std::nullopt;
    const Vec2 reach = Vec2{SignReach + 0.02f, CapHeight / 2} * size;
    return Glyph{.index = characters[0], .size = size, .position = reach, .ink = {-reach, reach}};
}

Bitmap RasterizeGlyph(const Glyph& glyph, float pixelSize, float shift) {
    const float scale = pixelSize / glyph.size;
    const PixelRect ink = PixelRect::Around(Affine{{scale, 0}, {0, -scale}, {shift, 0}}.Bounds(glyph.ink));
    Bitmap mask(ink.width + 2, ink.height + 2, Bitmap::Format::Mask);
    mask.offsetX = ink.x - 1;
    mask.offsetY = ink.y - 1;

    const auto pen = CairoPen(mask);
    cairo_translate(pen.get(), double{shift} - mask.offsetX, -mask.offsetY);
    if (glyph.face) {
        DrawOutline(pen.get(), glyph, pixelSize);
    } else {
        DrawSign(pen.get(), glyph.index, pixelSize);
    }
    return mask;
}

}  // namespace host
