#pragma once

#include <functional>

#include "Host/Net/HttpBody.h"
#include "MainGame/Core/Base/VelkSingleton.h"

namespace sumlace {

/// The session with the game server: one account token, registered once and kept in the save file. Main thread only.
class NetInfoService : public VelkSingleton<NetInfoService> {
public:
    using TokenAction = std::function<void(const std::string& token)>;

    /// The saved token; "" when there is none, or when it couldn't be sent.
    std::string LocalAccountToken() const;
    void SetLocalAccountToken(const std::string& token);

    /// Answers at once when a token is saved, otherwise when the shared register request ends ("" when it failed).
    void GetLocalAccountToken(host::Lifetime owner, TokenAction onComplete);
    /// The three session headers, never inside the call. They come even when there is no token.
    void GetRequestHeaderAsyn(host::Lifetime owner, std::function<void(const host::HttpFields&)> onComplete);
    /// The headers of the register request.
    host::HttpFields GetRequestHeader() const;
    /// Registers, saves the token and answers with the saved one.
    void RequestToken(TokenAction onComplete);

    /// The longest token that is kept. A real one is a few dozen characters; this one, in its header, still leaves
    /// room under the 8 KB to which servers commonly limit a request's header line, and it keeps the save file small.
    static constexpr size_t LongestToken = 4096;

    /// The player's user id: the part of a token before its first "_".
    static std::string UserIdOf(const std::string& token) { return token.substr(0, token.find('_')); }

private:
    std::vector<TokenAction> _lstRequestTokenCache;
    bool _isRequestTokenProgress = false;
};

}  // namespace sumlace
