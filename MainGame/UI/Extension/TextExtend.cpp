#include "MainGame/UI/Extension/TextExtend.h"

#include "Host/Graphics/Text.h"
#include "Host/Scene/Scene.h"

namespace sumlace::TextExtend {

float GetPreferredWidth(const host::Text& text) {
    return text.PreferredWidth();
}

float GetPreferredHeight(const host::Text& text) {
    return text.Measure(text.GetText(), text.FontSize(), 1000).y;
}

float GetPreferredWidthForFontSize(std::string_view text, const std::string& font, int fontSize) {
    // The ruler shows nothing, and can still be used until it goes at the end of the frame.
    auto& ruler = host::Scene::Create("TextRuler").Add<host::Text>();
    ruler.Object().Destroy();
    ruler.SetFont(font);
    ruler.SetRichText(false);
    return ruler.Measure(text, fontSize).x;
}

}  // namespace sumlace::TextExtend
