#pragma once

#include <functional>

#include "Host/Base/Lifetime.h"

// Any thread may add to the timer queue. The action runs on the main thread and never inside the call, even for 0 s.
namespace host {

/// Refers to a delay or repeating timer. Dropping it leaves the timer running.
class Timer {
public:
    Timer() = default;
    explicit Timer(std::shared_ptr<std::atomic<bool>> pending) : _pending(std::move(pending)) {}

    void Cancel() const {
        if (_pending) *_pending = false;
    }
    bool IsPending() const { return _pending && *_pending; }

private:
    std::shared_ptr<std::atomic<bool>> _pending;
};

/// In game time.
Timer Delay(Lifetime owner, double seconds, std::function<void()> action);
Timer DelayRealTime(Lifetime owner, double seconds, std::function<void()> action);
/// In game time. Turns that were missed, while the machine slept for instance, are not made up for.
Timer Repeat(Lifetime owner, double firstDelay, double interval, std::function<void()> action);

/// The main-thread queue: actions run at the start of the next frame, in the order they were posted.
void PostToMainThread(Lifetime owner, std::function<void()> action);

}  // namespace host
