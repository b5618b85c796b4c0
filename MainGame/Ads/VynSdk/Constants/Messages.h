/*
 * Holds the strings by which messages from the plugin are recognized and read. The type constants
 * are matched in the Routes table of VynSdkCallbacks.cpp, where each row pairs one with the event
 * to raise. The match is exact and case-sensitive, so a changed letter here makes a message go
 * unrecognized without an error.
 */
#pragma once

namespace sumlace {

/// The keys and types of the plugin's JSON messages.
namespace Messages {

// The value under this key is compared with the CallbackType constants below.
inline constexpr char CallbackPropsType[] = "type";
inline constexpr char CallbackPropsAdid[] = "ad_id";
inline constexpr char CallbackPropsError[] = "error";
inline constexpr char CallbackPropsRewardLabel[] = "reward_label";
inline constexpr char CallbackPropsRewardAmount[] = "reward_amount";
// Spelled in camel case with a capital GDPR, unlike the other keys, which use underscores.
inline constexpr char CallbackPropsIsSubjectToGdpr[] = "isSubjectToGDPR";
inline constexpr char CallbackPropsADEventKey[] = "ad_event_key";
inline constexpr char CallbackPropsADEventParams[] = "ad_event_params";

inline constexpr char CallbackTypeSDKInitialized[] = "OnSdkInitializedCallback";
// This type and the next have no Callback at the end, although the events they raise do. Making
// them uniform would break the match.
inline constexpr char CallbackTypeConsentCheckResult[] = "OnConsentCheckResult";
inline constexpr char CallbackTypeConsentDialogDismiss[] = "OnConsentDialogDismiss";
inline constexpr char CallbackTypeADEvent[] = "OnAdEventCallback";

// The interstitial strings lack the Ad that the event names have: OnInterstitialLoadedCallback
// raises OnInterstitialAdLoadedCallback.
inline constexpr char CallbackTypeInterstitialLoaded[] = "OnInterstitialLoadedCallback";
inline constexpr char CallbackTypeInterstitialLoadFailed[] = "OnInterstitialLoadFailedCallback";
inline constexpr char CallbackTypeInterstitialDisplayed[] = "OnInterstitialDisplayedCallback";
// The word order differs too, as the event is called OnInterstitialAdFailedToDisplayCallback.
inline constexpr char CallbackTypeInterstitialDisplayFailed[] = "OnInterstitialDisplayFailedCallback";
inline constexpr char CallbackTypeInterstitialClicked[] = "OnInterstitialClickedCallback";
inline constexpr char CallbackTypeInterstitialOpened[] = "OnInterstitialOpenedCallback";
inline constexpr char CallbackTypeInterstitialClosed[] = "OnInterstitialClosedCallback";

inline constexpr char CallbackTypeOpenAdLoaded[] = "OnOpenAdLoadedCallback";
inline constexpr char CallbackTypeOpenAdLoadFailed[] = "OnOpenAdLoadFailedCallback";
inline constexpr char CallbackTypeOpenAdDisplayed[] = "OnOpenAdDisplayedCallback";
// The one open-ad type whose text differs from its event, which is
// OnOpenAdFailedToDisplayCallback.
inline constexpr char CallbackTypeOpenAdDisplayFailed[] = "OnOpenAdDisplayFailedCallback";
inline constexpr char CallbackTypeOpenAdClicked[] = "OnOpenAdClickedCallback";
inline constexpr char CallbackTypeOpenAdOpened[] = "OnOpenAdOpenedCallback";
inline constexpr char CallbackTypeOpenAdClosed[] = "OnOpenAdClosedCallback";

// As with interstitials, the event names have an extra Ad: OnRvLoadedCallback raises
// OnRvAdLoadedCallback.
inline constexpr char CallbackTypeRvLoaded[] = "OnRvLoadedCallback";
inline constexpr char CallbackTypeRvLoadFailed[] = "OnRvLoadFailedCallback";
inline constexpr char CallbackTypeRvDisplayed[] = "OnRvDisplayedCallback";
inline constexpr char CallbackTypeRvDisplayFailed[] = "OnRvDisplayFailedCallback";
inline constexpr char CallbackTypeRvClicked[] = "OnRvClickedCallback";
inline constexpr char CallbackTypeRvOpened[] = "OnRvOpenedCallback";
inline constexpr char CallbackTypeRvClosed[] = "OnRvClosedCallback";
// The one ad type whose event also takes a reward label and amount.
inline constexpr char CallbackTypeRvRewarded[] = "OnRvRewardedCallback";

// The banner and MRec strings equal the names of their events. The link is still made by the
// Routes table and not by the name, so renaming an event in C++ must leave these strings as they
// are.
inline constexpr char CallbackTypeBannerLoaded[] = "OnBannerLoadedCallback";
inline constexpr char CallbackTypeBannerLoadFailed[] = "OnBannerLoadFailedCallback";
inline constexpr char CallbackTypeBannerClicked[] = "OnBannerClickedCallback";
inline constexpr char CallbackTypeBannerOpened[] = "OnBannerOpenedCallback";
inline constexpr char CallbackTypeBannerClosed[] = "OnBannerClosedCallback";
inline constexpr char CallbackTypeBannerExpanded[] = "OnBannerExpandedCallback";
inline constexpr char CallbackTypeBannerCollapsed[] = "OnBannerCollapsedCallback";

inline constexpr char CallbackTypeMRecLoaded[] = "OnMRecLoadedCallback";
inline constexpr char CallbackTypeMRecLoadFailed[] = "OnMRecLoadFailedCallback";
inline constexpr char CallbackTypeMRecClicked[] = "OnMRecClickedCallback";
inline constexpr char CallbackTypeMRecOpened[] = "OnMRecOpenedCallback";
inline constexpr char CallbackTypeMRecClosed[] = "OnMRecClosedCallback";
inline constexpr char CallbackTypeMRecExpanded[] = "OnMRecExpandedCallback";
inline constexpr char CallbackTypeMRecCollapsed[] = "OnMRecCollapsedCallback";

}  // namespace Messages

}  // namespace sumlace
