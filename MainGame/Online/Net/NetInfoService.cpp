#include "MainGame/Online/Net/NetInfoService.h"

#include "Host/Base/Log.h"
#include "Host/Net/Http.h"
#include "Host/Runtime/Application.h"
#include "MainGame/Core/Native/PlatformUtil.h"
#include "MainGame/Data/Save/StatusUtil.h"
#include "MainGame/Online/Net/NetInfoUtil.h"
#include "MainGame/Online/Net/OnMainThread.h"

namespace sumlace {
namespace {

// Every session request carries the token in a header, and the client refuses a header with a control character.
// Kept, such a token would stop those requests for good, as a kept token is never renewed; so it counts as none, also
// when an older build has saved it.
bool IsUsable(const std::string& token) {
    return !token.empty() && token.size() <= NetInfoService::LongestToken && host::Http::FitsInHeader(token);
}

}  // namespace

std::string NetInfoService::LocalAccountToken() const {
    std::string token = StatusUtil::AccountToken.Get();
    return IsUsable(token) ? token : "";
}

void NetInfoService::SetLocalAccountToken(const std::string& token) {
    StatusUtil::AccountToken.Set(token);
}

void NetInfoService::GetLocalAccountToken(host::Lifetime owner, TokenAction onComplete) {
    const TokenAction answer = [owner = std::move(owner),
                                onComplete = std::move(onComplete)](const std::string& token) {
        if (onComplete && owner.IsAlive()) onComplete(token);
    };
    if (const std::string token = LocalAccountToken(); !token.empty()) return answer(token);

    _lstRequestTokenCache.push_back(answer);
    if (std::exchange(_isRequestTokenProgress, true)) return;
    RequestToken([this](const std::string& token) {
        _isRequestTokenProgress = false;
        // Taken out first: after a failure a caller may ask again, and then waits for the new request.
        for (const TokenAction& waiting : std::exchange(_lstRequestTokenCache, {})) {
            host::Guarded("a caller waiting for the session", [&] { waiting(token); });
        }
    });
}

void NetInfoService::GetRequestHeaderAsyn(host::Lifetime owner,
                                          std::function<void(const host::HttpFields&)> onComplete) {
    auto onToken = OnMainThread(owner, [this, onComplete = std::move(onComplete)](const std::string& token) {
        host::HttpFields headers = GetRequestHeader();
        headers.emplace_back("X-KVX-SESSION-TOKEN", token);
        headers.emplace_back("X-COUNTRY", PlatformUtil::GetCurrentCountry());
        onComplete(headers);
    });
    GetLocalAccountToken(std::move(owner), std::move(onToken));
}

host::HttpFields NetInfoService::GetRequestHeader() const {
    return {{"X-CLIENT", "android/" + host::Application::Version()}};
}

void NetInfoService::RequestToken(TokenAction onComplete) {
    NetInfoUtil::RequestToken(GetRequestHeader(),
                              [this, onComplete = std::move(onComplete)](const std::optional<std::string>& token) {
                                  if (token && IsUsable(*token)) {
                                      SetLocalAccountToken(*token);
                                  } else if (token && !token->empty()) {
                                      host::Log::Warning("The game server sent a token that no header can carry");
                                  }
                                  onComplete(LocalAccountToken());
                              });
}

}  // namespace sumlace
