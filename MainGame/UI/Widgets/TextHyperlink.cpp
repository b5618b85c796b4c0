/*
 * Turns link markup into coloured rich text and remembers where each link's words ended up.
 * RefreshTextContent fills _links with ranges into the very string that it hands to SetText, and
 * OnPointerClick tests a click against those ranges. The two agree only while the text on display
 * is the one built there.
 */
#include "MainGame/UI/Widgets/TextHyperlink.h"

#include "Host/Runtime/Application.h"
#include "Host/Template/Templates.h"

namespace sumlace {

HOST_COMPONENT(TextHyperlink);

namespace {

constexpr std::string_view LinkStart = "<a href=";
constexpr std::string_view LinkEnd = "</a>";

}  // namespace

void TextHyperlink::Awake() {
    // Text that is already present may hold raw link tags, so it takes the same path as text set
    // later.
    if (!GetText().empty()) RefreshTextContent(GetText());
    TextCommon::Awake();
    SetRaycastTarget(true);
}

void TextHyperlink::RefreshTextContent(std::string text) {
    const ColorType accent = ThemedRole(ColorType::PrimaryMain, ColorType::QuestionMain).Current();
    const std::string colorTag = "<color=#" + UIConfig::DicColorInfo.at(accent).HtmlString + ">";

    _links.clear();
    std::string shown;
    std::string_view rest = text;
    for (;;) {
        const size_t start = rest.find(LinkStart);
        // A failed find gives npos, and a search from npos fails as well, so checking `end` covers
        // a missing part anywhere in the link.
        const size_t tagEnd = rest.find('>', start);
        const size_t end = rest.find(LinkEnd, tagEnd);
        if (end == std::string_view::npos) break;

        const size_t addressStart = start + LinkStart.size();
        shown.append(rest.substr(0, start)).append(colorTag);
        // Offsets count the colour tag too: in "See <a href=u>me</a>" the words begin at 4 plus
        // the length of colorTag.
        const size_t wordsStart = shown.size();
        shown.append(rest.substr(tagEnd + 1, end - tagEnd - 1));
        _links.push_back({wordsStart, shown.size(), std::string(rest.substr(addressStart, tagEnd - addressStart))});
        shown.append("</color>");
        rest.remove_prefix(end + LinkEnd.size());
    }
    SetText(shown.append(rest));
}

void TextHyperlink::OnPointerClick(const host::PointerEvent& event) {
    const host::Vec2 point = Object().ScreenToLocal(event.position);
    for (const Link& link : _links) {
        for (const host::Rect& line : RangeRects(link.begin, link.end)) {
            if (line.Contains(point)) return host::Application::OpenUrl(link.address);
        }
    }
}

}  // namespace sumlace
