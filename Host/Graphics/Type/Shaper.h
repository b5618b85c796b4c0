#pragma once

#include <map>

#include "Host/Graphics/Type/FontFace.h"
#include "Host/Graphics/Type/Typesetter.h"

namespace host {

struct StyledText;

struct FontAsset {
    std::string name;
    int weight;
    std::string families;
};

/// The language tag that decides a culture's glyph forms. Cultures that need no forms of their own share one.
std::string GlyphLanguage(std::string_view culture);

/// The Typesetter's link to Pango. One thread at a time may use it.
class Shaper {
public:
    Shaper();

    ShapedText Shape(std::string_view source, const FontAsset& font, const TextStyle& style,
                     const std::string& language, std::optional<float> wrapWidth);

private:
    void AddRun(TextLine& line, const PangoGlyphItem& run, const StyledText& text, float unit);
    const FontFace& FaceOf(PangoFont* font);

    Owned<PangoFontMap, g_object_unref> _fontMap;
    Owned<PangoContext, g_object_unref> _context;
    std::map<PangoFont*, FontFace> _faces;
};

}  // namespace host
