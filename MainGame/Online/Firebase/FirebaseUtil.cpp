/*
 * Wraps the Firebase SDKs and turns their answers into four events. After the dependency check it
 * raises the init event, marks itself initialised and asks for the instance id. A listener is
 * expected to start the config fetch and the message subscription, which then raise the other
 * events. Config reads try the fetched value first and fall back to the default table.
 */
#include "MainGame/Online/Firebase/FirebaseUtil.h"

#include <cmath>
#include <limits>
#include <system_error>

#include "MainGame/Core/Base/VelkLog.h"
#include "MainGame/Online/Analytics/AnalyticService.h"
#include "MainGame/Online/Firebase/FirebaseConfig.h"
#include "MainGame/Online/Net/OnMainThread.h"

namespace sumlace {
namespace {

constexpr char LogTag[] = "FirebaseDebug";

/// Firebase takes numbers and texts only.
ParamDic FirebaseParameters(const std::string& eventName, const ParamDic& eventDic) {
    ParamDic parameters;
    for (const auto& [name, value] : eventDic) {
        if (value.IsNull()) {
            VelkLog::StaticLog(LogTag, "Parameter {0} of {1} has no value and is left out", name, eventName);
        } else {
            // A truth value is turned into text, since Firebase has no such type; numbers and
            // texts go through unchanged.
            parameters.emplace_back(name, std::holds_alternative<bool>(value.Value()) ? value.ToText() : value);
        }
    }
    return parameters;
}

// Gives a null value when the text doesn't read as the wanted type, which tells
// GetRemoteConfigValue to use the default.
ParamValue ReadAs(const RemoteValue& value, RemoteType type) {
    const std::optional<int64_t> whole = value.AsLong();
    const std::optional<double> real = value.AsDouble();
    switch (type) {
        case RemoteType::Bool: return value.AsBool();
        case RemoteType::String: return value.text;
        case RemoteType::Long: return whole;
        // 3000000000 is fine as Long but doesn't fit a 32-bit int, so as Int it gives null instead
        // of a wrapped number.
        case RemoteType::Int: return whole && std::in_range<int>(*whole) ? whole : std::nullopt;
        case RemoteType::Double: return real;
        case RemoteType::Float:
            // The comparison is false for NaN and infinity too, so these give null just like 1e39,
            // which is too large for a float.
            return real && std::abs(*real) <= std::numeric_limits<float>::max() ? float(*real) : ParamValue();
        default: return {};
    }
}

std::string MessageOf(const std::exception& exception) {
    return exception.what();
}

std::string ResultCodeOf(const std::exception& exception) {
    const auto* systemError = dynamic_cast<const std::system_error*>(&exception);
    // The code is 0 for an exception that isn't a system_error.
    return std::to_string(systemError ? systemError->code().value() : 0);
}

std::string WithInner(const std::exception& exception, std::string (*describe)(const std::exception&)) {
    try {
        // Throws the inner exception if there is one, so the catch block is the normal path for
        // nested exceptions. An outer "load" around an inner "disk" gives "load Inner:disk". One
        // level is followed, not the whole chain.
        std::rethrow_if_nested(exception);
    } catch (const std::exception& inner) {
        return describe(exception) + " Inner:" + describe(inner);
    }
    return describe(exception);
}

}  // namespace

void FirebaseUtil::InitSDK() {
    Sdk<FirebaseAppSdk>().CheckAndFixDependencies(
        OnMainThread(this, [this](DependencyStatus status) { OnDependenciesChecked(status); }));
}

void FirebaseUtil::OnDependenciesChecked(DependencyStatus status) {
    if (status != DependencyStatus::Available) {
        // After a failed check the init event isn't raised and _isInit stays false, so LogEvent
        // and LogException do nothing from then on.
        return VelkLog::StaticLog(LogTag, "Could not resolve all Firebase dependencies: {0}", status);
    }
    FirebaseInitSuccessCallBack();
    VelkLog::StaticLog(LogTag, "SDK Init Succeed");
    _isInit = true;
    // Asked for after the init event. If no id comes back, UserPseudoId keeps returning "".
    Sdk<FirebaseAnalyticsSdk>().GetInstanceId([this](const std::optional<std::string>& id) {
        if (id) OnInstanceId(*id);
    });
}

void FirebaseUtil::OnInstanceId(const std::string& id) {
    {
        const std::lock_guard lock(_idMutex);
        _userPseudoId = id;
    }
    Sdk<CrashlyticsSdk>().SetUserId(id);
    AnalyticService::Instance().SetFirebaseInstanceId(id);
}

std::string FirebaseUtil::UserPseudoId() const {
    // The copy is made under the lock, because the id may arrive on another thread.
    const std::lock_guard lock(_idMutex);
    return _userPseudoId;
}

void FirebaseUtil::LogEvent(const std::string& eventName, const std::optional<ParamDic>& eventDic) {
    // An early event is dropped, not kept for later.
    if (!_isInit) return VelkLog::StaticLog(LogTag, "Log Event Failed, SDK is not Init. Event Name:{0}", eventName);
    Sdk<FirebaseAnalyticsSdk>().LogEvent(eventName, eventDic ? FirebaseParameters(eventName, *eventDic) : eventDic);
}

void FirebaseUtil::SetUserProperty(const std::string& property, const std::string& value) {
    Sdk<FirebaseAnalyticsSdk>().SetUserProperty(property, value);
}

void FirebaseUtil::LogException(const std::exception& exception) {
    if (!_isInit) return;
    CrashlyticsSdk& crashLog = Sdk<CrashlyticsSdk>();
    // Crashlytics attaches log lines to the report that follows, so the messages and codes go in
    // before the exception.
    crashLog.Log(WithInner(exception, MessageOf));
    crashLog.Log(WithInner(exception, ResultCodeOf));
    crashLog.LogException(exception);
}

void FirebaseUtil::InitDefaultValuesAndFetch(const ParamDic& defaultValueDic) {
    // Defaults come first, so that reads have something to return while the fetch runs. An
    // expiration of 0 makes the fetch ask the server instead of reusing a cached answer.
    Sdk<RemoteConfigSdk>().SetDefaults(defaultValueDic);
    Sdk<RemoteConfigSdk>().Fetch(/*cacheExpirationSeconds=*/0, [this](auto end) { OnFetchEnd(end); });
    VelkLog::StaticLog(LogTag, "Remote Config Set");
}

void FirebaseUtil::OnFetchEnd(RemoteConfigSdk::FetchEnd end) {
    using enum RemoteConfigSdk::FetchEnd;
    VelkLog::StaticLog(LogTag, "Remote Cofig Fetch {0}",
                       end == Cancelled ? "Cancel"
                       : end == Faulted ? "Fe"
                                        : "Succeed");
    RemoteConfigSdk& config = Sdk<RemoteConfigSdk>();
    // The fetch status decides, not the end value, which is used for the log alone. Without
    // success no event is raised and the service's fetch flag isn't set.
    if (config.LastFetchStatus() != RemoteConfigSdk::FetchStatus::Success) return;

    // Activation must come before the event, or listeners would read the old values.
    config.Activate();
    VelkLog::StaticLog(LogTag, "Remote Cofig Fetch Saved in Local");
    for (const std::string& key : config.Keys()) {
        VelkLog::StaticLog(LogTag, "Remote Cofig Key:{0}  Value:{1}", key,
                           config.GetValue(key).value_or(RemoteValue{}).text);
    }
    RemoteConfigFetchSuccessCallBack();
}

ParamValue FirebaseUtil::GetRemoteConfigValue(std::string_view key, RemoteType type) const {
    if (const std::optional<RemoteValue> remote = Sdk<RemoteConfigSdk>().GetValue(key)) {
        // A remote text "abc" for ad_enter_interval read as Int is null here, so the default 60 is
        // returned below. The default keeps its own type, whatever type was asked for.
        if (ParamValue value = ReadAs(*remote, type); !value.IsNull()) return value;
    }
    const ParamValue* fallback = FindParam(FirebaseConfig::RemoteConfigDefaultDic(), key);
    return fallback ? *fallback : ParamValue();
}

RemoteType FirebaseUtil::TypeOfDefault(const ParamValue& defaultValue) {
    const ParamValue::Variant& value = defaultValue.Value();
    if (std::holds_alternative<bool>(value)) return RemoteType::Bool;
    // Whole numbers map to Int, never Long, and fractions to Float, never Double: 60 gives Int,
    // 0.4 gives Float and "2" gives String.
    if (std::holds_alternative<int64_t>(value)) return RemoteType::Int;
    if (std::holds_alternative<double>(value)) return RemoteType::Float;
    return defaultValue.IsNull() ? RemoteType::Other : RemoteType::String;
}

void FirebaseUtil::InitMessage(bool haveNotificationLimits) {
    // Without the permission nothing is subscribed, so neither the token event nor the message
    // event is raised.
    if (!haveNotificationLimits) return VelkLog::StaticLog(LogTag, "Don't have the Message Limit");
    const auto onToken = [this](const std::string& token) {
        VelkLog::StaticLog(LogTag, "Received a Registration Token");
        TokenReceiveSuccessCallBack(token);
    };
    const auto onMessage = [this](const FirebaseMessage& message) {
        VelkLog::StaticLog(LogTag, "Revice the Message:{0}", message.from);
        MessageReceiveSuccessCallBack(message);
    };
    Sdk<CloudMessagingSdk>().Subscribe(onToken, onMessage);
    VelkLog::StaticLog(LogTag, "Message Set");
}

void FirebaseUtil::GetPushTokenAsync(TextResultCallBack onToken) {
    Sdk<CloudMessagingSdk>().GetToken(std::move(onToken));
}

}  // namespace sumlace
