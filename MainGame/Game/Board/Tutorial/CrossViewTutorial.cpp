/*
 * Narrows the ordinary grid to the tutorial's current step: selecting, dragging and filling each
 * look up the step first, and free play falls back to the base behaviour where it has one. An
 * accepted tile finishes the step and may finish the game. The lookups by answer locate the cells
 * that the tutorial points at.
 */
#include "MainGame/Game/Board/Tutorial/CrossViewTutorial.h"

#include "Host/Template/Templates.h"
#include "MainGame/Game/Board/CellLetterGrid.h"
#include "MainGame/Game/Board/Tutorial/GameViewTutorial.h"

namespace sumlace {

HOST_COMPONENT(CrossViewTutorial);

bool CrossViewTutorial::CanSelect() const {
    const TutorialStatus step = GameViewTutorial::StatusOf(GameView());
    return IsFreePlay(step) || step == TutorialStatus::SelectFirstCrossGrid;
}

bool CrossViewTutorial::CanDrag() const {
    return AllowsDragging(GameViewTutorial::StatusOf(GameView())) && CrossViewBase::CanDrag();
}

void CrossViewTutorial::OnFillInLetterEvent(CellCrossGrid& grid, CellLetterGrid& fillInLetter) {
    const TutorialStatus step = GameViewTutorial::StatusOf(GameView());
    if (IsFreePlay(step)) return CrossViewBase::OnFillInLetterEvent(grid, fillInLetter);

    const bool asksForTile = step == TutorialStatus::SelectFirstLetterGrid || step == TutorialStatus::DragSecondGrid;
    // Outside free play, only the tile with sort index 0 is taken, and only by a cell whose answer
    // equals its letter.
    if (!asksForTile || fillInLetter.SortIndex() != 0 || fillInLetter.Letter() != grid.GridData().preferData) {
        // A hint passes no gate, and the cell must not keep a tile that stays in the tray.
        grid.SetFillLetter(nullptr);
        return grid.UpdateLetterView();
    }
    AcceptTile(grid, fillInLetter);
    // Uses the step read on entry, the one that this tile was checked against. Completion is
    // tested last, once the tile is in and the step is closed.
    GameViewTutorial::FinishStep(GameView(), step);
    if (CheckGameComplete()) GameFinishEvent(true);
}

const CellCrossGrid* CrossViewTutorial::FindAnswer(int value) const {
    for (const CellCrossGrid* cell : GetAllGrids()) {
        // The first match in grid order wins if several cells share the answer.
        if (cell->GridData().preferData.data == value) return cell;
    }
    return nullptr;
}

host::Vec2 CrossViewTutorial::PositionOfAnswer(int value) const {
    const CellCrossGrid* cell = FindAnswer(value);
    return cell ? cell->Object().ScreenPosition() : host::Vec2{};
}

host::Vec2 CrossViewTutorial::GetFirstCrossSize() const {
    const CellCrossGrid* cell = FindAnswer(TutorialFirstAnswer);
    return cell ? cell->Object().Size() : host::Vec2{};
}

}  // namespace sumlace
