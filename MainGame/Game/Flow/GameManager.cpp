#include "MainGame/Game/Flow/GameManager.h"

#include <utility>

#include "Host/Base/Log.h"
#include "MainGame/Ads/Policy/AdManager.h"
#include "MainGame/Core/Util/Util.h"
#include "MainGame/Data/Config/GameConfig.h"
#include "MainGame/Data/Items/CoinService.h"
#include "MainGame/Data/Items/ItemUtil.h"
#include "MainGame/Data/Items/UserInfoManager.h"
#include "MainGame/Data/Language/GLanguageKey.h"
#include "MainGame/Data/Save/StatusUtil.h"
#include "MainGame/Game/Board/GameViewBase.h"
#include "MainGame/Game/Daily/DailyService.h"
#include "MainGame/Game/Event/BadgeService.h"
#include "MainGame/Game/Event/EventService.h"
#include "MainGame/Game/Flow/CompletionPopup.h"
#include "MainGame/Game/Flow/GameControllerFactory.h"
#include "MainGame/Game/Levels/LevelClassicController.h"
#include "MainGame/Game/Levels/LevelCounters.h"
#include "MainGame/Game/Levels/LevelManager.h"
#include "MainGame/Game/Player/PlayerManager.h"
#include "MainGame/Game/Rank/RankController.h"
#include "MainGame/Screens/Game/PanelGame.h"
#include "MainGame/Screens/Game/PanelPopModeGuide.h"
#include "MainGame/UI/Toast/ToastManager.h"

