/*
 * Turns drags and clicks on tiles and cells into moves on the board. A drag starts in PickUp,
 * which lifts the tile's visual root above the tray and measures the cells; UpdateDraggingLetter
 * then moves the root and keeps the nearest cell as the target; the end of the drag fills that
 * target or sends the tile back. Tray and cell drags share this state, and a set dragging cell
 * tells them apart. ClearDraggingLetter resets it all, so the target must be copied before that
 * call.
 */
#include "MainGame/Game/Board/GameInteractiveBase.h"

#include <algorithm>

#include "Host/Input/Input.h"
#include "Host/Runtime/Frame.h"
#include "Host/Runtime/Screen.h"
#include "Host/Runtime/Time.h"
#include "Host/Scene/SceneObject.h"
#include "MainGame/Game/Board/CellCrossInteractive.h"
#include "MainGame/Game/Board/CellLetterInteractive.h"
#include "MainGame/Game/Board/CrossViewBase.h"
#include "MainGame/Game/Board/GameViewBase.h"
#include "MainGame/Game/Board/LetterViewBase.h"

namespace sumlace {
namespace {

constexpr float TargetReachInCells = 1.5f;

}  // namespace

void GameInteractiveBase::InitAllInteractiveGrid() {
    InitLetterInteractiveGrid();
    InitCrossInteractiveGrid();
}

void GameInteractiveBase::InitLetterInteractiveGrid() {
    for (CellLetterGrid* tile : LetterView().GetAllInteractiveGrids()) {
        tile->InitLetterInteractive(&tile->Object().Add<CellLetterInteractive>(*this, *tile));
    }
}

// Starts the handler list afresh for the cells now on the board. The reach depends on the cell
// size, so the grid must be laid out first: cells of size 100 give a reach of 150.
void GameInteractiveBase::InitCrossInteractiveGrid() {
    _crossInteractives.clear();
    for (CellCrossGrid* cell : CrossView().GetAllInteractiveGrid()) {
        _crossInteractives.emplace_back(cell->Object().Add<CellCrossInteractive>(*this, *cell));
    }
    TargetMinDistance = CrossView().CellSize() * TargetReachInCells;
}

// Measured for each drag, since the board moves when the room for it changes.
void GameInteractiveBase::InitCrossPosition() {
    // Keeps the order of _crossInteractives, because the target search uses an index into one list
    // to read the other.
    _crossPosition.clear();
    for (const CellCrossInteractive* cell : _crossInteractives)
        _crossPosition.push_back(cell->Object().ScreenPosition());
}

LetterViewBase& GameInteractiveBase::LetterView() const {
    return _gameView.LetterView();
}

CrossViewBase& GameInteractiveBase::CrossView() const {
    return _gameView.CrossView();
}

bool GameInteractiveBase::LetterDragPermission() const {
    return LetterView().CanDrag();
}

bool GameInteractiveBase::CrossDragPermission() const {
    return CrossView().CanDrag();
}

bool GameInteractiveBase::CrossSelectPermission() const {
    return CrossView().CanSelect();
}

bool GameInteractiveBase::HasSelectedCross() const {
    return CrossView().HasSelectGrid();
}

// A drag that is under way may go on after permission is withdrawn; permission decides just
// whether a new one can start.
bool GameInteractiveBase::CheckLetterDragAvailable(const CellLetterInteractive& handler) const {
    return LetterDragPermission() || handler.IsDragging();
}

bool GameInteractiveBase::CheckCrossDragAvailable(const CellCrossInteractive& handler) const {
    return CrossDragPermission() || handler.IsDragging();
}

CellLetterInteractive* GameInteractiveBase::DraggingLetter() const {
    return _currentDraggingLetter;
}

CellCrossInteractive* GameInteractiveBase::DraggingCross() const {
    return _currentDraggingCross;
}

void GameInteractiveBase::OnLetterDragStart(CellLetterInteractive& letterInteractive) {
    CrossView().OnLetterDragStartEvent(letterInteractive.Tile());
    PickUp(letterInteractive.Tile());
}

void GameInteractiveBase::OnCrossGridDragStart(CellCrossInteractive& crossInteractive, CellLetterGrid& letterGrid) {
    // Marks the drag as coming from a cell, which turns off the lift and the tray check and tells
    // a pause how to end it.
    _currentDraggingCross = crossInteractive;
    CrossView().OnSelectGridEvent(nullptr);
    crossInteractive.Cell().ResetFilledLetterPosition();
    PickUp(letterGrid);
}

// Shared by both kinds of drag. The animation call comes first, then the state that the updates
// read. The start rectangle belongs to the tile's own object, which stays behind while the root
// travels.
void GameInteractiveBase::PickUp(CellLetterGrid& tile) {
    _gameView.AnimationController().LetterDragStart(tile);
    _currentDraggingLetter = tile.Interactive();
    _currentDraggingRoot = tile.LetterRoot();
    _dragRootStartTime = host::Time::Now();
    _dragStartRect = tile.Object().ScreenRect();
    _currentDraggingRoot->SetActive(true);
    // The new parent draws the visual with the top layer, and keeping its screen placement
    // prevents a jump at pickup.
    _currentDraggingRoot->SetParent(&LetterView().LetterGridLayoutTop(), /*keepScreenPlacement=*/true);
    InitCrossPosition();
}

void GameInteractiveBase::OnLetterDragEnd() {
    if (!_currentDraggingLetter) return;
    CellLetterGrid& tile = _currentDraggingLetter->Tile();
    const CellCrossInteractive* target = _currentTargetCross;
    // Cleared before the fill, so that whatever reacts to the fill finds no drag in progress.
    ClearDraggingLetter();
    if (target) {
        target->Cell().FillInLetter(&tile, /*invokeOutEvent=*/true);
    } else {
        tile.FillOut();
    }
}

// Ends a drag that began in a cell, which must still hold its tile. Dropped on its own cell, the
// tile just lands again and the board is not changed.
void GameInteractiveBase::OnCrossGridDragEnd(CellCrossInteractive& crossInteractive) {
    CellCrossGrid& source = crossInteractive.Cell();
    CellLetterGrid* tile = source.FillLetter();
    const CellCrossInteractive* target = _currentTargetCross;
    source.ShowTempHidden();
    if (target == &crossInteractive) {
        _gameView.AnimationController().LetterFillInGrid(*tile, source);
    } else {
        // The source is emptied before the target is filled, so the tile is never in two cells.
        // Without a target, this alone takes it off the grid.
        source.FillInLetter(nullptr, /*invokeOutEvent=*/true);
        if (target) target->Cell().FillInLetter(tile, /*invokeOutEvent=*/true);
    }
    ClearDraggingLetter();
}

void GameInteractiveBase::ClickCellLetterGrid(CellLetterGrid& letterGrid) {
    CrossView().OnLetterClickEvent(letterGrid);
}

// A click on a filled cell empties it first and then selects it, so the next letter can go there.
void GameInteractiveBase::OnCrossGridClick(CellCrossInteractive& crossInteractive) {
    if (!CrossSelectPermission()) return;
    CellCrossGrid& cell = crossInteractive.Cell();
    if (cell.IsFill()) cell.FillInLetter(nullptr, /*invokeOutEvent=*/true);
    CrossView().OnSelectGridEvent(&cell);
}

// Does nothing unless both cells are filled. Both tiles are noted first, since the first fill
// overwrites what the current cell holds.
void GameInteractiveBase::OnCrossSwapLetterGrid(CellCrossGrid& currentCross, CellCrossGrid& otherCross) {
    CellLetterGrid* current = currentCross.FillLetter();
    CellLetterGrid* other = otherCross.FillLetter();
    if (!current || !other) return;
    otherCross.SetFillLetter(nullptr);  // the board must not be judged with one tile in two cells
    currentCross.FillInLetter(other, /*invokeOutEvent=*/false);
    otherCross.FillInLetter(current, /*invokeOutEvent=*/false);
}

void GameInteractiveBase::UpdateDraggingLetter() {
    if (!_currentDraggingLetter) return;
    UpdateLetterRootPosition();
    CheckDraggingLetterTargetCross();
}

void GameInteractiveBase::UpdateLetterRootPosition() {
    // The share of the rise that has passed, above 1 once it is over. Halfway through
    // DragTotalTime the tile floats at half of DragTotalOffset above the pointer. A tile taken
    // from a cell is not lifted.
    const auto risen = static_cast<float>(host::Time::Now() - _dragRootStartTime) / DragTotalTime;
    const float lift = _currentDraggingCross ? 0 : DragTotalOffset * std::clamp(risen, 0.0f, 1.0f);
    _currentDraggingRoot->SetWorldPosition(host::Screen::ToWorld(host::Input::PointerPosition()) + host::Vec2{0, lift});
    // The tile rises even when the pointer rests, so more frames are asked for until it is up.
    if (risen < 1) host::Frame::Request();
}

CellCrossInteractive* GameInteractiveBase::GetDraggingLetterTargetCross() const {
    // The lowest cells of a small board reach down into the tray, where a mere click must not count as a drop.
    if (!_currentDraggingCross && _dragStartRect.Contains(host::Input::PointerPosition())) return nullptr;

    // Measured from the visual, not the pointer, so the lift counts and the player aims with the
    // tile that is seen.
    const host::Vec2 tile = _currentDraggingRoot->ScreenPosition();
    const auto distance = [tile](host::Vec2 cell) { return (cell - tile).Length(); };
    const auto nearest = std::ranges::min_element(_crossPosition, {}, distance);
    // An empty list yields its end, which must be checked before it is read. A cell at exactly the
    // minimum distance is out of reach.
    if (nearest == _crossPosition.end() || distance(*nearest) >= TargetMinDistance) return nullptr;
    return _crossInteractives[nearest - _crossPosition.begin()];
}

// Keeps the stored target and the highlight together; null removes both.
void GameInteractiveBase::SetTargetCross(CellCrossInteractive* target) {
    _currentTargetCross = target;
    CrossView().ShowDragTargetGrid(target ? &target->Cell() : nullptr);
}

// Ends a drag that a pause interrupts. A tile from a cell is dropped as if released, on the
// current target if there is one, while a tile from the tray goes back even when it hovers over a
// cell.
void GameInteractiveBase::OnApplicationPauseRestart() {
    if (_currentDraggingCross) return OnCrossGridDragEnd(*_currentDraggingCross);
    if (!_currentDraggingLetter) return;
    CellLetterGrid& tile = _currentDraggingLetter->Tile();
    ClearDraggingLetter();
    tile.FillOut();
}

void GameInteractiveBase::ClearDraggingLetter() {
    _currentDraggingLetter = nullptr;
    _currentDraggingRoot = nullptr;
    _currentDraggingCross = nullptr;
    SetTargetCross(nullptr);
}

}  // namespace sumlace
