#include "Host/Graphics/Type/Shaper.h"

#include <array>

#include "Host/Base/Strings.h"
#include "Host/Graphics/Type/StyledText.h"

namespace host {
namespace {

using Layout = Owned<PangoLayout, g_object_unref>;

/// Pango searches the installed fonts again for each new size, so all text is shaped at this one and then scaled.
constexpr float ShapingSize = 64 * PANGO_SCALE;

struct Region {
    std::string_view culture;
    std::string_view language;
    std::string_view family;
};

/// The first whose culture begins the asked one counts.
constexpr std::array Regions = {
    Region{"ja", "ja", "Noto Sans CJK JP"},       Region{"ko", "ko", "Noto Sans CJK KR"},
    Region{"zh-hk", "zh-hk", "Noto Sans CJK HK"}, Region{"zh-mo", "zh-hk", "Noto Sans CJK HK"},
    Region{"zh-tw", "zh-tw", "Noto Sans CJK TC"}, Region{"zh-hant", "zh-tw", "Noto Sans CJK TC"},
    Region{"zh", "zh-cn", "Noto Sans CJK SC"},    Region{"", "en", "Noto Sans CJK SC"},
};

const Region& RegionOf(std::string_view culture) {
    const std::string tag = ReplaceAll(ToLowerAscii(culture), "_", "-");
    return *std::ranges::find_if(Regions, [&](const Region& region) { return tag.starts_with(region.culture); });
}

float LeastPitch(int script) {
    switch (script) {
        // These stack marks above and below their letters.
        case G_UNICODE_SCRIPT_THAI:
        case G_UNICODE_SCRIPT_DEVANAGARI:
        case G_UNICODE_SCRIPT_BENGALI:
        case G_UNICODE_SCRIPT_ARABIC: return 1.45f;
        case G_UNICODE_SCRIPT_HAN:
        case G_UNICODE_SCRIPT_HIRAGANA:
        case G_UNICODE_SCRIPT_KATAKANA:
        case G_UNICODE_SCRIPT_HANGUL: return 1.3f;
        default: return 0;
    }
}

void Apply(PangoAttrList* list, PangoAttribute* attribute, size_t begin, size_t end) {
    attribute->start_index = static_cast<guint>(begin);
    attribute->end_index = static_cast<guint>(end);
    pango_attr_list_insert(list, attribute);
}

/// Korean may break between any two syllables, but reads better when it breaks at spaces.
void KeepKoreanWordsWhole(PangoAttrList* list, std::string_view text) {
    constexpr size_t LongestWord = 24;
    for (size_t begin = 0; begin < text.size();) {
        const size_t end = std::min(text.find_first_of(" \n", begin), text.size());
        const bool korean = g_unichar_get_script(g_utf8_get_char(&text[begin])) == G_UNICODE_SCRIPT_HANGUL;
        if (korean && end - begin <= LongestWord) Apply(list, pango_attr_allow_breaks_new(false), begin, end);
        begin = end + 1;
    }
}

void SetAttributes(PangoLayout* layout, const StyledText& text, float fontSize) {
    const Owned<PangoAttrList, pango_attr_list_unref> list(pango_attr_list_new());
    const std::string& plain = text.plain;
    Apply(list.get(), pango_attr_insert_hyphens_new(false), 0, plain.size());
    // With digits of one width, a running clock doesn't tremble.
    if (plain.find(':') != plain.npos && plain.find_first_not_of("0123456789:") == plain.npos) {
        Apply(list.get(), pango_attr_font_features_new("tnum"), 0, plain.size());
    }
    KeepKoreanWordsWhole(list.get(), plain);
    for (const StyledText::Span& span : text.spans) {
        if (span.bold) Apply(list.get(), pango_attr_weight_new(PANGO_WEIGHT_BOLD), span.begin, span.end);
        if (span.size) {
            const int size = PixelRect::Round(ShapingSize * *span.size / fontSize);
            Apply(list.get(), pango_attr_size_new_absolute(size), span.begin, span.end);
        }
    }
    pango_layout_set_attributes(layout, list.get());
}

void SetFont(PangoLayout* layout, const FontAsset& font, const Region& region) {
    const Owned<PangoFontDescription, pango_font_description_free> description(pango_font_description_new());
    pango_font_description_set_family(description.get(), (font.families + "," + std::string(region.family)).c_str());
    pango_font_description_set_weight(description.get(), static_cast<PangoWeight>(font.weight));
    pango_font_description_set_absolute_size(description.get(), ShapingSize);
    pango_layout_set_font_description(layout, description.get());
}

int NextCharacter(const std::string& text, int index) {
    return index + g_utf8_skip[static_cast<uint8_t>(text[index])];
}

/// For each byte of the line that starts a character, and for its end, where a caret before it stands.
std::vector<float> CaretOffsets(const PangoLayoutLine& line, const std::string& plain, float unit) {
    std::vector<float> offsets(line.length + 1);
    float x = 0;
    for (GSList* link = line.runs; link; link = link->next) {
        auto* run = static_cast<PangoGlyphItem*>(link->data);
        std::vector<int> widths(run->item->num_chars);
        pango_glyph_item_get_logical_widths(run, plain.c_str(), widths.data());
        const float runWidth = static_cast<float>(pango_glyph_string_get_width(run->glyphs)) * unit;
        const bool rightToLeft = run->item->analysis.level % 2 == 1;

        float caret = rightToLeft ? x + runWidth : x;
        int index = run->item->offset;
        for (const int width : widths) {
            offsets[index - line.start_index] = caret;
            caret += static_cast<float>(rightToLeft ? -width : width) * unit;
            index = NextCharacter(plain, index);
        }
        if (index == line.start_index + line.length) offsets.back() = caret;
        x += runWidth;
    }
    return offsets;
}

/// `breaks` holds the properties of the line's characters, and of the place after them.
std::vector<CaretStop> CaretStops(const PangoLayoutLine& line, const StyledText& text, const PangoLogAttr* breaks,
                                  float unit) {
    const std::vector<float> offsets = CaretOffsets(line, text.plain, unit);
    const int end = line.start_index + line.length;
    std::vector<CaretStop> stops;
    for (int index = line.start_index; index < end; index = NextCharacter(text.plain, index), ++breaks) {
        if (breaks->is_cursor_position) stops.push_back({text.sourceIndex[index], offsets[index - line.start_index]});
    }
    stops.push_back({text.sourceIndex[end], offsets.back()});
    return stops;
}

ShapedText SignAsText(std::string_view source, const Glyph& sign) {
    const float width = sign.ink.Width();
    TextLine line{.glyphs = {sign},
                  .stops = {{0, 0}, {source.size(), width}},
                  .width = width,
                  .fontSize = sign.size,
                  .plainEnd = source.size()};
    return {.plain = std::string(source), .lines = {std::move(line)}, .width = width};
}

}  // namespace

std::string GlyphLanguage(std::string_view culture) {
    return std::string(RegionOf(culture).language);
}

Shaper::Shaper() : _fontMap(pango_cairo_font_map_new()), _context(pango_font_map_create_context(_fontMap.get())) {
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(_context.get(), options.get());
    pango_context_set_round_glyph_positions(_context.get(), false);
}

ShapedText Shaper::Shape(std::string_view source, const FontAsset& font, const TextStyle& style,
                         const std::string& language, std::optional<float> wrapWidth) {
    const auto fontSize = static_cast<float>(std::max(style.fontSize, 1));
    if (const auto sign = ArithmeticSign(source, fontSize)) return SignAsText(source, *sign);

    const StyledText text = StyledText::Parse(source, style.rich);
    const float unit = fontSize / ShapingSize;
    pango_context_set_language(_context.get(), pango_language_from_string(language.c_str()));
    const Layout layout(pango_layout_new(_context.get()));
    pango_layout_set_text(layout.get(), text.plain.data(), static_cast<int>(text.plain.size()));
    SetFont(layout.get(), font, RegionOf(language));
    SetAttributes(layout.get(), text, fontSize);
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    if (wrapWidth) pango_layout_set_width(layout.get(), static_cast<int>(std::min(*wrapWidth / unit, 1e9f)));

    ShapedText shaped{.plain = text.plain, .missingGlyphs = pango_layout_get_unknown_glyphs_count(layout.get()) > 0};
    const PangoLogAttr* breaks = pango_layout_get_log_attrs_readonly(layout.get(), nullptr);
    int lastStart = 0;
    for (GSList* link = pango_layout_get_lines_readonly(layout.get()); link; link = link->next) {
        auto* pangoLine = static_cast<PangoLayoutLine*>(link->data);
        breaks += g_utf8_strlen(text.plain.data() + lastStart, pangoLine->start_index - lastStart);
        lastStart = pangoLine->start_index;
        shaped.breaksWord = shaped.breaksWord || (!pangoLine->is_paragraph_start && !breaks->is_line_break);

        TextLine& line = shaped.lines.emplace_back();
        for (GSList* run = pangoLine->runs; run; run = run->next) {
            AddRun(line, *static_cast<PangoGlyphItem*>(run->data), text, unit);
        }
        if (line.fontSize == 0) line.fontSize = fontSize;
        line.stops = CaretStops(*pangoLine, text, breaks, unit);
        line.plainEnd = pangoLine->start_index + pangoLine->length;
        shaped.width = std::max(shaped.width, line.width);
    }
    return shaped;
}

void Shaper::AddRun(TextLine& line, const PangoGlyphItem& run, const StyledText& text, float unit) {
    PangoFont* font = run.item->analysis.font;
    if (!font) return;
    const auto units = [unit](int x, int y) { return Vec2{static_cast<float>(x), static_cast<float>(-y)} * unit; };
    const FontFace& face = FaceOf(font);
    const float size = face.size * unit;
    line.fontSize = std::max(line.fontSize, size);
    line.leastPitch = std::max(line.leastPitch, LeastPitch(run.item->analysis.script));

    for (int i = 0; i < run.glyphs->num_glyphs; ++i) {
        const PangoGlyphInfo& info = run.glyphs->glyphs[i];
        const Vec2 position = Vec2{line.width, 0} + units(info.geometry.x_offset, info.geometry.y_offset);
        line.width += units(info.geometry.width, 0).x;
        if (info.glyph == PANGO_GLYPH_EMPTY) continue;
        // Glyph 0 is a font's own mark for a character that it lacks.
        const PangoGlyph index = info.glyph & PANGO_GLYPH_UNKNOWN_FLAG ? 0 : info.glyph;
        PangoRectangle ink;
        pango_font_get_glyph_extents(font, index, &ink, nullptr);
        if (ink.width <= 0) continue;
        line.glyphs.push_back({.face = &face,
                               .index = index,
                               .size = size,
                               .position = position,
                               .ink = {units(ink.x, ink.y + ink.height), units(ink.x + ink.width, ink.y)},
                               .color = text.ColorAt(run.item->offset + run.glyphs->log_clusters[i])});
    }
}

const FontFace& Shaper::FaceOf(PangoFont* font) {
    FontFace& face = _faces[font];
    if (face.font) return face;
    face.font.reset(static_cast<PangoFont*>(g_object_ref(font)));
    cairo_scaled_font_t* scaled = pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font));
    face.outlines.reset(cairo_font_face_reference(scaled ? cairo_scaled_font_get_font_face(scaled) : nullptr));
    const Owned<PangoFontDescription, pango_font_description_free> description(
        pango_font_describe_with_absolute_size(font));
    face.size = static_cast<float>(pango_font_description_get_size(description.get()));
    return face;
}

}  // namespace host
