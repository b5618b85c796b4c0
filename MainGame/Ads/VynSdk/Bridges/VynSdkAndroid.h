#pragma once

#include "MainGame/Ads/VynSdk/Bridges/VynSdkBase.h"

namespace sumlace {

/// The bridge to the ad plugin on the Java side.
class VynSdkAndroid : public VynSdkBase {
public:
    /// Throws host::JavaError when there is no plugin.
    VynSdkAndroid();

    void SetAdjustTokens(const VynAdjustTokens& adjustTokens) override;
    /// Throws std::invalid_argument, and sends nothing, when a value has a type that a bundle can't hold.
    void TrackEvent(Text eventName, const std::optional<AdEventParameters>& parameters) override;

private:
    host::JavaValue Invoke(const std::string& method, const host::JavaObject::Arguments& arguments) override;

    const host::JavaRef AndroidPlugin;
};

}  // namespace sumlace
