/*
 * Guides the player over a tutorial board, one step at a time. A status enters through
 * ChangeTutorialStatus, which may first wait to measure the tray and the grid, and ends in
 * ShowStep, which clears the former step before it sets up the text, hand, blink or drag loop of
 * the new one. The measured positions are shared by the steps that point at the board, and
 * InitGameView makes them stale. A finished step leaves through TutorialStatusFinishEvent, and the
 * next status has to come back from outside.
 */
#include "MainGame/Game/Board/Tutorial/GameViewTutorial.h"

#include <algorithm>
#include <vector>

#include "Host/Graphics/Image.h"
#include "Host/Graphics/Text.h"
#include "Host/Scene/CanvasGroup.h"
#include "Host/Template/Templates.h"
#include "MainGame/Core/Launch/TestManager.h"
#include "MainGame/Data/Config/GameConfig.h"
#include "MainGame/Game/Board/CellLetterGrid.h"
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
// Added to the whole size and not to each side: a cell of 100 by 100 gets a highlight of 106 by
// 106.
constexpr Vec2 HighlightMargin{6, 6};

// From the point shown to the middle of the hand, whose fingertip is at its upper left.
constexpr Vec2 HandFromCell{150, -150};
constexpr Vec2 HandFromTile{150, -130};

// The drag that the hand shows: it comes to the tile, takes it to its cell and lets go.
constexpr float HandFadeSeconds = 0.3f;
// Spent twice in a round: between the hand's fade-in and the carry, and between the arrival and
// the fade-out.
constexpr float HoldSeconds = 0.3f;
constexpr float CarrySeconds = 1.1f;
constexpr float RestSeconds = 0.5f;

/// Gives the likeness the looks of the tile, which the tray has set since the tile was built.
void CopyLooks(const host::SceneObject& tile, host::SceneObject& likeness) {
    const std::vector<host::Image*> images = tile.GetAllInChildren<host::Image>();
    const std::vector<host::Image*> copiedImages = likeness.GetAllInChildren<host::Image>();
    // Parts are paired by their place in the two lists, which relies on the likeness being a clone
    // with the same order of children. The smaller count bounds the loop should the two differ.
    for (size_t i = 0; i < std::min(images.size(), copiedImages.size()); ++i) {
        copiedImages[i]->SetSprite(images[i]->GetSprite());
        copiedImages[i]->SetColor(images[i]->GetColor());
        copiedImages[i]->Object().SetActive(images[i]->Object().IsActiveSelf());
    }
    const std::vector<host::Text*> texts = tile.GetAllInChildren<host::Text>();
    const std::vector<host::Text*> copiedTexts = likeness.GetAllInChildren<host::Text>();
    for (size_t i = 0; i < std::min(texts.size(), copiedTexts.size()); ++i) {
        copiedTexts[i]->SetText(texts[i]->GetText());
        copiedTexts[i]->SetColor(texts[i]->GetColor());
        copiedTexts[i]->SetFontSize(texts[i]->FontSize());
    }
}

}  // namespace

// The cast is to a reference, so a view with another kind of controller throws std::bad_cast
// rather than passing for None.
TutorialStatus GameViewTutorial::StatusOf(const GameViewBase& view) {
    return dynamic_cast<GameTutorialController&>(view.Controller()).GetTutorialStatus();
}

// Raises the event and changes nothing on the screen itself; the guide stays until ShowStep runs
// with another status.
void GameViewTutorial::FinishStep(GameViewBase& view, TutorialStatus status) {
    dynamic_cast<GameViewTutorial&>(view).TutorialStatusFinishEvent(status);
}

// Goes straight to ShowStep, without the wait and the measuring of ChangeTutorialStatus, so a step
// that points at the board needs its positions measured before.
void GameViewTutorial::ShowStepAgain(GameViewBase& view) {
    dynamic_cast<GameViewTutorial&>(view).ShowStep(StatusOf(view));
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

// Uses the handles that Bind fills, so Bind has to run first.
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
    // The board may be laid out anew, so the next guided step measures again; until then None
    // takes down the guide of the former level.
    _initPosition = false;
    ShowStep(TutorialStatus::None);
}

// Positions pass through screen coordinates, because tray and grid don't share the guide layer's
// space. The cell's size is taken over without conversion.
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
    // Without this, a status still waiting for its measurement would show after the newer one and
    // replace it.
    _measureDelay.Cancel();
    // A level index from TutorialLevelCount on is shown at once and unmeasured. GameLevelSelect
    // can do without, as it takes its place from the button itself.
    if (_initPosition || LevelIndex() >= GameConfig::TutorialLevelCount) return ShowStep(status);
    _measureDelay = host::Delay(this, MeasureDelay, [this, status] {
        InitTutorialPosition();
        ShowStep(status);
    });
}

