/*
 * Sends messages to the host's log at info level under a common prefix, but only while one
 * app-wide switch is on.
 */
#include "MainGame/Ads/VynSdk/Utils/VynLogger.h"

#include "Host/Base/AppStatic.h"
#include "Host/Base/Log.h"

namespace sumlace::VynLogger {
namespace {

struct Switch {
    bool enabled = false;
};

}  // namespace

bool LogEnabled() {
    return host::AppStatic<Switch>().enabled;
}

void SetLogEnabled(bool enabled) {
    host::AppStatic<Switch>().enabled = enabled;
}

void D(const std::string& message) {
    if (LogEnabled()) host::Log::Info("Debug [VYN_AD_SDK] " + message);
}

void E(const std::string& message) {
    D(message);
}

}  // namespace sumlace::VynLogger
