#pragma once

#include "Host/Input/PointerHandlers.h"
#include "Host/Scene/Component.h"

namespace sumlace {

class CellLetterGrid;
class GameInteractiveBase;

/// The pointer handler of a tray tile, for as long as one level is on the board.
class CellLetterInteractive : public host::Component, public host::PressHandler, public host::DragHandler {
public:
    /// While a cell is selected, a press is a tap however it moves within this many seconds.
    static constexpr float DragMinTime = 0.1f;

    CellLetterInteractive(GameInteractiveBase& gameInteractive, CellLetterGrid& cellLetter);

    CellLetterGrid& Tile() const;
    bool IsDragging() const;

    void LetterRootClick();
    void LetterRootDragStart();
    void LetterRootDragEnd();

    void OnPointerDown(const host::PointerEvent&) override;
    void OnDrag(const host::PointerEvent&) override;
    void OnPointerUp(const host::PointerEvent&) override;
    void OnPointerCancel(const host::PointerEvent&) override;

private:
    bool CanDrag() const;

    host::Handle<GameInteractiveBase> _gameInteractive;
    host::Handle<CellLetterGrid> _cellLetter;
    double _dragStartTime = 0;
};

}  // namespace sumlace
