#pragma once

#include "MainGame/Game/Board/GameInteractiveBase.h"
#include "MainGame/Game/Board/Tutorial/TutorialStatus.h"

namespace sumlace {

/// The tutorial's input router, which lets only the gesture of the current step through.
class GameInteractiveTutorial : public GameInteractiveBase {
public:
    using GameInteractiveBase::GameInteractiveBase;

    void OnLetterDragStart(CellLetterInteractive& letterInteractive) override;
    void OnLetterDragEnd() override;
    void ClickCellLetterGrid(CellLetterGrid& letterGrid) override;
    void OnCrossGridClick(CellCrossInteractive& crossInteractive) override;

protected:
    void CheckDraggingLetterTargetCross() override;

private:
    TutorialStatus Step() const;
    /// In free play any tile; in the step `askedIn` the first.
    bool MayUse(const CellLetterGrid& tile, TutorialStatus askedIn) const;
};

}  // namespace sumlace