void GameViewTutorial::ShowStep(TutorialStatus status) {
    // Both tweens loop for ever. Left running, they would go on moving the hand and fading the
    // highlight under the next step.
    _handSequence.Kill();
    _blink.Kill();
    if (_carriedTile) _carriedTile->SetActive(false);
    // Hidden for every step, and shown again by PointAt for those that need the hand.
    // FinishSecondLevel doesn't call it and so has its text alone.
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
        // The board is solved, and a guide that still asks for a tap would confuse.
        case TutorialStatus::FinishFirstLevel: return _imgTutorialTextBg->SetActive(false);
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

// ShowStep's common part leaves the text's background as it was, so each case must either call
// this or hide it.
void GameViewTutorial::ShowGuideText(const char* languageKey) {
    _imgTutorialTextBg->SetActive(true);
    _textTutorialGuide->RefreshLocalizationText(languageKey);
}

void GameViewTutorial::PointAt(Vec2 handPosition) {
    _layoutTutorial->SetActive(true);
    // A drag loop killed halfway through a fade leaves the hand partly or wholly transparent.
    _imgTutorialHand->SetAlpha(1);
    _imgTutorialHand->Object().SetLocalPosition(handPosition);
}

void GameViewTutorial::BlinkFirstCell() {
    host::Image& highlight = *_imgTutorialLightGrid;
    highlight.SetActive(true);
    // A killed blink may have stopped at any alpha. Starting at 1 also makes the loop seamless:
    // 0.75 s down to 0 and 0.75 s back to 1, a round of 1.5 s.
    highlight.SetAlpha(1);
    highlight.Object().SetLocalPosition(_firstCrossPosition);
    highlight.Object().SetSize(_firstCrossSize + HighlightMargin);
    _blink = host::Sequence(this)
                 .Append(Tweens::Fade(highlight, 0, BlinkSeconds))
                 .Append(Tweens::Fade(highlight, 1, BlinkSeconds))
                 .SetLoops(host::Tween::Forever);
}

// The fingertip rests on the tile that the step wants, and the tile travels under it into its own cell, so that it is
// plain which tile goes where.
void GameViewTutorial::PlayDragLoop() {
    host::Image& hand = *_imgTutorialHand;
    // Comes before the check, so that with no tile to carry there is still a resting hand. The
    // check also guards MakeCarriedTile, which uses the first tile without testing it.
    PointAt(_firstLetterPosition + HandFromTile);
    if (!LetterView().GetFirstLetterGrid()) return;
    hand.SetAlpha(0);
    host::SceneObject& tile = MakeCarriedTile();
    auto& tileAlpha = tile.GetOrAdd<host::CanvasGroup>();
    tileAlpha.SetAlpha(0);
    constexpr float carryFrom = HandFadeSeconds + HoldSeconds;
    constexpr float carryTo = carryFrom + CarrySeconds;
    // One round in seconds: the hand fades in from 0 to 0.3, the tile appears at 0.45, both move
    // from 0.6 to 1.7, both fade out from 2.0 to 2.3, and after a rest the round ends at 2.8. Hand
    // and tile keep the same offset at both ends, so the fingertip stays on the tile. The
    // callbacks hold references into the clone, so the sequence must be killed before the clone is
    // destroyed, as ShowStep does.
    _handSequence =
        host::Sequence(this)
            .Append(Tweens::Fade(hand, 1, HandFadeSeconds))
            .InsertCallback(carryFrom - HoldSeconds / 2, [&tileAlpha] { tileAlpha.SetAlpha(1); })
            .Insert(carryFrom, Tweens::LocalMove(hand.Object(), _secondCrossPosition + HandFromTile, CarrySeconds))
            .Insert(carryFrom, Tweens::LocalMove(tile, _secondCrossPosition, CarrySeconds))
            .Insert(carryTo + HoldSeconds, Tweens::Fade(hand, 0, HandFadeSeconds))
            .Insert(carryTo + HoldSeconds, Tweens::Fade(tileAlpha, 0, HandFadeSeconds))
            .AppendInterval(RestSeconds)
            .AppendCallback([this, &tile] {
                // Both are at alpha 0 by now, so the jump back to the tray isn't seen.
                tile.SetLocalPosition(_firstLetterPosition);
                _imgTutorialHand->Object().SetLocalPosition(_firstLetterPosition + HandFromTile);
            })
            .SetLoops(host::Tween::Forever);
}

host::SceneObject& GameViewTutorial::MakeCarriedTile() {
    const CellLetterGrid* first = LetterView().GetFirstLetterGrid();
    // ShowStep merely hides the last likeness; it is destroyed here, so that replays don't pile up
    // clones.
    if (_carriedTile) _carriedTile->Destroy();
    host::SceneObject& tile = host::Templates::Clone(first->LetterRoot(), &*_layoutTutorial);
    tile.SetName("TutorialCarriedTile");
    CopyLooks(first->LetterRoot(), tile);
    tile.SetSize(first->LetterRoot().Size());
    tile.SetLocalPosition(_firstLetterPosition);
    // The likeness lies over the real tile, and would otherwise catch the touch that should start
    // the player's own drag.
    for (host::Graphic* graphic : tile.GetAllInChildren<host::Graphic>()) graphic->SetRaycastTarget(false);
    // Beneath the hand, which holds it.
    tile.SetSiblingIndex(_imgTutorialHand->Object().SiblingIndex());
    _carriedTile = tile;
    return tile;
}

// The screen's own button lies under the mask, so a copy stands in for it.
void GameViewTutorial::PointAtLevelButton() {
    const BtnBase& original = Controller().GameScreen()->BtnLevelChange();
    // Read afresh at each showing, so this step doesn't depend on InitTutorialPosition.
    const Vec2 place = original.Object().ScreenRect().Center();
    _btnLevelChooseTutorial->TextTitle->RefreshTextContent(original.TextTitle->GetText());
    _btnLevelChooseTutorial->Object().SetScreenPosition(place);
    PointAt(_layoutTutorial->ScreenToLocal(place) + HandFromCell);
}

// Listeners hear that the step is finished before the screen's own handler for the button runs.
void GameViewTutorial::OnTutorialLevelChangeClick() {
    _imgBgMask->SetActive(false);
    TutorialStatusFinishEvent(TutorialStatus::GameLevelSelect);
    Controller().GameScreen()->OnBtnLevelChangeClick();
}

}  // namespace sumlace
