/*
 * Answers questions about the board without changing it: where a hint tile can go, which wrong
 * letter to correct, and which cells an animation reaches in which order. The animation lists are
 * vectors of groups, where a group's index stands for its turn, so cells in one group move
 * together and an empty group still takes up a turn. The searches by line status depend on the
 * statuses being up to date when they are called.
 */
#include <algorithm>
#include <cstdlib>
#include <set>

#include "MainGame/Game/Board/CellLetterGrid.h"
#include "MainGame/Game/Board/CrossViewBase.h"

namespace sumlace {
namespace {

// Growing the list can leave empty groups before the index, which keep later groups at their
// proper turn. It can also move the groups in memory, so no reference to a group may be held
// across a call.
void AddToGroup(CrossViewBase::CellGroups& groups, size_t index, CellCrossGrid* cell) {
    if (groups.size() <= index) groups.resize(index + 1);
    groups[index].push_back(cell);
}

bool HoldsItsAnswer(const CellCrossGrid& cell) {
    return cell.Letter() == cell.GridData().preferData;
}

}  // namespace

CellCrossGrid* CrossViewBase::GetFirstAvailableGridByLetterGrid(const CellLetterGrid* chooseHintLetter) const {
    if (!chooseHintLetter) return nullptr;
    for (CellCrossGrid* cell : GetAllInteractiveGrid()) {
        // A cell filled with a wrong letter still counts as available; one that already holds its
        // answer is passed over, so a letter needed twice leads to the next place.
        if (cell->GridData().preferData == chooseHintLetter->Letter() && !HoldsItsAnswer(*cell)) return cell;
    }
    return nullptr;
}

// Picks the filled wrong cell whose letter has the smallest data, and null if there is none. Equal
// values keep the cell found first, and values of 1000 or more are not considered.
CellCrossGrid* CrossViewBase::GetAutoSolveWrongLetter() const {
    CellCrossGrid* best = nullptr;
    int smallest = 1000;
    for (CellCrossGrid* cell : GetAllInteractiveGrid()) {
        if (!cell->IsFill() || HoldsItsAnswer(*cell) || cell->Letter()->data >= smallest) continue;
        best = cell;
        smallest = cell->Letter()->data;
    }
    return best;
}

CrossViewBase::Cells CrossViewBase::GetConnectGrids(CellCrossGrid& targetCross) const {
    Cells cells;
    for (const Line line : {Line::Vertical, Line::Horizontal}) {
        // The cells of a Correct line are left to GetCorrectAnimationList, so a cell is not
        // refreshed at once and then swept as well.
        if (LineStatus(targetCross, line) == CrossGridCurrentStatus::Correct) continue;
        std::ranges::remove_copy(LineThrough(targetCross, line), std::back_inserter(cells), &targetCross);
    }
    return cells;
}

CrossViewBase::CellGroups CrossViewBase::GetCorrectAnimationList(CellCrossGrid& targetCross) const {
    CellGroups groups;
    for (const ForwardDetail& forward : {ForwardData::Up, ForwardData::Down, ForwardData::Left, ForwardData::Right}) {
        if (LineStatus(targetCross, forward.line) != CrossGridCurrentStatus::Correct) continue;
        const Cells walk = GetEquationGridPrefabs(targetCross, forward);
        // The walk's first cell is skipped, and cells at the same step in different directions
        // share a group: a walk of four cells fills groups 0, 1 and 2.
        for (size_t step = 1; step < walk.size(); ++step) AddToGroup(groups, step - 1, walk[step]);
    }
    return groups;
}

CrossViewBase::CellGroups CrossViewBase::GetStartAnimationList() const {
    // A row without given cells stays as an empty group, so the rows below it keep their delay.
    CellGroups rows(GameLayout());
    for (CellCrossGrid* cell : GetAllGrids()) {
        if (!cell->CheckFillAvailable()) AddToGroup(rows, cell->GetPosition().x, cell);
    }
    return rows;
}

CrossViewBase::CellGroups CrossViewBase::GetCompleteAnimationList(const CellCrossGrid& centerCross) const {
    CellGroups rings;
    for (CellCrossGrid* cell : GetAllGrids()) {
        const Position away = cell->GetPosition() - centerCross.GetPosition();
        // Rings are square, since the larger of the two distances counts: a cell 2 rows and 1
        // column away is in ring 2, stored in group 1. The centre is in no group.
        const int ring = std::max(std::abs(away.x), std::abs(away.y));
        if (ring > 0) AddToGroup(rings, ring - 1, cell);
    }
    return rings;
}

// Spreads from the target through neighbouring cells, so the rings follow the shape of the grid
// and cells with no connection to the target are missing. Here the target itself is group 0.
CrossViewBase::CellGroups CrossViewBase::GetCompleteBFSAnimationList(CellCrossGrid& targetCross) const {
    CellGroups rings{{&targetCross}};
    std::set<const CellCrossGrid*> seen{&targetCross};
    for (size_t ring = 0; ring < rings.size(); ++ring) {
        // Works on a copy of the ring, because AddToGroup may reallocate the list while it is
        // being walked.
        for (const CellCrossGrid* cell : Cells(rings[ring])) {
            for (const auto& forward : {ForwardData::Up, ForwardData::Left, ForwardData::Down, ForwardData::Right}) {
                CellCrossGrid* next = GetCrossGridByPosition(cell->GetPosition() + forward.offset);
                if (next && next->IsGird() && seen.insert(next).second) AddToGroup(rings, ring + 1, next);
            }
        }
    }
    return rings;
}

}  // namespace sumlace
