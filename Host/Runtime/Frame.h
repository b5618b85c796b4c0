#pragma once

#include <functional>

/// Frames run only while there is something to do.
namespace host::Frame {

/// Something visible changed: draw, and run one more frame. The host's own setters call this.
void Invalidate();
/// Run another frame soon. A per-frame hook that is not finished asks for this each time.
void Request();

/// For the window: whether anything changed since the last call.
bool TakeRedraw();
/// For the window: how any thread can end its sleep when it has queued work. Pass nothing to take it back.
void SetWaker(std::function<void()> waker);

/// Assigns a visible property and invalidates the frame when that changes it. Returns whether it did.
template <class T>
bool Change(T& property, const T& value) {
    if (property == value) return false;
    property = value;
    Invalidate();
    return true;
}

}  // namespace host::Frame
