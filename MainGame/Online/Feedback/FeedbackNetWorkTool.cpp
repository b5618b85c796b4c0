/*
 * Performs the two HTTP posts that feedback needs: one fetches a token, the other sends a file
 * together with that token. The caller passes the token from the first reply into the second
 * request. Each reply is parsed by a Read method into an optional, and a missing optional is
 * turned into empty texts or a false success before the caller's function runs.
 */
#include "MainGame/Online/Feedback/FeedbackNetWorkTool.h"

#include "Host/Base/Files.h"
#include "Host/Runtime/Application.h"
#include "MainGame/Core/Native/PlatformUtil.h"
#include "MainGame/Core/Util/Util.h"
#include "MainGame/Data/Config/GameConfig.h"
#include "MainGame/Online/Net/JsonFields.h"
#include "MainGame/Online/Net/NetworkUtil.h"
#include "MainGame/Online/Net/OnMainThread.h"

namespace sumlace::FeedbackNetWorkTool {

void GetTokenResponseData::Read(const host::Json& body) {
    // Without a "data" member the optional stays empty, which RequestToken answers with two empty
    // texts.
    const host::Json* member = ObjectMember(body, "data");
    if (!member) return;
    // emplace has to run here, since the next line dereferences data.
    ReadMember(*member, "token", data.emplace().token);
    ReadMember(*member, "date_expired", data->date_expired);
}

void UploadAttachResponseData::Read(const host::Json& body) {
    if (const host::Json* member = ObjectMember(body, "data")) ReadMember(*member, "url", data.emplace().url);
}

std::string REQUEST_TOKEN_URL() {
    return GameConfig::FileRoot() + "/api/v1/token";
}

std::string UPLOAD_FEEDBACK_URL() {
    return GameConfig::FileRoot() + "/api/v1/uploadFeedBackFile";
}

void RequestToken(host::Lifetime owner, std::function<void(const std::string&, const std::string&)> callback) {
    const std::string uid = PlatformUtil::GetUUIDInKeychain().value_or("");
    const std::string package = host::Application::Identifier();
    const std::string signature = Util::CalculateMD5Hash(uid + GameConfig::SigningKey() + package);

    const auto onReply = [callback = std::move(callback)](const std::optional<GetTokenResponseData>& reply) {
        const GetTokenResponsetDataInfo info = reply && reply->data ? *reply->data : GetTokenResponsetDataInfo{};
        callback(info.token, info.date_expired);
    };
    NetworkTool::SendPostRequest<GetTokenResponseData>(
        REQUEST_TOKEN_URL(), host::HttpBody::Form({{"uid", uid}, {"signature", signature}, {"pkg", package}}),
        OnMainThread(std::move(owner), onReply));
}

void UploadAttach(host::Lifetime owner, const std::string& token, const std::filesystem::path& path,
                  std::function<void(bool, const std::string&)> callback) {
    // The file is read before the request is built, so a failure calls back at once, before this
    // function returns.
    std::optional<std::string> bytes = host::ReadFile(path);
    if (!bytes) return callback(false, "");

    const auto onReply = [callback = std::move(callback)](const std::optional<UploadAttachResponseData>& reply) {
        // Success means that the reply had a "data" member; the address itself isn't checked.
        const bool success = reply && reply->data;
        callback(success, success ? reply->data->url : "");
    };
    // The md5 field covers the token followed by the key, so it changes with each token.
    NetworkTool::SendPostRequest<UploadAttachResponseData>(
        UPLOAD_FEEDBACK_URL(),
        host::HttpBody::Multipart({{"file", std::move(*bytes), path.filename().string()},
                                   {"token", token},
                                   {"md5", Util::CalculateMD5Hash(token + NetworkUtil::MD5Key())}}),
        OnMainThread(std::move(owner), onReply));
}

}  // namespace sumlace::FeedbackNetWorkTool
