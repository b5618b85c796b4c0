#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "MainGame/Ads/VynSdk/Constants/AdEnums.h"
#include "MainGame/Ads/VynSdk/Data/AdType.h"
#include "MainGame/Ads/VynSdk/VynAdHandlerEvents.h"
#include "MainGame/Ads/VynSdk/VynEnabledAdFormats.h"

namespace sumlace {

struct AdData;

/// Idle -> Loading -> Success or Failed; a full-screen ad goes on to Showing (asked for), Shown (on screen) and Idle.
HOST_ENUM(LoadAdStatus, Idle, Loading, Success, Showing, Shown, Failed);

/// The mediation layer. It keeps a status for each ad unit, passes on to the plugin only those requests that make
/// sense in that status, and moves the status on with the plugin's reports. It never retries by itself.
class VynAdHandler : public host::Trackable, public VynAdHandlerEvents {
public:
    using Id = const std::string&;
    using Placement = const std::optional<std::string>&;
    /// Gets, when a rewarded video closes, whether it was watched to the end.
    using RewardCallback = std::function<void(bool)>;

    static VynAdHandler& Instance();

    /// Reads the remote switches and starts the plugin, unless all formats are off. May be called again.
    void InitSDK();
    void InitConsentManager(GdprTool defaultGdprTool, const std::string& privacyPolicyLink);
    bool Initialized() const { return _isInitSuccess; }
    Mediation CurrentMediation() const { return currentmeidation; }
    const VynEnabledAdFormats& EnabledAdFormats() const { return _enabledAdFormats; }
    void SetEnabledAdFormats(const VynEnabledAdFormats& formats) { _enabledAdFormats = formats; }

    // By ad type. These do nothing until the plugin has started, or when the network has no such unit.

    void TriggerAd(const AdType& adType, Placement placement = {});
    bool IsAdLoaded(const AdType& adType) const;
    void ShowAd(const AdType& adType, Placement placement = {}, RewardCallback rvRewardedCallBack = {});
    void HideAd(const AdType& adType);
    void DestroyAd(const AdType& adType);
    void EnableAdAutoRefresh(const AdType& adType, bool enable);
    void SetExtraParameterForMaxAd(const AdType& adType, const std::string& key, const std::string& value);

    // These reach the plugin even before it has started.

    void ReportShowAdLimitedByClient(const AdType& adType, const std::string& limitation, Placement placement);
    void SetInterstitialReloadAfterFailed(const AdType::Interstitial& adType, bool reload);
    void SetOpenAdReloadAfterFailed(const AdType::OpenAd& adType, bool reload);
    void SetRvReloadAfterFailed(const AdType::RewardedVideo& adType, bool reload);

    // By unit.

    void LoadAdByData(const AdData& unit, Placement placement = {});
    /// Leaves banners alone: they are loaded when they are to be shown.
    void ReloadAd(const AdData& unit, Placement placement);
    void ShowAdByData(const AdData& unit, RewardCallback rvRewardedCallBack, Placement placement);
    /// Has the plugin let go of a unit that was ever used.
    void DestroyOppAd(const AdData& unit);
    void EnableAdAutoRefreshByData(const AdData& unit, bool enable);
    void SetExtraParameterByData(const AdData& unit, const std::string& key, const std::string& value);

    // By unit id.

    void LoadInterstitial(Id id, Placement placement = {});
    void LoadOpenAd(Id id, Placement placement = {});
    void LoadRewardedVideo(Id id, Placement placement = {});
    void RequestBanner(Id id, AdPosition position, Placement placement = {});
    void RequestMrec(Id id, AdPosition position, Placement placement = {});

    /// These three return whether the ad was loaded, and so was sent to show.
    bool ShowInterstitial(Id id, Placement placement);
    bool ShowOpenAd(Id id, Placement placement);
    bool ShowRewardedVideo(Id id, Placement placement);
    /// One that is not loaded is loaded in place of being shown.
    void ShowBanner(Id id, Placement placement);
    void ShowMrec(Id id, Placement placement);
    void HideBanner(Id id);
    void HideMrec(Id id);
    void EnableBannerAutoRefresh(Id id, bool enable);
    void EnableMRecAutoRefresh(Id id, bool enable);

    /// A disabled unit is not loaded.
    void setPlacementDisableStatue(Id adUnitId, bool status);
    bool getPlacementDisableStatue(Id adUnitId) const;

    LoadAdStatus GetStatusBydId(Id id) const;
    void SetStatusBydId(Id id, LoadAdStatus status) { _loadKeyValues[id] = status; }

