/*
 * Runs jobs off the main thread on two workers, one for short jobs and one for long ones, so that
 * a long job never holds up a short one. Each queued job carries a PendingWork token, and a
 * process-wide count of such tokens lets WaitForPendingWork block until nothing is under way. Jobs
 * run in the order they were added, and shutdown stops and joins both workers.
 */
#include "Host/Runtime/Background.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "Host/Base/AppStatic.h"
#include "Host/Base/Log.h"
#include "Host/Runtime/Application.h"

namespace host {
namespace {

// Not an AppStatic: a token may be let go while the statics end, and the count is back at zero after every run.
class PendingCount {
public:
    static PendingCount& Instance() {
        static PendingCount count;
        return count;
    }

    void Add(int amount) {
        const std::lock_guard lock(_mutex);
        _count += amount;
        _changed.notify_all();
    }

    void WaitForNone() {
        std::unique_lock lock(_mutex);
        // A StalledWork takes one off, so the count may pass below zero. With two pieces pending
        // and one of them stalled it is 1, and the wait ends when the other finishes.
        _changed.wait(lock, [this] { return _count <= 0; });
    }

private:
    std::mutex _mutex;
    std::condition_variable _changed;
    int _count = 0;
};

/// One thread that runs its jobs in turn. It stops at shutdown, after finishing or dropping what is still queued.
class Worker {
public:
    using Action = std::function<void(const Cancelled&)>;
    enum class AtStop { FinishQueued, DropQueued };

    explicit Worker(AtStop atStop) : _atStop(atStop) {
        Application::AtShutdown([this] { Stop(); });
    }
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;
    ~Worker() { Stop(); }

    void Add(Lifetime owner, Action action) {
        const std::lock_guard lock(_mutex);
        // After the stop a job is dropped without running, and is never counted as pending.
        if (_stopping) return;
        _jobs.push_back({std::make_unique<PendingWork>(), std::move(owner), std::move(action)});
        _changed.notify_one();
    }

private:
    struct Job {
        // Counts from queueing until the job is destroyed, whether it ran, was skipped or was
        // dropped. Behind a pointer, it can move with the job without changing the count.
        std::unique_ptr<PendingWork> pending;
        Lifetime owner;
        Action action;
    };

    void Run() {
        while (const std::optional<Job> job = Take()) {
            if (!job->owner.IsAlive()) continue;
            // Asked anew at each call, so a running job can notice that its owner has gone or the
            // worker is stopping.
            const Cancelled cancelled = [this, &owner = job->owner] { return _cancelled || !owner.IsAlive(); };
            Guarded("a background job", [&] { job->action(cancelled); });
        }
    }

    std::optional<Job> Take() {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [this] { return _stopping || !_jobs.empty(); });
        // Empty after the wait only when stopping, so jobs still queued under FinishQueued run
        // before the thread ends.
        if (_jobs.empty()) return std::nullopt;
        Job job = std::move(_jobs.front());
        _jobs.pop_front();
        return job;
    }

    // Runs at shutdown and again from the destructor; the second time there is nothing left to
    // join. A job already running is waited for, and with DropQueued it is also told that it is
    // cancelled.
    void Stop() {
        std::deque<Job> dropped;
        {
            const std::lock_guard lock(_mutex);
            _stopping = true;
            if (_atStop == AtStop::DropQueued) {
                dropped = std::exchange(_jobs, {});
                _cancelled = true;
            }
            _changed.notify_one();
        }
        dropped.clear();  // outside the lock, as what a job holds may do work of its own when it ends
        if (_thread.joinable()) _thread.join();
    }

    const AtStop _atStop;
    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<Job> _jobs;
    bool _stopping = false;
    std::atomic<bool> _cancelled = false;
    // Declared last, since the thread starts at once and uses the mutex, the condition and the
    // queue above.
    std::thread _thread{&Worker::Run, this};
};

struct ShortJobs : Worker {
    ShortJobs() : Worker(AtStop::FinishQueued) {}
};

struct LongJobs : Worker {
    LongJobs() : Worker(AtStop::DropQueued) {}
};

}  // namespace

void RunInBackground(std::function<void()> job) {
    // The job gets no word of cancellation; a short job is expected to run to its end.
    AppStatic<ShortJobs>().Add(Lifetime::App(), [job = std::move(job)](const Cancelled&) { job(); });
}

void RunLongInBackground(Lifetime owner, std::function<void(const Cancelled& cancelled)> job) {
    AppStatic<LongJobs>().Add(std::move(owner), std::move(job));
}

PendingWork::PendingWork() {
    PendingCount::Instance().Add(1);
}

PendingWork::~PendingWork() {
    PendingCount::Instance().Add(-1);
}

StalledWork::StalledWork() {
    // Offsets one PendingWork while this object lives, so waiters don't wait for work that is
    // stuck.
    PendingCount::Instance().Add(-1);
}

StalledWork::~StalledWork() {
    PendingCount::Instance().Add(1);
}

// Not for use inside a background job: that job's own token would keep the count above zero.
void WaitForPendingWork() {
    PendingCount::Instance().WaitForNone();
}

}  // namespace host
