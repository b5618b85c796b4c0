/*
 * Gives the feedback popups their three network steps: fetching a token, uploading an attachment
 * with it, and sending the feedback itself. The steps are not chained here; the caller keeps the
 * token and puts the attachment addresses into FeedBackData before sending.
 */
#include "MainGame/Online/Feedback/FeedbackManager.h"

#include "MainGame/Data/Config/GameConfig.h"
#include "MainGame/Online/Feedback/FeedbackNetWorkTool.h"
#include "MainGame/Online/Net/NetWorkParam.h"
#include "MainGame/Online/Net/NetworkUtil.h"
#include "MainGame/Online/Net/OnMainThread.h"

namespace sumlace {

void FeedbackManager::RequestToken(host::Lifetime owner, ResultAction callback) {
    FeedbackNetWorkTool::RequestToken(
        std::move(owner), [callback = std::move(callback)](const std::string& token, const std::string& dateExpired) {
            // A token without an expiry date counts as a failure, and the callback then does not
            // receive the token.
            const bool success = !token.empty() && !dateExpired.empty();
            callback(success, success ? token : "");
        });
}

void FeedbackManager::Upload(host::Lifetime owner, const std::string& token, const std::filesystem::path& path,
                             ResultAction callback) {
    FeedbackNetWorkTool::UploadAttach(std::move(owner), token, path, std::move(callback));
}

void FeedbackManager::SendRateFeedBackRequest(host::Lifetime owner, const FeedBackData& data,
                                              std::function<void()> success, std::function<void()> failed) {
    using NetworkUtil::ResponseData;
    const auto onReply = [success = std::move(success),
                          failed = std::move(failed)](const std::optional<ResponseData>& reply) {
        // A missing reply and a refusal by the server both lead to failed. Either action may be
        // empty, in which case that outcome passes silently.
        const auto& action = reply && reply->ret == ResponseData::Accepted ? success : failed;
        if (action) action();
    };
    // OnMainThread wraps the reply handler together with the owner, so the popup's actions are
    // tied to its lifetime.
    NetworkUtil::SendPostRequest<ResponseData>(
        GameConfig::FEEDBACK_URL(),
        NetWorkParam::FeedBackParam(data.emailtr, data.contentStr, data.lstUrl, data.otherInfo),
        OnMainThread(std::move(owner), onReply));
}

}  // namespace sumlace
