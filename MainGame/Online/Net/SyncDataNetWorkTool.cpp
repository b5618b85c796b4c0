/*
 * Uploads the device's push token and settings in a chain of asynchronous steps. UploadUserExtInfo
 * asks Firebase for the token, UploadWith builds the body and asks NetInfoService for the headers,
 * and only then is the POST sent; its outcome is logged on the main thread.
 */
#include "MainGame/Online/Net/SyncDataNetWorkTool.h"

#include "Host/Runtime/SystemInfo.h"
#include "MainGame/Core/Base/VelkLog.h"
#include "MainGame/Data/Config/GameConfig.h"
#include "MainGame/Data/Language/LanguageService.h"
#include "MainGame/Online/Analytics/AnalyticService.h"
#include "MainGame/Online/Firebase/FirebaseService.h"
#include "MainGame/Online/Net/NetInfoService.h"
#include "MainGame/Online/Net/OnMainThread.h"

namespace sumlace::SyncDataNetWorkTool {
namespace {

using host::Lifetime;

void LogOutcome(const std::optional<UploadUserExtInfoResponseData>& reply) {
    // A refusal is logged as "failed"; when no usable reply came, nothing is logged here.
    if (reply) VelkLog::StaticLog("UploadUserExtInfo ", reply->result ? "successd" : "failed");
}

void UploadWith(const std::optional<std::string>& pushToken) {
    // Without a token the whole upload is skipped, the other fields included.
    if (!pushToken) return;
    const ParamDic body = {
        {"apple_push_token", "test"},
        {"firebase_push_token", *pushToken},
        {"firebase_id", FirebaseService::Instance().UserPseudoId()},
        {"timezone", host::SystemInfo::TimeZoneName()},
        {"language", LanguageService::Instance().SwitchLanguage()},
    };
    // The body is captured by value because the headers may arrive after this function has
    // returned.
    NetInfoService::Instance().GetRequestHeaderAsyn(Lifetime::App(), [body](const host::HttpFields& headers) {
        NetworkTool::SendPostRequest<UploadUserExtInfoResponseData>(UploadUserExtInfoUrl(), body,
                                                                    OnMainThread(Lifetime::App(), LogOutcome), headers);
    });
    // Analytics gets the token whatever becomes of the upload, through its own copy and on the
    // main thread.
    host::PostToMainThread(Lifetime::App(), [pushToken] { AnalyticService::Instance().GetDeviceToken(*pushToken); });
}

}  // namespace

std::string UploadUserExtInfoUrl() {
    return GameConfig::MAIN_URL() + "api/user/extInfo";
}

void UploadUserExtInfo() {
    FirebaseService::Instance().GetPushTokenAsnyc(Lifetime::App(), UploadWith);
}

}  // namespace sumlace::SyncDataNetWorkTool
