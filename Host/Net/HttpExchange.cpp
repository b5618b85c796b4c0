/*
 * Carries one request from sending to reply, its changing state guarded by a mutex. Received bytes
 * gather in memory or in the download file, and success, failure and time-out alike go through
 * End, which keeps the first response and ignores later ones. The callback then runs as a
 * background job, on the virtual clock not before the request's turn on the main thread.
 */
#include "Host/Net/HttpExchange.h"

#include "Host/Runtime/Background.h"

namespace host {

using Failure = HttpResponse::Failure;

HttpExchange::HttpExchange(HttpRequest request, std::function<void(const HttpResponse&)> onReply)
    : _request(std::move(request)), _onReply(std::move(onReply)) {}

bool HttpExchange::HasEnded() const {
    const std::lock_guard lock(_mutex);
    return _response.has_value();
}

// Which of two replies arrives first depends on the machine. So that a scripted game doesn't, each reply waits for
// its request's turn in the main-thread queue.
void HttpExchange::FollowVirtualClock() {
    const std::lock_guard lock(_mutex);
    _mayDeliver = false;
    // The timer holds only a weak pointer and so doesn't keep the exchange alive; the task posted
    // below holds a shared one, so the exchange lasts until its turn.
    _timeOut = DelayRealTime(Lifetime::App(), _request.timeOutSeconds, [weak = weak_from_this()] {
        if (const auto self = weak.lock()) self->Fail(Failure::TimedOut, "The request timed out");
        WaitForPendingWork();
    });
    PostToMainThread(Lifetime::App(), [self = shared_from_this()] { self->DeliverInTurn(); });
}

void HttpExchange::DeliverInTurn() {
    WaitForPendingWork();
    {
        const std::lock_guard lock(_mutex);
        // Set under the same lock that End takes to store the response, so exactly one of the two
        // delivers it.
        _mayDeliver = true;
        // Only a stalled server leaves it open this long. Its reply is delivered whenever it comes.
        if (!_response) return;
    }
    Deliver();
    WaitForPendingWork();
}

bool HttpExchange::OpenDownloadFile() {
    if (_request.downloadTo.empty()) return true;
    {
        const std::lock_guard lock(_mutex);
        // Checked before opening, as opening truncates: a request cancelled by now leaves an
        // existing file as it was.
        if (_response) return false;
        _file.open(_request.downloadTo, std::ios::binary | std::ios::trunc);
        if (_file) return true;
    }
    Fail(Failure::Disk, "Cannot write " + _request.downloadTo.string());
    return false;
}

bool HttpExchange::Receive(std::string_view bytes, std::optional<int64_t> contentLength) {
    std::unique_lock lock(_mutex);
    if (_response) return false;
    _receivedBytes += std::ssize(bytes);
    // A declared length counts at once: with a limit of 32 MiB, a reply that announces 40 MiB
    // fails at its first piece.
    if (std::max(_receivedBytes, contentLength.value_or(0)) > _request.maxBodyBytes) {
        // Fail leads to End, which locks the same non-recursive mutex.
        lock.unlock();
        Fail(Failure::TooLarge, "The reply is too large");
        return false;
    }
    if (_file.is_open() && !LeavesRoomFor(bytes.size())) {
        lock.unlock();
        Fail(Failure::Disk, "The disk of " + _request.downloadTo.string() + " is too full");
        return false;
    }
    if (_file.is_open()) {
        _file.write(bytes.data(), std::ssize(bytes));
    } else {
        _body += bytes;
    }
    if (contentLength > 0) _progress = std::min(1.f, float(_receivedBytes) / float(*contentLength));
    return true;
}

// Others may fill the disk while a download runs, so asking once before it starts is not enough.
bool HttpExchange::LeavesRoomFor(size_t bytes) {
    constexpr int64_t CheckEvery = int64_t{1} << 20;
    if (_request.keepFreeBytes <= 0 || _receivedBytes < _nextSpaceCheck) return true;
    // The first piece is checked because the mark starts at 0. If it brings 16 KiB, the next check
    // comes once 1 MiB and 16 KiB have arrived.
    _nextSpaceCheck = _receivedBytes + CheckEvery;
    std::error_code unknown;
    const std::filesystem::space_info space = std::filesystem::space(_request.downloadTo.parent_path(), unknown);
    // A disk that can't be asked counts as having room.
    return unknown || space.available >= static_cast<uintmax_t>(_request.keepFreeBytes) + bytes;
}

void HttpExchange::End(HttpResponse outcome) {
    {
        const std::lock_guard lock(_mutex);
        if (_response) return;
        _timeOut.Cancel();
        if (_file.is_open()) _file.close();
        // A failed write or close stays in the stream's state, so it turns up here at the latest.
        // A stream that was never opened is in a good state and passes.
        if (!_file && !outcome.IsNetworkError()) {
            outcome.failure = Failure::Disk;
            outcome.error = "Cannot write " + _request.downloadTo.string();
        }
        if (!outcome.IsNetworkError()) _progress = 1;
        outcome.body = std::move(_body);
        _response = std::move(outcome);
        if (!_mayDeliver) return;
    }
    Deliver();
}

void HttpExchange::Fail(Failure failure, std::string error) {
    End({.failure = failure, .error = std::move(error)});
}

// Reads the response without the lock, as it never changes once End has stored it.
void HttpExchange::Deliver() {
    if (_onReply) RunInBackground([self = shared_from_this()] { self->_onReply(*self->_response); });
}

}  // namespace host
