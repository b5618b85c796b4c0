/*
 * Filters taps and drags by the tutorial's step before handing them to the base router. The step
 * is read afresh from the tutorial view at each check, so a gesture is judged by the step in force
 * at that moment. In free play the step no longer restricts which tile or cell is used.
 */
#include "MainGame/Game/Board/Tutorial/GameInteractiveTutorial.h"

#include "MainGame/Game/Board/CellCrossGrid.h"
#include "MainGame/Game/Board/CellCrossInteractive.h"
#include "MainGame/Game/Board/CellLetterGrid.h"
#include "MainGame/Game/Board/CellLetterInteractive.h"
#include "MainGame/Game/Board/Tutorial/GameViewTutorial.h"

namespace sumlace {

TutorialStatus GameInteractiveTutorial::Step() const {
    return GameViewTutorial::StatusOf(GameView());
}

bool GameInteractiveTutorial::MayUse(const CellLetterGrid& tile, TutorialStatus askedIn) const {
    return IsFreePlay(Step()) || (Step() == askedIn && tile.SortIndex() == 0);
}

// The other tile stays put, and the hand starts over from the one that the step wants, so that the refusal says where
// to begin.
void GameInteractiveTutorial::OnLetterDragStart(CellLetterInteractive& letterInteractive) {
    if (MayUse(letterInteractive.Tile(), TutorialStatus::DragSecondGrid)) {
        GameInteractiveBase::OnLetterDragStart(letterInteractive);
    } else if (Step() == TutorialStatus::DragSecondGrid) {
        // Only the drag step replays its hint; in any other step a refused drag is silently
        // ignored.
        GameViewTutorial::ShowStepAgain(GameView());
    }
}

void GameInteractiveTutorial::OnLetterDragEnd() {
    const CellLetterInteractive* dragged = DraggingLetter();
    // A refused start picks nothing up, so there may be no dragged tile on release. The tile is
    // checked again here because the step may have changed during the drag.
    if (dragged && dragged->Tile().CheckChangeAvailable() && MayUse(dragged->Tile(), TutorialStatus::DragSecondGrid)) {
        GameInteractiveBase::OnLetterDragEnd();
    }
}

void GameInteractiveTutorial::ClickCellLetterGrid(CellLetterGrid& letterGrid) {
    if (MayUse(letterGrid, TutorialStatus::SelectFirstLetterGrid)) GameInteractiveBase::ClickCellLetterGrid(letterGrid);
}

void GameInteractiveTutorial::OnCrossGridClick(CellCrossInteractive& crossInteractive) {
    if (IsFreePlay(Step())) return GameInteractiveBase::OnCrossGridClick(crossInteractive);

    const bool isFirstCell = crossInteractive.Cell().GridData().preferData == LetterData(TutorialFirstAnswer);
    if (Step() != TutorialStatus::SelectFirstCrossGrid || !isFirstCell) return;
    // The click is handled while the step is still current, since CrossViewTutorial::CanSelect
    // allows selection in this step but not in every later one. Finishing comes after it.
    GameInteractiveBase::OnCrossGridClick(crossInteractive);
    GameViewTutorial::FinishStep(GameView(), TutorialStatus::SelectFirstCrossGrid);
}

// A beginner who overshoots onto another cell keeps the right one as the target.
void GameInteractiveTutorial::CheckDraggingLetterTargetCross() {
    CellCrossInteractive* nearest = GetDraggingLetterTargetCross();
    // A null result passes too, so moving out of reach of every cell clears the target. Only a
    // different cell within reach leaves the previous target as it was.
    if (IsFreePlay(Step()) || !nearest || nearest->Cell().GridData().preferData.data == TutorialSecondAnswer) {
        SetTargetCross(nearest);
    }
}

}  // namespace sumlace
