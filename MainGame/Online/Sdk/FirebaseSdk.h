#pragma once

#include <exception>
#include <functional>

#include "Host/Base/Enum.h"
#include "MainGame/Online/Sdk/ParamValue.h"
#include "MainGame/Online/Sdk/SdkSocket.h"

// The parts of Firebase that the game uses. Any thread may call, and every callback arrives on a worker thread.
namespace sumlace {

/// Receives nothing when the request failed.
using TextResultCallBack = std::function<void(const std::optional<std::string>&)>;

HOST_ENUM(DependencyStatus, Available, UnavailableDisabled, UnavailableOther);

// NOLINTBEGIN(performance-unnecessary-value-param): the implementations keep what these do-nothing defaults drop.
class FirebaseAppSdk {
public:
    virtual ~FirebaseAppSdk() = default;

    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)>) {}
};

class FirebaseAnalyticsSdk {
public:
    virtual ~FirebaseAnalyticsSdk() = default;

    /// Each parameter is an integer, a double or a text.
    virtual void LogEvent(const std::string& /*name*/, const std::optional<ParamDic>&) {}
    virtual void SetUserProperty(const std::string& /*name*/, const std::string& /*value*/) {}
    virtual void GetInstanceId(TextResultCallBack) {}
};

class CrashlyticsSdk {
public:
    virtual ~CrashlyticsSdk() = default;

    virtual void Log(const std::string&) {}
    virtual void LogException(const std::exception&) {}
    virtual void SetUserId(const std::string&) {}
};

/// A remote value is a text. A reading gives nothing when the text doesn't spell a value of that type.
struct RemoteValue {
    std::optional<bool> AsBool() const;
    std::optional<int64_t> AsLong() const;
    std::optional<double> AsDouble() const;

    std::string text;
};

class RemoteConfigSdk {
public:
    enum class FetchEnd { Completed, Cancelled, Faulted };
    enum class FetchStatus { Pending, Success, Failure };

    virtual ~RemoteConfigSdk() = default;

    virtual void SetDefaults(const ParamDic&) {}
    virtual void Fetch(double /*cacheExpirationSeconds*/, std::function<void(FetchEnd)>) {}
    virtual FetchStatus LastFetchStatus() const { return FetchStatus::Pending; }
    /// The fetched values are in force when this returns, and stay so in later runs.
    virtual void Activate() {}
    virtual std::vector<std::string> Keys() const { return {}; }
    /// The active value, else the default, else nothing.
    virtual std::optional<RemoteValue> GetValue(std::string_view /*key*/) const { return std::nullopt; }
};

struct FirebaseMessage {
    /// What the system tray would show.
    struct Notification {
        std::string title;
        std::string body;
    };

    std::string from;
    std::optional<Notification> notification;
    TextDic data;
};

class CloudMessagingSdk {
public:
    virtual ~CloudMessagingSdk() = default;

    virtual void Subscribe(std::function<void(const std::string& token)> /*onToken*/,
                           std::function<void(const FirebaseMessage&)> /*onMessage*/) {}
    virtual void GetToken(TextResultCallBack) {}
};

// NOLINTEND(performance-unnecessary-value-param)

}  // namespace sumlace
