#pragma once

#include <functional>

#include "MainGame/Online/Sdk/ParamValue.h"
#include "MainGame/Online/Sdk/SdkSocket.h"

namespace sumlace {

/// The attribution SDK. Its callbacks arrive on a thread of its own.
class AdjustSdk {
public:
    enum class Environment { Sandbox, Production };
    enum class LogLevel { Verbose, Info, Error };

    struct Attribution {
        std::optional<std::string> trackerName, trackerToken, network, campaign, adgroup, creative, clickLabel, adid;
    };

    struct Config {
        std::string appToken;
        Environment environment = Environment::Sandbox;
        LogLevel logLevel = LogLevel::Info;
        std::string facebookAppId;
        std::function<void(const Attribution&)> onAttributionChanged;
        std::function<void(const std::string& eventToken)> onEventSuccess;
        std::function<void(const std::string& eventToken, const std::string& message)> onEventFailure;
    };

    struct Revenue {
        double amount = 0;
        std::string currency;
    };

    struct Event {
        std::string token;
        TextDic callbackParameters;
        std::optional<Revenue> revenue;
    };

    struct AdRevenue {
        std::string source;
        Revenue revenue;
        std::string network, adUnit, placement;
    };

    virtual ~AdjustSdk() = default;

    // NOLINTBEGIN(performance-unnecessary-value-param): the implementations keep what these do-nothing defaults drop.
    virtual void Start(Config) {}
    virtual void GetGoogleAdId(std::function<void(const std::string&)>) {}
    // NOLINTEND(performance-unnecessary-value-param)
    virtual void TrackEvent(const Event&) {}
    virtual void TrackAdRevenue(const AdRevenue&) {}
    virtual void SetDeviceToken(const std::string&) {}
    /// The SDK's own id for this device.
    virtual std::string Adid() const { return {}; }
    /// Apple's advertising id, which other systems don't have.
    virtual std::string Idfa() const { return {}; }
};

}  // namespace sumlace
