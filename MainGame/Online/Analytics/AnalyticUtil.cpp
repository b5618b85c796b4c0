/*
 * Turns the game's events, properties and device data into calls to Adjust, Facebook, ThinkingData
 * and the engine's analytics. The Init methods start the SDKs, and what Adjust reports back goes
 * out through the two CallbackLists, to which AnalyticService subscribes. Facebook may become
 * ready late, so OnAPause and FBLogFirstInstalltEvent check its state and try again. UserSet and
 * SetDeviceToken may come from any thread and post their work to the main one.
 */
#include "MainGame/Online/Analytics/AnalyticUtil.h"

#include "Host/Base/Json.h"
#include "Host/Base/Strings.h"
#include "Host/Runtime/Time.h"
#include "Host/Scene/Scene.h"
#include "MainGame/Core/Base/VelkLog.h"
#include "MainGame/Core/Util/Util.h"
#include "MainGame/Data/Language/LanguageService.h"
#include "MainGame/Online/Net/MaskTokens.h"
#include "MainGame/Online/Sdk/EngineAnalyticsSdk.h"
#include "MainGame/Online/Sdk/FacebookSdk.h"
#include "MainGame/Online/Sdk/ThinkingDataSdk.h"

namespace sumlace {
namespace {

constexpr char LogTag[] = "Adjust";
constexpr double FacebookRetrySeconds = 5;

/// Sends what ThinkingData has queued whenever the app may be about to end.
class ThinkingAnalytics : public host::Component {
    // Mobile systems may kill a paused app without another callback, so the pause is the last
    // dependable moment to send. Coming back needs no action.
    void OnApplicationPause(bool pause) override {
        if (pause) Sdk<ThinkingDataSdk>().Flush();
    }
};

// No token reaches the log, not even an event's.
void EventSuccessCallback(const std::string&) {
    VelkLog::StaticLog(LogTag, "Tracked Success!: Token:{0}", MaskedToken);
}

void EventFailureCallback(const std::string&, const std::string& message) {
    VelkLog::StaticLog(LogTag, "Tracked Failed!: Token:{0} Msg:{1}", MaskedToken, message);
}

// Leaves the key out when there is no value, so that handlers can tell a missing field from an
// empty one.
void AddIfNotNull(TextDic& dic, const char* key, const std::optional<std::string>& value) {
    if (value) dic.emplace_back(key, *value);
}

// Goes through text, so a number and a numeric string both work: "0.25" gives 0.25. Text that is
// no number gives 0, which AdjustLogEvent treats as no revenue.
double AmountOf(const ParamValue& value) {
    return host::ParseNumber<double>(value.ToText()).value_or(0);
}

}  // namespace

void AnalyticUtil::InitAdjustSDK(const std::string& adjustId, bool isProduction) {
    Sdk<AdjustSdk>().Start({
        .appToken = adjustId,
        .environment = isProduction ? AdjustSdk::Environment::Production : AdjustSdk::Environment::Sandbox,
        .logLevel = AdjustSdk::LogLevel::Info,
        .facebookAppId = Sdk<FacebookSdk>().AppId(),
        .onAttributionChanged = [this](const auto& attribution) { AttributionChangedCallback(attribution); },
        .onEventSuccess = EventSuccessCallback,
        .onEventFailure = EventFailureCallback,
    });
    VelkLog::StaticLog(LogTag, "Init Succeed");
    // The answer comes through a callback and is passed on just once, to the handlers present at
    // that moment.
    Sdk<AdjustSdk>().GetGoogleAdId([this](const std::string& id) {
        VelkLog::StaticLog(LogTag, "getGoogleAdId:{0}", id);
        AdjustGetGoogleAdIdCallback(id);
    });
}

void AnalyticUtil::InitFacebookSDK() {
    // The app is activated from the completion handler, because Facebook cannot take the call
    // before its setup is done.
    Sdk<FacebookSdk>().Init([] { Sdk<FacebookSdk>().ActivateApp(); });
}

void AnalyticUtil::InitThinkingAnalytics(const std::string& taAppId, const std::string& taServerUrl,
                                         bool isProduction) {
    using TD = ThinkingDataSdk;
    // The component exists to receive the pause callback, which this singleton does not get from
    // the scene.
    host::Scene::Create("ThinkingAnalytics").Add<ThinkingAnalytics>();
    TD& sdk = Sdk<TD>();
    // The offset is the one in force at this moment, for example 7200 at UTC+2. It is read once,
    // so a change of time zone while the app runs is not followed.
    sdk.Start({.appId = taAppId,
               .serverUrl = taServerUrl,
               .mode = isProduction ? TD::Mode::Normal : TD::Mode::Debug,
               .utcOffsetSeconds = host::Time::UtcOffsetSeconds(static_cast<int64_t>(host::Time::UnixTime()))});
    sdk.EnableLog(!isProduction);
    sdk.EnableAutoTrack(TD::AppStart | TD::AppEnd | TD::AppCrash | TD::AppInstall);
}

void AnalyticUtil::OnAPause(bool pause) {
    // Only the return to the foreground matters here; sending on a pause is the job of the
    // ThinkingAnalytics component.
    if (pause) return;
    if (Sdk<FacebookSdk>().IsInitialized()) {
        Sdk<FacebookSdk>().ActivateApp();
    } else {
        // Facebook was not ready, so its setup is asked for again. ActivateApp is not needed here,
        // since the completion handler calls it.
        InitFacebookSDK();
    }
}

void AnalyticUtil::AdjustLogEvent(const std::string& eventName, const std::optional<ParamDic>& eventDic,
                                  bool adjustRevenue) {
    AdjustSdk::Event event{.token = eventName};
    AdjustSdk::Revenue revenue;
    // With adjustRevenue set, "revenue" and "currency" are taken out of the callback parameters
    // and fill the revenue instead. Without it they are sent as ordinary parameters. Null values
    // are left out in both cases.
    for (const auto& [name, value] : eventDic.value_or(ParamDic{})) {
        if (value.IsNull()) {
            VelkLog::StaticLog(LogTag, "Parameter {0} has no value and is left out", name);
        } else if (adjustRevenue && name == "revenue") {
            revenue.amount = AmountOf(value);
        } else if (adjustRevenue && name == "currency") {
            revenue.currency = value.ToText();
        } else {
            event.callbackParameters.emplace_back(name, value.ToText());
        }
    }
    // Revenue is attached only when both halves are usable. "0.99" with "EUR" is attached as 0.99
    // EUR; a revenue of "abc" parses to 0, and the event goes out without one.
    if (revenue.amount != 0 && !revenue.currency.empty()) event.revenue = revenue;
    Sdk<AdjustSdk>().TrackEvent(event);
}

void AnalyticUtil::AdjustImpressDataLog(const ParamDic& impressDataDic, const ParamValue& revenue) {
    // A missing key still yields a text, so an impression that lacks, say, its placement is
    // reported all the same.
    const auto textOf = [&](const char* key) {
        const ParamValue* value = FindParam(impressDataDic, key);
        return value ? value->ToText() : "";
    };
    // The currency is fixed, so callers must pass the revenue in US dollars. Unlike in
    // AdjustLogEvent, an amount of 0 is reported too.
    Sdk<AdjustSdk>().TrackAdRevenue({.source = "applovin_max_sdk",
                                     .revenue = {AmountOf(revenue), "USD"},
                                     .network = textOf(AdRevenueInfo::networkName),
                                     .adUnit = textOf(AdRevenueInfo::adUnitIdentifier),
                                     .placement = textOf(AdRevenueInfo::placement)});
}

void AnalyticUtil::ArdoLogEvent(const std::string& eventName, const std::optional<ParamDic>& eventDic) {
    // A count equal to MaxParameters still fits. One more and the whole dictionary is dropped, not
    // cut short, so the event never carries an arbitrary part of its parameters.
    const bool fits = eventDic && eventDic->size() <= EngineAnalyticsSdk::MaxParameters;
    Sdk<EngineAnalyticsSdk>().CustomEvent(eventName, fits ? eventDic : std::nullopt);
}

void AnalyticUtil::FBLogEvent(const std::string& eventName, const std::optional<ParamDic>& dic,
                              std::optional<float> valueToSum) {
    Sdk<FacebookSdk>().LogAppEvent(eventName, valueToSum, dic);
}

void AnalyticUtil::FBLogFirstInstalltEvent() {
    if (Sdk<FacebookSdk>().IsInitialized()) {
        FBLogEvent("first_open", std::nullopt);
    } else {
        // Each try schedules the next one only after finding Facebook not ready, so one call has
        // one timer pending at a time. There is no limit on the number of tries.
        Util::Delay(this, FacebookRetrySeconds, [this] { FBLogFirstInstalltEvent(); });
    }
}

// The language belongs to the main thread, where the player may be changing it.
void AnalyticUtil::UserSet(const std::string& token, const std::string& taAppId) {
    // The token and app id are copied, since the caller's strings may be gone when the task runs.
    // The language is the one in use at that later moment.
    host::PostToMainThread(this, [token, taAppId] {
        Sdk<ThinkingDataSdk>().UserSet(
            {{"fcm_token", token}, {"user_language", LanguageService::Instance().SwitchLanguage()}}, taAppId);
    });
}

void AnalyticUtil::TETrackMessageReceived(const TextDic& data) {
    // Messages without this key are ignored silently, as not every push carries ThinkingData's
    // extras. The value is JSON inside a text, so it needs parsing of its own.
    const std::string* text = FindParam(data, "te_extras");
    if (!text) return;
    const std::optional<host::Json> extras = host::ParseJson(*text);
    if (!extras || !extras->is_object()) return VelkLog::StaticLog("Log", "te_extras is not a JSON object");

    constexpr char Receipt[] = "#ops_receipt_properties";
    host::Json properties = host::Json::object();
    // Only the receipt is passed on from the extras. Without it the click is still tracked, with
    // empty properties.
    if (extras->contains(Receipt)) properties[Receipt] = extras->at(Receipt);
    Sdk<ThinkingDataSdk>().Track("ops_push_click", properties);
    // Sends the click at once instead of leaving it in the queue until the next pause.
    Sdk<ThinkingDataSdk>().Flush();
}

void AnalyticUtil::SetDeviceToken(const std::string& deviceToken) {
    host::PostToMainThread(this, [deviceToken] {
        VelkLog::StaticLog(LogTag, "A device token was passed");
        Sdk<AdjustSdk>().SetDeviceToken(deviceToken);
    });
}

// Runs on the caller's thread, which for Adjust is one of the SDK's, and the handlers run there
// too before it returns. A handler that needs main thread state must post to that thread itself.
void AnalyticUtil::AttributionChangedCallback(const AdjustSdk::Attribution& attribution) {
    VelkLog::StaticLog(LogTag, "Attribution Changed");
    TextDic values;
    AddIfNotNull(values, "trackerName", attribution.trackerName);
    AddIfNotNull(values, "trackerToken", attribution.trackerToken);
    AddIfNotNull(values, "network", attribution.network);
    AddIfNotNull(values, "campaign", attribution.campaign);
    AddIfNotNull(values, "adgroup", attribution.adgroup);
    AddIfNotNull(values, "creative", attribution.creative);
    AddIfNotNull(values, "clickLabel", attribution.clickLabel);
    AddIfNotNull(values, "adid", attribution.adid);
    for (const auto& [key, value] : values) VelkLog::StaticLog(LogTag, "Key:{0}, Value:{1}", key, value);
    AdjustAttributionChangedCallback(values);
}

}  // namespace sumlace
