#include "Host/Net/NetworkThread.h"

#include <limits>

#include "Host/Runtime/Application.h"
#include "Host/Runtime/Time.h"

namespace host {

NetworkThread::NetworkThread() {
    Application::AtShutdown([this] { Stop(); });
}

void NetworkThread::Add(std::shared_ptr<HttpExchange> exchange) {
    {
        const std::lock_guard lock(_mutex);
        if (_stopped) return;
        _newJobs.emplace_back(std::move(exchange));
        if (!_thread.joinable()) _thread = std::thread(&NetworkThread::Run, this);
    }
    Wake();
}

void NetworkThread::Wake() {
    const std::lock_guard lock(_mutex);
    if (_multi) curl_multi_wakeup(_multi);
}

void NetworkThread::Stop() {
    {
        const std::lock_guard lock(_mutex);
        _stopped = true;
        _newJobs.clear();
    }
    Wake();
    if (_thread.joinable()) _thread.join();
}

void NetworkThread::Run() {
    // Here and not in the constructor: setting up TLS takes milliseconds that the first frame shouldn't wait for.
    curl_global_init(CURL_GLOBAL_DEFAULT);
    CURLM* multi = curl_multi_init();
    std::list<Job> jobs;
    while (TakeNewJobs(multi, jobs)) {
        Perform(multi, jobs);
        // libcurl shortens the wait to its own next deadline.
        curl_multi_poll(multi, nullptr, 0, std::numeric_limits<int>::max(), nullptr);
    }
    jobs.clear();
    curl_multi_cleanup(multi);
    curl_global_cleanup();
}

bool NetworkThread::TakeNewJobs(CURLM* multi, std::list<Job>& jobs) {
    const std::lock_guard lock(_mutex);
    _multi = _stopped ? nullptr : multi;
    jobs.splice(jobs.end(), _newJobs);
    return !_stopped;
}

void NetworkThread::Perform(CURLM* multi, std::list<Job>& jobs) {
    for (Job& job : jobs) {
        if (!job.call && !job.exchange->HasEnded() && job.exchange->OpenDownloadFile()) {
            job.call.emplace(multi, job.exchange);
        }
    }
    // On the virtual clock a call that timed out or was cancelled runs on unheard. A stalling server can't tell that
    // its caller has left, and its StalledWork would otherwise cancel out the PendingWork of some other request.
    jobs.remove_if([](const Job& job) { return !job.call || (job.exchange->HasEnded() && !Time::IsVirtual()); });

    int count = 0;
    curl_multi_perform(multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
        const auto job = std::find_if(jobs.begin(), jobs.end(),
                                      [&](const Job& job) { return job.call->Handle() == message->easy_handle; });
        if (job->call->Finish(message->data.result) == CurlCall::Step::Ended) jobs.erase(job);
    }
}

}  // namespace host
