/*
 * Reads which theme sprite an image uses, a background or an icon, and fetches it from
 * ThemeService at once and again when the theme changes. SetThemeSprite parses and stores the
 * choice, and ShowThemeSprite puts it on the image.
 */
#include "MainGame/UI/Widgets/ImgCommon.h"

#include "Host/Template/Templates.h"

namespace sumlace {

HOST_COMPONENT(ImgCommon);

void ImgCommon::Load(host::Attributes& attributes) {
    Image::Load(attributes);
    LoadRole(attributes);
    const auto themeSprite = attributes.Get<std::string>("themeSprite");
    if (themeSprite && !SetThemeSprite(*themeSprite)) attributes.FailValue("themeSprite");
}

bool ImgCommon::SetThemeSprite(std::string_view text) {
    constexpr std::string_view GamePrefix = "game ";
    // "game IC_Back" sets the flag and leaves "IC_Back" to parse.
    _usesGameSprites = text.starts_with(GamePrefix);
    if (_usesGameSprites) text.remove_prefix(GamePrefix.size());

    // Cleared first, so that an unknown name doesn't leave the previous choice in place.
    _themeSprite = {};
    if (const auto background = host::ParseEnum<BgType>(text)) _themeSprite = *background;
    if (const auto icon = host::ParseEnum<IconType>(text)) _themeSprite = *icon;
    ShowThemeSprite();
    // "None" is accepted even if neither enum has it.
    return text == "None" || !std::holds_alternative<std::monostate>(_themeSprite);
}

void ImgCommon::Awake() {
    Image::Awake();
    RefreshTheme();
}

void ImgCommon::OnEnable() {
    Image::OnEnable();
    RefreshTheme();
}

void ImgCommon::OnThemeChanged() {
    ThemedGraphic::OnThemeChanged();
    ShowThemeSprite();
}

// With no choice stored, the image keeps the sprite it has.
void ImgCommon::ShowThemeSprite() {
    const ThemeService& theme = ThemeService::Instance();
    if (const auto* background = std::get_if<BgType>(&_themeSprite)) {
        SetSprite(_usesGameSprites ? theme.GetPanelThemeBg(*background) : theme.GetThemeBg(*background));
    } else if (const auto* icon = std::get_if<IconType>(&_themeSprite)) {
        SetSprite(_usesGameSprites ? theme.GetThreeIconSprite(*icon) : theme.GetIconSprite(*icon));
    }
}

}  // namespace sumlace
