/*
 * Groups the signals that carry ad results to the game, one block for each format. VynAdHandler
 * raises them from the plugin's callbacks with the ad unit id, so a listener that cares about one
 * unit must compare the id.
 */
#pragma once

#include "MainGame/Ads/VynSdk/Data/AdEvent.h"

namespace sumlace {

/// What VynAdHandler tells the rest of the game.
struct VynAdHandlerEvents {
    // Raised after the unit statuses are reset and the first loads requested.
    host::Signal<> OnSdkInitSuccessCallBack;
    /// Whether the player falls under the consent rules.
    host::Signal<bool> ConsentCheckResultCallback;
    host::Signal<> ConsentDialogDismissCallback;

    AdEvent BannerLoadedSuccessCallBack;
    // Listeners run before the unit becomes Failed, so they still find its earlier status.
    AdFailureEvent BannerLoadedFailedCallBack;
    AdEvent BannerAdClickedCallback;
    AdEvent BannerAdCollapsedCallback;
    AdEvent BannerAdExpandedCallback;

    AdEvent MrecLoadedSuccessCallBack;
    AdFailureEvent MrecLoadedFailedCallBack;
    AdEvent MrecAdClickedCallback;
    AdEvent MrecAdCollapsedCallback;
    AdEvent MrecAdExpandedCallback;

    AdEvent InterstitialLoadedSuccessCallBack;
    AdFailureEvent InterstitialLoadedFailedCallBack;
    AdFailureEvent InterstitialPlayFailedCallBack;
    AdEvent InterstitialOpenedCallBack;
    // The unit is already Idle here, and its reload is requested once the listeners return.
    AdEvent InterstitialClosedCallBack;
    AdEvent InterstitialShownCallBack;
    AdEvent InterstitialClickedCallBack;

    AdEvent OpenAdLoadedSuccessCallBack;
    AdFailureEvent OpenAdLoadedFailedCallBack;
    AdFailureEvent OpenAdPlayFailedCallBack;
    AdEvent OpenAdOpenedCallBack;
    AdEvent OpenAdClosedCallBack;
    AdEvent OpenAdShownCallBack;
    AdEvent OpenAdClickedCallBack;

    AdEvent RewardedVideoLoadedSuccessCallBack;
    AdFailureEvent RewardedVideoLoadedFailedCallBack;
    // Raised when the video is displayed, not when it ends; the reward is reported separately.
    AdEvent RewardedVideoPlaySuccessCallBack;
    AdEvent RewardedVideoClickCallBack;
    AdFailureEvent RewardedVideoPlayFailedCallBack;
    AdRewardEvent RewardedVideoGetRewardCallBack;
    AdEvent RewardedVideoCloseCallBack;
    AdEvent RewardedVideoOpenedCallBack;

    // Never raised: the plugin keeps the player's answer to itself.
    host::Signal<> GdprAcceptedCallback;
    host::Signal<> GdprRejectCallback;
    host::Signal<> GdprUnsetCallback;
};

}  // namespace sumlace
