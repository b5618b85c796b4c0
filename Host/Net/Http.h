#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Host/Net/HttpBody.h"
#include "Host/Runtime/Routine.h"

namespace host {

enum class HttpMethod { Get, Post, Delete };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    /// Only http and https are fetched, also after a redirect, and never http after https.
    std::string url;
    /// Only for the origin of `url`, its scheme, host and port: a redirect elsewhere is followed without them, and
    /// one that would take the body elsewhere is refused.
    HttpFields headers;
    HttpBody body;
    /// For the whole exchange, on the host's clock.
    double timeOutSeconds = 100;
    /// When set, the reply's body replaces this file and is not kept in memory. The file's folder must exist.
    std::filesystem::path downloadTo;
    /// A longer body fails the request.
    int64_t maxBodyBytes = int64_t{32} << 20;
    /// With `downloadTo`: the download fails as `Disk` once its disk would have less than this free. The disk is asked
    /// at the first piece and after each megabyte, not at every write.
    int64_t keepFreeBytes = 0;
};

struct HttpResponse {
    /// Why no whole reply arrived. `Incomplete` is a body that ended before its declared length.
    enum class Failure { None, Refused, Network, Incomplete, TimedOut, TooLarge, Disk, Cancelled };

    bool IsNetworkError() const { return failure != Failure::None; }
    bool IsHttpError() const { return status != 0 && (status < 200 || status > 299); }
    bool IsSuccess() const { return !IsNetworkError() && !IsHttpError(); }

    Failure failure = Failure::None;
    int status = 0;  ///< 0 when no status line arrived.
    /// Empty on success; otherwise says what failed, or names the status.
    std::string error;
    std::string body;
    std::optional<int64_t> contentLength;
};

class HttpExchange;

/// A request that a routine waits for. Dropping it cancels the request. Main thread only.
///
///     HttpTransfer transfer({.url = url, .downloadTo = path});
///     co_await transfer.Finished();
///     if (transfer.Response().IsSuccess()) ...
class HttpTransfer : private Trackable {
public:
    explicit HttpTransfer(HttpRequest request);
    ~HttpTransfer();

    bool IsDone() const { return _response.has_value(); }
    WaitUntil Finished() const;
    /// From 0 to 1; 0 while the length is unknown.
    float Progress() const;
    /// Only once it is done; before, it throws.
    const HttpResponse& Response() const { return _response.value(); }
    /// Unless the reply is there already, the transfer soon ends with Failure::Cancelled.
    void Cancel();

private:
    std::shared_ptr<HttpExchange> _exchange;
    std::optional<HttpResponse> _response;
};

/// The HTTP client. HTTPS means TLS 1.2 or later with the certificate checked. Any thread may call.
namespace Http {

/// `onReply` runs once, on a worker thread, unless the app shuts down first. On the virtual clock, replies come in
/// the order of their requests.
void Send(HttpRequest request, std::function<void(const HttpResponse&)> onReply);

/// While offline, every new request fails as if the network were gone.
void SetOffline(bool offline);

enum class Reachability { NotReachable = 0, CarrierData = 1, LocalNetwork = 2 };
/// A desktop machine reaches at least itself, so this is LocalNetwork unless the client was switched offline.
Reachability NetworkReachability();

/// Whether a header's name or value can be sent: it holds no control character but tab. A request that holds one is
/// refused.
bool FitsInHeader(std::string_view text);

/// The standard name, such as "Not Found"; empty for a status that has none.
std::string StatusName(int status);

}  // namespace Http
}  // namespace host
