/*
 * Picks the star's sprite from its lit state and, when it is unlit, from the theme.
 */
#include "MainGame/UI/Widgets/CellStar.h"

#include "Host/Template/Templates.h"
#include "MainGame/Data/Theme/ThemeService.h"

namespace sumlace {

HOST_COMPONENT(CellStar);

void CellStar::Bind(host::Binder& bind) {
    bind("ImageStar", ImageStar);
}

void CellStar::SetIsLit(bool isLit) {
    _isLit = isLit;
    // Read whenever the state is set.
    const host::Sprite& unlit = ThemeService::Instance().IsDark() ? DarkThemeSprite : DarkSprite;
    ImageStar->SetSprite(isLit ? LightSprite : unlit);
}

}  // namespace sumlace
