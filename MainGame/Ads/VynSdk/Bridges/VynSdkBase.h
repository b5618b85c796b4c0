/*
 * Turns typed C++ calls into a Java method name and a list of wrapped arguments. Most methods are
 * one line over Call, which wraps the arguments, hands them to the subclass's Invoke and unpacks
 * the answer into the type asked for. SetAdjustTokens and TrackEvent are left to the subclass, as
 * their arguments need a conversion of their own. The class holds no state, so it doesn't check
 * whether the SDK is initialized or an ad is loaded before it passes a call on.
 */
#pragma once

#include <any>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Host/Java/JavaObject.h"
#include "MainGame/Ads/VynSdk/Constants/AdEnums.h"

namespace sumlace {

// A forward declaration is enough, since only a reference is taken here. Code that builds the
// tokens includes their header itself.
class VynAdjustTokens;

/// Values may be a string, int32_t, int64_t, float, double or bool.
using AdEventParameters = std::vector<std::pair<std::string, std::any>>;

/// Every call that the ad plugin takes, with its name and argument types on the Java side. A subclass decides who
/// answers. Nothing is caught here, and whatever takes time is reported later through VynSdkCallbacks.
class VynSdkBase {
public:
    using Text = const host::JavaString&;

    virtual ~VynSdkBase() = default;

    /// Creates the scene object that receives the plugin's messages.
    static void InitCallbacks();

    std::string GetSdkVersion() { return Call<std::string>("getSdkVersion"); }
    void InitializeSdk() { Call("initializeSdk"); }
    // Goes to a Java method with a name of its own, not to an overload of initializeSdk. Max is
    // sent as 0 and Admob as 1.
    void InitializeSdk(Mediation mediation) { Call("initializeSdkWithMediation", ToInt(mediation)); }
    bool IsSdkInitialized() { return Call<bool>("isSdkInitialized"); }
    // ToMediation reads 1 as Admob and every other code as Max, so an unknown code can't be told
    // from Max.
    Mediation GetMediation() { return ToMediation(Call<int>("getPlatform")); }
    void SetDefaultMediation(Mediation mediation) { Call("setDefaultMediationPlatform", ToInt(mediation)); }
    void SwitchMediation(Mediation mediation) { Call("switchMediationPlatform", ToInt(mediation)); }
    void EnableDebug(bool enable) { Call("enableDebug", enable); }
    void ShowMediationDebugger() { Call("showMediationDebugger"); }
    void SetIsLogTaEvent(bool isLog) { Call("setIsLogTaEvent", isLog); }
    bool IsLogTaEvent() { return Call<bool>("isLogTaEvent"); }
    void SetIsLogFirebaseAdImpressionEvent(bool isLog) { Call("setIsLogFirebaseAdImpressionEvent", isLog); }
    bool IsLogFirebaseAdImpressionEvent() { return Call<bool>("isLogFirebaseAdImpressionEvent"); }

    void OnRemoteConfigFetchCompleted() { Call("onRemoteConfigFetchCompleted"); }
    // The fallback must stay the last argument: the placeholder bridge answers the string, double
    // and int getters by returning whatever comes last.
    std::string GetRcString(Text key, Text fallback) { return Call<std::string>("getRcString", key, fallback); }
    double GetRcDouble(Text key, double fallback) { return Call<double>("getRcDouble", key, fallback); }
    int GetRcInt(Text key, int fallback) { return Call<int>("getRcInt", key, fallback); }
    // Under the placeholder bridge this gives false even when the fallback is true, unlike the
    // three getters above.
    bool GetRcBool(Text key, bool fallback) { return Call<bool>("getRcBool", key, fallback); }

    void InitConsentManager(GdprTool tool, Text policyLink) { Call("initConsentManager", ToInt(tool), policyLink); }
    bool IsSubjectToGdpr() { return Call<bool>("isSubjectToGDPR"); }
    bool ShowConsentDialog(bool force) { return Call<bool>("showConsentDialog", force); }
    void SetHasUserConsent(bool hasUserConsent) { Call("setHasUserConsent", hasUserConsent); }

    void LoadInterstitial(Text id, Text placement) { Call("loadInterstitial", id, placement); }
    bool IsInterstitialReady(Text id) { return Call<bool>("isInterstitialReady", id); }
    // Sent without asking IsInterstitialReady, and so are the show calls of the other formats. A
    // caller that wants to know beforehand has to ask.
    void ShowInterstitial(Text id, Text placement) { Call("showInterstitial", id, placement); }
    void DestroyInterstitial(Text id) { Call("destroyInterstitial", id); }
    void SetInterstitialReloadAfterFailed(Text id, bool on) { Call("setInterstitialReloadAfterFailed", id, on); }

