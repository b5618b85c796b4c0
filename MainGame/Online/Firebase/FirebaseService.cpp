/*
 * Connects Firebase events to the rest of the game and gives typed access to remote config.
 * InitSDK subscribes to the events of FirebaseUtil and then starts it. Success sets the defaults,
 * starts the fetch and queues the message subscription. A finished fetch sets a flag on the worker
 * thread, then moves to the main thread to tell listeners, offer an update and upload user
 * information.
 */
#include "MainGame/Online/Firebase/FirebaseService.h"

#include "Host/Runtime/Application.h"
#include "MainGame/Core/Base/GEvent.h"
#include "MainGame/Core/Base/VelkLog.h"
#include "MainGame/Core/Native/PlatformUtil.h"
#include "MainGame/Core/Util/Util.h"
#include "MainGame/Online/Analytics/AnalyticService.h"
#include "MainGame/Online/Firebase/FireBasePushManager.h"
#include "MainGame/Online/Firebase/FirebaseConfig.h"
#include "MainGame/Online/Firebase/FirebaseUtil.h"
#include "MainGame/Online/Net/JsonUtlis.h"
#include "MainGame/Online/Net/OnMainThread.h"
#include "MainGame/Online/Net/SyncDataNetWorkTool.h"
#include "MainGame/Screens/Dialogs/PanelPopUpdate.h"
#include "MainGame/UI/Panel/UIController.h"

