/*
 * Translates theme-neutral colour roles, backgrounds and icons into those of the current theme, by
 * lookup in constant tables. The only state is the theme itself, which Init reads from the save
 * and ChangeThemeManually writes back. Colours have up to three variants and sprites two, so each
 * sprite getter decides whether green counts as light or dark.
 */
#include "MainGame/Data/Theme/ThemeService.h"

#include <algorithm>
#include <array>
#include <string>

#include "MainGame/Data/Save/StatusUtil.h"

namespace sumlace {
namespace {

using enum ColorType;

struct RoleVariants {
    ColorType light;
    ColorType dark;
    ColorType green;
};

// The light role is the key. ItemMainLight and ItemMainDark stand for each other, so a role must
// be translated only once: a second pass in the dark theme turns ItemMainLight back into itself.
constexpr RoleVariants Roles[] = {
    {QuestionMain, DarkQuestionMain, DarkQuestionMain},    {QuestionVice, DarkQuestionVice, DarkQuestionVice},
    {CorrectMain, DarkCorrectMain, GreenCorrectMain},      {BgMain, DarkBgMain, GreenBgMain},
    {ItemMainLight, ItemMainDark, ItemMainDark},           {ItemMainDark, ItemMainLight, ItemMainLight},
    {ItemViceDark, DarkItemViceDark, GreenItemViceDark},   {Placeholder, DarkPlaceHolder, DarkPlaceHolder},
    {ItemViceLight, DarkItemViceLight, DarkItemViceLight},
};

// A role without an entry, such as WrongMain, looks the same in every theme.
RoleVariants VariantsOf(ColorType role) {
    const auto* found = std::ranges::find(Roles, role, &RoleVariants::light);
    return found == std::end(Roles) ? RoleVariants{role, role, role} : *found;
}

struct SpriteVariants {
    const char* light;
    const char* dark;

    host::Sprite Load(bool useDark) const { return host::Sprite::Load(useDark ? dark : light); }
};

// In the order of BgType.
constexpr auto Backgrounds = std::to_array<SpriteVariants>({
    {"bg_popup", "bg_popup_dark"},
    {"bg_popup", "bg_popup_dark2"},
    {"bg_bar", "bg_bar_dark"},
    {"bg_down_game", "bg_down_dark"},
    {"bg_guide", "bg_guide_dark"},
    {"bg_adbanner", "bg_adbanner_dark"},
    {"bg_switch_2", "bg_switch_3"},
    {"bg_down_2", "bg_down_dark_2"},
});

// In the order of IconType.
constexpr auto Icons = std::to_array<SpriteVariants>({
    {"ic_back_dark", "ic_back_white"},
    {"ic_hint", "ic_hint_white"},
    {"ic_restart", "ic_restart_white"},
    {"ic_setting", "ic_setting_white"},
    {"ic_day", "ic_night"},
    {"img_switch_2", "img_switch_3"},
});

}  // namespace

void ThemeService::Init() {
    _currentTheme = static_cast<ThemeType>(StatusUtil::ThemeSelect.Get());
}

// The save holds the enumerator's number, so reordering ThemeType would change what existing saves
// select.
void ThemeService::ChangeThemeManually(ThemeType selectTheme) {
    _currentTheme = selectTheme;
    StatusUtil::ThemeSelect.Set(static_cast<int>(selectTheme));
}

// Green isn't dark, so it also goes to dark.
void ThemeService::ToggleTheme() {
    ChangeThemeManually(IsDark() ? ThemeType::ThemeWhite : ThemeType::ThemeDark);
}

// Green keeps the light role here, while GetGameThemeColor gives BgMain as GreenBgMain.
ColorType ThemeService::GetThemeColor(ColorType colorType) const {
    return IsDark() ? VariantsOf(colorType).dark : colorType;
}

ColorType ThemeService::GetGameThemeColor(ColorType colorType) const {
    if (_currentTheme == ThemeType::ThemeWhite) return colorType;
    return IsDark() ? VariantsOf(colorType).dark : VariantsOf(colorType).green;
}

// The enumerator is the index into the table, so both must keep the same order; at() throws
// std::out_of_range for a value past the end.
host::Sprite ThemeService::GetThemeBg(BgType bgType) const {
    return Backgrounds.at(static_cast<size_t>(bgType)).Load(IsDark());
}

host::Sprite ThemeService::GetIconSprite(IconType icon) const {
    return Icons.at(static_cast<size_t>(icon)).Load(IsDark());
}

// Differs from GetIconSprite only in the green theme, where this one takes the dark variant.
host::Sprite ThemeService::GetThreeIconSprite(IconType icon) const {
    return Icons.at(static_cast<size_t>(icon)).Load(_currentTheme != ThemeType::ThemeWhite);
}

host::Sprite ThemeService::GetSpecialSignSprite(int specialSign) const {
    return host::Sprite::Load("ic_token_" + std::to_string(specialSign));
}

}  // namespace sumlace
