#pragma once

#include "MainGame/Online/Net/NetworkTool.h"

/// The two requests to the file service. The callbacks run on the main thread.
namespace sumlace::FeedbackNetWorkTool {

struct GetTokenResponsetDataInfo {
    std::string token;
    std::string date_expired;
};

struct GetTokenResponseData : NetworkTool::ResponseData {
    void Read(const host::Json& body) override;

    std::optional<GetTokenResponsetDataInfo> data;
};

struct UploadAttachResponseDataInfo {
    std::string url;
};

struct UploadAttachResponseData : NetworkTool::ResponseData {
    void Read(const host::Json& body) override;

    std::optional<UploadAttachResponseDataInfo> data;
};

std::string REQUEST_TOKEN_URL();
std::string UPLOAD_FEEDBACK_URL();

/// Both texts are empty on failure.
void RequestToken(host::Lifetime owner,
                  std::function<void(const std::string& token, const std::string& dateExpired)> callback);
/// A file that can't be read fails inside the call.
void UploadAttach(host::Lifetime owner, const std::string& token, const std::filesystem::path& path,
                  std::function<void(bool success, const std::string& url)> callback);

}  // namespace sumlace::FeedbackNetWorkTool
