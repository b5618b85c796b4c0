#include "MainGame/Game/Board/Tutorial/GameViewTutorial.h"

#include "MainGame/Core/Launch/TestManager.h"
#include "MainGame/Data/Config/GameConfig.h"
#include "MainGame/Game/Board/Tutorial/CrossViewTutorial.h"
#include "MainGame/Game/Board/Tutorial/GameInteractiveTutorial.h"
#include "MainGame/Game/Board/Tutorial/LetterViewTutorial.h"
#include "MainGame/Game/Flow/GameTutorialController.h"
#include "MainGame/Screens/Game/PanelGame.h"
#include "MainGame/UI/UI.h"

namespace sumlace {

HOST_COMPONENT(GameViewTutorial);

namespace {

namespace Tweens = host::Tweens;
using host::Vec2;

constexpr double MeasureDelay = 0.1;
constexpr float BlinkSeconds = 0.75f;
constexpr Vec2 HighlightMargin{6, 6};

// From the point shown to the middle of the hand, whose fingertip is at its upper left.
constexpr Vec2 HandFromCell{150, -150};
constexpr Vec2 HandFromTile{150, -130};
constexpr Vec2 HandFromDropCell{150, -50};

}  // namespace

TutorialStatus GameViewTutorial::StatusOf(const GameViewBase& view) {
    return dynamic_cast<GameTutorialController&>(view.Controller()).GetTutorialStatus();
}

void GameViewTutorial::FinishStep(GameViewBase& view, TutorialStatus status) {
    dynamic_cast<GameViewTutorial&>(view).TutorialStatusFinishEvent(status);
}

void GameViewTutorial::Bind(host::Binder& bind) {
    GameViewBase::Bind(bind);
    bind("TextTutorialGuide", _textTutorialGuide);
    bind("ImgTutorialTextBg", _imgTutorialTextBg);
    bind("LayoutTutorial", _layoutTutorial);
    bind("ImgBgMask", _imgBgMask);
    bind("ImgTutorialHand", _imgTutorialHand);
    bind("ImgTutorialLightGrid", _imgTutorialLightGrid);
    bind("BtnLevelChooseTutorial", _btnLevelChooseTutorial);
    bind("BtnCheatSetting", _btnCheatSetting);
}

void GameViewTutorial::Awake() {
    _btnLevelChooseTutorial->OnClick.Add(this, &GameViewTutorial::OnTutorialLevelChangeClick);
    // The guided levels have no top bar, and a tester still needs a way to the developer tools.
    _btnCheatSetting->SetActive(!TestManager::Instance().Product);
    _btnCheatSetting->OnClick.Add(this, [this] { Controller().GameScreen()->OnBtnSettingClick(); });
}

void GameViewTutorial::InitController() {
    GameViewBase::InitController();
    SetInteractive(std::make_unique<GameInteractiveTutorial>(*this));
}

void GameViewTutorial::InitGameView(bool needReset) {
    GameViewBase::InitGameView(needReset);
    _initPosition = false;
    ShowStep(TutorialStatus::None);
}

void GameViewTutorial::InitTutorialPosition() {
    const auto& grid = dynamic_cast<CrossViewTutorial&>(CrossView());
    const auto& tray = dynamic_cast<LetterViewTutorial&>(LetterView());
    _firstLetterPosition = _layoutTutorial->ScreenToLocal(tray.GetFirstLetterPosition());
    _firstCrossPosition = _layoutTutorial->ScreenToLocal(grid.GetFirstCrossPosition());
    _secondCrossPosition = _layoutTutorial->ScreenToLocal(grid.GetSecondCrossPosition());
    _firstCrossSize = grid.GetFirstCrossSize();
    _initPosition = true;
}

void GameViewTutorial::ChangeTutorialStatus(TutorialStatus status) {
    _measureDelay.Cancel();
    if (_initPosition || LevelIndex() >= GameConfig::TutorialLevelCount) return ShowStep(status);
    _measureDelay = host::Delay(this, MeasureDelay, [this, status] {
        InitTutorialPosition();
        ShowStep(status);
    });
}

void GameViewTutorial::ShowStep(TutorialStatus status) {
    _handSequence.Kill();
    _blink.Kill();
    _layoutTutorial->SetActive(false);
    _imgTutorialLightGrid->SetActive(false);
    _imgBgMask->SetActive(status == TutorialStatus::GameLevelSelect);
    _btnLevelChooseTutorial->SetActive(status == TutorialStatus::GameLevelSelect);

    switch (status) {
        case TutorialStatus::None: return _imgTutorialTextBg->SetActive(false);
        case TutorialStatus::SelectFirstCrossGrid:
            ShowGuideText(GLanguageKey::game_guide_content_first_select_cross);
            PointAt(_firstCrossPosition + HandFromCell);
            return BlinkFirstCell();
        case TutorialStatus::SelectFirstLetterGrid:
            ShowGuideText(GLanguageKey::game_guide_content_first_select_letter);
            return PointAt(_firstLetterPosition + HandFromTile);
        case TutorialStatus::FinishFirstLevel: return;
        case TutorialStatus::DragSecondGrid:
            ShowGuideText(GLanguageKey::game_guide_content_second_drag_letter);
            return PlayDragLoop();
        case TutorialStatus::FinishSecondLevel:
            return ShowGuideText(GLanguageKey::game_guide_content_finish_second_level);
        case TutorialStatus::GameLevelSelect:
            ShowGuideText(GLanguageKey::game_guide_content_click_game_level);
            return PointAtLevelButton();
    }
}

void GameViewTutorial::ShowGuideText(const char* languageKey) {
    _imgTutorialTextBg->SetActive(true);
    _textTutorialGuide->RefreshLocalizationText(languageKey);
}

void GameViewTutorial::PointAt(Vec2 handPosition) {
    _layoutTutorial->SetActive(true);
    _imgTutorialHand->SetAlpha(1);
    _imgTutorialHand->Object().SetLocalPosition(handPosition);
}

void GameViewTutorial::BlinkFirstCell() {
    host::Image& highlight = *_imgTutorialLightGrid;
    highlight.SetActive(true);
    highlight.SetAlpha(1);
    highlight.Object().SetLocalPosition(_firstCrossPosition);
    highlight.Object().SetSize(_firstCrossSize + HighlightMargin);
    _blink = host::Sequence(this)
                 .Append(Tweens::Fade(highlight, 0, BlinkSeconds))
                 .Append(Tweens::Fade(highlight, 1, BlinkSeconds))
                 .SetLoops(host::Tween::Forever);
}

void GameViewTutorial::PlayDragLoop() {
    host::Image& hand = *_imgTutorialHand;
    PointAt(_firstLetterPosition + HandFromCell);
    hand.SetAlpha(0);
    _handSequence = host::Sequence(this)
                        .Append(Tweens::LocalMove(hand.Object(), _secondCrossPosition + HandFromDropCell, 1.6f))
                        .Insert(0, Tweens::Fade(hand, 1, 0.4f))
                        .Insert(0.75f, Tweens::Fade(hand, 0, 0.4f))
                        .SetLoops(host::Tween::Forever);
}

// The screen's own button lies under the mask, so a copy stands in for it.
void GameViewTutorial::PointAtLevelButton() {
    const BtnBase& original = Controller().GameScreen()->BtnLevelChange();
    const Vec2 place = original.Object().ScreenRect().Center();
    _btnLevelChooseTutorial->TextTitle->RefreshTextContent(original.TextTitle->GetText());
    _btnLevelChooseTutorial->Object().SetScreenPosition(place);
    PointAt(_layoutTutorial->ScreenToLocal(place) + HandFromCell);
}

void GameViewTutorial::OnTutorialLevelChangeClick() {
    _imgBgMask->SetActive(false);
    TutorialStatusFinishEvent(TutorialStatus::GameLevelSelect);
    Controller().GameScreen()->OnBtnLevelChangeClick();
}

}  // namespace sumlace
