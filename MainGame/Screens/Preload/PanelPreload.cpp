/*
 * Plays the logo clip while a start-up routine runs beside it, and leaves the screen when the
 * later of the two ends. The routine shows the personalize popup if its saved flag is unset, asks
 * about notifications on a first launch, then pauses briefly. Both paths end in FinishIfLast,
 * which shares one flag between them that OnOpen clears. FinishPreload then initialises
 * GameManager and opens either the tutorial or the home screen.
 */
#include "MainGame/Screens/Preload/PanelPreload.h"

#include "Host/Base/Log.h"
#include "Host/Effects/ClipPlayer.h"
#include "Host/Runtime/Application.h"
#include "MainGame/Ads/Policy/AdManager.h"
#include "MainGame/Core/Launch/LaunchManager.h"
#include "MainGame/Core/Launch/VelkManager.h"
#include "MainGame/Core/Native/PlatformUtil.h"
#include "MainGame/Core/Sound/SoundManager.h"
#include "MainGame/Core/Util/Format.h"
#include "MainGame/Core/Util/Util.h"
#include "MainGame/Data/Config/GameConfig.h"
#include "MainGame/Data/Save/StatusUtil.h"
#include "MainGame/Game/Flow/GameManager.h"
#include "MainGame/Game/Levels/LevelCounters.h"
#include "MainGame/Game/Levels/LevelManager.h"
#include "MainGame/Online/Analytics/AnalyticService.h"
#include "MainGame/Online/Analytics/GAnalyticKey.h"
#include "MainGame/Online/Net/SyncDataNetWorkTool.h"
#include "MainGame/Screens/Common/Navigation.h"
#include "MainGame/Screens/Dialogs/PanelPopPersonalize.h"
#include "MainGame/UI/UI.h"

namespace sumlace {
namespace {

constexpr double SecondsToAnswerPermission = 10;
constexpr double SettleSeconds = 0.5;
constexpr double BannerDelay = 0.1;

// Relies on the saved LaunchTime being exactly 1, so a value of 0 counts as no first launch
// either.
bool IsFirstLaunch() {
    return StatusUtil::LaunchTime.Get() == 1;
}

void LogNotificationPermission() {
    AnalyticService::Instance().LogEvent(PlatformUtil::HaveNotificatoinLimits() ? GAnalyticKey::Notification_granted
                                                                                : GAnalyticKey::Notification_rejected);
}

// The try block covers the whole body, so a std::exception thrown by the request is logged here
// and InitGameProgress still gets to its FinishIfLast. Without that the logo would have nothing to
// pair with and the splash would stay.
void AskForNotifications() try {
    if (PlatformUtil::HaveNotificatoinLimits()) return LogNotificationPermission();

    PlatformUtil::RequestNotificationPermission([](const std::string& token) {
        StatusUtil::IOSPushToken.Set(token);
        SyncDataNetWorkTool::UploadUserExtInfo();
    });
    // The system's dialog doesn't report its answer, so we look again later.
    Util::Delay(VelkManager::Instance(), SecondsToAnswerPermission, LogNotificationPermission);
} catch (const std::exception& failure) {
    host::Log::Exception(failure, "notification permission");
}

}  // namespace

SUMLACE_PANEL(PanelPreload);

void PanelPreload::Bind(host::Binder& bind) {
    Panel::Bind(bind);
    bind("ImgLogo", _imgLogo);
    bind("TextVersion", _textVersion);
}

void PanelPreload::OnInit() {
    _imgLogo->OnComplete.Add(this, [this](const std::string&) { OnLogoComplete(); });
}

void PanelPreload::OnOpen() {
    // Cleared before the routine starts, so that a flag left over from an earlier opening can't
    // count as one of the two endings.
    _finishFlag = false;
    AdManager::Instance().HideBanner();
    SoundManager::PlaySound("logo");
    _textVersion->SetText(Util::Format("v{0}_{1}", host::Application::Version(), PlatformUtil::GetVersionCode()));
    LevelManager::Instance().Init();
    host::StartRoutine(this, InitGameProgress());
}

void PanelPreload::OnDisable() {
    // The delay is tied to VelkManager and not to this panel, which is just being disabled.
    host::Delay(VelkManager::Instance(), BannerDelay, [] { AdManager::Instance().ShowBanner(); });
}

void PanelPreload::CheckNotification() {
    if (IsFirstLaunch()) Controller().PushPanel<PanelPopPersonalize>(UILevel::PopUI, true);
}

host::Routine PanelPreload::InitGameProgress() {
    if (!StatusUtil::ShowPersonalize.Get()) {
        Controller().PushPanel<PanelPopPersonalize>(UILevel::PopUI, true);
        // Holds the routine until the popup is gone, so the system's permission request and the
        // exit to the next screen can't come up over it.
        co_await host::WaitUntil([] { return !UIKit::GetPanel<PanelPopPersonalize>(); });
    }
    if (IsFirstLaunch()) AskForNotifications();
    co_await host::WaitSeconds(SettleSeconds);
    FinishIfLast();
}

void PanelPreload::OnLogoComplete() {
    FinishIfLast();
}

void PanelPreload::FinishIfLast() {
    // The exchange returns the old value: the first caller gets false and only sets the flag, the
    // second gets true and finishes. It doesn't matter which comes first.
    if (std::exchange(_finishFlag, true)) FinishPreload();
}

void PanelPreload::FinishPreload() {
    LaunchManager::Instance().IsInited = true;
    GameManager& gameManager = GameManager::Instance();
    gameManager.Init();

    // A tutorial level that can't be loaded must not leave the player looking at the logo.
    if (ReadTutorialCompleted() < GameConfig::TutorialLevelCount && gameManager.OpenGame()) {
        Controller().PopAll(false);
    } else {
        // Reached when the tutorial is complete, in which case OpenGame isn't called, or when
        // OpenGame returned false.
        Navigation::GoHome(OpenHomeType::Init, Controller());
    }
}

}  // namespace sumlace
