/*
 * Turns the plugin's callbacks into the handler's own events and keeps the status of the ad units
 * in step with them. AddEventListener calls one method per format, which describes what each
 * callback entails as a Reaction and passes it to Relay. Relay then logs, updates the status,
 * raises the event and runs the follow-up, in that order. The reward and the closing of a rewarded
 * video have handlers of their own, because they share the reward flag and the caller's pending
 * callback.
 */
#include <utility>

#include <fmt/core.h>

#include "Host/Base/Log.h"
#include "MainGame/Ads/VynSdk/Bridges/VynSdkCallbacks.h"
#include "MainGame/Ads/VynSdk/Utils/VynLogger.h"
#include "MainGame/Ads/VynSdk/VynAdHandler.h"

namespace sumlace {

using enum LoadAdStatus;

/// What a report does besides raising its event, in the order of the fields.
struct VynAdHandler::Reaction {
    std::optional<LoadAdStatus> status;  ///< Set before the event is raised.
    // Set once the listeners have returned, for reports where they should still find the earlier
    // status.
    std::optional<LoadAdStatus> statusAfterEvent;
    // Runs last, so a load started here is not overwritten by statusAfterEvent.
    std::function<void(Id)> then;
    /// Follows the id in the log, with the error for its {}. Null for the usual ending.
    const char* logEnding = nullptr;
};

// Details is empty for a plain report and holds the optional error for a failure; both signals
// must have the same signature. The subscription keeps the name as a bare pointer and the event by
// reference, so both must outlive it: pass a string literal and a member of this handler.
template <class... Details>
void VynAdHandler::Relay(const char* name, host::Signal<Id, Details...>& report, host::Signal<Id, Details...>& event,
                         Reaction reaction) {
    // Only null selects the default, so an explicit "" really logs nothing after the id. For id u1
    // and error "no fill", the default ends the line with "adUnitId:u1;ErrorInfo:no fill".
    if (!reaction.logEnding) reaction.logEnding = sizeof...(Details) ? ";ErrorInfo:{}" : ";";
    report.Add(this, [this, name, &event, reaction](Id id, Details... error) {
        // The ending is known only at run time, hence fmt::runtime. It may not hold more {} than
        // there are details, or fmt throws before the status and the event are dealt with. A
        // missing error prints as empty text.
        const std::string ending = fmt::format(fmt::runtime(reaction.logEnding), error.value_or("")...);
        VynLogger::D(fmt::format("{} --- adUnitId:{}{}", name, id, ending));

        if (reaction.status) SetStatusBydId(id, *reaction.status);
        event(id, error...);
        if (reaction.statusAfterEvent) SetStatusBydId(id, *reaction.statusAfterEvent);
        if (reaction.then) reaction.then(id);
    });
}

// The flag makes repeated calls from InitSDK harmless: a second subscription would raise every
// event twice and repeat the reloads.
void VynAdHandler::AddEventListener() {
    if (std::exchange(_listensToAds, true)) return;
    ListenToInterstitials();
    ListenToOpenAds();
    ListenToBanners();
    ListenToMrecs();
    ListenToRewardedVideos();
}

void VynAdHandler::ListenToInterstitials() {
    VynSdkCallbacks::Interstitial& from = VynSdkCallbacks::Events();
    const auto reload = [this](Id id) { LoadInterstitial(id); };
    // Positional braces fill only the first field of Reaction: the status changes before the
    // listeners run, and nothing follows the event.
    Relay("Interstitial_OnAdLoadedEvent", from.OnInterstitialAdLoadedCallback, InterstitialLoadedSuccessCallBack,
          {Success});
    Relay("Interstitial_OnAdLoadFailedEvent", from.OnInterstitialAdLoadFailedCallback, InterstitialLoadedFailedCallBack,
          {Failed});
    Relay("Interstitial_OnAdDisplayedEvent", from.OnInterstitialAdDisplayedCallback, InterstitialShownCallBack,
          {Shown});
    Relay("Interstitial_OnAdDisplayFailedEvent", from.OnInterstitialAdFailedToDisplayCallback,
          InterstitialPlayFailedCallBack, {Failed});
    // Asks for the next ad after the listeners have run, and leaves the status alone.
    Relay("Interstitial_OnAdOpenedEvent", from.OnInterstitialAdOpenedCallback, InterstitialOpenedCallBack,
          {.then = reload, .logEnding = ""});
    Relay("Interstitial_OnAdClickedEvent", from.OnInterstitialAdClickedCallback, InterstitialClickedCallBack, {});
    // Idle comes first, so that neither the listeners nor the reload find the unit still marked as
    // Shown.
    Relay("Interstitial_OnAdHiddenEvent", from.OnInterstitialAdClosedCallback, InterstitialClosedCallBack,
          {.status = Idle, .then = reload});
}

void VynAdHandler::ListenToOpenAds() {
    VynSdkCallbacks::OpenAd& from = VynSdkCallbacks::Events();
    const auto reload = [this](Id id) { LoadOpenAd(id); };
    Relay("OpenAd_OnAdLoadedEvent", from.OnOpenAdLoadedCallback, OpenAdLoadedSuccessCallBack, {Success});
    Relay("OpenAd_OnAdLoadFailedEvent", from.OnOpenAdLoadFailedCallback, OpenAdLoadedFailedCallBack, {Failed});
    Relay("OpenAd_OnAdDisplayedEvent", from.OnOpenAdDisplayedCallback, OpenAdShownCallBack, {Shown});
    // An empty reaction logs and raises the event only; the unit keeps its status.
    Relay("OpenAd_OnAdDisplayFailedEvent", from.OnOpenAdFailedToDisplayCallback, OpenAdPlayFailedCallBack, {});
    Relay("OpenAd_OnAdOpenedEvent", from.OnOpenAdOpenedCallback, OpenAdOpenedCallBack,
          {.then = reload, .logEnding = ""});
    Relay("OpenAd_OnAdClickedEvent", from.OnOpenAdClickedCallback, OpenAdClickedCallBack, {});
    Relay("OpenAd_OnAdHiddenEvent", from.OnOpenAdClosedCallback, OpenAdClosedCallBack,
          {.status = Idle, .then = reload});
}

// Either result of a banner, loaded or failed, releases the loading of the other formats. Later
// banner results run the same follow-up, but it does nothing until the SDK is initialized again.
void VynAdHandler::ListenToBanners() {
    VynSdkCallbacks::Banner& from = VynSdkCallbacks::Events();
    const auto loadOthers = [this](Id) { TryToLoadOtherAdsAfterBannerResult(); };
    Relay("Banner_OnAdLoadedEvent", from.OnBannerLoadedCallback, BannerLoadedSuccessCallBack,
          {.status = Success, .then = loadOthers});
    Relay("Banner_OnAdLoadFailedEvent", from.OnBannerLoadFailedCallback, BannerLoadedFailedCallBack,
          {.statusAfterEvent = Failed, .then = loadOthers});
    Relay("Banner_OnAdClickedEvent", from.OnBannerClickedCallback, BannerAdClickedCallback, {});
    Relay("Banner_OnAdExpandedEvent", from.OnBannerExpandedCallback, BannerAdExpandedCallback, {});
    Relay("Banner_OnAdCollapsedEvent", from.OnBannerCollapsedCallback, BannerAdCollapsedCallback, {});
}

void VynAdHandler::ListenToMrecs() {
    VynSdkCallbacks::MRec& from = VynSdkCallbacks::Events();
    Relay("MRec_OnAdLoadedEvent", from.OnMRecLoadedCallback, MrecLoadedSuccessCallBack, {Success});
    Relay("MRec_OnAdLoadFailedEvent", from.OnMRecLoadFailedCallback, MrecLoadedFailedCallBack, {Failed});
    Relay("MRec_OnAdClickedEvent", from.OnMRecClickedCallback, MrecAdClickedCallback, {});
    Relay("MRec_OnAdExpandedEvent", from.OnMRecExpandedCallback, MrecAdExpandedCallback, {});
    Relay("MRec_OnAdCollapsedEvent", from.OnMRecCollapsedCallback, MrecAdCollapsedCallback, {});
}

void VynAdHandler::ListenToRewardedVideos() {
    VynSdkCallbacks::Rv& from = VynSdkCallbacks::Events();
    Relay("Rewarded_OnAdLoadedEvent", from.OnRvAdLoadedCallback, RewardedVideoLoadedSuccessCallBack, {Success});
    Relay("Rewarded_OnAdLoadFailedEvent", from.OnRvAdLoadFailedCallback, RewardedVideoLoadedFailedCallBack, {Failed});
    // Rewarded_OnAdDisplayedEvent is logged under what it means to us: a display is what earns the revenue.
    Relay("OnAdRevenuePaidEvent", from.OnRvAdDisplayedCallback, RewardedVideoPlaySuccessCallBack, {Shown});
    Relay("Rewarded_OnAdDisplayFailedEvent", from.OnRvAdFailedToDisplayCallback, RewardedVideoPlayFailedCallBack,
          {.statusAfterEvent = Failed, .logEnding = "; ErrorInfo:{}; "});
    Relay("Rewarded_OnAdOpenedEvent", from.OnRvAdOpenedCallback, RewardedVideoOpenedCallBack, {.logEnding = ""});
    Relay("Rewarded_OnAdClickedEvent", from.OnRvAdClickedCallback, RewardedVideoClickCallBack, {});
    // These two bypass Relay: a reward carries a label and an amount instead of an error, and
    // closing has to settle the reward before its event is raised.
    from.OnRvAdRewardedCallback.Add(this, &VynAdHandler::Rewarded_OnAdReceivedRewardEvent);
    from.OnRvAdClosedCallback.Add(this, &VynAdHandler::Rewarded_OnAdHiddenEvent);
}

// Notes that the reward was earned and tells the listeners. The caller who asked for the video
// gets the answer only when it closes, in Rewarded_OnAdHiddenEvent.
void VynAdHandler::Rewarded_OnAdReceivedRewardEvent(Id id, const std::string& label, int amount) {
    VynLogger::D(
        fmt::format("Rewarded_OnAdReceivedRewardEvent --- adUnitId:{}; Label:{}; Amount:{};", id, label, amount));
    _tempRvRewardedGotten = true;
    RewardedVideoGetRewardCallBack(id, label, amount);
}

// Settles the result with the caller, then frees the unit, tells the listeners and loads the next
// video. The caller is answered in both cases: true if a reward was reported before the close,
// false if the player left early.
void VynAdHandler::Rewarded_OnAdHiddenEvent(Id id) {
    VynLogger::D(fmt::format("Rewarded_OnAdHiddenEvent --- adUnitId:{};", id));
    // Taken out first and run guarded: a callback that fails can neither pay twice nor leave the unit stuck.
    const RewardCallback onResult = std::exchange(_rvRewardedCallBack, nullptr);
    // Read and cleared in one step, even with no callback waiting, so the next video starts
    // unrewarded.
    const bool rewarded = std::exchange(_tempRvRewardedGotten, false);
    if (onResult) host::Guarded("the reward of a video", [&] { onResult(rewarded); });

    // Must precede the event and the reload, which would otherwise meet the status of the video
    // just closed.
    SetIdleStatus(id);
    RewardedVideoCloseCallBack(id);
    LoadRewardedVideo(id);
}

}  // namespace sumlace
