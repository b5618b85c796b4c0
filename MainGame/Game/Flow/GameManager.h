#pragma once

#include <memory>

#include "MainGame/Core/Base/GEvent.h"
#include "MainGame/Core/Base/VelkSingleton.h"
#include "MainGame/Game/Flow/GameControllerBase.h"
#include "MainGame/Game/Levels/ChangeLevelWay.h"
#include "MainGame/Game/Levels/GameLevelInfo.h"
#include "MainGame/UI/Panel/UIController.h"

namespace sumlace {

/// The game flow: keeps the game status, opens a level with the controller of its mode, and takes a solved level
/// through its finish (at the last tile) and its completion (after the board's animation).
class GameManager : public VelkSingleton<GameManager> {
public:
    virtual ~GameManager() = default;

    void Init();
    /// The game screen's stack, on which the completion popups are pushed.
    virtual void SetUIController(UIController controller) { _panelGameUIController = std::move(controller); }
    void SetNewDayFlag(bool flag) { _isNewDayFlag = flag; }

    /// Opens the level and makes it LevelManager's current one. `levelData` may be null; it is resumed only if it is
    /// a saved board of this very level. `startSaveData` saves a fresh board at once.
    /// A level that can't be loaded is logged and gives false, and whatever is on the screen stays as it is.
    bool OpenGame(GameLevelInfoPtr gameLevelInfo, const std::shared_ptr<LevelGameData>& levelData, bool startSaveData);
    /// LevelManager's current level, with the saved board if there is one.
    bool OpenGame();

    // What GEvent_Game_Next_Level_Click, GEvent_Game_Start_Event and GEvent_Game_Start_Daily do, for a caller that
    // has to know whether the level opened.
    bool OpenNextGame();
    bool OpenEventGame();
    bool OpenDailyGame(int dailyLevelId);
    /// The level that a chosen difficulty opens (GEvent_Game_Change_Level); null when it opens none.
    static GameLevelInfoPtr LevelOfChoice(const GEvent_Game_Change_Level& event);

    /// The player is leaving the game screen: disposes of the controller. A solved level was counted at its last tile.
    void LeaveGame();

    int GameLevelIndex() const { return _gameLevelInfo ? _gameLevelInfo->gameLevelIndex : 0; }
    /// Null before the first game. It outlasts the game screen, disposed of.
    GameControllerBase* CurGameController() const { return _curGameController.get(); }
    GameStatus CurGameStatus() const { return _gameStatus; }
    bool IsRunning() const { return _gameStatus == GameStatus::Running; }
    /// Running or paused.
    bool IsGameAvailable() const { return _gameStatus == GameStatus::Running || _gameStatus == GameStatus::Pause; }
    /// Whether a hint bought now would move a tile on the open board.
    bool HasHintToGive() const;

    // The tester's tools
    void CheatComplete();
    void CheatAutoSolve();
    void CheatStopAutoSolve();
    void CheatJumpLevel(int levelIndex, GameType gameType);

private:
    bool OpenGameByWay(ChangeLevelWay way, bool startSaveData);
    bool OpenLevel(const GameLevelInfoPtr& info, bool startSaveData);
    void StartGame(std::shared_ptr<LevelGameData> levelGameData, bool needReset, bool startSaveData);
    void PrepareController(GameMode mode);
    void ShowSpecialModeGuideOnce();
    void ReturnToClassicFrom(GameMode mode);

    void OnGameSaveData();
    void SaveClockOfSavedBoard();
    void OnGameFinish();
    void OnGameComplete();
    void CountSolvedLevel();
    int PlayTime() const;

    void OnApplicationTotalPause(const GEvent_Application_Pause&);
    void OnApplicationTotalQuit(const GEvent_Application_Quit&);
    void OnApplicationTotalLossFocus(const GEvent_Application_Loss_Focus&);
    void OnPanelGamePause(const GEvent_Game_Pause&);
    void OnPanelGameResume(const GEvent_Game_Resume&);
    void OnPanelGameRestart(const GEvent_Game_Restart&);
    void OnPanelGameChangeLevel(const GEvent_Game_Change_Level& event);
    void OnGameStartEvent(const GEvent_Game_Start_Event&) { OpenEventGame(); }
    void OnGameEndEvent(const GEvent_Game_End_Event&) { ReturnToClassicFrom(GameMode::Event); }
    void OnOpenNextGame(const GEvent_Game_Next_Level_Click&) { OpenNextGame(); }
    void OnGameStartDaily(const GEvent_Game_Start_Daily& e) { OpenDailyGame(e.dailyLevelId); }
    void OnGameEndDaily(const GEvent_Game_End_Daily&);

    GameStatus _gameStatus = GameStatus::NotStart;
    GameLevelInfoPtr _gameLevelInfo;
    UIController _panelGameUIController;
    std::unique_ptr<GameControllerBase> _curGameController;
    bool _isNewDayFlag = false;
    host::Timer _completionDelay;
};

}  // namespace sumlace
