#pragma once

#include <optional>

#include "MainGame/Data/Theme/ThemeType.h"
#include "MainGame/UI/Style/ThemedRole.h"

namespace host {
class Attributes;
class Graphic;
class SceneObject;
}  // namespace host

namespace sumlace {

/// Brings every themed widget at and below the object up to the current theme. Widgets also do that by themselves
/// when they are made or shown, so this is only for what is on the screen while the theme changes.
void ApplyTheme(host::SceneObject& root);

/// What TextCommon and ImgCommon share: a colour that is given as a role and can follow the theme.
class ThemedGraphic {
public:
    /// Takes the role's colour, and no longer follows the theme. None changes nothing.
    void RefreshColor(ColorType colorType);
    void RefreshColor(int colorTypeIndex) { RefreshColor(static_cast<ColorType>(colorTypeIndex)); }
    /// Takes the role's colour now and after each change of the theme.
    void SetRole(ThemedRole role);
    /// Does nothing unless the theme has changed, so a colour that was tweened or set by hand is left alone.
    void RefreshTheme();

protected:
    ThemedGraphic(host::Graphic& graphic, ColorType defaultRole) : _graphic(graphic), _role(defaultRole) {}
    ~ThemedGraphic() = default;

    /// Reads `role`. A plain `color` takes the place of the default role.
    void LoadRole(host::Attributes& attributes);
    virtual void OnThemeChanged() { ApplyRole(); }

private:
    void ApplyRole();

    host::Graphic& _graphic;
    ThemedRole _role;
    std::optional<ThemeType> _shownTheme;
};

}  // namespace sumlace
