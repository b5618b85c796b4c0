/*
 * Narrows what the base tray allows to what the current guide step permits, and lays out one or
 * two tiles itself. The step is read at each call, so no copy of it can go stale.
 */
#include "MainGame/Game/Board/Tutorial/LetterViewTutorial.h"

#include "Host/Template/Templates.h"
#include "MainGame/Game/Board/BoardStyle.h"
#include "MainGame/Game/Board/Tutorial/GameViewTutorial.h"

namespace sumlace {

HOST_COMPONENT(LetterViewTutorial);

bool LetterViewTutorial::CanDrag() const {
    return AllowsDragging(GameViewTutorial::StatusOf(GameView())) && LetterViewBase::CanDrag();
}

bool LetterViewTutorial::CanSelect() const {
    const TutorialStatus step = GameViewTutorial::StatusOf(GameView());
    // In free play a tile can be tapped only while a cell is selected to receive it.
    const bool hasCell =
        step == TutorialStatus::SelectFirstLetterGrid || (IsFreePlay(step) && GameView().HasSelectGrid());
    return hasCell && LetterViewBase::CanSelect();
}

host::Vec2 LetterViewTutorial::GetFirstLetterPosition() const {
    const CellLetterGrid* tile = GetFirstLetterGrid();
    return tile ? tile->LetterRoot().ScreenPosition() : host::Vec2{};
}

int LetterViewTutorial::ResetGridLayoutCellSize() {
    constexpr float side = 182;
    constexpr float gap = 16;
    constexpr float x = (side + gap) / 2;
    constexpr float y = 62;
    if (LetterTotalCount() > 2) return LetterViewBase::ResetGridLayoutCellSize();
    if (LetterTotalCount() == 1) return SetSlots(side, {side, BoardStyle::TrayHeight}, {{0, y}});
    // Here x is (182 + 16) / 2 = 99, so two tiles of 182 centred there fill the width of 380 from
    // -190 to 190.
    return SetSlots(side, {2 * side + gap, BoardStyle::TrayHeight}, {{-x, y}, {x, y}});
}

}  // namespace sumlace
