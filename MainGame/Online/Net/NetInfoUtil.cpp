/*
 * Posts the app's package name to the register address and passes the token from the reply to the
 * caller. NetworkTool reads the reply into a GetTokenResponseData on a worker thread, and
 * OnMainThread then carries that record to the main thread, where it is cut down to an optional
 * token.
 */
#include "MainGame/Online/Net/NetInfoUtil.h"

#include "Host/Runtime/Application.h"
#include "MainGame/Data/Config/GameConfig.h"
#include "MainGame/Online/Net/JsonFields.h"
#include "MainGame/Online/Net/OnMainThread.h"

namespace sumlace::NetInfoUtil {

void GetTokenResponseData::Read(const host::Json& body) {
    ReadMember(body, "token", token);
    ReadMember(body, "id", id);
    ReadMember(body, "device_id", device_id);
    ReadMember(body, "project_code", project_code);
    ReadMember(body, "package_name", package_name);
    ReadMember(body, "game_id", game_id);
    ReadMember(body, "platform", platform);
    ReadMember(body, "version", version);
}

std::string RegisterUrl() {
    return GameConfig::MAIN_URL() + "api/user/register";
}

void RequestToken(const host::HttpFields& requestHeader,
                  std::function<void(const std::optional<std::string>&)> callback) {
    const auto onReply = [callback = std::move(callback)](const std::optional<GetTokenResponseData>& reply) {
        // A refusal comes as a record whose result is false, and a lost or unreadable reply as no
        // record; the caller gets nullopt for both.
        callback(reply && reply->result ? std::optional(reply->token) : std::nullopt);
    };
    NetworkTool::SendPostRequest<GetTokenResponseData>(
        RegisterUrl(), host::HttpBody::Form({{"package_name", host::Application::Identifier()}}),
        OnMainThread(host::Lifetime::App(), onReply), requestHeader);
}

}  // namespace sumlace::NetInfoUtil
