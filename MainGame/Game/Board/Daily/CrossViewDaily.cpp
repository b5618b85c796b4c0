/*
 * Counts the cells that one fill turns Wrong and reports the number to the Daily board's listener.
 * It compares the grid before and after the base class handles the fill.
 */
#include "MainGame/Game/Board/Daily/CrossViewDaily.h"

#include <algorithm>

#include "Host/Template/Templates.h"
#include "MainGame/Game/Board/Daily/GameViewDaily.h"

namespace sumlace {

HOST_COMPONENT(CrossViewDaily);

void CrossViewDaily::OnFillInLetterEvent(CellCrossGrid& grid, CellLetterGrid& fillInLetter) {
    const auto isWrong = [](const CellCrossGrid* cell) {
        return cell->CurrentStatus() == CrossGridCurrentStatus::Wrong;
    };
    // Must be collected before the base call, which may change statuses. Empty and already Wrong
    // cells drop out here and are not counted.
    Cells atStake = GetAllInteractiveGrid();
    std::erase_if(atStake, [&](const CellCrossGrid* cell) { return !cell->IsFill() || isWrong(cell); });

    CrossViewBase::OnFillInLetterEvent(grid, fillInLetter);

    const auto failCount = static_cast<int>(std::ranges::count_if(atStake, isWrong));
    const auto* view = dynamic_cast<GameViewDaily*>(&GameView());
    if (failCount > 0 && view && view->FailFillInEvent) view->FailFillInEvent(failCount);
}

}  // namespace sumlace
