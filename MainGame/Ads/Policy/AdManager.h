#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "Host/Base/Geometry.h"
#include "Host/Base/Lifetime.h"
#include "MainGame/Ads/Policy/AdOccasions.h"
#include "MainGame/Ads/VynSdk/Data/AdType.h"
#include "MainGame/Core/Base/VelkSingleton.h"

namespace sumlace {

struct GEvent_Firebase_FetchSuccess;

/// The game's one entry to advertising: it starts the SDK, asks for consent and decides when an ad may be shown.
class AdManager : public VelkSingleton<AdManager> {
public:
    void AddCallBackListener();
    /// Sees to it that the SDK starts even when the remote config never arrives.
    void StartSdkManually();
    /// The SDK's start sequence. It runs a second time when the remote config arrives late.
    void OnFirebaseFetchSuccess(const GEvent_Firebase_FetchSuccess& gevent);
    /// Loads whatever is not loaded.
    void TriggerAllAd();

    bool CheckShowInterstitialAvailable(InterstitialType interstitialType, bool checkAdLoaded) const;
    /// Shows one if the rules allow it, but never on the first request of a run.
    void ShowInterstitial(InterstitialType interstitialType);
    bool InterstitialLoaded() const;
    void LoadInterstitial();

    bool RewardedVideoLoaded() const;
    void LoadRewardVideo();
    /// Ask RewardedVideoLoaded first. `onReward` gets true once a finished video has closed, and is otherwise not
    /// called.
    void ShowRewardVideo(RewardedVideoType type, host::Lifetime owner, std::function<void(bool)> onReward);

    void RequestBanner();
    void ShowBanner();
    void HideBanner();
    /// The strip of the screen that the banner ad covers while it shows, across the screen at its top or bottom edge.
    std::optional<host::Rect> BannerArea() const;

    // The game has no place for medium rectangles or native ads.
    void RequestMrec() {}
    void ShowMrec() {}
    void HideMrec() {}
    void RequestNative() {}
    void ShowNative() {}
    void HideNative() {}

    bool IsSubjectToGdpr() const;
    /// In the next frame. Without `force` the plugin asks only a player who has not answered yet.
    void ShouldShowConsentDialog(bool force);

    void ReportShowAdLimitedByClient(const AdType& adType, const std::string& limitation, const std::string& placement);
    void ShowMediationDebugger();
    void LogText(const std::string& logStr);

    /// From the request of a full-screen ad until shortly after it has closed.
    bool AdShow = false;
    /// The developers' switch: no interstitials, and rewards without a video.
    bool CheatSkipAd = false;

private:
    using Id = const std::string&;
    using Error = const std::optional<std::string>&;

    bool CouldShowInterstitial(InterstitialType interstitialType) const;
    void BeginFullScreenAd();
    void EndFullScreenAd();

    void OnSdkInitSuccessCallBack();
    void BannerLoadedSuccessCallBack(Id adUnitId);
    void InterstitialClosedCallBack(Id adUnitId);
    void RewardedVideoLoadedSuccessCallBack(Id adUnitId);
    void RewardedVideoCloseCallBack(Id adUnitId);

    // Reports that call for no action: a unit that failed is loaded again when the next game opens.
    void BannerLoadedFailedCallBack(Id, Error) {}
    void MrecLoadedSuccessCallBack(Id) {}
    void MrecLoadedFailedCallBack(Id, Error) {}
    void NativeLoadedSuccessCallBack(Id) {}
    void NativeLoadedFailedCallBack(Id, Error) {}
    void InterstitialLoadedSuccessCallBack(Id) {}
    void InterstitialLoadedFailedCallBack(Id, Error) {}
    void RewardedVideoLoadedFailedCallBack(Id, Error) {}
    void RewardedVideoPlaySuccessCallBack(Id) {}
    void RewardedVideoPlayFailedCallBack(Id, Error) {}
    void RewardedVideoGetRewardCallBack(Id, const std::string& /*label*/, int /*amount*/) {}
    void ConsentCheckResultCallBack(bool /*isSubjectToGdpr*/) {}
    void ConsentDialogDismissCallback() {}

    uint32_t _lastInterstitialCloseTime = 0;
    uint32_t _lastRVCloseTime = 0;
    bool _firstSkipInterstitial = true;
    bool _isInitSuccess = false;
};

}  // namespace sumlace
