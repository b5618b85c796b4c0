/*
 * Runs coroutines step by step from the main loop's Scheduler. A routine that awaits another
 * stores a condition in its own promise, and checking that condition moves the awaited one on, so
 * stepping the outermost routine drives the whole chain.
 */
#include "Host/Runtime/Routine.h"

#include "Host/Base/AppStatic.h"
#include "Host/Runtime/Frame.h"
#include "Host/Runtime/Scheduler.h"
#include "Host/Runtime/Time.h"

namespace host {
namespace {

// The timer does nothing but wake the loop.
WaitUntil WaitFor(const Timer& timer) {
    return WaitUntil([timer] { return !timer.IsPending(); });
}

}  // namespace

Routine::~Routine() {
    if (_coroutine) _coroutine.destroy();
}

bool Routine::Step() {
    if (!TryResume()) return false;
    // Called for its exception: a failure inside the finished routine is thrown again here.
    await_resume();
    return true;
}

bool Routine::TryResume() {
    promise_type& promise = _coroutine.promise();
    if (!_coroutine.done() && (!promise.mayResume || promise.mayResume())) {
        // Cleared before the resume, because the coroutine may store its next condition while it
        // runs.
        promise.mayResume = nullptr;
        _coroutine.resume();
        Frame::Request();  // another routine may be waiting for what this one just did
    }
    return _coroutine.done();
}

void Routine::await_suspend(Coroutine caller) {
    // The condition points to the awaited routine, which must therefore stay in place until the
    // caller goes on.
    caller.promise().mayResume = [this] { return TryResume(); };
}

void Routine::await_resume() const {
    if (_coroutine.promise().failure) std::rethrow_exception(_coroutine.promise().failure);
}

WaitUntil NextFrame() {
    // Frames run only on demand, so without this request the awaited frame might not come.
    Frame::Request();
    return WaitUntil([frame = Time::FrameCount()] { return Time::FrameCount() > frame; });
}

WaitUntil WaitSeconds(double seconds) {
    return WaitFor(Delay(Lifetime::App(), seconds, {}));
}

WaitUntil WaitRealSeconds(double seconds) {
    return WaitFor(DelayRealTime(Lifetime::App(), seconds, {}));
}

Timer StartRoutine(Lifetime owner, Routine routine) {
    return AppStatic<Scheduler>().AddRoutine(std::move(owner), std::move(routine));
}

}  // namespace host
