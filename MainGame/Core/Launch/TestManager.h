#pragma once

#include "MainGame/Core/Base/GLanguage.h"
#include "MainGame/Core/Base/VelkMonoSingleton.h"

namespace sumlace {

/// The build switches. They start as the [build] settings say.
class TestManager : public VelkMonoSingleton<TestManager> {
public:
    TestManager();

    bool ShowLog() const { return _showLog; }
    void SetShowLog(bool showLog);
    /// Applies the switch to the log.
    void ShowLogCheck() const;

    /// False in a test build, which uses the test server and shows the developer tools.
    bool Product = true;
    /// Forces `language` at every start.
    bool useTestConfig = false;
    GLanguage language = GLanguage::English;

private:
    bool _showLog = false;
};

}  // namespace sumlace
