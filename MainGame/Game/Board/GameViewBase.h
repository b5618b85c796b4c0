#pragma once

#include <memory>
#include <optional>

#include "Host/Base/Signal.h"
#include "Host/Runtime/Timers.h"
#include "MainGame/Game/Board/GameAnimationBase.h"
#include "MainGame/Game/Board/GameInteractiveBase.h"
#include "MainGame/Game/Rules/LevelGameData.h"
#include "MainGame/UI/Panel/ViewController.h"

namespace host {
class CanvasGroup;
class Image;
}  // namespace host

namespace sumlace {

class GameControllerBase;

/// The root of a board: owns the grid, the tray, their input and their animations, builds them for each level, and
/// carries out hints.
class GameViewBase : public ViewController {
public:
    void SetGameController(GameControllerBase& controllerBase);
    /// `needReset`: the level is a saved board, which appears as it was left and without the opening animation.
    virtual void InitData(std::shared_ptr<LevelGameData> levelGameData, bool needReset);
    /// A restart, with a fresh copy of the level.
    void ResetData(std::shared_ptr<LevelGameData> levelGameData);
    void RefreshPanelTheme(bool playAnimation);

    /// Makes one move towards the stored answer.
    virtual void UseHint();
    /// Whether a hint would move a tile now: not on a board whose cells all hold their answers.
    virtual bool HasHintMove() const;
    virtual void OnGamePauseAction();
    virtual void OnGameResumeAction();
    void OnApplicationPauseRestart();

    /// The symbol that stands for the letter on this board, or 0.
    int CheckHiddenType(LetterData letter) const;

    const LevelGameData& GetLevelGameData() const { return *_levelGameData; }
    int GameLayoutLength() const { return _levelGameData->BoardSize(); }
    bool HasController() const { return _controllerBase.Get() != nullptr; }
    GameControllerBase& Controller() const;
    bool HasSelectGrid() const;
    CrossViewBase& CrossView() const;
    LetterViewBase& LetterView() const;
    GameAnimationBase& AnimationController() const { return *_animationController; }
    GameInteractiveBase& InteractiveBase() const { return *_interactiveBase; }
    /// The scale at which a tile is as large as a cell.
    float LetterToGridScale() const;

    void OnGameFinishEvent(bool isSuccess) { GameFinishNoticeEvent(isSuccess); }
    virtual void OnGameSaveDataEvent() { GameSaveDataEvent(); }
    void OnGameCompleteEvent() { GameCompleteNoticeEvent(); }

    host::Signal<bool> GameFinishNoticeEvent;     ///< The last tile is in place.
    host::Signal<> GameCompleteNoticeEvent;       ///< The completion animation has played.
    host::Signal<bool> GameStartAnimationNotice;  ///< The opening animation has played.
    host::Signal<> GameSaveDataEvent;             ///< The board has changed.

    void Bind(host::Binder& bind) override;

protected:
    virtual void InitGameView(bool needReset);
    virtual void InitController();
    virtual void InitUIEvent();
    virtual void DestroyEvent();
    void SetInteractive(std::unique_ptr<GameInteractiveBase> interactive) { _interactiveBase = std::move(interactive); }

    void Update() override;
    void OnResized() override;
    void OnDisable() override { ClearBoard(); }
    void OnDestroy() override { DestroyEvent(); }

private:
    /// A tile taken from the tray, or from the cell `from` where it is wrong, to the cell `to` that wants it.
    struct HintMove {
        CellLetterGrid* tile;
        CellCrossGrid* from;
        CellCrossGrid* to;
    };
    std::optional<HintMove> NextHintMove() const;
    /// Stops all that moves and gives the cells and tiles back to their pools.
    void ClearBoard();
    void SetLevel(std::shared_ptr<LevelGameData> levelGameData);
    /// Builds the grid and the tray of the level on a cleared board.
    void ResetGameView();
    void ResetCacheGameData();
    void FitToArea();
    void PlayStartAnimationAfter(double seconds);

    host::Handle<GameControllerBase> _controllerBase;
    std::unique_ptr<GameAnimationBase> _animationController;
    std::unique_ptr<GameInteractiveBase> _interactiveBase;
    bool _isInit = false;
    std::shared_ptr<LevelGameData> _levelGameData;
    host::Timer _startAnimationDelay;

    host::Handle<host::SceneObject> _boardContent;
    host::Handle<host::CanvasGroup> _pieces;
    host::Handle<LetterViewBase> _letterView;
    host::Handle<CrossViewBase> _crossView;
    host::Handle<host::Image> _imgCrossDownBg;
};

}  // namespace sumlace
