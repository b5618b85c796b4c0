#pragma once

#include <functional>

#include "Host/Base/Lifetime.h"

namespace host {

/// Runs the job on the worker thread, after those queued before it. Jobs still queued at shutdown are finished first,
/// so keep them short.
void RunInBackground(std::function<void()> job);

/// Asked by a long job between its steps: true once the app shuts down or the job's owner is gone.
using Cancelled = std::function<bool()>;

/// Runs a job that may take seconds, such as unpacking an archive, on a thread of its own after those queued before
/// it, so that neither the frames nor the jobs above wait for it. Like them it counts as pending work until it returns,
/// so it should hand its result over with PostToMainThread before it does. A job whose owner is gone by its turn is
/// dropped. At shutdown the queued ones are dropped and the running one is cancelled: it should soon see that.
void RunLongInBackground(Lifetime owner, std::function<void(const Cancelled& cancelled)> job);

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
