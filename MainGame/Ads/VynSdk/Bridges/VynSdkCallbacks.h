/*
 * Declares the events that game code subscribes to and the scene component that raises them.
 * Subscribers go through the static Events() and need no receiver for it, so they can sign up
 * before InitCallbacks has run. Messages enter through OnMessage, which passes them to
 * OnVynCallback.
 */
#pragma once

#include <string>

#include "Host/Scene/Component.h"
#include "MainGame/Ads/VynSdk/Data/AdEvent.h"

namespace sumlace {

/// Receives the plugin's JSON messages and raises an event for each.
class VynSdkCallbacks : public host::Component {
public:
    // Each event here carries the ad id, and the two failure events add the error.
    struct Interstitial {
        AdEvent OnInterstitialAdLoadedCallback;
        AdFailureEvent OnInterstitialAdLoadFailedCallback;
        AdEvent OnInterstitialAdDisplayedCallback;
        AdFailureEvent OnInterstitialAdFailedToDisplayCallback;
        AdEvent OnInterstitialAdClickedCallback;
        AdEvent OnInterstitialAdOpenedCallback;
        AdEvent OnInterstitialAdClosedCallback;
    };
    struct OpenAd {
        AdEvent OnOpenAdLoadedCallback;
        AdFailureEvent OnOpenAdLoadFailedCallback;
        AdEvent OnOpenAdDisplayedCallback;
        AdFailureEvent OnOpenAdFailedToDisplayCallback;
        AdEvent OnOpenAdClickedCallback;
        AdEvent OnOpenAdOpenedCallback;
        AdEvent OnOpenAdClosedCallback;
    };
    // The reward has an event of its own with the label and amount, apart from the closed event.
    // Nothing here sets an order between the two, so a subscriber shouldn't count on one.
    struct Rv {
        AdEvent OnRvAdLoadedCallback;
        AdFailureEvent OnRvAdLoadFailedCallback;
        AdEvent OnRvAdDisplayedCallback;
        AdFailureEvent OnRvAdFailedToDisplayCallback;
        AdEvent OnRvAdClickedCallback;
        AdEvent OnRvAdOpenedCallback;
        AdEvent OnRvAdClosedCallback;
        AdRewardEvent OnRvAdRewardedCallback;
    };
    // Has no displayed or display-failed events, unlike the formats above, but reports expanding
    // and collapsing.
    struct Banner {
        AdEvent OnBannerLoadedCallback;
        AdFailureEvent OnBannerLoadFailedCallback;
        AdEvent OnBannerClickedCallback;
        AdEvent OnBannerOpenedCallback;
        AdEvent OnBannerClosedCallback;
        AdEvent OnBannerExpandedCallback;
        AdEvent OnBannerCollapsedCallback;
    };
    struct MRec {
        AdEvent OnMRecLoadedCallback;
        AdFailureEvent OnMRecLoadFailedCallback;
        AdEvent OnMRecClickedCallback;
        AdEvent OnMRecOpenedCallback;
        AdEvent OnMRecClosedCallback;
        AdEvent OnMRecExpandedCallback;
        AdEvent OnMRecCollapsedCallback;
    };
    // Joins the groups by inheritance so that one member pointer type per signature reaches them
    // all. Event names must therefore differ between the groups, or naming one through AllEvents
    // would be ambiguous.
    struct AllEvents : Interstitial, OpenAd, Rv, Banner, MRec {
        host::Signal<> OnSdkInitializedCallback;
        // Carries the flag that ShouldShow reads from the message.
        host::Signal<bool> OnConsentCheckResultCallback;
        host::Signal<> OnConsentDialogDismissCallback;
    };

    /// The events and their subscribers outlive any one receiver.
    static AllEvents& Events();
    /// The first receiver that was created, or null.
    static host::Handle<VynSdkCallbacks>& Instance();

    /// Throws for a malformed message, before any event is raised. A type that we don't know is ignored.
    void OnVynCallback(const std::string& properties);

protected:
    // Registers this receiver as the Instance if there is none yet.
    void Awake() override;
    bool OnMessage(const std::string& method, const std::string& argument) override;
};

}  // namespace sumlace
