/*
 * Keeps posted actions, timers and routines until a frame runs them. Posts and timers enter
 * through lists under the mutex, and BeginFrame moves them to lists of the main thread, so
 * callbacks run without the lock and may queue more work. A task shares its pending flag with the
 * Timer handed out, so either side can end it. Work whose owner is covered is held back, not
 * dropped. Between frames, SecondsUntilWork tells how long the loop may sleep.
 */
#include "Host/Runtime/Scheduler.h"

#include <algorithm>
#include <iterator>

#include "Host/Base/AppStatic.h"
#include "Host/Base/Log.h"
#include "Host/Runtime/Clock.h"
#include "Host/Runtime/Covers.h"

namespace host {

Timer Scheduler::AddTimer(TimerRequest request) {
    const Clock& clock = AppStatic<Clock>();
    const Task task{request.owner};
    const std::lock_guard lock(_mutex);
    // While real time is paused, the delay counts from the start of the pause, because
    // PauseRealTime later adds the whole pause. Paused at 100, a 5 second timer added at 130 is
    // due at 105; resuming at 160 moves it to 165.
    const double start = request.realTime ? _realTimePausedAt.value_or(clock.Real()) : clock.Game();
    const double due = start + request.delay;
    _newTimers.push_back({task, std::move(request), due});
    // Called with the mutex held, so the waker must not call back into a method that locks it.
    if (_waker) _waker();
    return Timer(task.pending);
}

void Scheduler::Post(Lifetime owner, std::function<void()> action) {
    const std::lock_guard lock(_mutex);
    _newPosts.push_back({std::move(owner), std::move(action)});
    if (_waker) _waker();
}

// Takes no lock and so belongs to the main thread. The list keeps `entry` valid even if its first
// step starts further routines. A routine that ends at once stays listed until RunRoutines, but
// its Timer is no longer pending.
Timer Scheduler::AddRoutine(Lifetime owner, Routine routine) {
    RoutineEntry& entry = _routines.emplace_back(RoutineEntry{{std::move(owner)}, std::move(routine)});
    Step(entry);
    return Timer(entry.task.pending);
}

void Scheduler::SetWaker(std::function<void()> waker) {
    const std::lock_guard lock(_mutex);
    _waker = std::move(waker);
}

void Scheduler::PauseRealTime(bool paused) {
    const double real = AppStatic<Clock>().Real();
    const std::lock_guard lock(_mutex);
    if (paused) {
        // A second pause keeps the first moment, so no paused time is lost.
        if (!_realTimePausedAt) _realTimePausedAt = real;
        return;
    }
    if (!_realTimePausedAt) return;
    // Paused at 40 and resumed at 100, a timer due at 45 moves to 105 and still has its 5 seconds.
    const double pausedFor = real - *std::exchange(_realTimePausedAt, std::nullopt);
    for (std::list<TimerEntry>* timers : {&_timers, &_newTimers}) {
        for (TimerEntry& timer : *timers) {
            if (timer.request.realTime) timer.due += pausedFor;
        }
    }
}

// Held posts go in front of the new ones to keep the order of posting. Requests for a frame and
// wake times are reset first, so those made during this frame count for the next.
void Scheduler::BeginFrame() {
    frameRequested = false;
    _wakeAtGameTime = _wakeAtRealTime = std::nullopt;
    const std::lock_guard lock(_mutex);
    _posts = std::exchange(_heldPosts, {});
    std::ranges::move(_newPosts, std::back_inserter(_posts));
    _newPosts.clear();
    _timers.splice(_timers.end(), _newTimers);
}

void Scheduler::RunPosted() {
    const Covers& covers = AppStatic<Covers>();
    for (Posted& posted : std::exchange(_posts, {})) {
        if (covers.HoldsBack(posted.owner)) {
            _heldPosts.push_back(std::move(posted));
        } else if (posted.owner.IsAlive() && posted.action) {
            Guarded("a queued action", posted.action);
        }
    }
}

void Scheduler::RunTimers() {
    const Clock& clock = AppStatic<Clock>();
    const Covers& covers = AppStatic<Covers>();
    // Positive when overdue. Each timer is measured on its own clock, which lets game and real
    // time timers be sorted together.
    const auto lateness = [&clock](const TimerEntry* timer) {
        return (timer->request.realTime ? clock.unscaled : clock.now) - timer->due;
    };

    std::vector<TimerEntry*> due;
    for (TimerEntry& timer : _timers) {
        if (lateness(&timer) >= -Clock::Tolerance) due.push_back(&timer);
    }
    // The longest overdue goes first, and equals keep the order in which they were added.
    std::ranges::stable_sort(due, std::greater(), lateness);

    // Asked of each in turn, as a timer before it may have begun a cover.
    for (TimerEntry* timer : due) {
        if (!timer->task.IsWanted() || covers.HoldsBack(timer->task.owner)) continue;
        // A repeating timer keeps its beat while less than one interval late: due at 10 with
        // interval 2, it moves to 12 when run at 10.5, but to 17 when run at 15. A single timer
        // stops being pending before its action runs.
        if (const std::optional<double> interval = timer->request.interval) {
            timer->due += lateness(timer) < *interval ? *interval : lateness(timer) + *interval;
        } else {
            *timer->task.pending = false;
        }
        if (timer->request.action) Guarded("a timer", timer->request.action);
    }
    // Removal waits until here because `due` points into the list. Writing the result back also
    // makes IsPending false for a timer whose owner has died.
    _timers.remove_if([](TimerEntry& timer) { return !(*timer.task.pending = timer.task.IsWanted()); });
}

void Scheduler::RunRoutines() {
    const Covers& covers = AppStatic<Covers>();
    // A routine started during this loop joins the end of the list and is reached in the same
    // pass.
    for (RoutineEntry& entry : _routines) {
        if (!covers.HoldsBack(entry.task.owner)) Step(entry);
    }
    _routines.remove_if([](RoutineEntry& entry) { return !(*entry.task.pending = entry.task.IsWanted()); });
}

void Scheduler::Step(RoutineEntry& entry) {
    if (!entry.task.IsWanted()) return;
    // Stays true if the routine throws, so a failed one counts as ended.
    bool ended = true;
    Guarded("a routine", [&] { ended = entry.routine.Step(); });
    if (ended) *entry.task.pending = false;
}

void Scheduler::WakeAfter(double seconds, bool realTime) {
    const Clock& clock = AppStatic<Clock>();
    std::optional<double>& wake = realTime ? _wakeAtRealTime : _wakeAtGameTime;
    // Counted from the frame's own time, which the tweens read.
    const double due = (realTime ? clock.unscaled : clock.now) + seconds;
    wake = std::min(due, wake.value_or(due));
}

// Gives the real seconds until the earliest work, or nothing if none is foreseen. Game time is
// divided by the scale: 3 game seconds at scale 0.5 are 6 real ones. Timers that stopped time or a
// cover holds up are left out, as waking for them would achieve nothing.
std::optional<double> Scheduler::SecondsUntilWork() const {
    const Clock& clock = AppStatic<Clock>();
    const Covers& covers = AppStatic<Covers>();
    const std::lock_guard lock(_mutex);
    if (frameRequested || !_newPosts.empty()) return 0;

    std::optional<double> soonest;
    const auto consider = [&soonest](double wait) { soonest = std::max(0.0, std::min(wait, soonest.value_or(wait))); };
    if (_wakeAtRealTime) consider(*_wakeAtRealTime - clock.Real());
    if (_wakeAtGameTime && clock.scale > 0 && !clock.gameTimeStopped)
        consider((*_wakeAtGameTime - clock.Game()) / clock.scale);
    for (const std::list<TimerEntry>* timers : {&_timers, &_newTimers}) {
        for (const TimerEntry& timer : *timers) {
            if (!timer.task.IsWanted() || covers.HoldsBack(timer.task.owner)) continue;
            if (!timer.request.realTime && (clock.scale <= 0 || clock.gameTimeStopped)) continue;
            consider(timer.request.realTime ? timer.due - clock.Real() : (timer.due - clock.Game()) / clock.scale);
        }
    }
    return soonest;
}

// BeginFrame first draws in what is still in the locked lists. The callbacks are then destroyed
// outside the lock, so their destructors may use the scheduler.
void Scheduler::Clear() {
    BeginFrame();
    _posts.clear();
    _heldPosts.clear();
    _timers.clear();
    _routines.clear();
}

}  // namespace host
