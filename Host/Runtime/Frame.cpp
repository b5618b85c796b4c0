/*
 * Frame requests are atomic flags in the Scheduler: Invalidate sets both, Request only the one for
 * another frame.
 */
#include "Host/Runtime/Frame.h"

#include "Host/Base/AppStatic.h"
#include "Host/Runtime/Scheduler.h"

namespace host::Frame {

void Invalidate() {
    AppStatic<Scheduler>().redrawNeeded.store(true, std::memory_order_relaxed);
    Request();
}

void Request() {
    AppStatic<Scheduler>().frameRequested.store(true, std::memory_order_relaxed);
}

bool TakeRedraw() {
    // Reads and clears in one step, so an Invalidate in between isn't lost.
    return AppStatic<Scheduler>().redrawNeeded.exchange(false);
}

void SetWaker(std::function<void()> waker) {
    AppStatic<Scheduler>().SetWaker(std::move(waker));
}

}  // namespace host::Frame
