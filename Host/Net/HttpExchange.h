#pragma once

#include <fstream>
#include <mutex>

#include "Host/Net/Http.h"

namespace host {

/// One request on its way, shared by its sender and the network thread. Whoever ends it first decides the response.
class HttpExchange : public std::enable_shared_from_this<HttpExchange> {
public:
    HttpExchange(HttpRequest request, std::function<void(const HttpResponse&)> onReply);

    const HttpRequest& Request() const { return _request; }
    float Progress() const { return _progress; }
    bool HasEnded() const;

    /// Called by the sender, before the network thread sees the exchange.
    void FollowVirtualClock();

    // Called by the network thread. When these return false, the exchange has failed and ended.
    bool OpenDownloadFile();
    bool Receive(std::string_view bytes, std::optional<int64_t> contentLength);

    /// Completes `outcome` with the body received so far.
    void End(HttpResponse outcome);
    void Fail(HttpResponse::Failure failure, std::string error);

private:
    /// Whether the disk of the download keeps `keepFreeBytes` free after `bytes` more. Under `_mutex`.
    bool LeavesRoomFor(size_t bytes);
    void DeliverInTurn();
    void Deliver();

    const HttpRequest _request;
    const std::function<void(const HttpResponse&)> _onReply;
    std::atomic<float> _progress = 0;
    Timer _timeOut;

    mutable std::mutex _mutex;
    std::string _body;
    std::ofstream _file;
    int64_t _receivedBytes = 0;
    int64_t _nextSpaceCheck = 0;
    std::optional<HttpResponse> _response;
    bool _mayDeliver = true;
};

}  // namespace host
