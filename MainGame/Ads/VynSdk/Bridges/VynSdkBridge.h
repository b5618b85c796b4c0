#pragma once

#include "MainGame/Ads/VynSdk/Bridges/VynSdkBase.h"

namespace sumlace {

/// The bridge in use, made at the first call: the plugin's, or the placeholder when the setting ads.enabled is off.
VynSdkBase& VynSdkBridge();

}  // namespace sumlace
