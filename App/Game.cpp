/*
 * Brings the game up in one call: platform services first, then the first objects of the scene,
 * then a single frame in which the start is made. The objects are made after the services are
 * installed, so their constructors can already use them. A start that failed inside the frame
 * comes out as an exception once the frame is over.
 */
#include "App/Game.h"

#include "Host/Runtime/Runtime.h"
#include "Host/Scene/Scene.h"
#include "MainGame/Core/Launch/ErrorLogUtil.h"
#include "MainGame/Core/Launch/LaunchManager.h"
#include "MainGame/Core/Launch/MainEnter.h"
#include "MainGame/Core/Launch/MonoService.h"
#include "MainGame/Core/Launch/TestManager.h"
#include "MainGame/Core/Launch/VelkManager.h"
#include "MainGame/Core/Native/ArdoNativeInterface.h"
#include "MainGame/Data/Config/GameConfig.h"
#include "MainGame/Online/Image/NetImgService.h"
#include "Platform/Ads/AdPlugin.h"
#include "Platform/Device/DeviceHelper.h"
#include "Platform/OnlineServices.h"

namespace sumlace {
namespace {

void InstallPlatform() {
    platform::InstallDeviceHelper(GameConfig::URL_Store);
    platform::InstallOnlineServices();
    platform::InstallAdPlugin();
}

MainEnter& CreateFirstScene() {
    using host::Scene::Create;
    MainEnter& mainEnter = Create("MainEnter").Add<MainEnter>();
    Create("LaunchManager").Add<LaunchManager>();
    Create("TestManager").Add<TestManager>();
    Create("MonoService").Add<MonoService>();
    Create("NetImgService").Add<NetImgService>();
    Create("ArdoNativeInterface").Add<ArdoNativeInterface>();
    Create("ErrorLogUtil").Add<ErrorLogUtil>();
    VelkManager::InitManager();
    return mainEnter;
}

}  // namespace

void LaunchGame(host::Runtime& runtime) {
    InstallPlatform();
    const MainEnter& mainEnter = CreateFirstScene();
    runtime.RunFrame();
    // mainEnter is read only after the frame, so its object must outlive that frame.
    mainEnter.ThrowIfStartFailed();
}

}  // namespace sumlace
