/*
 * Hands each game event to Adjust, the engine's analytics, ThinkingData and Firebase, and the
 * names in fbLogEventList to Facebook as well. The LogEvent overloads differ only in how they pack
 * the parameters; each ends in FanOut, which decides who gets the event. InitSDK comes before the
 * first event, since ThinkingData is passed over until it has set _initTA. Outside production,
 * FanOut also marks the event in a list that can be saved as JSON text and is loaded again at the
 * next InitSDK.
 */
#include "MainGame/Online/Analytics/AnalyticService.h"

#include <algorithm>

#include "Host/Base/Json.h"
#include "MainGame/Core/Base/VelkLog.h"
#include "MainGame/Core/Launch/TestManager.h"
#include "MainGame/Data/Save/StatusUtil.h"
#include "MainGame/Data/Tables/TemplateService.h"
#include "MainGame/Online/Analytics/AnalyticConfig.h"
#include "MainGame/Online/Analytics/AnalyticUtil.h"
#include "MainGame/Online/Firebase/FirebaseService.h"
#include "MainGame/Online/Net/JsonFields.h"
#include "MainGame/Online/Net/MaskTokens.h"
#include "MainGame/Online/Sdk/ThinkingDataSdk.h"

namespace sumlace {
namespace {

using GAnalyticKey::AnalyticItemList;
using GAnalyticKey::AnalyticKeyItem;
using host::Json;

// An item without parameters gets a default Json as its "Dic", not an empty object, so the two
// cases stay distinct in the saved text.
Json ToJson(const AnalyticKeyItem& item) {
    return {{"Name", item.Name},
            {"Necessary", item.Necessary},
            {"Logged", item.Logged},
            {"Dic", item.Dic ? ToJsonObject(*item.Dic) : Json()}};
}

// The name comes from the key in the saved object, so the "Name" that ToJson writes is not read
// back. The exception is caught in LoadAnalyticItemDicStr, where one malformed entry discards the
// whole saved list.
AnalyticKeyItem ItemFromJson(const std::string& name, const Json& json) {
    if (!json.is_object()) throw std::runtime_error(name + " is not an object");
    AnalyticKeyItem item{.Name = name};
    ReadMember(json, "Necessary", item.Necessary);
    ReadMember(json, "Logged", item.Logged);
    if (const Json* dic = ObjectMember(json, "Dic")) item.Dic = ParamsOfJsonObject(*dic);
    return item;
}

}  // namespace

void AnalyticService::InitSDK() {
    const bool product = TestManager::Instance().Product;
    AnalyticUtil& util = AnalyticUtil::Instance();

    FirebaseService::Instance().InitSDK();
    // Both handlers are added before InitAdjustSDK, which registers for attribution and asks for
    // the ad id. CallbackList does not replay, so a reply that came before its handler was added
    // would be lost.
    util.AdjustGetGoogleAdIdCallback.Add([this](const std::string& id) { AdjustGetGoogleAdIdCallback(id); });
    util.AdjustAttributionChangedCallback.Add([this](const TextDic& dic) { AdjustAttributionChangedCallback(dic); });
    util.InitAdjustSDK(AnalyticConfig::AdjustId(), product);
    // A saved list replaces the catalogue entirely and is not merged with it. A key added to
    // AllKeys after the save appears only once DeleteAnalyticItemDic has rebuilt the list.
    _allAnalyticItemDic = product ? AnalyticItemList() : LoadAnalyticItemDicStr().value_or(GAnalyticKey::AllKeyDic());
    util.InitFacebookSDK();
    util.InitThinkingAnalytics(ThinkingAnalyticsConfig::APP_ID(), ThinkingAnalyticsConfig::SERVICE_URL(), product);
    // Set only after ThinkingData has been started, because FanOut and SetUserPropThinkingAnalytic
    // take it as leave to call that SDK. It is atomic since user properties may be set from any
    // thread.
    _initTA = true;
}

void AnalyticService::OnAPause(bool pause) {
    AnalyticUtil::Instance().OnAPause(pause);
}

void AnalyticService::LogEvent(const std::string& eventName) {
    FanOut(eventName, std::nullopt, false);
}

void AnalyticService::LogEvent(const std::string& eventName, const ParamDic& eventDic, bool adjustRevenue) {
    FanOut(eventName, eventDic, adjustRevenue);
}

void AnalyticService::LogEvent(const std::string& eventName, std::string key, ParamValue value) {
    FanOut(eventName, ParamDic{{std::move(key), std::move(value)}}, false);
}

void AnalyticService::LogEvent(const std::string& eventName, std::string key1, ParamValue value1, std::string key2,
                               ParamValue value2) {
    FanOut(eventName, ParamDic{{std::move(key1), std::move(value1)}, {std::move(key2), std::move(value2)}}, false);
}

void AnalyticService::FanOut(const std::string& eventName, const std::optional<ParamDic>& eventDic,
                             bool adjustRevenue) {
    if (eventName.empty()) return;
    AnalyticUtil& util = AnalyticUtil::Instance();

    if (!TestManager::Instance().Product) RecordForDevelopers(eventName, eventDic);
    // Adjust knows an event by its token and not by its name. An event whose row has a blank
    // AndroidWord therefore skips Adjust but still reaches the services below.
    if (const std::string token = AdjustToken(eventName).value_or(""); !token.empty()) {
        util.AdjustLogEvent(token, eventDic, adjustRevenue);
        VelkLog::StaticLog("Adjust", "LogEvent:{0} Word:{1} Revenue:{2}", eventName, MaskedToken, adjustRevenue);
    }
    util.ArdoLogEvent(eventName, eventDic);
    // ThinkingData gets an empty object when there are no parameters, while the other services are
    // passed the optional itself.
    if (_initTA) Sdk<ThinkingDataSdk>().Track(eventName, ToJsonObject(eventDic.value_or(ParamDic{})));
    FirebaseService::Instance().LogEvent(eventName, eventDic);
    if (GAnalyticKey::IsListed(GAnalyticKey::fbLogEventList, eventName)) util.FBLogEvent(eventName, eventDic);
}

// The first table wins whenever it has a row, even one with a blank AndroidWord; the second is
// asked only when the first has no row at all.
std::optional<std::string> AnalyticService::AdjustToken(const std::string& eventName) const {
    const TemplateService& tables = TemplateService::Instance();
    const AnalyticTemplate* row = tables.GetAnalyticTemplate().Find(eventName);
    if (!row) row = tables.GetAdanalyticTemplate().Find(eventName);
    return row ? std::optional(row->AndroidWord) : std::nullopt;
}

// Only the latest parameters are kept, and only in memory until SaveAnalyticItemDicStr is called.
// A name that IsAnalyticHide leaves out, such as Total_Ads_Revenue_001, is not in a fresh list and
// gives just the log line.
void AnalyticService::RecordForDevelopers(const std::string& eventName, const std::optional<ParamDic>& eventDic) {
    const auto item = std::ranges::find(_allAnalyticItemDic, eventName, &AnalyticKeyItem::Name);
    if (item == _allAnalyticItemDic.end()) return VelkLog::StaticLog("Log", "Cannot find event name:{0}", eventName);
    item->Logged = true;
    item->Dic = eventDic;
}

void AnalyticService::DeleteAnalyticItemDic() {
    // The saved text is reset along with the list in memory; otherwise the next InitSDK would
    // bring the old marks back.
    StatusUtil::AnalyticsDicStr.Set("");
    _allAnalyticItemDic = GAnalyticKey::AllKeyDic();
}

void AnalyticService::SaveAnalyticItemDicStr() const {
    Json list = Json::object();
    for (const AnalyticKeyItem& item : _allAnalyticItemDic) list[item.Name] = ToJson(item);
    StatusUtil::AnalyticsDicStr.Set(host::DumpJson(list));
}

// Blank text, broken text and an object without entries all give nullopt, so InitSDK has a single
// case in which to fall back to AllKeyDic.
std::optional<AnalyticItemList> AnalyticService::LoadAnalyticItemDicStr() const {
    const std::string saved = StatusUtil::AnalyticsDicStr.Get();
    if (saved.empty()) return std::nullopt;
    try {
        const Json list = ReadJsonObject(saved);
        AnalyticItemList items;
        for (const auto& [name, item] : list.items()) items.push_back(ItemFromJson(name, item));
        if (!items.empty()) return items;
    } catch (const std::runtime_error& error) {
        VelkLog::StaticLog("Log", "The saved list of events is broken and starts afresh: {0}", error.what());
    }
    return std::nullopt;
}

void AnalyticService::TETrackMessageReceived(const TextDic& data) {
    AnalyticUtil::Instance().TETrackMessageReceived(data);
}

void AnalyticService::GetDeviceToken(const std::string& deviceToken) {
    AnalyticUtil::Instance().SetDeviceToken(deviceToken);
}

void AnalyticService::FBLogFirstInstalltEvent() {
    AnalyticUtil::Instance().FBLogFirstInstalltEvent();
}

void AnalyticService::AdjustImpressDataLog(const ParamDic& impressDataDic, const ParamValue& revenue) {
    AnalyticUtil::Instance().AdjustImpressDataLog(impressDataDic, revenue);
    VelkLog::StaticLog("Log", "AdjustImpressDataLog");
}

}  // namespace sumlace
