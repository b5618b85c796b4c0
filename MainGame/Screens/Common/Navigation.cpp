/*
 * Moves the player between screens, with an interstitial in between where one is available.
 * PlayDaily hands its work to AfterInterstitial, which blocks taps on the screen, asks for the ad
 * and runs the action from a timer that belongs to VelkManager and not to the screen.
 */
#include "MainGame/Screens/Common/Navigation.h"

#include "Host/Runtime/EventBus.h"
#include "Host/Runtime/Timers.h"
#include "Host/Scene/CanvasGroup.h"
#include "Host/Scene/SceneObject.h"
#include "MainGame/Ads/Policy/AdManager.h"
#include "MainGame/Core/Base/GEvent.h"
#include "MainGame/Core/Launch/VelkManager.h"
#include "MainGame/Core/Util/Util.h"
#include "MainGame/Screens/Game/PanelGame.h"
#include "MainGame/Screens/Home/PanelHome.h"
#include "MainGame/UI/Panel/UIKit.h"

namespace sumlace::Navigation {
namespace {

constexpr double SecondsForAdToAppear = 0.5;

}  // namespace

void GoHome(OpenHomeType from, const UIController& leaving) {
    ReplaceScreen<PanelHome>(leaving, PanelHomeData{.firstOpen = from});
}

void AfterInterstitial(UIPanel& screen, std::function<void()> action, InterstitialType occasion) {
    const host::Handle<host::CanvasGroup> gate = &screen.Object().GetOrAdd<host::CanvasGroup>();
    // Blocked raycasts double as the mark of a call already under way, so a second tap is dropped
    // here.
    if (!gate->BlocksRaycasts()) return;
    gate->SetBlocksRaycasts(false);

    AdManager& ads = AdManager::Instance();
    // Asked before the ad is requested; the answer only picks the delay, 0.5 seconds or 0.
    const bool available = ads.CheckShowInterstitialAvailable(occasion, /*checkAdLoaded=*/true);
    ads.ShowInterstitial(occasion);

    host::Delay(VelkManager::Instance(), available ? SecondsForAdToAppear : 0, [gate, action = std::move(action)] {
        // The screen stays when the action finds nothing to open.
        if (gate) gate->SetBlocksRaycasts(true);
        action();
    });
}

void PlayDaily(UIPanel& screen, DateTime day) {
    AfterInterstitial(screen, [day, leaving = screen.Controller()] {
        host::EventBus::Send(
            GEvent_Game_Start_Daily{.dailyLevelId = Util::DailyDateToInt(Util::DailyDateToString(day))});
        // The missing game panel is the sign that the level didn't open. `leaving` is a copy of
        // the controller, so the screen itself isn't needed here.
        if (UIKit::GetPanel<PanelGame>()) leaving.PopAll(false);
    });
}

}  // namespace sumlace::Navigation
