#pragma once

#include "MainGame/Ads/VynSdk/Bridges/VynSdkBase.h"

namespace sumlace {

/// The bridge for playing without an ad plugin. Every format reads as switched off, and no message ever comes.
class VynSdkArdoEditor : public VynSdkBase {
public:
    VynSdkArdoEditor() { InitCallbacks(); }

    void EnableFBEvents(bool /*enable*/) {}
    void SetAdjustTokens(const VynAdjustTokens&) override {}
    void TrackEvent(Text, const std::optional<AdEventParameters>&) override {}

private:
    host::JavaValue Invoke(const std::string& method, const host::JavaObject::Arguments& arguments) override;
};

}  // namespace sumlace
