/*
 * Turns moves that the board has already decided into tweens and sounds. Lists of cell groups from
 * the grid and the tray are played with a growing delay, which gives the sweeps, the opening and
 * the completion roll. Steps that concern the whole level, such as the start notice and the
 * completion, run on separate timers kept in a list, so that Stop can cancel them. Their times are
 * added up from the constants below and do not wait for a tween to end, so a changed duration must
 * be followed through these sums.
 */
#include "MainGame/Game/Board/GameAnimationBase.h"

#include <algorithm>

#include "Host/Graphics/Image.h"
#include "Host/Scene/SceneObject.h"
#include "Host/Tween/Tweens.h"
#include "MainGame/Core/Sound/SoundManager.h"
#include "MainGame/Game/Board/BoardStyle.h"
#include "MainGame/Game/Board/CrossViewBase.h"
#include "MainGame/Game/Board/GameViewBase.h"
#include "MainGame/Game/Board/LetterViewBase.h"
#include "MainGame/Game/Flow/GameManager.h"
#include "MainGame/Game/Levels/LevelManager.h"
#include "MainGame/Screens/Game/PanelGame.h"
#include "MainGame/UI/Widgets/TextCommon.h"

namespace sumlace {
namespace {

namespace Tweens = host::Tweens;
using host::Sequence;
using Status = CrossGridCurrentStatus;

// Seconds
constexpr float LetterDragStartDuration = 0.1f;
constexpr float LetterDragEndDuration = 0.1f;
constexpr float LetterFillInDuration = 0.1f;
constexpr float LetterFillCorrectPreDuration = 0.1f;
// A duration like the others, in spite of its name: the tint, and the shake that replaces it, last
// this long.
constexpr float LetterFillCorrectPreColor = 0.2f;
constexpr float LetterAutoMoveDuration = 0.2f;
constexpr float CellFillInWrongShakeDuration = 0.3f;
constexpr float CompleteTotalDuration = 0.3f;
constexpr float CompleteAnimationTotal = 0.5f;
constexpr float CompleteColorDuration = 0.267f;
constexpr float CompleteWaitDuration = 1.1f;
constexpr float StartIndexDuration = 0.05f;
constexpr float StartAnimationDuration = 0.25f;
constexpr float StartTextWaitDuration = 0.15f;
constexpr float StartLetterIndexDuration = 0.1f;
constexpr float StartLetterScaleBigDuration = 0.6f;
constexpr float StartLetterScaleSmallDuration = 0.2f;
// The two legs of FlyIntoCell, 0.2 seconds together. The verdict waits for this, so it must change
// along with the flight.
constexpr float TileLandingTime = 2 * LetterFillInDuration;

/// A tile in the air, relative to a cell.
constexpr float LetterCrossScale = 1.5f;
constexpr int WrongVibrationMs = 50;

/// Calls `play(piece, delay)` for all pieces, each group `step` seconds after the one before. Returns when a further
/// group would start.
template <class Groups, class Play>
float Stagger(const Groups& groups, float step, Play play) {
    // The calls to play happen at once; only the delay passed on differs. Three groups with a step
    // of 0.05 get 0, 0.05 and 0.1, and 0.15 is returned. Empty groups count too.
    float delay = 0;
    for (const auto& group : groups) {
        for (auto* piece : group) play(*piece, delay);
        delay += step;
    }
    return delay;
}

// The text's parent is shaken, so that a symbol shakes like a number.
host::Tween Shake(const CellCrossGrid& cell, float seconds) {
    return Tweens::ShakePosition(*cell.Face().text->Object().Parent(), seconds, {10, 0}, 100, 90);
}

host::Tween TintBackground(const CellCrossGrid& cell, ColorType role, float seconds) {
    return Tweens::Tint(cell.ImgGridBg(), BoardStyle::Themed(role), seconds);
}

// The background and the text change together. The text is tinted just in cells that the player
// can fill; a given cell keeps its text colour.
Sequence TurnCorrect(CellCrossGrid& cell) {
    Sequence sequence(cell);
    sequence.AppendCallback([&cell] { cell.SetRaised(true); })
        .Append(TintBackground(cell, ColorType::CorrectMain, LetterFillCorrectPreColor));
    if (cell.CheckFillAvailable()) {
        sequence.Join(
            Tweens::Tint(*cell.Face().text, BoardStyle::Plain(ColorType::CorrectVice), LetterFillCorrectPreColor));
    }
    return sequence;
}

// In the board's colours, which the cells are painted with: the screens' colours differ from them in the green theme.
void FadeInGivenCell(CellCrossGrid& cell, float delay) {
    if (cell.CurrentStatus() == Status::Correct) return;  // a hint was quicker, and its sweep has the cell
    const LetterFace& face = cell.Face();
    cell.PlayAnimation(Sequence(cell)
                           .Append(Tweens::Fade(cell.Img3DGrid(), 1, StartAnimationDuration))
                           .Join(TintBackground(cell, ColorType::QuestionMain, StartAnimationDuration))
                           .AppendInterval(StartTextWaitDuration)
                           .Append(Tweens::Fade(*face.text, 1, StartAnimationDuration))
                           .Join(Tweens::Fade(*face.symbol, 1, StartAnimationDuration)),
                       delay);
    // The starting look is set right away and not by the sequence, because the cell would
    // otherwise show its text until its delay is over.
    cell.ImgGridBg().SetColor(BoardStyle::Themed(ColorType::QuestionVice));
    cell.Img3DGrid().SetAlpha(0);
    face.text->SetAlpha(0);
    face.symbol->SetAlpha(0);
}

void GrowTile(CellLetterGrid& tile, float delay) {
    // A tile that is already moving keeps its animation, since a second one would replace it and
    // the scale of 0 below would hide it.
    if (tile.IsBusy()) return;
    tile.PlayAnimation(Sequence(tile)
                           .Append(Tweens::Scale(tile.Object(), 1.1f, StartLetterScaleBigDuration))
                           .Append(Tweens::Scale(tile.Object(), 1, StartLetterScaleSmallDuration)),
                       delay);
    tile.Object().SetScale(0);
}

// Tints the cell to the question colour and back to the correct one. The short interval fills the
// first tint up to CompleteTotalDuration, so the way back starts at 0.3 seconds.
void RollCell(CellCrossGrid& cell, float delay) {
    cell.PlayAnimation(Sequence(cell)
                           .Append(TintBackground(cell, ColorType::QuestionMain, CompleteColorDuration))
                           .AppendInterval(CompleteTotalDuration - CompleteColorDuration)
                           .Append(TintBackground(cell, ColorType::CorrectMain, CompleteColorDuration)),
                       delay);
}

}  // namespace

void GameAnimationBase::LetterDragStart(CellLetterGrid& letter) {
    SoundManager::PlaySound("pick");
    letter.ImgSelect().SetActive(true);
    // The visual root is scaled, not the tile's own object, whose place in the tray stays as it
    // was.
    const float scale = _gameView.LetterToGridScale() * LetterCrossScale;
    letter.PlayAnimation(Tweens::Scale(letter.LetterRoot(), scale, LetterDragStartDuration));
}

void GameAnimationBase::LetterGoBackToOrigin(CellLetterGrid& letter) {
    CloseRanks(&letter);
}

// Sends tiles to the slots given by their sorted order. Tiles with sort indexes 0, 2 and 3 end up
// in slots 0, 1 and 2, and the first does not move. The returning tile glides even if its slot is
// unchanged, because its visual is away from it. With null, no tile is treated as returning.
void GameAnimationBase::CloseRanks(CellLetterGrid* returning) {
    for (int slot = 0; CellLetterGrid * tile : _gameView.LetterView().SortAllGrids(true)) {
        if (tile == returning) {
            GlideToSlot(*tile, slot, LetterDragEndDuration);
        } else if (tile->SortIndex() != slot) {
            GlideToSlot(*tile, slot, LetterAutoMoveDuration);
        }
        ++slot;
    }
}

// Moves two objects at once: the tile to its slot, and its visual root home to the tile. The
// homing time is separate so that a dropped tile can shrink and return faster than the tray closes
// up. The position list must have an entry for the slot.
void GameAnimationBase::GlideToSlot(CellLetterGrid& letter, int slot, float homingSeconds) {
    const host::Vec2 place = _gameView.LetterView().LetterPositionList().at(slot);
    letter.ResetSiblingIndex(slot);
    letter.PlayAnimation(
        Sequence(letter)
            .Append(Tweens::LocalMove(letter.Object(), place, LetterAutoMoveDuration))
            .Join(Tweens::Scale(letter.LetterRoot(), 1, homingSeconds))
            .Join(Tweens::LocalMove(letter.LetterRoot(), CellLetterGrid::OriginPosition, homingSeconds)));
    letter.ReattachRoot();
}

// Expects the fill to be done already, as it reads the final status of the cell and the game.
// Neighbours on untrue lines are refreshed at once, the sweep starts after 0.1 seconds, and the
// cell shows its own verdict when the tile lands at 0.2.
void GameAnimationBase::LetterFillInGrid(CellLetterGrid& letter, CellCrossGrid& cross) {
    FlyIntoCell(letter, cross);
    SoundManager::PlaySound(cross.CurrentStatus() == Status::Wrong ? "wrong" : "right");
    LetterFillOutAnimation(cross);
    const float sweepSeconds = AddCorrectAnimation(cross, LetterFillCorrectPreDuration);
    ShowVerdict(cross);
    CloseRanks(nullptr);

    // Not a step of the cell's own animation, which a change of theme would cut off together with the level's end.
    if (GameManager::Instance().CurGameStatus() == GameStatus::Finish) {
        // With a sweep of four groups this is 0.2 + 0.6, so the roll starts after 0.8 seconds.
        After(TileLandingTime + sweepSeconds, [this, cell = host::Handle(cross)] { GameCompleteAnimation(*cell); });
    }
}

// The first leg carries the tile over the cell, enlarged, and the second lowers it to cell size.
// The target position is read now, so a board that moves during the flight is not followed.
void GameAnimationBase::FlyIntoCell(CellLetterGrid& letter, CellCrossGrid& cross) {
    host::SceneObject& visual = letter.LetterRoot();
    const float cellScale = _gameView.LetterToGridScale();
    letter.PlayAnimation(Sequence(letter)
                             .Append(Tweens::Scale(visual, cellScale * LetterCrossScale, LetterFillInDuration))
                             .Join(Tweens::WorldMove(visual, cross.GridRoot().WorldPosition(), LetterFillInDuration))
                             .Append(Tweens::Scale(visual, cellScale, LetterFillInDuration))
                             .AppendCallback([&letter] { letter.UpdateRootView(); }));
    letter.ReattachRoot();
}

// Whether to shake is decided now, but the letter, colour and vibration use the status at landing.
// A move made during the flight is therefore shown as it stands then.
void GameAnimationBase::ShowVerdict(CellCrossGrid& cross) {
    const Sequence sequence(cross);
    sequence.AppendCallback([&cross] {
        cross.UpdateLetterView();
        cross.UpdateCurrentStatus(cross.CurrentStatus());
        if (cross.CurrentStatus() == Status::Wrong) SoundManager::Vibrate(WrongVibrationMs);
    });
    if (cross.CurrentStatus() == Status::Wrong) AddWrongAnimation(sequence, cross);
    cross.PlayAnimation(sequence, TileLandingTime);
}

void GameAnimationBase::AddWrongAnimation(const Sequence& sequence, CellCrossGrid& cross) {
    sequence.Append(Shake(cross, CellFillInWrongShakeDuration));
}

// A group starts waitTime plus its delay from now. With three groups and a wait of 0.1, the last
// starts at 0.3 and ends at 0.5, which equals the returned 0.3 + 0.2. The result does not include
// waitTime itself, so a longer wait would have to be added by the caller. Zero means that no
// equation through the cell is true.
float GameAnimationBase::AddCorrectAnimation(CellCrossGrid& cross, float waitTime) {
    const CrossViewBase::CellGroups groups = _gameView.CrossView().GetCorrectAnimationList(cross);
    if (groups.empty()) return 0;

    SoundManager::PlaySound("right_roll");
    const float spread = Stagger(groups, LetterFillCorrectPreDuration, [waitTime](CellCrossGrid& cell, float delay) {
        // A cell on a true equation can still be Wrong through the one that crosses it.
        const bool isCorrect = cell.CurrentStatus() == Status::Correct;
        cell.PlayAnimation(isCorrect ? TurnCorrect(cell) : Shake(cell, LetterFillCorrectPreColor), waitTime + delay);
    });
    return spread + LetterFillCorrectPreColor;
}

void GameAnimationBase::LetterFillOutAnimation(CellCrossGrid& cross) {
    for (CellCrossGrid* cell : _gameView.CrossView().GetConnectGrids(cross)) {
        cell->UpdateCurrentStatus(cell->CurrentStatus());
    }
}

// The grid and the tray open side by side, and the notice follows the longer time. Five rows give
// 0.25 + 0.4 and six tray groups 0.6 + 0.8, so it comes after 1.4 seconds.
void GameAnimationBase::GameStartAnimation() {
    SoundManager::PlaySound("open_flip");
    const float gridSeconds =
        Stagger(_gameView.CrossView().GetStartAnimationList(), StartIndexDuration, FadeInGivenCell) +
        StartTextWaitDuration + StartAnimationDuration;
    const float traySeconds =
        Stagger(_gameView.LetterView().GetStartAnimationGrids(), StartLetterIndexDuration, GrowTile) +
        StartLetterScaleBigDuration + StartLetterScaleSmallDuration;
    After(std::max(gridSeconds, traySeconds), [this] { _gameView.GameStartAnimationNotice(true); });
}

void GameAnimationBase::GameCompleteAnimation(CellCrossGrid& centerCross) {
    const CrossViewBase::CellGroups rings = _gameView.CrossView().GetCompleteAnimationList(centerCross);
    // The rings share a fixed half second, so large and small boards take equally long: five rings
    // start 0.1 seconds apart. Without rings the old value stays, which avoids a division by zero.
    if (!rings.empty()) CompletePreIndexDuration = CompleteAnimationTotal / static_cast<float>(rings.size());
    SoundManager::PlaySound("right_roll_all");
    Stagger(rings, CompletePreIndexDuration, RollCell);

    constexpr float rollSeconds = CompleteAnimationTotal + CompleteTotalDuration;
    After(rollSeconds, [this] {
        // Read when the timer fires, so the level must still be the current one; Stop has to come
        // before a change of level.
        const GameLevel difficulty = LevelManager::Instance().GetCurrentGameLevelInfo()->GetGameLevel();
        _gameView.Controller().GameScreen()->ShowCorrectRigo(difficulty);
    });
    // At 0.8 + 0.267 + 1.1 seconds, about 1.4 after the praise appears.
    After(rollSeconds + CompleteColorDuration + CompleteWaitDuration, [this] { _gameView.OnGameCompleteEvent(); });
}

// A timer stays in the list after it has fired, until Stop clears it.
void GameAnimationBase::After(float seconds, std::function<void()> step) {
    _pendingSteps.push_back(host::Delay(this, seconds, std::move(step)));
}

// Cancels the timers alone. Tweens already given to cells and tiles are not touched.
void GameAnimationBase::Stop() {
    for (const host::Timer& step : _pendingSteps) step.Cancel();
    _pendingSteps.clear();
}

}  // namespace sumlace
