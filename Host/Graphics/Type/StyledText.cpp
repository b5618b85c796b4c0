/*
 * Separates a tagged string into plain text and the spans that its tags cover. Parse walks the
 * source once and asks TakeTag at each position of a rich text; Open and Close record a known tag
 * in the spans, and a byte outside such a tag goes to the plain text together with its source
 * index. Spans take their bounds from the length of the plain text so far, so tags have to be
 * handled in source order.
 */
#include "Host/Graphics/Type/StyledText.h"

#include <algorithm>

#include <glib.h>

#include "Host/Base/Strings.h"

namespace host {
namespace {

// The largest size_t, so the std::min in Parse turns the end of an open span into the text's
// length.
constexpr size_t Unclosed = std::string::npos;
// Counts both angle brackets, and keeps the search for '>' short after a stray '<'.
constexpr size_t LongestTag = 32;
constexpr float LargestSize = 500;

std::string_view ValueOf(std::string_view tag) {
    std::string_view value = tag.substr(tag.find('=') + 1);
    // The length check keeps a lone quote from counting as both the opening and the closing one.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    return value;
}

bool Open(StyledText& text, std::string_view tag) {
    StyledText::Span span{.begin = text.plain.size(), .end = Unclosed, .bold = tag == "b"};
    if (tag.starts_with("color=")) span.color = Color::Parse(ValueOf(tag));
    if (tag.starts_with("size=")) {
        const float size = ParseNumber<float>(ValueOf(tag)).value_or(0);
        // Size 900 becomes 500; a size below 1 or one that can't be parsed sets nothing.
        if (size >= 1) span.size = std::min(size, LargestSize);
    }
    // A tag without effect is refused, so TakeTag returns 0 and its characters stay visible in the
    // text.
    if (!span.bold && !span.color && !span.size) return false;
    text.spans.push_back(span);
    return true;
}

bool Close(StyledText& text, std::string_view name) {
    // Searches from the back, so the innermost open span of that kind closes, even when tags
    // overlap: in "<b><size=20>x</b>" the size stays open.
    const auto open = std::find_if(text.spans.rbegin(), text.spans.rend(), [name](const StyledText::Span& span) {
        return span.end == Unclosed && name == (span.bold ? "b" : span.color ? "color" : "size");
    });
    if (open == text.spans.rend()) return false;
    open->end = text.plain.size();
    return true;
}

/// Returns the length of the tag that `rest` starts with; 0 when it starts with none that we know.
size_t TakeTag(StyledText& text, std::string_view rest) {
    if (!rest.starts_with('<')) return 0;
    const size_t end = rest.substr(0, LongestTag).find('>');
    if (end == std::string_view::npos) return 0;
    const std::string_view tag = rest.substr(1, end - 1);
    return (tag.starts_with('/') ? Close(text, tag.substr(1)) : Open(text, tag)) ? end + 1 : 0;
}

void ReplaceBadBytes(std::string& text) {
    const char* const end = text.data() + text.size();
    // Validation stops at the first bad byte and resumes there after the swap. One byte replaces
    // one byte, so span bounds and sourceIndex remain right.
    const char* bad = text.data();
    while (!g_utf8_validate(bad, end - bad, &bad)) text[bad - text.data()] = '?';
}

}  // namespace

StyledText StyledText::Parse(std::string_view source, bool rich) {
    StyledText text;
    // "a<b>c</b>" gives the plain text "ac", the source indices 0, 4 and 9, and a bold span from 1
    // to 2, its end excluded.
    for (size_t at = 0; at < source.size();) {
        if (const size_t tagLength = rich ? TakeTag(text, source.substr(at)) : 0) {
            at += tagLength;
        } else {
            text.sourceIndex.push_back(at);
            text.plain += source[at++];
        }
    }
    text.sourceIndex.push_back(source.size());
    for (Span& span : text.spans) span.end = std::min(span.end, text.plain.size());
    ReplaceBadBytes(text.plain);
    return text;
}

std::optional<Color> StyledText::ColorAt(size_t index) const {
    std::optional<Color> color;
    for (const Span& span : spans) {
        // No early exit: a later span is an inner one and overrides those around it.
        if (span.color && index >= span.begin && index < span.end) color = span.color;
    }
    return color;
}

}  // namespace host
