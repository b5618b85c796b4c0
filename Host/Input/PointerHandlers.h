#pragma once

#include "Host/Base/Geometry.h"

// A component takes pointer input by also deriving from these. An event starts at the graphic under the pointer and
// goes up to the nearest object with a running handler of its kind; every such handler on that object gets it.
namespace host {

/// In screen pixels, y up.
struct PointerEvent {
    Vec2 position;
    Vec2 pressPosition;
    Vec2 delta;  ///< Since the event before.
};

/// Each OnPointerDown is followed by either OnPointerUp or OnPointerCancel, unless the handler is destroyed.
class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Wherever the pointer is by now.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After OnPointerUp, when the pointer is still over the object.
    virtual void OnPointerClick(const PointerEvent&) {}
    /// Another object took the drag, the window lost the focus, or the handler was hidden or disabled meanwhile.
    virtual void OnPointerCancel(const PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

class DragHandler {
public:
    /// Asked at each move beyond the drag threshold until a handler accepts. A refused drag is offered further up.
    virtual bool AcceptsDrag(const PointerEvent&) const { return true; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    /// For each move, the one that began the drag included.
    virtual void OnDrag(const PointerEvent&) {}
    /// After the press has ended, however it did.
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

class ScrollHandler {
public:
    /// Positive notches ask to see what lies above or to the right. Returning false offers them further up.
    virtual bool OnScroll(Vec2 notches) = 0;

protected:
    ~ScrollHandler() = default;
};

}  // namespace host
