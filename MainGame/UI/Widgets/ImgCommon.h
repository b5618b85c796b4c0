#pragma once

#include <variant>

#include "Host/Graphics/Image.h"
#include "MainGame/Data/Theme/ThemeService.h"
#include "MainGame/UI/Style/ThemedGraphic.h"

namespace sumlace {

/// The game's image: its colour can be a role, and its sprite one that follows the theme.
class ImgCommon : public host::Image, public ThemedGraphic {
public:
    ImgCommon() : ThemedGraphic(*this, ColorType::None) {}

    /// Takes a value of the attribute `themeSprite`, such as "BgPanel" or "game IC_Back". False when it is none.
    bool SetThemeSprite(std::string_view text);

    void Load(host::Attributes& attributes) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnThemeChanged() override;

private:
    void ShowThemeSprite();

    std::variant<std::monostate, BgType, IconType> _themeSprite;
    bool _usesGameSprites = false;
};

}  // namespace sumlace
