/*
 * Picks the bridge from the setting ads.enabled, which is read at each call, and asks AppStatic
 * only for the chosen kind.
 */
#include "MainGame/Ads/VynSdk/Bridges/VynSdkBridge.h"

#include "Host/Base/AppStatic.h"
#include "Host/Runtime/Settings.h"
#include "MainGame/Ads/VynSdk/Bridges/VynSdkAndroid.h"
#include "MainGame/Ads/VynSdk/Bridges/VynSdkArdoEditor.h"

namespace sumlace {

VynSdkBase& VynSdkBridge() {
    if (host::Settings::Bool("ads.enabled")) return host::AppStatic<VynSdkAndroid>();
    return host::AppStatic<VynSdkArdoEditor>();
}

}  // namespace sumlace
