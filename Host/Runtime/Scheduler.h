#pragma once

#include <list>
#include <mutex>
#include <optional>
#include <vector>

#include "Host/Runtime/Routine.h"

namespace host {

/// The state behind Timers.h, Routine.h and Frame.h: all that is waiting for a frame.
class Scheduler {
public:
    struct TimerRequest {
        Lifetime owner;
        double delay;
        std::optional<double> interval;
        bool realTime;
        std::function<void()> action;
    };

    Timer AddTimer(TimerRequest request);
    void Post(Lifetime owner, std::function<void()> action);
    Timer AddRoutine(Lifetime owner, Routine routine);
    void SetWaker(std::function<void()> waker);
    /// While paused, timers on real time age no more: each goes on afterwards with the time it had left.
    void PauseRealTime(bool paused);

    /// What is queued from here on waits for the next frame.
    void BeginFrame();
    void RunPosted();
    void RunTimers();
    void RunRoutines();

    /// Asks for a frame once that much game or real time has passed. Holds for the current frame only.
    void WakeAfter(double seconds, bool realTime);
    std::optional<double> SecondsUntilWork() const;
    void Clear();

    std::atomic<bool> frameRequested = true;
    std::atomic<bool> redrawNeeded = true;

private:
    struct Task {
        Lifetime owner;
        std::shared_ptr<std::atomic<bool>> pending = std::make_shared<std::atomic<bool>>(true);

        bool IsWanted() const { return *pending && owner.IsAlive(); }
    };
    struct TimerEntry {
        Task task;
        TimerRequest request;
        double due;
    };
    struct RoutineEntry {
        Task task;
        Routine routine;
    };
    struct Posted {
        Lifetime owner;
        std::function<void()> action;
    };

    static void Step(RoutineEntry& entry);

    mutable std::mutex _mutex;  // guards the next four; the rest belongs to the main thread
    std::function<void()> _waker;
    std::vector<Posted> _newPosts;
    std::list<TimerEntry> _newTimers;
    std::optional<double> _realTimePausedAt;

    std::vector<Posted> _posts;
    std::vector<Posted> _heldPosts;  ///< For after a cover or a minimised window, before what is posted later.
    std::list<TimerEntry> _timers;
    std::list<RoutineEntry> _routines;
    std::optional<double> _wakeAtGameTime;
    std::optional<double> _wakeAtRealTime;
};

}  // namespace host
