/*
 * Turns the text of a role into a ThemedRole and picks the role that counts under the current
 * theme. Parse refuses the whole text if one name is unknown, and Current asks ThemeService anew
 * on each call, so its result must not be kept across a change of theme.
 */
#include "MainGame/UI/Style/ThemedRole.h"

#include "Host/Base/Strings.h"
#include "MainGame/Data/Theme/ThemeService.h"

namespace sumlace {

std::optional<ThemedRole> ThemedRole::Parse(std::string_view text) {
    const std::vector<std::string_view> words = host::SplitViews(text, " ");
    std::vector<ColorType> roles;
    for (const std::string_view name : host::SplitViews(words.back(), "/")) {
        const std::optional<ColorType> role = host::ParseEnum<ColorType>(name);
        if (!role) return std::nullopt;
        roles.push_back(*role);
    }

    if (words.size() == 2 && roles.size() == 1) {
        if (words[0] == "themed") return Themed(roles[0]);
        if (words[0] == "game") return Game(roles[0]);
    }
    if (words.size() != 1 || roles.size() > 3) return std::nullopt;
    // "A/B" becomes A, B, A, so green falls back to light; a lone "A" becomes A, A, A, which
    // IsFixed reports as fixed.
    roles.resize(3, ColorType(roles[0]));
    return ThemedRole(roles[0], roles[1], roles[2]);
}

ColorType ThemedRole::Current() const {
    const ThemeService& theme = ThemeService::Instance();
    if (_mapping == Mapping::Screen) return theme.GetThemeColor(_light);
    if (_mapping == Mapping::Game) return theme.GetGameThemeColor(_light);
    if (theme.IsDark()) return _dark;
    return theme.CurrentTheme() == ThemeType::ThemeGreen ? _green : _light;
}

}  // namespace sumlace
