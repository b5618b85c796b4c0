/*
 * Starts the ad SDK and decides what loads first. InitSDK reads the format switches and the
 * mediation from remote config, subscribes to the plugin and asks it to initialize. The rest waits
 * for the plugin's report: statuses are reset, the banner is loaded, and its first result releases
 * the other formats. Consent has its own entry point, InitConsentManager.
 */
#include <utility>

#include "MainGame/Ads/VynSdk/Bridges/VynSdkBridge.h"
#include "MainGame/Ads/VynSdk/Bridges/VynSdkCallbacks.h"
#include "MainGame/Ads/VynSdk/Constants/VynConstants.h"
#include "MainGame/Ads/VynSdk/Data/AdConfig.h"
#include "MainGame/Ads/VynSdk/VynAdHandler.h"

namespace sumlace {

void VynAdHandler::InitSDK() {
    // Comes first, because the check below depends on the fresh switches.
    GetEnabledAdFormats();
    AddEventListener();
    if (!_enabledAdFormats.IsAnyEnabled()) return;

    _isInitSuccess = false;
    // Subscribed before InitializeSdk is called, so that even an immediate report is heard, and
    // only once however often InitSDK runs.
    if (!std::exchange(_listensToStart, true)) {
        VynSdkCallbacks::Events().OnSdkInitializedCallback.Add(this,
                                                               &VynAdHandler::AdSdkCallbacks_OnSdkInitializedEvent);
    }
    currentmeidation = Rc2Mediation(VynSdkBridge().GetRcInt(VynRemoteConfigKeys::AdSdkMediation, 0));
    VynSdkBridge().InitializeSdk(currentmeidation);
}

// Passes true as the fallback, so a format without a configured value stays on.
void VynAdHandler::GetEnabledAdFormats() {
    const auto isOn = [](const char* key) { return VynSdkBridge().GetRcBool(key, true); };
    _enabledAdFormats = VynEnabledAdFormats::Builder()
                            .BannerEnabled(isOn(VynRemoteConfigKeys::AdSdkEnableBanner))
                            .MRecEnabled(isOn(VynRemoteConfigKeys::AdSdkEnableMRec))
                            .InterEnabled(isOn(VynRemoteConfigKeys::AdSdkEnableInterstitial))
                            .RewardedEnabled(isOn(VynRemoteConfigKeys::AdSdkEnableRewarded))
                            .Build();
}

void VynAdHandler::InitConsentManager(GdprTool defaultGdprTool, const std::string& privacyPolicyLink) {
    if (!std::exchange(_listensToConsent, true)) {
        auto& plugin = VynSdkCallbacks::Events();
        plugin.OnConsentCheckResultCallback.Add(this, &VynAdHandler::AdSdkCallbacks_OnConsentCheckResultCallback);
        plugin.OnConsentDialogDismissCallback.Add(this, &VynAdHandler::AdSdkCallbacks_OnConsentDialogDismissCallback);
    }
    VynSdkBridge().InitConsentManager(defaultGdprTool, privacyPolicyLink);
}

// The reset must come first: it rearms the flag that LoadAdAfterInit may use up at once, and would
// otherwise turn units already loading back to Idle.
void VynAdHandler::AdSdkCallbacks_OnSdkInitializedEvent() {
    ResetAdStatus();
    LoadAdAfterInit();
    OnSdkInitSuccessCallBack();
}

void VynAdHandler::ResetAdStatus() {
    _isInitSuccess = true;
    _shouldLoadOtherAdsAfterBannerResult = true;
    for (const AdData* unit : AdConfig::CurrMediationAdUnitConfigArray()) SetIdleStatus(unit->Id);
    // Units of the network not in use are destroyed rather than reset.
    for (const AdData* unit : AdConfig::OppMediationAdUnitConfigArray()) DestroyOppAd(*unit);
}

// The banner is wanted on screen at once, so it gets the network to itself until its first result.
void VynAdHandler::LoadAdAfterInit() {
    // With no banner requested, no banner result would come to release the others, so they are
    // loaded directly.
    if (!_enabledAdFormats.IsBannerEnabled || isDisableBanner()) {
        TryToLoadOtherAdsAfterBannerResult();
    } else {
        LoadUnitsOf(AdFormat::Banner);
    }
}

void VynAdHandler::TryToLoadOtherAdsAfterBannerResult() {
    // Only the first call after each initialization gets through; with two banner units, the
    // second result loads nothing.
    if (!std::exchange(_shouldLoadOtherAdsAfterBannerResult, false)) return;
    for (const AdData* unit : AdConfig::CurrMediationAdUnitConfigArray()) {
        if (unit->Format() != AdFormat::Banner && unit->Format() != AdFormat::OpenAd) LoadAdByData(*unit);
    }
}

// One disabled placement among the current banner units is enough to skip the banner.
bool VynAdHandler::isDisableBanner() const {
    for (const AdData* unit : AdConfig::CurrMediationAdUnitConfigArray()) {
        if (unit->Format() == AdFormat::Banner && getPlacementDisableStatue(unit->Id)) return true;
    }
    return false;
}

}  // namespace sumlace
