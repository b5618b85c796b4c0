/*
 * Keeps the lives of a Daily level. Failed fills reported by the board take one away and an event
 * on the bus adds one; both end in SetDailyLife, which updates the count, the board's lock and the
 * screen together. Starting or resetting a level refills the lives, after the base class has set
 * up the board.
 */
#include "MainGame/Game/Flow/GameDailyController.h"

#include <algorithm>

#include "MainGame/Data/Save/StatusUtil.h"
#include "MainGame/Game/Board/Daily/GameViewDaily.h"
#include "MainGame/Screens/Game/PanelGame.h"
#include "MainGame/Screens/Game/PanelPopModeGuide.h"

namespace sumlace {

void GameDailyController::StartGame(Level levelGameData, bool /*needReset*/, bool /*startSaveData*/) {
    GameControllerBase::StartGame(std::move(levelGameData), /*needReset=*/false, /*startSaveData=*/false);
    ResetDailyLife();
    if (StatusUtil::ShowDailyModeGuide.Get()) return;
    StatusUtil::ShowDailyModeGuide.Set(true);
    GameScreen()->Controller().PushPanel<PanelPopDailyModeGuide>(UILevel::PopUI, true);
}

void GameDailyController::InitGameView(bool /*needReset*/) {
    // Read before the base call, which makes the board: later levels reuse it, and must not
    // register the life event again.
    const bool isNewBoard = !GameView();
    GameControllerBase::InitGameView(/*needReset=*/false);
    if (isNewBoard) InitDailyEvent();
}

void GameDailyController::InitDailyEvent() {
    host::EventBus::Register(this, &GameDailyController::OnAddLife);
    DailyView().FailFillInEvent = [this](int failCount) { OnFailFillInEvent(failCount); };
}

void GameDailyController::ResetGameView(Level levelGameData) {
    GameControllerBase::ResetGameView(std::move(levelGameData));
    ResetDailyLife();
}

void GameDailyController::SetDailyLife(int life, bool isInit) {
    _dailyLife = std::min(life, GameConfig::DailyMaxLife);
    // This also unlocks: a life added at 0 gives 1, and the board can be played again.
    DailyView().SetLocked(_dailyLife == 0);
    GameScreen()->RefreshDailyLifeLayout(_dailyLife, isInit);
}

// One fill costs one life, however many cells it turned Wrong.
void GameDailyController::OnFailFillInEvent(int /*failCount*/) {
    // Further fails at zero neither push the count below it nor report the failure again.
    if (_dailyLife == 0) return;
    SetDailyLife(_dailyLife - 1, /*isInit=*/false);
    if (_dailyLife > 0) return;
    if (OnGameFailed) OnGameFailed();
    UIController::CreateControllerAndShowPanel("PanelPopDailyRestart", UILevel::PopUI, true);
}

void GameDailyController::OnAddLife(const GEvent_Game_Daily_Add_Life&) {
    SetDailyLife(_dailyLife + 1, /*isInit=*/false);
}

GameViewDaily& GameDailyController::DailyView() const {
    return dynamic_cast<GameViewDaily&>(*GameView());
}

}  // namespace sumlace
