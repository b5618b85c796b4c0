#pragma once

#include "Host/Scene/Scene.h"
#include "MainGame/Core/Launch/LaunchManager.h"
#include "MainGame/Core/Launch/TestManager.h"
#include "MainGame/Core/Launch/VelkManager.h"
#include "MainGame/Data/Config/GameConfig.h"
#include "MainGame/Data/Database/SqliteService.h"
#include "MainGame/Data/Language/LanguageService.h"
#include "MainGame/Data/Save/StatusUtil.h"
#include "MainGame/Data/Tables/TemplateService.h"
#include "Tests/Support/HostTest.h"

namespace sumlace {

/// A host with the services that everything else stands on: the build switches, VelkManager, the folders, the real
/// tables, English texts and an empty database. The LaunchManager exists, but has counted no launch.
class CoreTest : public host::HostTest {
protected:
    CoreTest() { StartCore(); }

    /// Quits the app and starts these services again on the same data folder.
    void Restart() {
        HostTest::Restart();
        StartCore();
    }

private:
    static void StartCore() {
        host::Scene::Create("TestManager").Add<TestManager>();
        host::Scene::Create("LaunchManager").Add<LaunchManager>();
        VelkManager::InitManager();
        GameConfig::Init();
        TemplateService::Instance().Init();
        LanguageService::Instance().Init();
        SqliteService::Instance().Init();
    }
};

}  // namespace sumlace
