/*
 * Shows a copy of the current level's difficulty and number over the screen, with a hand that
 * points at it. A tap on the difficulty puts the chooser on top of this popup, and a tap on the
 * backdrop closes it.
 */
#include "MainGame/Screens/Complete/PanelPopLevelChooseGuide.h"

#include "MainGame/Core/Util/Util.h"
#include "MainGame/Data/Save/StatusUtil.h"
#include "MainGame/Game/Levels/LevelManager.h"
#include "MainGame/Screens/Common/DifficultyKey.h"
#include "MainGame/Screens/Complete/PanelPopLevelChoose.h"
#include "MainGame/UI/UI.h"

namespace sumlace {

SUMLACE_PANEL(PanelPopLevelChooseGuide);

void PanelPopLevelChooseGuide::Bind(host::Binder& bind) {
    Panel::Bind(bind);
    bind("BtnBackdrop", _btnBackdrop);
    bind("BtnLevelChange", _btnLevelChange);
    bind("TextLevelIndex", _textLevelIndex);
    bind("ImgTutorialHand", _imgTutorialHand);
}

void PanelPopLevelChooseGuide::OnInit() {
    _btnLevelChange->OnClick.Add(this, &PanelPopLevelChooseGuide::OnOpenLevelChoose);
    _btnBackdrop->OnClick.Add(this, &PanelPopLevelChooseGuide::OnCloseGuide);
}

// The one place here that fills in the two texts; OnOpen leaves them alone. It needs a current
// level.
void PanelPopLevelChooseGuide::OnLanguageChange() {
    const GameLevelInfoPtr level = LevelManager::Instance().GetCurrentGameLevelInfo();
    _btnLevelChange->TextTitle->RefreshLocalizationText(DifficultyKey(level->GetGameLevel()));
    _textLevelIndex->SetText(Util::Format(LanguageService::Instance().GetText(GLanguageKey::common_classic_level_index),
                                          level->gameLevelIndex));
}

void PanelPopLevelChooseGuide::OnOpen() {
    // Set on opening, so it holds however the player leaves the guide.
    StatusUtil::ShowGameLevelSelect.Set(true);
}

void PanelPopLevelChooseGuide::OnOpenLevelChoose() {
    // The other options keep their defaults: the chooser has a close button, and closing it
    // returns to the game screen, which takes this guide away too.
    Controller().PushPanel<PanelPopLevelChoose>(UILevel::PopUI, true,
                                                PanelPopLevelChooseData{.showPlayerChoose = true});
    _imgTutorialHand->SetActive(false);
}

void PanelPopLevelChooseGuide::OnCloseGuide() {
    Controller().PopPanel(false);
}

}  // namespace sumlace
