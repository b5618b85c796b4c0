/*
 * Ties a shrinking text to the theme, the font styles of UIConfig and the language service. Load
 * stores the style, font size and language key, and Awake applies them in that order. A text with
 * a key follows language changes as long as it still shows the translation last put there.
 */
#include "MainGame/UI/Widgets/TextCommon.h"

#include <utility>

#include "Host/Runtime/EventBus.h"
#include "Host/Template/Templates.h"
#include "MainGame/Data/Language/LanguageService.h"
#include "MainGame/UI/Panel/PanelEvents.h"

namespace sumlace {

HOST_COMPONENT(TextCommon);

void TextCommon::Load(host::Attributes& attributes) {
    ShrinkText::Load(attributes);
    LoadRole(attributes);
    attributes.Read("style", _fontType);
    attributes.Read("shrink", _shrinkType);
    attributes.Read("key", _languageKey);
    _templateFontSize = attributes.Get<int>("fontSize");
}

void TextCommon::Awake() {
    ShrinkText::Awake();
    RefreshTheme();
    RefreshFontType(_fontType);
    // Must follow the style, which sets a font size of its own.
    if (_templateFontSize) SetFontSize(*_templateFontSize);
    if (!_languageKey.empty()) RefreshLocalizationText(_languageKey);
}

void TextCommon::OnEnable() {
    ShrinkText::OnEnable();
    RefreshTheme();
}

void TextCommon::RefreshLocalizationText(std::string_view languageKey) {
    _languageKey = std::string(languageKey);
    RefreshTextContent(LanguageService::Instance().GetText(_languageKey));
    // Read back from the text, so that FollowLanguage compares with what was really stored.
    _localizedText = GetText();
    // Registers on the first call only; later ones, including those from FollowLanguage, stop
    // here.
    if (std::exchange(_listensToLanguage, true)) return;
    host::EventBus::Register<GEvent_Language_Change>(this, [this](const auto&) { FollowLanguage(); });
}

void TextCommon::FollowLanguage() {
    // A text that was replaced since then is left alone.
    if (GetText() == _localizedText) RefreshLocalizationText(_languageKey);
}

void TextCommon::RefreshFontType(FontType fontType) {
    const auto style = UIConfig::DicTextInfo.find(fontType);
    // An unknown style changes nothing.
    if (style == UIConfig::DicTextInfo.end()) return;
    _fontType = fontType;
    if (std::string font = style->second.AssetName(); font != Font()) SetFont(std::move(font));
    SetFontSize(style->second.FontSize);
}

void TextCommon::RefreshFontType(int fontTypeIndex) {
    const auto fontType = static_cast<FontType>(fontTypeIndex);
    // Tested here too, because the other overload doesn't report an unknown style and the limits
    // below would be set regardless.
    if (!UIConfig::DicTextInfo.contains(fontType)) return;
    RefreshFontType(fontType);
    // The smallest size is 64 percent, rounded up: 20 for a font size of 30. FontSize is already
    // that of the new style.
    SetBestFitLimits((FontSize() * 64 + 99) / 100, FontSize());
}

void TextCommon::RefreshShrinkType(TextShrinkType shrinkType) {
    _shrinkType = shrinkType;
    RefreshShrink();
}

// Any other shrink type leaves best fit as it was.
void TextCommon::RefreshShrink() {
    if (_shrinkType == TextShrinkType::None) SetBestFit(false);
    if (_shrinkType == TextShrinkType::ShrinkLine) SetBestFit(true);
}

void TextCommon::RefreshLineSpace(int lineSpace) {
    const auto spacing = UIConfig::DicLineSpace.find(static_cast<LineSpace>(lineSpace));
    // An index without an entry keeps the current spacing.
    if (spacing != UIConfig::DicLineSpace.end()) SetLineSpacing(spacing->second);
}

}  // namespace sumlace
