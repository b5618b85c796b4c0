#include "Host/Net/CurlCall.h"

#include <cstdlib>

#include <fmt/core.h>

#include "Host/Base/Strings.h"
#include "Host/Runtime/Time.h"

namespace host {
namespace {

using Failure = HttpResponse::Failure;

constexpr char WebProtocols[] = "http,https";
constexpr long MaxRedirects = 10;

// Setting this option hides the environment's own list from libcurl, so that is carried over.
std::string HostsWithoutProxy() {
    const char* listed = std::getenv("no_proxy");
    if (!listed) listed = std::getenv("NO_PROXY");
    const std::string others = listed ? listed : "";
    return others == "*" ? others : "localhost,127.0.0.0/8,::1," + others;
}

long TimeOutMilliseconds(const HttpRequest& request) {
    // On the virtual clock the exchange has a timer of its own; this one only keeps a mute host from hanging a script.
    constexpr double Backstop = 120;
    const double seconds = Time::IsVirtual() ? Backstop : request.timeOutSeconds;
    return std::max(1L, static_cast<long>(seconds * 1000));
}

Failure FailureOf(CURLcode result) {
    switch (result) {
        case CURLE_OK: return Failure::None;
        case CURLE_UNSUPPORTED_PROTOCOL: return Failure::Refused;
        case CURLE_PARTIAL_FILE: return Failure::Incomplete;
        case CURLE_OPERATION_TIMEDOUT: return Failure::TimedOut;
        default: return Failure::Network;
    }
}

}  // namespace

CurlCall::CurlCall(CURLM* multi, std::shared_ptr<HttpExchange> exchange)
    : _multi(multi), _exchange(std::move(exchange)) {
    Set(CURLOPT_URL, _exchange->Request().url.c_str());
    Set(CURLOPT_ERRORBUFFER, _error);
    Set(CURLOPT_WRITEFUNCTION, &CurlCall::OnData);
    Set(CURLOPT_WRITEDATA, this);
    SetLimits();
    SetHeadersAndBody();
    if (curl_multi_add_handle(_multi, Handle()) != CURLM_OK) Finish(CURLE_FAILED_INIT);
}

CurlCall::~CurlCall() {
    curl_multi_remove_handle(_multi, Handle());
}

void CurlCall::SetLimits() {
    Set(CURLOPT_PROTOCOLS_STR, WebProtocols);
    Set(CURLOPT_REDIR_PROTOCOLS_STR, WebProtocols);
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, MaxRedirects);
    Set(CURLOPT_SSLVERSION, long{CURL_SSLVERSION_TLSv1_2});
    Set(CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
    Set(CURLOPT_TIMEOUT_MS, TimeOutMilliseconds(_exchange->Request()));
    Set(CURLOPT_NOSIGNAL, 1L);
    // Requests are minutes apart, and an idle connection would keep a thread of the local server busy.
    Set(CURLOPT_FORBID_REUSE, 1L);
    // Otherwise cancelling, and so quitting, waits for a name lookup that hangs.
    Set(CURLOPT_QUICK_EXIT, 1L);
}

void CurlCall::SetHeadersAndBody() {
    const HttpRequest& request = _exchange->Request();
    // To libcurl "Name:" removes a header, and "Name;" sends an empty one.
    AddHeaderLine("Accept:");
    AddHeaderLine("Expect:");
    for (const auto& [name, value] : request.headers) {
        AddHeaderLine(value.empty() ? fmt::format("{};", name) : fmt::format("{}: {}", name, value));
    }
    if (request.method == HttpMethod::Post) {
        AddHeaderLine("Content-Type: " + request.body.mediaType);
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.bytes.size()));
        Set(CURLOPT_POSTFIELDS, request.body.bytes.data());
    } else if (request.method == HttpMethod::Delete) {
        Set(CURLOPT_CUSTOMREQUEST, "DELETE");
    }
    Set(CURLOPT_HTTPHEADER, _headers.get());
}

void CurlCall::AddHeaderLine(const std::string& line) {
    curl_slist* head = curl_slist_append(_headers.get(), line.c_str());
    if (!_headers) _headers.reset(head);
}

std::optional<int64_t> CurlCall::ContentLength() const {
    curl_off_t length = -1;
    curl_easy_getinfo(Handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    return length < 0 ? std::nullopt : std::optional<int64_t>(length);
}

size_t CurlCall::OnData(char* data, size_t size, size_t count, void* call) {
    const auto& self = *static_cast<CurlCall*>(call);
    return self._exchange->Receive({data, size * count}, self.ContentLength()) ? size * count : CURL_WRITEFUNC_ERROR;
}

void CurlCall::Finish(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
    HttpResponse outcome{.failure = FailureOf(result), .status = int(status), .contentLength = ContentLength()};
    if (outcome.IsNetworkError()) {
        outcome.error = *_error ? _error : curl_easy_strerror(result);
    } else if (outcome.IsHttpError()) {
        outcome.error = Trim(fmt::format("HTTP {} {}", status, Http::StatusName(outcome.status)));
    }
    _exchange->End(std::move(outcome));
}

}  // namespace host
