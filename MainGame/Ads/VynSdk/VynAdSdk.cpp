/*
 * Implements the two calls that need VynAdHandler or VynLogger, so that VynAdSdk.h can do without
 * their headers.
 */
#include "MainGame/Ads/VynSdk/VynAdSdk.h"

#include "MainGame/Ads/VynSdk/Utils/VynLogger.h"
#include "MainGame/Ads/VynSdk/VynAdHandler.h"

namespace sumlace::VynAdSdk {

Mediation GetMediation() {
    return VynAdHandler::Instance().CurrentMediation();
}

void EnableDebug(bool enable) {
    VynLogger::SetLogEnabled(enable);
    VynSdkBridge().EnableDebug(enable);
}

}  // namespace sumlace::VynAdSdk