namespace sumlace {
namespace {

namespace EventBus = host::EventBus;

/// Lets an interstitial cover the screen before the popup appears under it.
constexpr double PopupDelayAfterInterstitial = 0.5;
constexpr double CheatCompleteDelay = 0.1;

/// The modes that share the one saved board.
bool KeepsSavedBoard(GameMode mode) {
    return mode == GameMode::Classic || mode == GameMode::Tutorial;
}

/// A level of the Relax or the Challenge ladder.
bool IsLadderLevel(const GameLevelInfo& info) {
    return info.gameMode == GameMode::Classic && info.gameType != GameType::Default;
}

// The level's count goes into the same write as the payment, so that no level is paid twice. The badge is in the
// database, another file, so the save file owes it until the database has it.
void PayEventReward() {
    const EventService& events = EventService::Instance();
    const int level = ReadCompleted(StatusUtil::EventGameIndex);
    const std::optional<RewardData> reward = events.GetRewardItem(level);
    if (!reward) return;
    if (reward->ItemType == ItemType::Badge) BadgeService::OweBadge(events.CurEventId());
    if (reward->ItemType == ItemType::Coin || reward->ItemType == ItemType::Hint)
        ItemUtil::AddConsumableItem(reward->ItemType, reward->Amount(), ItemWay::EventReward);
}

}  // namespace

void GameManager::Init() {
    _gameStatus = GameStatus::NotStart;
    EventBus::Register(this, &GameManager::OnApplicationTotalPause);
    EventBus::Register(this, &GameManager::OnApplicationTotalQuit);
    EventBus::Register(this, &GameManager::OnApplicationTotalLossFocus);
    EventBus::Register(this, &GameManager::OnPanelGamePause);
    EventBus::Register(this, &GameManager::OnPanelGameResume);
    EventBus::Register(this, &GameManager::OnPanelGameRestart);
    EventBus::Register(this, &GameManager::OnPanelGameChangeLevel);
    EventBus::Register(this, &GameManager::OnGameStartEvent);
    EventBus::Register(this, &GameManager::OnGameEndEvent);
    EventBus::Register(this, &GameManager::OnOpenNextGame);
    EventBus::Register(this, &GameManager::OnGameStartDaily);
    EventBus::Register(this, &GameManager::OnGameEndDaily);
}

bool GameManager::OpenGame() {
    LevelManager& levels = LevelManager::Instance();
    const bool hasSavedBoard = levels.CheckCacheDataAvailable();
    return OpenGame(levels.GetCurrentGameLevelInfo(), hasSavedBoard ? levels.GetCacheLevelGameData() : nullptr, false);
}

bool GameManager::OpenGame(GameLevelInfoPtr gameLevelInfo, const std::shared_ptr<LevelGameData>& levelData,
                           bool startSaveData) {
    if (!gameLevelInfo) return false;
    // Loaded for a resumed board too: that sets the descriptor's difficulty, and shows whether the board is its own.
    const std::shared_ptr<LevelGameData> level = LevelManager::Instance().LoadLevelData(*gameLevelInfo);
    if (!level) return false;
    const bool isResumed =
        levelData && KeepsSavedBoard(gameLevelInfo->gameMode) && LevelManager::IsBoardOfLevel(*levelData, *level);
    if (isResumed) *level = *levelData;

    SaveClockOfSavedBoard();
    _gameStatus = GameStatus::NotStart;
    _gameLevelInfo = std::move(gameLevelInfo);
    LevelManager::Instance().SetCurrentGameLevelInfo(_gameLevelInfo);
    StartGame(level, isResumed, startSaveData);
    AdManager::Instance().TriggerAllAd();
    return true;
}

void GameManager::StartGame(std::shared_ptr<LevelGameData> levelGameData, bool needReset, bool startSaveData) {
    _completionDelay.Cancel();
    PrepareController(_gameLevelInfo->gameMode);
    _curGameController->StartGame(std::move(levelGameData), needReset, startSaveData);
    _gameStatus = GameStatus::Running;
    EventBus::Send(GEvent_Game_Start_New{
        .gameLevelInfo = _gameLevelInfo,
        .playTime = needReset ? StatusUtil::ClassicProcGameTime.Get() : 0,
        .isNewDay = std::exchange(_isNewDayFlag, false) || UserInfoManager::Instance().IsLastLoginNewDay(),
    });
}

void GameManager::PrepareController(GameMode mode) {
    if (_curGameController && !_curGameController->IsDisposed() && _curGameController->GetGameMode() == mode) return;
    if (_curGameController) _curGameController->OnDispose();
    _curGameController = GameControllerFactory::Instance().CreateController(mode);
    _curGameController->OnGameFinish = [this] { OnGameFinish(); };
    _curGameController->OnGameComplete = [this] { OnGameComplete(); };
    _curGameController->OnGameSaveData = [this] { OnGameSaveData(); };
}

bool GameManager::OpenGameByWay(ChangeLevelWay way, bool startSaveData) {
    // The level becomes the current one only once it has loaded.
    return OpenLevel(LevelManager::Instance().GetNextGameLevelInfo(way, /*updateCurrent=*/false), startSaveData);
}

// A ladder level may be that of the saved board: left for another level, or dealt ahead of the count by the chooser.
// Any other level starts afresh.
bool GameManager::OpenLevel(const GameLevelInfoPtr& info, bool startSaveData) {
    const std::shared_ptr<LevelGameData> savedBoard =
        info && IsLadderLevel(*info) ? LevelManager::Instance().ReadSavedBoard() : nullptr;
    if (OpenGame(info, savedBoard, startSaveData)) return true;
    if (info && info->gameMode == GameMode::Event) ToastManager::Instance().ShowToast(GLanguageKey::toast_loading);
    return false;
}

bool GameManager::OpenNextGame() {
    PlayerManager::Instance().RefreshPlayerRankImmediate();
    if (!OpenGameByWay(ChangeLevelWay::NextLevel, /*startSaveData=*/true)) return false;
    ShowSpecialModeGuideOnce();
    return true;
}

bool GameManager::OpenEventGame() {
    // Always where the saved progress stands: the event level opened last may be solved by now, or of another event.
    if (!OpenLevel(LevelClassicController::GetGameLevelInfoByOpenEvent(), /*startSaveData=*/false)) return false;
    ShowSpecialModeGuideOnce();
    return true;
}

bool GameManager::OpenDailyGame(int dailyLevelId) {
    if (!DateTime::IsValidDate(dailyLevelId / 10000, dailyLevelId / 100 % 100, dailyLevelId % 100)) {
        host::Log::Error(Util::Format("There is no Daily level for {0}, which is no date", dailyLevelId));
        return false;
    }
    PlayerManager::Instance().RefreshPlayerRankImmediate();
    StatusUtil::LastDailyChallengeDate.Set(Util::DailyIntToString(dailyLevelId));
    return OpenGameByWay(ChangeLevelWay::ChangeToDaily, /*startSaveData=*/false);
}

void GameManager::OnGameEndDaily(const GEvent_Game_End_Daily&) {
    PlayerManager::Instance().RefreshPlayerRankImmediate();
    ReturnToClassicFrom(GameMode::Daily);
}

void GameManager::ReturnToClassicFrom(GameMode mode) {
    if (!_curGameController || _curGameController->GetGameMode() != mode) return;
    OpenGameByWay(ChangeLevelWay::ChangeToClassic, /*startSaveData=*/false);
}

void GameManager::ShowSpecialModeGuideOnce() {
    if (_curGameController->GetLevelGameData()->hiddenNumber <= 0 || StatusUtil::ShowEventModeGuide.Get()) return;
    StatusUtil::ShowEventModeGuide.Set(true);
    _panelGameUIController.PushPanel<PanelPopSpecialModeGuide>(UILevel::PopUI, true);
}

void GameManager::LeaveGame() {
    SaveClockOfSavedBoard();
    _gameStatus = GameStatus::NotStart;
    if (_curGameController) _curGameController->OnDispose();
}

// A late request must not save a solved board, which could never be finished again.
void GameManager::OnGameSaveData() {
    if (IsGameAvailable() && KeepsSavedBoard(_gameLevelInfo->gameMode))
        _curGameController->ExecuteSaveGameDataProgress();
}

// A move saves the board with its clock, which goes on between moves: it is saved again whenever the player stops
// playing, or a kill would take the time since the last move with it. Only when the board on screen is the saved one,
// since the clock of a board not yet saved would be taken for that of another.
void GameManager::SaveClockOfSavedBoard() {
    if (!IsGameAvailable() || !KeepsSavedBoard(_gameLevelInfo->gameMode) || !_curGameController->GameScreen()) return;
    if (StatusUtil::ClassicProcGameData.Get() != _curGameController->GetLevelGameData()->ToJson()) return;
    if (StatusUtil::ClassicProcGameTime.Get() != PlayTime()) StatusUtil::ClassicProcGameTime.Set(PlayTime());
}

int GameManager::PlayTime() const {
    return _curGameController->GameScreen()->CurrentGamePlayTime();
}

// Everything that the solve earns goes into the save file in one write, here at the last tile: a kill at any moment
// then leaves all of it or none of it, and however the celebration ends, nothing is left to pay or to pay twice.
void GameManager::OnGameFinish() {
    if (!IsGameAvailable()) return;
    {
        const StatusUtil::WriteTogether together;
        EventBus::Send(GEvent_Game_Complete{.GamePlayTime = PlayTime()});
        _gameStatus = GameStatus::Finish;
        if (_gameLevelInfo->gameMode == GameMode::Event) PayEventReward();
        CountSolvedLevel();
        if (_gameLevelInfo->gameMode == GameMode::Daily) LevelManager::Instance().ForceUpdateDailyPlayerPrefs();
    }
    // The calendar and the badges are in the database, another file, and follow the save file: were the order the
    // other way round, a kill in between would leave a day ticked whose rewards could never be earned again. This way
    // round the save file holds the day as owed, and the next start records it. A hint's write is still open here,
    // and a full disk may refuse either write: the save file is written first, and what can't be recorded waits for
    // the next finish or start. Any finish catches up what an earlier one left owed.
    DailyService::Instance().CatchUp();
    BadgeService::Instance().CatchUp();
    CoinService::Instance().RefreshCoin(/*animation=*/false);
}

void GameManager::CountSolvedLevel() {
    const GameLevelInfo& level = *_gameLevelInfo;
    RankController& ranks = RankController::Instance();
    ranks.UpdateTaskProgress(level.gameType, level.gameMode, level.GetGameLevel());
    LevelManager::Instance().SetCurrentGameLevelInfo(_gameLevelInfo);
    LevelManager::Instance().UpdatePlayerPrefs();
    // The popup of these modes shows the ladder. A star that is due is earned now, not when the popup gets to it,
    // which it may never do: the next level would then count towards the goals of the star it earns.
    if (KeepsSavedBoard(level.gameMode)) {
        ranks.EarnStarAtFinish(level.gameType);
        StatusUtil::ClassicProcGameData.Set("");
        StatusUtil::ClassicProcGameTime.Set(0);
    }
    PlayerManager::Instance().UpdateLoginTime();
}

void GameManager::OnGameComplete() {
    if (_gameStatus != GameStatus::Finish) return;
    _gameStatus = GameStatus::End;

    AdManager& ads = AdManager::Instance();
    const bool showsAd = ads.CheckShowInterstitialAvailable(InterstitialType::GameDone, /*checkAdLoaded=*/true);
    ads.ShowInterstitial(InterstitialType::GameDone);
    // Owned by the controller, so that the popup doesn't follow a player who has left meanwhile.
    _completionDelay = host::Delay(*_curGameController, showsAd ? PopupDelayAfterInterstitial : 0, [this] {
        PushCompletionPopup(_panelGameUIController, *_gameLevelInfo, PlayTime());
    });
}

bool GameManager::HasHintToGive() const {
    const GameViewBase* board = IsGameAvailable() && _curGameController ? _curGameController->GameView() : nullptr;
    return board && board->HasHintMove();
}

void GameManager::OnPanelGamePause(const GEvent_Game_Pause&) {
    if (_gameStatus == GameStatus::Running) _gameStatus = GameStatus::Pause;
}

void GameManager::OnPanelGameResume(const GEvent_Game_Resume&) {
    if (_gameStatus == GameStatus::Pause) _gameStatus = GameStatus::Running;
}

// A solved level has been counted, so playing it again must not be possible.
void GameManager::OnPanelGameRestart(const GEvent_Game_Restart&) {
    if (!IsGameAvailable()) return;
    const std::shared_ptr<LevelGameData> level = LevelManager::Instance().LoadLevelData(*_gameLevelInfo);
    if (!level) return;
    _gameStatus = GameStatus::NotStart;
    _curGameController->ResetGameView(level);
    _gameStatus = GameStatus::Running;
}

GameLevelInfoPtr GameManager::LevelOfChoice(const GEvent_Game_Change_Level& event) {
    // The ladders begin after the tutorial, which no choice skips.
    if (ReadTutorialCompleted() < GameConfig::TutorialLevelCount) {
        return event.isNextLevel ? LevelManager::Instance().GetNextGameLevelInfo(ChangeLevelWay::NextLevel, false)
                                 : nullptr;
    }
    return LevelClassicController::GetGameLevelInfoByDifficulty(event.gameLevel);
}

void GameManager::OnPanelGameChangeLevel(const GEvent_Game_Change_Level& event) {
    const GameLevelInfoPtr level = LevelOfChoice(event);
    if (!level) return;
    PlayerManager::Instance().RefreshPlayerRankImmediate();
    if (OpenLevel(level, /*startSaveData=*/true)) ShowSpecialModeGuideOnce();
}

void GameManager::OnApplicationTotalPause(const GEvent_Application_Pause&) {
    SaveClockOfSavedBoard();
    PlayerManager::Instance().UpdateLoginTime();
    OnApplicationTotalLossFocus({});
}

void GameManager::OnApplicationTotalLossFocus(const GEvent_Application_Loss_Focus&) {
    if (IsRunning()) _curGameController->OnApplicationPauseRestart();
}

void GameManager::OnApplicationTotalQuit(const GEvent_Application_Quit&) {
    SaveClockOfSavedBoard();
}

void GameManager::CheatComplete() {
    if (!IsGameAvailable()) return;
    OnGameFinish();
    Util::Delay(this, CheatCompleteDelay, [this] { OnGameComplete(); });
}

void GameManager::CheatAutoSolve() {
    if (!IsGameAvailable()) return;
    _gameStatus = GameStatus::Running;
    _curGameController->CheatAutoSolve();
}

void GameManager::CheatStopAutoSolve() {
    if (_curGameController) _curGameController->CheatStopAutoSolve();
}

void GameManager::CheatJumpLevel(int levelIndex, GameType gameType) {
    OpenGame(LevelManager::Instance().CheatJumpLevel(levelIndex, gameType), nullptr, false);
}

}  // namespace sumlace
