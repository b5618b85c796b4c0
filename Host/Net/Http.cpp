#include "Host/Net/Http.h"

#include <algorithm>

#include "Host/Base/AppStatic.h"
#include "Host/Net/NetworkThread.h"
#include "Host/Runtime/Application.h"
#include "Host/Runtime/Time.h"

namespace host {
namespace {

using Failure = HttpResponse::Failure;

struct Connectivity {
    std::atomic<bool> offline = false;
};

// Header values come from servers too, a session token for one.
bool IsUnsendable(const std::pair<std::string, std::string>& header) {
    return !Http::FitsInHeader(header.first) || !Http::FitsInHeader(header.second);
}

std::shared_ptr<HttpExchange> Begin(HttpRequest sent, std::function<void(const HttpResponse&)> onReply) {
    auto exchange = std::make_shared<HttpExchange>(std::move(sent), std::move(onReply));
    if (Time::IsVirtual()) exchange->FollowVirtualClock();

    const HttpRequest& request = exchange->Request();
    if (!Application::IsWebAddress(request.url)) {
        exchange->Fail(Failure::Refused, "The address is not http or https");
    } else if (std::any_of(request.headers.begin(), request.headers.end(), IsUnsendable)) {
        exchange->Fail(Failure::Refused, "A header holds a control character");
    } else if (AppStatic<Connectivity>().offline) {
        exchange->Fail(Failure::Network, "The network is not reachable");
    } else {
        AppStatic<NetworkThread>().Add(exchange);
    }
    return exchange;
}

}  // namespace

HttpTransfer::HttpTransfer(HttpRequest request) {
    _exchange = Begin(std::move(request), [this, owner = Lifetime(*this)](const HttpResponse& response) {
        PostToMainThread(owner, [this, response] { _response = response; });
    });
}

HttpTransfer::~HttpTransfer() {
    Cancel();
}

WaitUntil HttpTransfer::Finished() const {
    return WaitUntil([this] { return IsDone(); });
}

float HttpTransfer::Progress() const {
    return _exchange->Progress();
}

void HttpTransfer::Cancel() {
    if (_exchange->HasEnded()) return;
    _exchange->Fail(Failure::Cancelled, "The request was cancelled");
    AppStatic<NetworkThread>().Wake();
}

void Http::Send(HttpRequest request, std::function<void(const HttpResponse&)> onReply) {
    Begin(std::move(request), std::move(onReply));
}

void Http::SetOffline(bool offline) {
    AppStatic<Connectivity>().offline = offline;
}

// A line break or a NUL would end the line early; the other control characters, tab aside, are no part of a header
// either, and a strict server or proxy refuses the whole request for them.
bool Http::FitsInHeader(std::string_view text) {
    return std::ranges::none_of(
        text, [](char c) { return (static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7f; });
}

Http::Reachability Http::NetworkReachability() {
    return AppStatic<Connectivity>().offline ? Reachability::NotReachable : Reachability::LocalNetwork;
}

}  // namespace host
