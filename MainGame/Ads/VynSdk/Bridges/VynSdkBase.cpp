/*
 * Puts the message receiver into the scene and logs an error if another one had already registered
 * itself as VynSdkCallbacks::Instance, since Awake keeps the first.
 */
#include "MainGame/Ads/VynSdk/Bridges/VynSdkBase.h"

#include "Host/Base/Log.h"
#include "Host/Scene/Scene.h"
#include "MainGame/Ads/VynSdk/Bridges/VynSdkCallbacks.h"

namespace sumlace {

void VynSdkBase::InitCallbacks() {
    const VynSdkCallbacks& receiver = host::Scene::Create("VynSdkCallbacks").Add<VynSdkCallbacks>();
    if (VynSdkCallbacks::Instance().Get() != &receiver) {
        host::Log::Error("The ad SDK creates its own VynSdkCallbacks. Please remove the one in the scene.");
    }
}

}  // namespace sumlace
