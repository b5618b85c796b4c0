#pragma once

#include "Host/Base/Geometry.h"
#include "MainGame/Game/Board/CrossViewBase.h"
#include "MainGame/Game/Board/Tutorial/TutorialStatus.h"

namespace sumlace {

/// The tutorial's grid, which takes only the move that the step asks for.
class CrossViewTutorial : public CrossViewBase {
public:
    bool CanSelect() const override;
    bool CanDrag() const override;
    void OnFillInLetterEvent(CellCrossGrid& grid, CellLetterGrid& fillInLetter) override;

    /// The cells that the two levels point at: on the screen, and zero on a board without them.
    host::Vec2 GetFirstCrossPosition() const { return PositionOfAnswer(TutorialFirstAnswer); }
    host::Vec2 GetSecondCrossPosition() const { return PositionOfAnswer(TutorialSecondAnswer); }
    host::Vec2 GetFirstCrossSize() const;

private:
    const CellCrossGrid* FindAnswer(int value) const;
    host::Vec2 PositionOfAnswer(int value) const;
};

}  // namespace sumlace