    bool IsIdleStatus(Id id) const { return GetStatusBydId(id) == LoadAdStatus::Idle; }
    bool IsLoadingStatus(Id id) const { return GetStatusBydId(id) == LoadAdStatus::Loading; }
    bool IsSuccessStatus(Id id) const { return GetStatusBydId(id) == LoadAdStatus::Success; }
    bool IsShowingStatus(Id id) const { return GetStatusBydId(id) == LoadAdStatus::Showing; }
    bool IsShownStatus(Id id) const { return GetStatusBydId(id) == LoadAdStatus::Shown; }
    bool IsFailedStatus(Id id) const { return GetStatusBydId(id) == LoadAdStatus::Failed; }
    bool IsNeedToLoadAd(Id id) const { return IsIdleStatus(id) || IsShownStatus(id) || IsFailedStatus(id); }

    bool BannerLoaded(Id id) const { return IsSuccessStatus(id); }
    /// Where the banner of that type lies while it is loaded and asked to show; none while it isn't.
    std::optional<AdPosition> ShownBannerPosition(const AdType& adType) const;
    bool MrecLoaded(Id id) const { return IsSuccessStatus(id); }
    bool InterstitialLoaded(Id id) const { return IsSuccessStatus(id); }
    bool OpenAdLoaded(Id id) const { return IsSuccessStatus(id); }
    bool RewardedVideoLoaded(Id id) const { return IsSuccessStatus(id); }

    void SetIdleStatus(Id id) { SetStatusBydId(id, LoadAdStatus::Idle); }
    void SetLoadingStatus(Id id) { SetStatusBydId(id, LoadAdStatus::Loading); }
    void SetSuccessStatus(Id id) { SetStatusBydId(id, LoadAdStatus::Success); }
    void SetShowingStatus(Id id) { SetStatusBydId(id, LoadAdStatus::Showing); }
    void SetShownStatus(Id id) { SetStatusBydId(id, LoadAdStatus::Shown); }
    void SetFailedStatus(Id id) { SetStatusBydId(id, LoadAdStatus::Failed); }

private:
    struct Reaction;

    // VynAdHandler.cpp: requests.
    const AdData* FindUnit(const AdType& adType) const;
    const AdData* FindUnitOrComplain(const AdType& adType) const;
    void LoadUnitsOf(AdFormat format);
    bool BeginLoad(Id id, bool formatEnabled);
    bool BeginShow(Id id);
    bool MustLoadBeforeShow(Id id) const;
    bool IsVisible(Id id) const;
    bool BeginHide(Id id);

    // VynAdHandlerStart.cpp: the start and the order of the first loads.
    void GetEnabledAdFormats();
    void AdSdkCallbacks_OnSdkInitializedEvent();
    void AdSdkCallbacks_OnConsentCheckResultCallback(bool isSubjectToGdpr) {
        ConsentCheckResultCallback(isSubjectToGdpr);
    }
    void AdSdkCallbacks_OnConsentDialogDismissCallback() { ConsentDialogDismissCallback(); }
    void ResetAdStatus();
    void LoadAdAfterInit();
    void TryToLoadOtherAdsAfterBannerResult();
    bool isDisableBanner() const;

    // VynAdHandlerReports.cpp: what each report of the plugin does.
    void AddEventListener();
    void ListenToInterstitials();
    void ListenToOpenAds();
    void ListenToRewardedVideos();
    void ListenToBanners();
    void ListenToMrecs();
    template <class... Details>
    void Relay(const char* name, host::Signal<Id, Details...>& report, host::Signal<Id, Details...>& event,
               Reaction reaction);
    void Rewarded_OnAdReceivedRewardEvent(Id id, const std::string& label, int amount);
    void Rewarded_OnAdHiddenEvent(Id id);

    bool _isInitSuccess = false;
    Mediation currentmeidation = Mediation::Max;
    bool _shouldLoadOtherAdsAfterBannerResult = false;
    RewardCallback _rvRewardedCallBack;
    bool _tempRvRewardedGotten = false;
    std::map<std::string, LoadAdStatus> _loadKeyValues;
    std::map<std::string, bool> _placementStatue;
    VynEnabledAdFormats _enabledAdFormats;
    /// What the plugin was last told about each banner and medium rectangle. Their status stays Success on screen.
    std::map<std::string, bool> _bannerShow;

    bool _listensToAds = false;
    bool _listensToStart = false;
    bool _listensToConsent = false;
};

}  // namespace sumlace
