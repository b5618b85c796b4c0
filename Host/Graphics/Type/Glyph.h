#pragma once

#include <optional>
#include <string_view>

#include "Host/Graphics/Raster/Bitmap.h"

namespace host {

/// An installed font. It belongs to the Typesetter.
struct FontFace;

/// One glyph in a line of text. Lengths are in canvas pixels, with y up.
struct Glyph {
    /// Null for an arithmetic sign of our own, whose index is its code point.
    const FontFace* face = nullptr;
    uint32_t index = 0;
    float size = 0;
    Vec2 position;  ///< Of the pen, from the start of the baseline.
    Rect ink;       ///< From the pen.
    std::optional<Color> color;

    /// The same for glyphs of the same form.
    uint64_t Id() const;
};

/// The height of digits and capitals, in font sizes.
inline constexpr float CapHeight = 0.727f;

/// Fonts draw + × ÷ small and alike. A text that is only such a sign gets a larger one, with the pen at its middle.
std::optional<Glyph> ArithmeticSign(std::string_view text, float size);

/// A mask, `pixelSize` to the em, with the pen `shift` of a pixel to the right of the point that it is drawn at.
Bitmap RasterizeGlyph(const Glyph& glyph, float pixelSize, float shift);

}  // namespace host
