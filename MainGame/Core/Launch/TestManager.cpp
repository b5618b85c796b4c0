/*
 * Reads the build switches from the host settings on construction and passes the log switch on to
 * the host's log.
 */
#include "MainGame/Core/Launch/TestManager.h"

#include "Host/Base/Log.h"
#include "Host/Runtime/Settings.h"

namespace sumlace {

TestManager::TestManager()
    : Product(!host::Settings::Bool("build.test_build")), _showLog(host::Settings::Bool("build.show_log")) {
    const std::string forced = host::Settings::String("build.test_language");
    if (forced.empty()) return;
    const std::optional<GLanguage> parsed = host::ParseEnum<GLanguage>(forced);
    // A misspelt language stops construction instead of quietly leaving English in force. An empty
    // setting returned above with useTestConfig still false.
    if (!parsed) throw std::runtime_error("the setting build.test_language names no language: " + forced);
    useTestConfig = true;
    language = *parsed;
}

void TestManager::SetShowLog(bool showLog) {
    _showLog = showLog;
    ShowLogCheck();
}

void TestManager::ShowLogCheck() const {
    host::Log::SetEnabled(_showLog);
}

}  // namespace sumlace
