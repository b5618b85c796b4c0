/*
 * Sends requests that may be repeated, and logs each step. GetRequest and PostRequest go through
 * Start, which puts the request and its receiver in one shared Attempts; Request then sends it,
 * lets AcceptedBody judge the response, and either delivers or schedules itself again with one
 * retry fewer. The receiver hides the record's type, so this loop is compiled once for all of
 * them. Pictures take a separate path without retries.
 */
#include "MainGame/Online/Net/NetworkUtil.h"

#include "Host/Base/Json.h"
#include "Host/Base/Log.h"
#include "Host/Net/Http.h"
#include "MainGame/Core/Util/Util.h"
#include "MainGame/Data/Config/GameConfig.h"
#include "MainGame/Online/Net/JsonFields.h"
#include "MainGame/Online/Net/MaskTokens.h"
#include "MainGame/Online/Net/NetworkTool.h"

namespace sumlace::NetworkUtil {
namespace {

constexpr double ImageTimeOut = 20;

/// What all attempts of one request share.
struct Attempts {
    // Shared as const, so a retry sends exactly what the first attempt sent.
    host::HttpRequest request;
    float retryInterval;
    detail::Receiver receiver;
};

template <class Value>
void Note(std::string_view label, const Value& value) {
    host::Log::Info(Util::Format("[NetworkUtil] {0}{1}", label, value));
}

/// The body, when the attempt succeeded and it reads as the receiver's record.
std::optional<host::Json> AcceptedBody(const host::HttpResponse& response, const detail::Receiver& receiver) {
    if (!response.IsSuccess()) {
        // Status 0 means that no HTTP answer came at all, which the log tells apart from an answer
        // with an error status.
        Note(response.status == 0 ? "Request Connect Failed:" : "Request Failed:", response.error);
        return std::nullopt;
    }
    if (host::Log::IsEnabled()) Note("Request Success:", MaskedStart(response.body));
    try {
        host::Json body = ReadJsonObject(response.body);
        // A trial reading: if it throws, the attempt counts as failed and may be repeated. The
        // return type cuts a derived record down to its base, which is enough for the log. `ret`
        // is not compared with Accepted here, so judging it is left to the callback.
        const ResponseData record = receiver.tryRead(body);
        Note("Result:", record.ret);
        Note("Message:", record.msg.value_or(""));
        return std::optional<host::Json>(std::in_place, std::move(body));
    } catch (const std::exception& error) {
        Note("Request Failed:", error.what());
        return std::nullopt;
    }
}

// `retry` counts the attempts still allowed after this one: starting at 2, the request is sent at
// most three times.
void Request(const std::shared_ptr<const Attempts>& attempts, int retry) {
    host::Http::Send(attempts->request, [attempts, retry](const host::HttpResponse& response) {
        const std::optional<host::Json> body = AcceptedBody(response, attempts->receiver);
        // Reached once per request, on the first accepted body or the last failure. The pointer is
        // good only during the call, and deliver reads the body a second time, so a record's Read
        // must give the same result when run again.
        if (body || retry <= 0) return attempts->receiver.deliver(body ? &*body : nullptr);
        Util::Delay(host::Lifetime::App(), attempts->retryInterval,
                    [attempts, retry] { Request(attempts, retry - 1); });
    });
}

void Start(host::HttpMethod method, const RequestSettings& settings, host::HttpBody body, detail::Receiver receiver) {
    host::HttpRequest request{.method = method,
                              .url = settings.Url,
                              .headers = settings.HeaderDic,
                              .body = std::move(body),
                              .timeOutSeconds = double(settings.TimeOut),
                              .maxBodyBytes = NetworkTool::MaxReplyBytes};
    Request(std::make_shared<Attempts>(Attempts{std::move(request), settings.RetryInterval, std::move(receiver)}),
            settings.Retry);
}

}  // namespace

void ResponseData::Read(const host::Json& body) {
    ReadMember(body, "ret", ret);
    // A missing msg and a null one both leave the optional empty; otherwise emplace first creates
    // the string that ReadMember fills.
    if (!body.value("msg", host::Json()).is_null()) ReadMember(body, "msg", msg.emplace());
}

std::string MD5Key() {
    return GameConfig::MD5_Key();
}

void detail::GetRequest(const RequestSettings& settings, Receiver receiver) {
    Note("Send Get Request:", settings.Url);
    Start(host::HttpMethod::Get, settings, {}, std::move(receiver));
}

void detail::PostRequest(const RequestSettings& settings, Receiver receiver) {
    Note("Send Post Request:", settings.Url);
    const PostParam& param = settings.Param;
    // Returning before Start means that the receiver is dropped without being called.
    if (!param.Body()) return Note("Invalid Param Type: ", param.UnusableTypeName());
    if (param.IsText()) Note("Json: ", MaskTokens(param.Body()->bytes));
    Start(host::HttpMethod::Post, settings, *param.Body(), std::move(receiver));
}

void SendGetImageRequest(const std::string& url, ReplyAction<std::string> callBack) {
    Note("Send Get Image Request:", url);
    // A single attempt, with the picture limit in place of MaxReplyBytes.
    host::Http::Send({.url = url, .timeOutSeconds = ImageTimeOut, .maxBodyBytes = GameConfig::PictureLimitBytes},
                     [url, callBack = std::move(callBack)](const host::HttpResponse& response) {
                         if (response.status != 0) Note("Download Success:", url);
                         if (response.IsNetworkError()) Note("Request Failed:", response.error);
                         if (callBack)
                             callBack(response.IsNetworkError() ? std::nullopt : std::optional(response.body));
                     });
}

// True on a carrier or a local network alike; it doesn't tell whether a particular server answers.
bool InternetConnected() {
    const bool connected = host::Http::NetworkReachability() != host::Http::Reachability::NotReachable;
    Note("Connect: ", connected);
    return connected;
}

}  // namespace sumlace::NetworkUtil
