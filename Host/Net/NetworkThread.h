#pragma once

#include <list>
#include <thread>

#include "Host/Net/CurlCall.h"
#include "Host/Runtime/Background.h"

namespace host {

/// Runs all exchanges at once on one thread, which starts with the first of them and sleeps while there are none.
class NetworkThread {
public:
    NetworkThread();
    ~NetworkThread() { Stop(); }

    void Add(std::shared_ptr<HttpExchange> exchange);
    /// Makes the thread notice exchanges that were ended from outside.
    void Wake();

private:
    struct Job {
        explicit Job(std::shared_ptr<HttpExchange> exchange) : exchange(std::move(exchange)) {}

        PendingWork pending;
        std::shared_ptr<HttpExchange> exchange;
        std::optional<CurlCall> call;
    };

    void Stop();
    void Run();
    bool TakeNewJobs(CURLM* multi, std::list<Job>& jobs);
    static void Perform(CURLM* multi, std::list<Job>& jobs);

    std::mutex _mutex;
    std::list<Job> _newJobs;
    CURLM* _multi = nullptr;  ///< Set while the thread can be woken.
    bool _stopped = false;
    std::thread _thread;
};

}  // namespace host
