#pragma once

#include <functional>

#include "MainGame/Ads/Policy/AdOccasions.h"
#include "MainGame/Core/Util/DateTime.h"
#include "MainGame/Screens/Common/OpenHomeType.h"
#include "MainGame/UI/Panel/UIController.h"

/// How the player gets from one screen to the next.
namespace sumlace::Navigation {

/// Opens a screen on a stack of its own, and closes all of the stack `leaving` once it shows.
template <class Screen>
host::Handle<Screen> ReplaceScreen(const UIController& leaving, const UIData& data = {}) {
    return UIController::CreateControllerAndShowPanel<Screen>(UILevel::Panel, false, data, {},
                                                              [leaving] { leaving.PopAll(false); });
}

/// ReplaceScreen with the home screen. A caller that closes its own panels passes no stack.
void GoHome(OpenHomeType from, const UIController& leaving = {});

/// Asks for an interstitial, and runs `action` once the ad has had time to cover the screen. Until then `screen`
/// takes no taps and further calls do nothing. The action outlives the screen, so it must not hold `this`.
void AfterInterstitial(UIPanel& screen, std::function<void()> action,
                       InterstitialType occasion = InterstitialType::GameComplete);

/// AfterInterstitial, replaces `screen` with that day's Daily level. The screen stays if the level can't be opened.
void PlayDaily(UIPanel& screen, DateTime day);

}  // namespace sumlace::Navigation
