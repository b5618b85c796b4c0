#pragma once

#include <optional>
#include <string_view>

#include "MainGame/Data/Theme/ColorType.h"

namespace sumlace {

/// A colour role that may depend on the theme.
class ThemedRole {
public:
    /// The same in every theme.
    explicit ThemedRole(ColorType role = ColorType::None) : ThemedRole(role, role) {}
    /// One role for each theme; the green look takes the light one unless it is given its own.
    ThemedRole(ColorType light, ColorType dark) : ThemedRole(light, dark, light) {}
    ThemedRole(ColorType light, ColorType dark, ColorType green) : _light(light), _dark(dark), _green(green) {}
    /// As ThemeService::GetThemeColor maps it.
    static ThemedRole Themed(ColorType role) { return {role, Mapping::Screen}; }
    /// As ThemeService::GetGameThemeColor maps it.
    static ThemedRole Game(ColorType role) { return {role, Mapping::Game}; }
    /// Reads "Role", "themed Role", "game Role", "Light/Dark" or "Light/Dark/Green".
    static std::optional<ThemedRole> Parse(std::string_view text);

    ColorType Current() const;
    bool IsFixed() const { return _mapping == Mapping::Listed && _dark == _light && _green == _light; }

private:
    enum class Mapping { Listed, Screen, Game };

    ThemedRole(ColorType role, Mapping mapping) : _light(role), _dark(role), _green(role), _mapping(mapping) {}

    ColorType _light;
    ColorType _dark;
    ColorType _green;
    Mapping _mapping = Mapping::Listed;
};

}  // namespace sumlace
