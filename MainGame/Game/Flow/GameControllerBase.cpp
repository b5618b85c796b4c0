/*
 * Joins the game panel, the board view and the event bus into one running game. Starting stores
 * the level, then prepares the listeners, the panel and the view in that order, because the view
 * is made by the panel. Later starts reuse the view and only give it new data. Notices from the
 * view pass on to optional callbacks, while bus events go to the view when the game's status
 * allows. Disposal ends the subscriptions before it lets go of the view.
 */
#include "MainGame/Game/Flow/GameControllerBase.h"

#include <utility>

#include "MainGame/Core/Util/Util.h"
#include "MainGame/Data/Save/StatusUtil.h"
#include "MainGame/Game/Board/GameViewBase.h"
#include "MainGame/Game/Flow/GameManager.h"
#include "MainGame/Screens/Game/PanelGame.h"
#include "MainGame/UI/Panel/UIKit.h"

namespace sumlace {

void GameControllerBase::StartGame(Level levelGameData, bool needReset, bool startSaveData) {
    _levelGameData = std::move(levelGameData);
    InitUIController(needReset, startSaveData);
    StatusUtil::ClassicGameType.Set(static_cast<int>(GameType::Default));
}

void GameControllerBase::InitUIController(bool needReset, bool /*startSaveData*/) {
    InitEvent();
    InitPanelGame();
    InitGameView(needReset);
}

void GameControllerBase::InitEvent() {
    CheatStopAutoSolve();
    // The flag is set and its old value tested in one step, so a second start doesn't register the
    // handlers again.
    if (std::exchange(_isListening, true)) return;
    host::EventBus::Register(this, &GameControllerBase::OnUseHint);
    host::EventBus::Register(this, &GameControllerBase::OnGamePauseAction);
    host::EventBus::Register(this, &GameControllerBase::OnGameResumeAction);
}

void GameControllerBase::InitPanelGame() {
    _panelGame = UIKit::GetPanel<PanelGame>();
    // A panel that already exists is reused; one is created only when the lookup finds none.
    if (!_panelGame) _panelGame = UIController::CreateControllerAndShowPanel<PanelGame>(UILevel::Panel, false);
}

void GameControllerBase::InitGameView(bool needReset) {
    // The notices are added only along with a new view; adding them at each start would make one
    // finish call back several times.
    if (!_gameView) {
        _gameView = _panelGame->InitGameView(GetGameViewPrefabName());
        _gameView->GameFinishNoticeEvent.Add(this, &GameControllerBase::OnGameFinishEvent);
        _gameView->GameCompleteNoticeEvent.Add(this, &GameControllerBase::OnGameCompleteEvent);
        _gameView->GameStartAnimationNotice.Add(this, &GameControllerBase::OnGameStartAnimationEvent);
        _gameView->GameSaveDataEvent.Add(this, &GameControllerBase::OnGameSaveDataEvent);
        _gameView->SetGameController(*this);
    }
    _gameView->InitData(_levelGameData, needReset);
}

void GameControllerBase::ResetGameView(Level levelGameData) {
    _levelGameData = std::move(levelGameData);
    _gameView->ResetData(_levelGameData);
}

GameViewBase* GameControllerBase::GameView() const {
    return _gameView;
}

PanelGame* GameControllerBase::GameScreen() const {
    return _panelGame;
}

void GameControllerBase::OnGameFinishEvent(bool /*isSuccess*/) {
    if (OnGameFinish) OnGameFinish();
}

void GameControllerBase::OnGameCompleteEvent() {
    if (OnGameComplete) OnGameComplete();
}

void GameControllerBase::OnGameSaveDataEvent() {
    if (OnGameSaveData) OnGameSaveData();
}

// Needs a started game, as both the level and the panel are used unchecked.
void GameControllerBase::SaveBoard() const {
    const StatusUtil::WriteTogether together;
    StatusUtil::ClassicProcGameData.Set(_levelGameData->ToJson());
    StatusUtil::ClassicProcGameTime.Set(_panelGame->CurrentGamePlayTime());
}

void GameControllerBase::RequestSaveAfterStart() {
    // The save goes through the notice and its callback rather than straight to `SaveBoard`, so
    // nothing is saved unless `OnGameSaveData` is set.
    Util::Delay(this, 0, [this] { OnGameSaveDataEvent(); });
}

void GameControllerBase::OnUseHint(const GEvent_Use_Hint&) {
    if (GameManager::Instance().IsGameAvailable()) _gameView->UseHint();
}

void GameControllerBase::OnGamePauseAction(const GEvent_Game_Pause&) {
    // The status must already be Pause when the event is sent, or the view is not told.
    if (GameManager::Instance().CurGameStatus() == GameStatus::Pause) _gameView->OnGamePauseAction();
}

void GameControllerBase::OnGameResumeAction(const GEvent_Game_Resume&) {
    if (GameManager::Instance().CurGameStatus() != GameStatus::Pause) _gameView->OnGameResumeAction();
}

void GameControllerBase::OnApplicationPauseRestart() {
    if (_gameView) _gameView->OnApplicationPauseRestart();
}

void GameControllerBase::CheatAutoSolve() {
    // Ends an earlier run first, so that two never give hints side by side.
    CheatStopAutoSolve();
    _autoSolveSequence = host::Repeat(this, 0, 1, [this] {
        // The repeat cancels itself on the first turn that finds the game no longer running.
        if (!GameManager::Instance().IsRunning()) return CheatStopAutoSolve();
        _gameView->UseHint();
    });
}

void GameControllerBase::CheatStopAutoSolve() {
    _autoSolveSequence.Cancel();
}

void GameControllerBase::OnDispose() {
    SetStage(Stage::Ending);  // ends every bus handler, notice and timer that this controller owns
    // Destroyed through the pointer, so this has to come before the pointer is cleared.
    if (_gameView) _gameView->Object().Destroy();
    _gameView = nullptr;
    _panelGame = nullptr;
    OnGameStart = OnGameFinish = OnGameComplete = OnGameFailed = OnGameExit = OnGamePause = OnGameSaveData = nullptr;
}

}  // namespace sumlace
