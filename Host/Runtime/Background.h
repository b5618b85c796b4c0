#pragma once

#include <functional>

namespace host {

/// Runs the job on the worker thread, after those queued before it. Jobs still queued at shutdown are finished first,
/// so keep them short.
void RunInBackground(std::function<void()> job);

/// Held while another thread owes the game an answer. The virtual clock stands still meanwhile, which makes a
/// scripted game independent of the speed of the machine.
class PendingWork {
public:
    PendingWork();
    PendingWork(const PendingWork&) = delete;
    PendingWork& operator=(const PendingWork&) = delete;
    ~PendingWork();
};

/// Held by a server in this process that withholds an answer on purpose. It cancels out one PendingWork, so that
/// virtual time can run on to the caller's time-out.
class StalledWork {
public:
    StalledWork();
    StalledWork(const StalledWork&) = delete;
    StalledWork& operator=(const StalledWork&) = delete;
    ~StalledWork();
};

/// Blocks until no work is pending.
void WaitForPendingWork();

}  // namespace host
