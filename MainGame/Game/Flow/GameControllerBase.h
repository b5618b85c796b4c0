#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Host/Base/Handle.h"
#include "Host/Runtime/Timers.h"
#include "MainGame/Core/Base/GEvent.h"
#include "MainGame/Game/Rules/LevelGameData.h"

namespace sumlace {

class GameViewBase;
class PanelGame;

/// Runs the play of one mode: opens the game screen, feeds each level to its one board, passes hints and pauses on
/// to the board, and reports what happens there through the hooks.
class GameControllerBase : public host::Trackable {
public:
    using Level = std::shared_ptr<LevelGameData>;

    virtual ~GameControllerBase() = default;

    virtual GameMode GetGameMode() const = 0;

    /// `needReset`: the level is a saved board. `startSaveData`: a fresh board is to be saved at once.
    virtual void StartGame(Level levelGameData, bool needReset, bool startSaveData);
    /// Starts the level again on a fresh board.
    virtual void ResetGameView(Level levelGameData);
    virtual void ExecuteSaveGameDataProgress() {}
    /// Ends a drag in progress.
    void OnApplicationPauseRestart();

    /// Gives a hint every second while the game is running.
    virtual void CheatAutoSolve();
    virtual void CheatStopAutoSolve();

    /// Lets go of the bus, the board and the hooks. The controller plays no level after that.
    virtual void OnDispose();
    bool IsDisposed() const { return GetStage() != Stage::Alive; }

    const Level& GetLevelGameData() const { return _levelGameData; }
    int GameLayoutLength() const { return _levelGameData->BoardSize(); }
    /// Null before the first level and once the controller is disposed of.
    GameViewBase* GameView() const;
    PanelGame* GameScreen() const;

    // Set by GameManager; each may be empty.
    std::function<void()> OnGameStart;
    std::function<void()> OnGameFinish;
    std::function<void()> OnGameComplete;
    std::function<void()> OnGameFailed;
    std::function<void()> OnGameExit;
    std::function<void()> OnGamePause;
    std::function<void()> OnGameSaveData;

protected:
    virtual void InitUIController(bool needReset, bool startSaveData);
    virtual void InitEvent();
    virtual void InitPanelGame();
    virtual std::string GetGameViewPrefabName() const { return "gameviewbase"; }
    virtual void InitGameView(bool needReset);

    virtual void OnGameFinishEvent(bool isSuccess);
    virtual void OnGameCompleteEvent();
    virtual void OnGameStartAnimationEvent(bool /*isFinish*/) {}
    virtual void OnGameSaveDataEvent();

    /// Writes the board and the play time to the save file.
    void SaveBoard() const;
    /// Asks for a save once the level's start has run its course, so that the clock is already reset.
    void RequestSaveAfterStart();

private:
    void OnUseHint(const GEvent_Use_Hint&);
    void OnGamePauseAction(const GEvent_Game_Pause&);
    void OnGameResumeAction(const GEvent_Game_Resume&);

    Level _levelGameData;
    host::Handle<PanelGame> _panelGame;
    host::Handle<GameViewBase> _gameView;
    host::Timer _autoSolveSequence;
    bool _isListening = false;
};

}  // namespace sumlace
