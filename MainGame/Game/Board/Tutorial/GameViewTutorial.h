#pragma once

#include "MainGame/Game/Board/GameViewBase.h"
#include "MainGame/Game/Board/Tutorial/TutorialStatus.h"

namespace sumlace {

class BtnBase;
class TextCommon;

/// The board of the guided levels: shows each step with a text, a pointing hand and a blinking cell.
class GameViewTutorial : public GameViewBase {
public:
    /// The step that a tutorial board is at, for the board's own parts.
    static TutorialStatus StatusOf(const GameViewBase& view);
    /// Reports that the player has done what the step asks.
    static void FinishStep(GameViewBase& view, TutorialStatus status);
    /// Shows the step's guide again from its start, for a player who tried something else.
    static void ShowStepAgain(GameViewBase& view);

    /// The first step of a level shows a moment later, when the board is in its place.
    void ChangeTutorialStatus(TutorialStatus status);
    void InitTutorialPosition();
    void OnTutorialLevelChangeClick();
    void OnDeselectLevelChangeClick() {}

    int LevelIndex() const { return GetLevelGameData().index; }
    int LetterCount() const { return static_cast<int>(GetLevelGameData().letterDatas.size()); }

    host::Signal<TutorialStatus> TutorialStatusFinishEvent;

    void Bind(host::Binder& bind) override;

protected:
    void Awake() override;
    void InitController() override;
    void InitGameView(bool needReset) override;

private:
    void ShowStep(TutorialStatus status);
    void ShowGuideText(const char* languageKey);
    void PointAt(host::Vec2 handPosition);
    void BlinkFirstCell();
    void PlayDragLoop();
    host::SceneObject& MakeCarriedTile();
    void PointAtLevelButton();

    // In the space of the guide layer.
    host::Vec2 _firstLetterPosition;
    host::Vec2 _firstCrossPosition;
    host::Vec2 _secondCrossPosition;
    host::Vec2 _firstCrossSize;
    bool _initPosition = false;
    host::Timer _measureDelay;
    host::Tween _handSequence;
    /// A likeness of the tile that the hand drags; the tile itself stays in the tray for the player.
    host::Handle<host::SceneObject> _carriedTile;
    host::Tween _blink;

    host::Handle<TextCommon> _textTutorialGuide;
    host::Handle<host::SceneObject> _imgTutorialTextBg;
    host::Handle<host::SceneObject> _layoutTutorial;
    host::Handle<host::SceneObject> _imgBgMask;
    host::Handle<host::Image> _imgTutorialHand;
    host::Handle<host::Image> _imgTutorialLightGrid;
    host::Handle<BtnBase> _btnLevelChooseTutorial;
    host::Handle<BtnBase> _btnCheatSetting;
};

}  // namespace sumlace
