// The half of AnalyticService that tells the services about the player, and posts to our own servers.

#include "Host/Base/Json.h"
#include "Host/Runtime/Application.h"
#include "MainGame/Core/Base/VelkLog.h"
#include "MainGame/Core/Native/MobileService.h"
#include "MainGame/Core/Util/TimeTool.h"
#include "MainGame/Data/Config/GameConfig.h"
#include "MainGame/Data/Items/UserInfoData.h"
#include "MainGame/Online/Analytics/AnalyticConfig.h"
#include "MainGame/Online/Analytics/AnalyticService.h"
#include "MainGame/Online/Analytics/AnalyticUtil.h"
#include "MainGame/Online/Firebase/FirebaseUtil.h"
#include "MainGame/Online/Net/NetInfoService.h"
#include "MainGame/Online/Net/NetworkTool.h"
#include "MainGame/Online/Net/NetworkUtil.h"
#include "MainGame/Online/Net/OnMainThread.h"
#include "MainGame/Online/Sdk/ThinkingDataSdk.h"

namespace sumlace {
namespace {

using host::Json;

constexpr char ServerEventTag[] = "NetWorkController";

// One event as LogEventToCorvi posts it. That method fills the fields by position, so their order
// here must match its initializer.
struct CorviEvent {
    Json ToJson() const {
        return {
            {"createdAt", createdAt}, {"eventType", eventType}, {"cliVer", cliVer}, {"params", ToJsonObject(params)}};
    }

    // UTC time in seconds. The request repeats the same value as "clientTimestamp".
    int64_t createdAt;
    std::string eventType;
    std::string cliVer;
    ParamDic params;
};

struct UploadCorviEventData : NetworkTool::ResponseData {};

// Gives callers a string in every case, so a device without a UUID does not stop a request from
// being built.
std::string DeviceUuid() {
    return MobileService::Instance().UUID().value_or("");
}

// Tells two failures apart: "send Failed" means that no reply was passed in, "Failed" that the
// server answered with something other than Accepted.
void LogAttributionReply(const std::optional<NetworkUtil::ResponseData>& reply) {
    const char* outcome = !reply ? "send Failed" : reply->ret == reply->Accepted ? "Succeed" : "Failed";
    VelkLog::StaticLog("Adjust", "Attribution Request {0}", outcome);
}

// A request that brought no reply leaves no line in the log.
void LogServerEventReply(const std::optional<UploadCorviEventData>& reply) {
    if (reply) VelkLog::StaticLog(ServerEventTag, "LogEventToCorvi, data.result:{0}", reply->result);
}

}  // namespace

// Going through JSON makes each field that UserInfoData::ToJson writes a property, with no second
// list of names to keep in step here.
void AnalyticService::UploadUserInfo(const UserInfoData& userInfoData) {
    const ParamDic properties = ParamsOfJsonObject(userInfoData.ToJson());
    // Firebase gets the values as text, ThinkingData with the types they have. If Firebase is not
    // ready its share is skipped and not kept for later, so a later upload has to supply it.
    if (FirebaseUtil& firebase = FirebaseUtil::Instance(); firebase.IsInited()) {
        for (const auto& [name, value] : properties) firebase.SetUserProperty(name, value.ToText());
    }
    SetUserPropThinkingAnalytic(properties);
}

void AnalyticService::SetUserPropThinkingAnalytic(const ParamDic& dict) {
    // Properties set before InitSDK has finished are dropped here, not queued.
    if (_initTA) Sdk<ThinkingDataSdk>().UserSet(dict, /*appId=*/"");
}

void AnalyticService::SetUserPropThinkingAnalytic(std::string key, ParamValue value) {
    SetUserPropThinkingAnalytic(ParamDic{{std::move(key), std::move(value)}});
}

void AnalyticService::SetFirebaseInstanceId(const std::string& userPseudoId) {
    SetUserPropThinkingAnalytic("fir_instance_id", userPseudoId);
}

void AnalyticService::UserSet(const std::string& token) {
    AnalyticUtil::Instance().UserSet(token, ThinkingAnalyticsConfig::APP_ID());
}

void AnalyticService::AdjustGetGoogleAdIdCallback(const std::string& googleAdId) {
    // Adjust's answer arrives on a thread of the SDK, so the id is stored from the main thread.
    // The lambda holds its own copy, because the reference may be gone by the time it runs.
    host::PostToMainThread(this, [googleAdId] { MobileService::Instance().GoogleAdId = googleAdId; });
}

void AnalyticService::AdjustAttributionChangedCallback(const TextDic& attributionDic) {
    // The UUID and the attribution travel as one text joined by an underscore: the UUID ab12 with
    // the network Organic gives ab12_ followed by a JSON object whose "network" is Organic.
    const std::string referrer = DeviceUuid() + '_' + host::DumpJson(ToJsonObject(attributionDic));
    NetworkUtil::SendPostRequest<NetworkUtil::ResponseData>(
        GameConfig::AttributionRoot() + "/packageLog/Instanceallreferrer.php",
        host::HttpBody::Form({{"packagename", host::Application::Identifier()}, {"referrer", referrer}}),
        LogAttributionReply);
}

void AnalyticService::LogEventToCorvi(const std::string& eventName, const ParamDic& eventDic) {
    // The time is taken before the headers are asked for, so waiting for them does not shift
    // createdAt. The server expects a list of events, and this one is sent as a list of one.
    const CorviEvent event{TimeTool::GetUtcSecond(), eventName, host::Application::Version(), eventDic};
    const PostParam body = PostParam::FromJson(
        {{"uuid", DeviceUuid()}, {"clientTimestamp", event.createdAt}, {"events", Json::array({event.ToJson()})}});
    // The headers come through a callback, possibly after this method has returned. The body is
    // therefore captured by value, and nothing in the lambda refers to the local event or to the
    // arguments.
    NetInfoService::Instance().GetRequestHeaderAsyn(this, [body](const host::HttpFields& headers) {
        VelkLog::StaticLog(ServerEventTag, "LogEventToCorvi, StartRequest");
        NetworkTool::SendPostRequest<UploadCorviEventData>(GameConfig::MAIN_URL() + "api/event", body,
                                                           LogServerEventReply, headers);
    });
}

}  // namespace sumlace
