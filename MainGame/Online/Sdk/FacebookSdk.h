#pragma once

#include <functional>

#include "MainGame/Online/Sdk/ParamValue.h"
#include "MainGame/Online/Sdk/SdkSocket.h"

namespace sumlace {

/// Facebook's app events. Main thread only, the callback included.
class FacebookSdk {
public:
    virtual ~FacebookSdk() = default;

    virtual std::string AppId() const { return {}; }
    // NOLINTBEGIN(performance-unnecessary-value-param): the implementations keep what these do-nothing defaults drop.
    virtual void Init(std::function<void()> /*onInitialized*/) {}
    // NOLINTEND(performance-unnecessary-value-param)
    virtual bool IsInitialized() const { return false; }
    virtual void ActivateApp() {}
    virtual void LogAppEvent(const std::string& /*name*/, std::optional<float> /*valueToSum*/,
                             const std::optional<ParamDic>&) {}
};

}  // namespace sumlace
