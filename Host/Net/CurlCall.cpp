#include "Host/Net/CurlCall.h"

#include <chrono>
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
    : _multi(multi),
      _exchange(std::move(exchange)),
      _hop(_exchange->Request()),
      _deadline(std::chrono::steady_clock::now() +
                std::chrono::milliseconds(TimeOutMilliseconds(_exchange->Request()))) {
    Set(CURLOPT_ERRORBUFFER, _error);
    Set(CURLOPT_WRITEFUNCTION, &CurlCall::OnData);
    Set(CURLOPT_WRITEDATA, this);
    SetLimits();
    if (!Start()) Finish(CURLE_FAILED_INIT);
}

CurlCall::~CurlCall() {
    curl_multi_remove_handle(_multi, Handle());
}

void CurlCall::SetLimits() {
    // Redirects are followed by FollowRedirect: libcurl would take our own headers wherever one points.
    Set(CURLOPT_PROTOCOLS_STR, WebProtocols);
    Set(CURLOPT_SSLVERSION, long{CURL_SSLVERSION_TLSv1_2});
    Set(CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
    Set(CURLOPT_NOSIGNAL, 1L);
    // Requests are minutes apart, and an idle connection would keep a thread of the local server busy.
    Set(CURLOPT_FORBID_REUSE, 1L);
    // Otherwise cancelling, and so quitting, waits for a name lookup that hangs.
    Set(CURLOPT_QUICK_EXIT, 1L);
}

bool CurlCall::Start() {
    _pageBytes = 0;
    Set(CURLOPT_URL, _hop.url.c_str());
    // libcurl would time each leg afresh, and a chain of redirects could then take many times the time given.
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(_deadline - std::chrono::steady_clock::now());
    Set(CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(left.count())));
    SetHeadersAndBody();
    return curl_multi_add_handle(_multi, Handle()) == CURLM_OK;
}

// Also for each redirect, whose leg may go without the body or the caller's headers.
void CurlCall::SetHeadersAndBody() {
    const HttpRequest& request = _exchange->Request();
    _headers.reset();
    // To libcurl "Name:" removes a header, and "Name;" sends an empty one.
    AddHeaderLine("Accept:");
    AddHeaderLine("Expect:");
    for (const auto& [name, value] : _hop.withOwnHeaders ? request.headers : HttpFields()) {
        AddHeaderLine(value.empty() ? fmt::format("{};", name) : fmt::format("{}: {}", name, value));
    }
    Set(CURLOPT_HTTPGET, 1L);
    Set(CURLOPT_CUSTOMREQUEST, static_cast<const char*>(nullptr));
    if (_hop.method == HttpMethod::Post) {
        AddHeaderLine("Content-Type: " + request.body.mediaType);
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.bytes.size()));
        Set(CURLOPT_POSTFIELDS, request.body.bytes.data());
    } else if (_hop.method == HttpMethod::Delete) {
        Set(CURLOPT_CUSTOMREQUEST, "DELETE");
    }
    Set(CURLOPT_HTTPHEADER, _headers.get());
}

void CurlCall::AddHeaderLine(const std::string& line) {
    curl_slist* head = curl_slist_append(_headers.get(), line.c_str());
    if (!_headers) _headers.reset(head);
}

bool CurlCall::FollowRedirect(HttpResponse& outcome) {
    const HttpHop::Next next = _hop.Redirected(outcome.status, *RedirectTarget());
    if (!next.hop) {
        outcome.failure = Failure::Refused;
        outcome.error = next.refusal;
    } else if (++_redirects > MaxRedirects) {
        outcome.failure = Failure::Network;
        outcome.error = fmt::format("The server redirected the request more than {} times", MaxRedirects);
    } else {
        _hop = *next.hop;
        curl_multi_remove_handle(_multi, Handle());
        if (Start()) return true;
        outcome.failure = Failure::Network;
        outcome.error = "The redirect could not be followed";
    }
    return false;
}

int CurlCall::Status() const {
    long status = 0;
    curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
    return int(status);
}

// Known from the headers on, so also while the body arrives.
const char* CurlCall::Location() const {
    curl_header* location = nullptr;
    const bool found = HttpHop::IsRedirect(Status()) &&
                       curl_easy_header(Handle(), "Location", 0, CURLH_HEADER, -1, &location) == CURLHE_OK &&
                       *location->value;
    return found ? location->value : nullptr;
}

bool CurlCall::IsRedirecting() const {
    return Location() != nullptr;
}

// Made absolute here as libcurl would, since libcurl gives its own answer only when the whole page has come. A Location
// that can't be read goes on as it came, for the hop to refuse.
std::optional<std::string> CurlCall::RedirectTarget() const {
    const char* location = Location();
    if (!location) return std::nullopt;
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    char* target = nullptr;
    if (!url || curl_url_set(url.get(), CURLUPART_URL, _hop.url.c_str(), 0) != CURLUE_OK ||
        curl_url_set(url.get(), CURLUPART_URL, location, CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK ||
        curl_url_get(url.get(), CURLUPART_URL, &target, 0) != CURLUE_OK) {
        return location;
    }
    std::string absolute = target;
    curl_free(target);
    return absolute;
}

std::optional<int64_t> CurlCall::ContentLength() const {
    curl_off_t length = -1;
    curl_easy_getinfo(Handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    return length < 0 ? std::nullopt : std::optional<int64_t>(length);
}

size_t CurlCall::OnData(char* data, size_t size, size_t count, void* call) {
    auto& self = *static_cast<CurlCall*>(call);
    const size_t bytes = size * count;
    // A redirect's own body, often a page that says where to go, is nobody's reply. Past a little of it the leg breaks
    // off, and the redirect is followed all the same.
    if (self.IsRedirecting()) {
        self._pageBytes += int64_t(bytes);
        return self.BrokeOffPage() ? CURL_WRITEFUNC_ERROR : bytes;
    }
    return self._exchange->Receive({data, bytes}, self.ContentLength()) ? bytes : CURL_WRITEFUNC_ERROR;
}

bool CurlCall::BrokeOffPage() const {
    return _pageBytes > HttpHop::MaxPageBytes;
}

CurlCall::Step CurlCall::Finish(CURLcode result) {
    if (result == CURLE_WRITE_ERROR && BrokeOffPage()) result = CURLE_OK;
    HttpResponse outcome{.failure = FailureOf(result), .status = Status(), .contentLength = ContentLength()};
    if (outcome.IsNetworkError()) {
        outcome.error = *_error ? _error : curl_easy_strerror(result);
    } else if (RedirectTarget()) {
        if (FollowRedirect(outcome)) return Step::Redirected;
    } else if (outcome.IsHttpError()) {
        outcome.error = Trim(fmt::format("HTTP {} {}", outcome.status, Http::StatusName(outcome.status)));
    }
    _exchange->End(std::move(outcome));
    return Step::Ended;
}

}  // namespace host
