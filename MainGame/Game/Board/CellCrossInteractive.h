#pragma once

#include "Host/Input/PointerHandlers.h"
#include "Host/Scene/Component.h"

namespace sumlace {

class CellCrossGrid;
class GameInteractiveBase;

/// The pointer handler of a player cell, for as long as one level is on the board.
class CellCrossInteractive : public host::Component, public host::PressHandler, public host::DragHandler {
public:
    /// A press on a filled cell is a drag once it lasts this many seconds or moves this many pixels.
    static constexpr float DragMinTime = 0.2f;
    static constexpr float DragMinOffset = 5;

    CellCrossInteractive(GameInteractiveBase& gameInteractive, CellCrossGrid& cellCross);

    CellCrossGrid& Cell() const;
    bool IsDragging() const;

    void CrossGridClick();
    void CrossGridDragStart();
    void CrossGridDragEnd();

    void OnPointerDown(const host::PointerEvent&) override;
    void OnDrag(const host::PointerEvent& event) override;
    void OnPointerUp(const host::PointerEvent& event) override;
    void OnPointerCancel(const host::PointerEvent&) override;

private:
    bool IsDragGesture(const host::PointerEvent& event) const;

    host::Handle<GameInteractiveBase> _gameInteractive;
    host::Handle<CellCrossGrid> _cellCross;
    double _dragStartTime = 0;
};

}  // namespace sumlace
