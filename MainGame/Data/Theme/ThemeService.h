#pragma once

#include "Host/Graphics/Sprite.h"
#include "MainGame/Core/Base/VelkSingleton.h"
#include "MainGame/Data/Theme/ColorType.h"
#include "MainGame/Data/Theme/ThemeType.h"

namespace sumlace {

HOST_ENUM(BgType, BgPanel, BgPanel2, BgBar, BgDown, BgGuide, BgAdBanner, BGSwitch, BgDown2);
HOST_ENUM(IconType, IC_Back, IC_Hint, IC_Restart, IC_Setting, IC_Theme, IC_Switch);

/// Keeps the current theme and gives the colour role or sprite that stands for a theme-neutral one in it.
/// It announces no change: whoever switches the theme refreshes the screen (see ApplyTheme).
class ThemeService : public VelkSingleton<ThemeService> {
public:
    /// Takes the saved theme.
    void Init();

    ThemeType CurrentTheme() const { return _currentTheme; }
    bool IsDark() const { return _currentTheme == ThemeType::ThemeDark; }
    /// Switches the theme and saves the choice.
    void ChangeThemeManually(ThemeType selectTheme);
    /// What the theme buttons do: to dark, and from dark to light.
    void ToggleTheme();

    /// For screens and popups.
    ColorType GetThemeColor(ColorType colorType) const;
    /// For the board, which also has a green look.
    ColorType GetGameThemeColor(ColorType colorType) const;

    host::Sprite GetThemeBg(BgType bgType) const;
    /// For the board and the screens around it. The green look has no backgrounds of its own and uses the light ones.
    host::Sprite GetPanelThemeBg(BgType bgType) const { return GetThemeBg(bgType); }
    host::Sprite GetIconSprite(IconType icon) const;
    /// For icons on a screen's background, which is dark in the green look too.
    host::Sprite GetThreeIconSprite(IconType icon) const;
    /// The symbol for hidden number 1, 2 or 3.
    host::Sprite GetSpecialSignSprite(int specialSign) const;

private:
    ThemeType _currentTheme = ThemeType::ThemeWhite;
};

}  // namespace sumlace
