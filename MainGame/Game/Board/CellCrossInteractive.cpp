/*
 * Sorts the pointer events on one player cell into a click or a drag and passes either to the
 * shared interaction object, which also knows which cell is being dragged. Pointer down only notes
 * the time; the later events measure the press against it.
 */
#include "MainGame/Game/Board/CellCrossInteractive.h"

#include "Host/Runtime/Time.h"
#include "MainGame/Game/Board/CellCrossGrid.h"
#include "MainGame/Game/Board/GameInteractiveBase.h"

namespace sumlace {

CellCrossInteractive::CellCrossInteractive(GameInteractiveBase& gameInteractive, CellCrossGrid& cellCross)
    : _gameInteractive(gameInteractive), _cellCross(cellCross) {}

CellCrossGrid& CellCrossInteractive::Cell() const {
    return *_cellCross;
}

bool CellCrossInteractive::IsDragging() const {
    return _gameInteractive->DraggingCross() == this;
}

void CellCrossInteractive::CrossGridClick() {
    _gameInteractive->OnCrossGridClick(*this);
}

void CellCrossInteractive::CrossGridDragStart() {
    // Needs a filled cell, since the tile is dereferenced here; OnDrag checks IsFill before it
    // gets this far.
    _gameInteractive->OnCrossGridDragStart(*this, *_cellCross->FillLetter());
    _cellCross->OnCrossDragStart();
}

void CellCrossInteractive::CrossGridDragEnd() {
    _gameInteractive->OnCrossGridDragEnd(*this);
}

void CellCrossInteractive::OnPointerDown(const host::PointerEvent&) {
    _dragStartTime = host::Time::Now();
}

void CellCrossInteractive::OnDrag(const host::PointerEvent& event) {
    if (!_cellCross->IsFill() || !_gameInteractive->CheckCrossDragAvailable(*this)) return;
    if (!IsDragging() && IsDragGesture(event)) CrossGridDragStart();
    _gameInteractive->UpdateDraggingLetter();
}

void CellCrossInteractive::OnPointerUp(const host::PointerEvent& event) {
    // A filled cell held still for 0.3 s ends here as a drag even if no drag event ever started
    // one, so the drag end can arrive without a drag start.
    if (IsDragging() || (_cellCross->IsFill() && IsDragGesture(event))) {
        CrossGridDragEnd();
    } else {
        CrossGridClick();
    }
}

void CellCrossInteractive::OnPointerCancel(const host::PointerEvent&) {
    _gameInteractive->OnApplicationPauseRestart();
}

bool CellCrossInteractive::IsDragGesture(const host::PointerEvent& event) const {
    // Either limit is enough: a press that moves 3 pixels is a click after 0.1 s but a drag after
    // 0.2 s.
    return host::Time::Now() - _dragStartTime >= DragMinTime ||
           (event.position - event.pressPosition).Length() >= DragMinOffset;
}

}  // namespace sumlace
