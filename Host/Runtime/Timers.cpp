/*
 * Turns each call into a request to the one Scheduler, which does the waiting and running.
 */
#include "Host/Runtime/Timers.h"

#include "Host/Base/AppStatic.h"
#include "Host/Runtime/Scheduler.h"

namespace host {

Timer Delay(Lifetime owner, double seconds, std::function<void()> action) {
    // Fields left out are empty or false: without an interval the timer runs once, and without
    // realTime it follows game time.
    return AppStatic<Scheduler>().AddTimer({.owner = std::move(owner), .delay = seconds, .action = std::move(action)});
}

Timer DelayRealTime(Lifetime owner, double seconds, std::function<void()> action) {
    return AppStatic<Scheduler>().AddTimer(
        {.owner = std::move(owner), .delay = seconds, .realTime = true, .action = std::move(action)});
}

// `firstDelay` sets only the first turn; `interval` spaces the later ones.
Timer Repeat(Lifetime owner, double firstDelay, double interval, std::function<void()> action) {
    return AppStatic<Scheduler>().AddTimer(
        {.owner = std::move(owner), .delay = firstDelay, .interval = interval, .action = std::move(action)});
}

void PostToMainThread(Lifetime owner, std::function<void()> action) {
    AppStatic<Scheduler>().Post(std::move(owner), std::move(action));
}

}  // namespace host
