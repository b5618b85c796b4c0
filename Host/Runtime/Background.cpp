#include "Host/Runtime/Background.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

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
        _changed.wait(lock, [this] { return _count <= 0; });
    }

private:
    std::mutex _mutex;
    std::condition_variable _changed;
    int _count = 0;
};

class Worker {
public:
    Worker() {
        Application::AtShutdown([this] { Stop(); });
    }
    ~Worker() { Stop(); }

    void Add(std::function<void()> action) {
        const std::lock_guard lock(_mutex);
        if (_stopping) return;
        _jobs.push_back({std::make_unique<PendingWork>(), std::move(action)});
        _changed.notify_one();
    }

private:
    struct Job {
        std::unique_ptr<PendingWork> pending;
        std::function<void()> action;
    };

    void Run() {
        while (const std::optional<Job> job = Take()) Guarded("a background job", job->action);
    }

    std::optional<Job> Take() {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [this] { return _stopping || !_jobs.empty(); });
        if (_jobs.empty()) return std::nullopt;
        Job job = std::move(_jobs.front());
        _jobs.pop_front();
        return job;
    }

    void Stop() {
        {
            const std::lock_guard lock(_mutex);
            _stopping = true;
            _changed.notify_one();
        }
        if (_thread.joinable()) _thread.join();
    }

    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<Job> _jobs;
    bool _stopping = false;
    std::thread _thread{&Worker::Run, this};
};

}  // namespace

void RunInBackground(std::function<void()> job) {
    AppStatic<Worker>().Add(std::move(job));
}

PendingWork::PendingWork() {
    PendingCount::Instance().Add(1);
}

PendingWork::~PendingWork() {
    PendingCount::Instance().Add(-1);
}

StalledWork::StalledWork() {
    PendingCount::Instance().Add(-1);
}

StalledWork::~StalledWork() {
    PendingCount::Instance().Add(1);
}

void WaitForPendingWork() {
    PendingCount::Instance().WaitForNone();
}

}  // namespace host
