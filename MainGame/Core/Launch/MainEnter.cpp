/*
 * Runs the whole start-up from one scene callback: it records the culture, sets up the display and
 * the UI root, initialises the services in sequence and then opens the preload panel. An exception
 * on the way is stored instead of leaving Start, and ThrowIfStartFailed passes it on. A failure in
 * one step therefore skips the steps behind it, the preload panel included.
 */
#include "MainGame/Core/Launch/MainEnter.h"

#include "Host/Runtime/Application.h"
#include "Host/Tween/Tweens.h"
#include "MainGame/Ads/Policy/AdManager.h"
#include "MainGame/Core/Base/VelkLog.h"
#include "MainGame/Core/Launch/LaunchManager.h"
#include "MainGame/Core/Launch/TestManager.h"
#include "MainGame/Core/Native/MobileService.h"
#include "MainGame/Core/Native/PlatformUtil.h"
#include "MainGame/Core/Pool/PoolManager.h"
#include "MainGame/Data/Config/GameConfig.h"
#include "MainGame/Data/Database/SqliteService.h"
#include "MainGame/Data/Items/CoinService.h"
#include "MainGame/Data/Items/UserInfoManager.h"
#include "MainGame/Data/Language/LanguageService.h"
#include "MainGame/Data/Tables/TemplateService.h"
#include "MainGame/Data/Theme/ThemeService.h"
#include "MainGame/Game/Daily/DailyService.h"
#include "MainGame/Game/Daily/TrophyService.h"
#include "MainGame/Game/Event/BadgeService.h"
#include "MainGame/Game/Event/EventService.h"
#include "MainGame/Game/Levels/LevelManager.h"
#include "MainGame/Game/Player/PlayerManager.h"
#include "MainGame/Game/Rank/RankController.h"
#include "MainGame/Online/Analytics/AnalyticManager.h"
#include "MainGame/Online/Analytics/AnalyticService.h"
#include "MainGame/Online/Image/NetImgService.h"
#include "MainGame/Screens/Preload/PanelPreload.h"
#include "MainGame/UI/Anim/ParticleManager.h"
#include "MainGame/UI/Panel/UIKit.h"
#include "MainGame/UI/Toast/ToastManager.h"

namespace sumlace {

void MainEnter::ThrowIfStartFailed() const {
    // The stored exception isn't cleared, so a further call throws it again. Before Start has run
    // there is nothing stored, and the call returns quietly.
    if (_failure) std::rethrow_exception(_failure);
}

void MainEnter::Start() {
    try {
        RecordCulture();
        InitGUI();
        InitManager();
        UIController::CreateControllerAndShowPanel<PanelPreload>(UILevel::Panel, false);
        host::Tweens::SetDebugMode(!TestManager::Instance().Product);
        host::Application::Display().keepScreenAwake = true;
    } catch (...) {
        // The runtime_error that TestManager's constructor throws for an unknown forced language
        // can end up here, for example.
        _failure = std::current_exception();
    }
}

// The process stays in the "C" locale, so numbers and dates read the same on every device.
void MainEnter::RecordCulture() {
    // An empty culture keeps the "en" set in the header, so the getter doesn't hand out an empty
    // text.
    if (!host::Application::Culture().empty()) _uiCultureStr = host::Application::Culture();
    VelkLog::Log("LanguageTest", "LanguageTest", "uiculture:{0}", _uiCultureStr);
}

void MainEnter::InitGUI() {
    // This assigns a whole new display record, so fields not named here fall back to their
    // defaults. Start therefore sets keepScreenAwake after this call.
    host::Application::Display() = {.targetFrameRate = 60, .verticalSync = false, .multiTouch = false};
    // The last argument depends on the screen's shape: 1080 x 2400 gives 2.22 and so 0, while 1080
    // x 1920 gives 1.78 and so 1.
    UIKit::Root().SetResolution(1080, 1920, PlatformUtil::IsNeedScreenFit() ? 0 : 1);
    UIKit::InitPointHolder();
}

// Each service may rely on those before it, and the order of their bus handlers follows from this one.
void MainEnter::InitManager() {
    GameConfig::Init();
    AdManager::Instance().AddCallBackListener();
    TemplateService::Instance().Init();
    LanguageService::Instance().Init();
    ToastManager::Instance().Init();
    MobileService::Instance().Init();
    SqliteService::Instance().Init();
    AnalyticService::Instance().InitSDK();
    AnalyticManager::Instance().Init();
    PoolManager::Instance().Init();
    NetImgService::Instance().Init();
    BadgeService::Instance().Init();
    TrophyService::Instance().Init();
    EventService::Instance().Init();
    DailyService::Instance().Init();
    CoinService::Instance().Init();
    ThemeService::Instance().Init();
    ParticleManager::Instance().Init();
    UserInfoManager::Instance().Init();
    PlayerManager::Instance().Init();
    LaunchManager::Instance().Init();
    LevelManager::Instance().SyncClassicLevelData();
    RankController::Instance().SyncRankData();
    TestManager::Instance().ShowLogCheck();
    AdManager::Instance().StartSdkManually();
}

}  // namespace sumlace
