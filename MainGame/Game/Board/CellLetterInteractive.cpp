/*
 * Decides whether a press on a tray tile is a tap that fills the selected cell or a drag. Without
 * a selected cell there is nothing to tap into, so the tile is picked up at once; with one, the
 * drag has to wait, which leaves time for a tap.
 */
#include "MainGame/Game/Board/CellLetterInteractive.h"

#include "Host/Runtime/Time.h"
#include "MainGame/Game/Board/CellLetterGrid.h"
#include "MainGame/Game/Board/GameInteractiveBase.h"

namespace sumlace {

CellLetterInteractive::CellLetterInteractive(GameInteractiveBase& gameInteractive, CellLetterGrid& cellLetter)
    : _gameInteractive(gameInteractive), _cellLetter(cellLetter) {}

CellLetterGrid& CellLetterInteractive::Tile() const {
    return *_cellLetter;
}

bool CellLetterInteractive::IsDragging() const {
    return _gameInteractive->DraggingLetter() == this;
}

void CellLetterInteractive::LetterRootClick() {
    _gameInteractive->ClickCellLetterGrid(Tile());
}

void CellLetterInteractive::LetterRootDragStart() {
    _gameInteractive->OnLetterDragStart(*this);
}

void CellLetterInteractive::LetterRootDragEnd() {
    _gameInteractive->OnLetterDragEnd();
}

void CellLetterInteractive::OnPointerDown(const host::PointerEvent&) {
    _dragStartTime = host::Time::Now();
    if (CanDrag() && !_gameInteractive->HasSelectedCross()) LetterRootDragStart();
}

void CellLetterInteractive::OnDrag(const host::PointerEvent&) {
    if (!CanDrag()) return;
    // With a cell selected, a drag event at 0.05 s starts nothing, while one at 0.1 s picks the
    // tile up.
    if (!IsDragging() && host::Time::Now() - _dragStartTime >= DragMinTime) LetterRootDragStart();
    _gameInteractive->UpdateDraggingLetter();
}

void CellLetterInteractive::OnPointerUp(const host::PointerEvent&) {
    if (_cellLetter->IsFilled()) return;
    // IsDragging is asked first, so a drag that began late isn't taken for a tap. Without a
    // selection, the release counts as a drag end even if the tile couldn't be picked up.
    if (IsDragging() || !_gameInteractive->HasSelectedCross()) {
        LetterRootDragEnd();
    } else {
        LetterRootClick();
    }
}

void CellLetterInteractive::OnPointerCancel(const host::PointerEvent&) {
    _gameInteractive->OnApplicationPauseRestart();
}

bool CellLetterInteractive::CanDrag() const {
    return !_cellLetter->IsFilled() && _gameInteractive->CheckLetterDragAvailable(*this);
}

}  // namespace sumlace