    void LoadOpenAd(Text id, Text placement) { Call("loadOpenAd", id, placement); }
    bool IsOpenAdReady(Text id) { return Call<bool>("isOpenAdReady", id); }
    void ShowOpenAd(Text id, Text placement) { Call("showOpenAd", id, placement); }
    void DestroyOpenAd(Text id) { Call("destroyOpenAd", id); }
    void SetOpenAdReloadAfterFailed(Text id, bool on) { Call("setOpenAdReloadAfterFailed", id, on); }

    void LoadRv(Text id, Text placement) { Call("loadRv", id, placement); }
    bool IsRvReady(Text id) { return Call<bool>("isRvReady", id); }
    void ShowRv(Text id, Text placement) { Call("showRv", id, placement); }
    void DestroyRv(Text id) { Call("destroyRv", id); }
    void SetRVReloadAfterFailed(Text id, bool on) { Call("setRVReloadAfterFailed", id, on); }

    // The position is given at load, and ShowBanner has no parameter for it. TopCenter goes as 2,
    // and a value outside the enum goes as 0, the code of BottomCenter.
    void LoadBanner(Text id, AdPosition at, Text placement) { Call("loadBanner", id, ToInt(at), placement); }
    bool IsBannerReady(Text id) { return Call<bool>("isBannerReady", id); }
    void ShowBanner(Text id, Text placement) { Call("showBanner", id, placement); }
    void HideBanner(Text id) { Call("hideBanner", id); }
    void DestroyBanner(Text id) { Call("destroyBanner", id); }
    void EnableBannerAutoRefresh(Text id, bool enable) { Call("enableBannerAutoRefresh", id, enable); }

    void LoadMRec(Text id, AdPosition at, Text placement) { Call("loadMRec", id, ToInt(at), placement); }
    bool IsMRecReady(Text id) { return Call<bool>("isMRecReady", id); }
    void ShowMRec(Text id, Text placement) { Call("showMRec", id, placement); }
    void HideMRec(Text id) { Call("hideMRec", id); }
    void DestroyMRec(Text id) { Call("destroyMRec", id); }
    void EnableMRecAutoRefresh(Text id, bool enable) { Call("enableMRecAutoRefresh", id, enable); }

    void SetGameLevel(int currentLevel) { Call("setGameLevel", currentLevel); }
    void SetUserId(Text userIdentifier) { Call("setUserId", userIdentifier); }
    void SetExtraParameter(Text key, Text value) { Call("setExtraParameter", key, value); }
    void SetDayCountSinceInstall(int dayCount) { Call("setDayCountSinceInstall", dayCount); }
    // The codes start at 1, so Top10 goes as 1 and Top60 as 6, while a value outside the enum goes
    // as -1. The placeholder bridge answers -1 for every event, so callers must be ready for a
    // negative count.
    int GetFrequencyOfEvent(CountedEvent event) { return Call<int>("getFrequencyOfEvent", ToInt(event)); }
    double GetLtAdValue() { return Call<double>("getLtAdValue"); }

    // This and the four calls below are sent whichever mediation is in use, since nothing here
    // compares it with Max.
    void SetBannerExtraParametersForMax(Text id, Text key, Text value) {
        Call("setBannerExtraParametersForMax", id, key, value);
    }
    void SetMRecExtraParametersForMax(Text id, Text key, Text value) {
        Call("setMRecExtraParametersForMax", id, key, value);
    }
    void SetInterstitialExtraParametersForMax(Text id, Text key, Text value) {
        Call("setInterstitialExtraParametersForMax", id, key, value);
    }
    void SetOpenAdExtraParametersForMax(Text id, Text key, Text value) {
        Call("setOpenAdExtraParametersForMax", id, key, value);
    }
    void SetRewardedExtraParametersForMax(Text id, Text key, Text value) {
        Call("setRewardedExtraParametersForMax", id, key, value);
    }

    // All three parameters have the same type, so swapping two of them still compiles.
    void ReportShowAdLimitedByClient(Text id, Text limitation, Text placement) {
        Call("reportShowAdLimitedByClient", id, placement, limitation);  // the plugin wants the placement first
    }

    virtual void SetAdjustTokens(const VynAdjustTokens& adjustTokens) = 0;
    virtual void TrackEvent(Text eventName, const std::optional<AdEventParameters>& parameters) = 0;

protected:
    // Every call made through Call passes here. An implementation has to return a JavaValue even
    // for a method without a result, and Call then drops it.
    virtual host::JavaValue Invoke(const std::string& method, const host::JavaObject::Arguments& arguments) = 0;

    // The C++ type of each argument decides which JavaValue is made, so enums go through ToInt
    // first and numbers need the type that the Java method takes. GetRcInt(key, 5) becomes
    // Invoke("getRcInt", {key, 5}), and the answer is unpacked as an int.
    template <class Result = void, class... Args>
    Result Call(const std::string& method, const Args&... args) {
        const host::JavaValue result = Invoke(method, {host::JavaValue(args)...});
        if constexpr (!std::is_void_v<Result>) return host::JavaObject::Unpack<Result>(result, method);
    }
};

}  // namespace sumlace