namespace sumlace {
namespace {

constexpr char LogTag[] = "FirebaseDebug";

/// Zero or empty for a key that has neither a readable value nor a default of that type.
template <class Stored>
Stored Read(std::string_view key, RemoteType type) {
    const ParamValue value = FirebaseUtil::Instance().GetRemoteConfigValue(key, type);
    // get_if gives null when the value holds another type. With no usable remote value, asking for
    // rate_pop_level_show as a whole number meets its default, the text "2", and returns 0 rather
    // than 2.
    const Stored* stored = std::get_if<Stored>(&value.Value());
    return stored ? *stored : Stored{};
}

/// Throws when a member is missing or "forced_updating" is no whole number.
FirebaseService::FirebaseUpdateInfo ParseUpdateOffer(const std::string& json) {
    const auto members = JsonUtlis::JsonToDic<std::string, host::Json>(json);
    const auto textOf = [&](const std::string& name) {
        const host::Json* member = FindParam(members, name);
        // A member that is present but null counts as missing.
        if (!member || member->is_null()) throw std::invalid_argument(name + " is missing");
        return ParamValue::FromJson(*member).ToText();
    };
    // Going through text lets the member be sent as a number or as a quoted number.
    const std::optional<int> forced = host::ParseNumber<int>(host::Trim(textOf("forced_updating")));
    if (!forced) throw std::invalid_argument("forced_updating is not a whole number");
    // The popup can be closed just for 0; any other whole number forces the update.
    return {
        .UpdateText = textOf("update_text"), .CanClose = forced == 0, .UpgdateVersion = textOf("upgdate_to_version")};
}

void ShowUpdatePopup(const FirebaseService::FirebaseUpdateInfo& update) {
    UIController::CreateControllerAndShowPanel<PanelPopUpdate>(UILevel::PopUI, /*animation=*/true,
                                                               PanelPopUpdateData{.FirebaseUpdateInfo = update});
}

}  // namespace

// Listeners are added before the SDK starts, so that none of them can miss an event. A second call
// would add them again.
void FirebaseService::InitSDK() {
    FirebaseUtil& firebase = FirebaseUtil::Instance();
    firebase.FirebaseInitSuccessCallBack.Add([this] { OnInitSuccess(); });
    firebase.RemoteConfigFetchSuccessCallBack.Add([this] { OnFetchSuccess(); });
    firebase.MessageReceiveSuccessCallBack.Add([](const FirebaseMessage& message) {
        // This runs on the worker thread and tracks each message, including those with a
        // notification part that DealMessage then drops.
        AnalyticService::Instance().TETrackMessageReceived(message.data);
        FireBasePushManager::Instance().DealMessage(message);
    });
    firebase.TokenReceiveSuccessCallBack.Add(
        [](const std::string& token) { AnalyticService::Instance().UserSet(token); });
    firebase.InitSDK();
}

// Runs inside the init event, when FirebaseUtil doesn't count as initialised yet: an event logged
// from here would be dropped.
void FirebaseService::OnInitSuccess() {
    FirebaseUtil::Instance().InitDefaultValuesAndFetch(FirebaseConfig::RemoteConfigDefaultDic());
    host::PostToMainThread(this, [] { FirebaseUtil::Instance().InitMessage(PlatformUtil::HaveNotificatoinLimits()); });
}

void FirebaseService::OnFetchSuccess() {
    // The flag is atomic because it is set on a worker thread. It can be true before the main
    // thread has sent the fetch event.
    _isFetchRemoteSuccess = true;
    host::PostToMainThread(this, [this] { UseFetchedConfig(); });
}

void FirebaseService::UseFetchedConfig() {
    // The event goes out before the update popup is created.
    host::EventBus::Send<GEvent_Firebase_FetchSuccess>();
    if (const std::optional<FirebaseUpdateInfo> update = UpdateCheck()) ShowUpdatePopup(*update);
    SyncDataNetWorkTool::UploadUserExtInfo();
}

int FirebaseService::GetIntRemoteConfig(std::string_view key) const {
    // Values are held as 64-bit numbers. RemoteType::Int has already refused remote values outside
    // the range of int, so the cast doesn't cut them.
    return static_cast<int>(Read<int64_t>(key, RemoteType::Int));
}

bool FirebaseService::GetBoolRemoteConfig(std::string_view key) const {
    return Read<bool>(key, RemoteType::Bool);
}

std::string FirebaseService::GetStringRemoteConfig(std::string_view key) const {
    return Read<std::string>(key, RemoteType::String);
}

float FirebaseService::GetFloatRemoteConfig(std::string_view key) const {
    // Values are held as double; RemoteType::Float has already refused remote values too large for
    // a float.
    return static_cast<float>(Read<double>(key, RemoteType::Float));
}

std::optional<FirebaseService::FirebaseUpdateInfo> FirebaseService::UpdateCheck() const {
    const std::string json = GetStringRemoteConfig(GFirebaseKey::update_window);
    if (json.empty()) {
        VelkLog::StaticLog(LogTag, "No Update Json Str");
        return std::nullopt;
    }
    VelkLog::StaticLog(LogTag, "Update Json Str:{0}", json);
    try {
        const FirebaseUpdateInfo offer = ParseUpdateOffer(json);
        // Versions compare as the numbers that their digits form, so 2.0 is older than 1.9.9.
        const int online = Util::ExtractFigure(offer.UpgdateVersion);
        const int local = Util::ExtractFigure(host::Application::Version());
        VelkLog::StaticLog(LogTag, "onlineVersion:{0},\nlocalVersion:{1}", online, local);
        VelkLog::StaticLog(LogTag, online > local ? "Need Upadte" : "No need Upadte");
        // Equal versions give no offer. With 1.2.3 installed, which counts as 123, an offer of
        // 1.2.4 counts as 124 and is returned.
        if (online > local) return offer;
    } catch (const std::invalid_argument& error) {
        // A missing member or an unreadable "forced_updating" ends as a log entry and no offer, so
        // a malformed offer doesn't interrupt UseFetchedConfig before its upload.
        VelkLog::StaticLog(LogTag, "Error:{0}", error.what());
    }
    return std::nullopt;
}

bool FirebaseService::GDPRCheck() const {
    // The SDK is asked directly, not through GetBoolRemoteConfig, so that the log can tell a
    // missing value from one that is no truth value. Both give false.
    const std::optional<RemoteValue> value = Sdk<RemoteConfigSdk>().GetValue(GFirebaseKey::boolean_gdpr_show);
    const std::optional<bool> inUse = value ? value->AsBool() : std::nullopt;
    if (inUse) {
        VelkLog::StaticLog("GDPR", "GDPR Remote Config InUse:{0}", *inUse);
    } else {
        VelkLog::StaticLog("GDPR", "GDPR Remote Config Error:{0}", value ? "not a truth value" : "no value");
    }
    return inUse.value_or(false);
}

std::string FirebaseService::UserPseudoId() const {
    return FirebaseUtil::Instance().UserPseudoId();
}

void FirebaseService::GetPushTokenAsnyc(host::Lifetime owner, TextResultCallBack onToken) {
    // FirebaseUtil answers on a worker thread, so the callback is wrapped before it is handed on.
    FirebaseUtil::Instance().GetPushTokenAsync(OnMainThread(std::move(owner), std::move(onToken)));
}

void FirebaseService::LogEvent(const std::string& eventName, const std::optional<ParamDic>& eventDic) {
    FirebaseUtil::Instance().LogEvent(eventName, eventDic);
}

void FirebaseService::LogException(const std::exception& exception) {
    FirebaseUtil::Instance().LogException(exception);
}

}  // namespace sumlace
