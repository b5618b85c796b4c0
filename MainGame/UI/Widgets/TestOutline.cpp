/*
 * Builds an outline from copies of the glyph quads, shifted around a circle and put before the
 * originals in the list. The length of EffectDistance sets how many copies there are, and Shade
 * colours their edges by height.
 */
#include "MainGame/UI/Widgets/TestOutline.h"

#include <cmath>

#include "Host/Template/Templates.h"

namespace sumlace {

HOST_COMPONENT(TestOutline);

void TestOutline::Load(host::Attributes& attributes) {
    // "color" sets both ends of the gradient, so "topColor" must be read after it.
    if (attributes.Read("color", EffectColor)) GradualColor = EffectColor;
    attributes.Read("topColor", GradualColor);
    attributes.Read("distance", EffectDistance);
    attributes.Read("useGraphicAlpha", UseGraphicAlpha);
}

void TestOutline::ModifyMesh(std::vector<host::GlyphQuad>& quads) {
    const float distance = EffectDistance.Length();
    // A length of 15 gives 18 copies. A length of 0 gives 0, which the setter raises to 1, so the
    // division below is never by zero.
    SetRepeatRender(static_cast<int>(std::ceil(36 * distance / (distance + 15))));

    // Starts at 1 to keep the divisions by it valid for flat glyphs.
    float tallest = 1;
    for (const host::GlyphQuad& quad : quads) tallest = std::max(tallest, quad.rect.Height());

    std::vector<host::GlyphQuad> outline;
    // Whole degrees: 7 copies stand 51 apart, and the last gap is 54.
    const int stepDegrees = 360 / _repeatRender;
    for (int copy = 0; copy < _repeatRender; ++copy) {
        const float angle = static_cast<float>(copy * stepDegrees) * host::RadiansPerDegree;
        const host::Vec2 offset = host::Vec2{std::cos(angle), std::sin(angle)} * EffectDistance.x;
        for (const host::GlyphQuad& quad : quads) {
            outline.push_back({.rect = {quad.rect.min + offset, quad.rect.max + offset},
                               .topColor = Shade((quad.rect.Height() + offset.y) / tallest, quad.topColor.a),
                               .bottomColor = Shade(offset.y / tallest, quad.bottomColor.a),
                               .glyph = quad.glyph});
        }
    }
    // Added only after the loops, which still read the originals.
    quads.insert(quads.begin(), outline.begin(), outline.end());
}

host::Color TestOutline::Shade(float height, float glyphAlpha) const {
    const host::Color color = host::Lerp(EffectColor, GradualColor, std::clamp(height, 0.0f, 1.0f));
    return UseGraphicAlpha ? color.WithAlpha(color.a * glyphAlpha) : color;
}

}  // namespace sumlace
