/*
 * Shows one month's trophy as two stacked images, a coloured one for a won month and a grey one
 * for the rest. SetDate picks between them, and LightUp can then fade the coloured image in over
 * the grey.
 */
#include "MainGame/Screens/Daily/CellDailyTrophyTitle.h"

#include "MainGame/Game/Daily/TrophyService.h"
#include "MainGame/UI/UI.h"

namespace sumlace {
namespace {

constexpr float LightUpDelay = 1;
constexpr float LightUpSeconds = 0.4f;

}  // namespace

HOST_COMPONENT(CellDailyTrophyTitle);

void CellDailyTrophyTitle::Bind(host::Binder& bind) {
    bind("LayoutTrophy", _layoutTrophy);
    bind("ImgTrophy", _imgTrophy);
    bind("ImgTrophyLock", _imgTrophyLock);
}

void CellDailyTrophyTitle::SetDate(const TrophyTitleAdapterData& data) {
    const TrophyService& trophies = TrophyService::Instance();
    trophies.GetTrophyTexture({.Year = data.Year, .Month = data.Month}, [this](const host::Sprite& sprite) {
        // Without a sprite the whole trophy is hidden, whichever image is active.
        _layoutTrophy->SetActive(static_cast<bool>(sprite));
        _imgTrophy->SetSprite(sprite);
        _imgTrophyLock->SetSprite(sprite.Greyscale());
    });

    // The strip reuses this cell, perhaps in the middle of another month's animation.
    _lightUp.Kill();
    const bool isWon = trophies.IsWon(data.Year, data.Month);
    // A fade that was cut short may have left the image half transparent.
    _imgTrophy->SetAlpha(1);
    _imgTrophy->SetActive(isWon);
    _imgTrophyLock->SetActive(!isWon);
    // Has to come last, as it overrides the choice of image made above.
    if (data.playAnimation) LightUp();
}

// The grey image stays beneath until the fade is over, 1.4 s after the start (1 + 0.4).
void CellDailyTrophyTitle::LightUp() {
    _imgTrophyLock->SetActive(true);
    _imgTrophy->SetActive(true);
    _imgTrophy->SetAlpha(0);
    _lightUp = host::Sequence(this)
                   .AppendInterval(LightUpDelay)
                   .Append(host::Tweens::Fade(*_imgTrophy, 1, LightUpSeconds))
                   .AppendCallback([this] { _imgTrophyLock->SetActive(false); });
}

}  // namespace sumlace
