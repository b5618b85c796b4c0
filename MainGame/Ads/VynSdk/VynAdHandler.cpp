/*
 * Turns the game's requests for ads into calls on the plugin bridge, letting through only those
 * that fit the unit's state. A request by ad type is resolved to a unit of the current mediation,
 * sent on by format, and then checked against the status kept under the unit's id. A load must
 * pass BeginLoad, and a full-screen show must pass BeginShow; both record the new status before
 * the bridge is called. Banners and medium rectangles also use _bannerShow, which tracks
 * visibility apart from the load status.
 */
#include "MainGame/Ads/VynSdk/VynAdHandler.h"

#include <utility>

#include "Host/Base/AppStatic.h"
#include "Host/Base/Log.h"
#include "Host/Net/Http.h"
#include "MainGame/Ads/VynSdk/Bridges/VynSdkBridge.h"
#include "MainGame/Ads/VynSdk/Data/AdConfig.h"
#include "MainGame/Ads/VynSdk/Utils/VynLogger.h"

namespace sumlace {
namespace {

using Text = VynSdkBase::Text;

// The bridge calls that differ only by format, so that destroying a unit and setting a parameter
// need no switch.
struct FormatCalls {
    void (VynSdkBase::*destroy)(Text id);
    void (VynSdkBase::*setExtraParameter)(Text id, Text key, Text value);
};

// In the order of AdFormat.
constexpr FormatCalls CallsByFormat[] = {
    {&VynSdkBase::DestroyBanner, &VynSdkBase::SetBannerExtraParametersForMax},
    {&VynSdkBase::DestroyMRec, &VynSdkBase::SetMRecExtraParametersForMax},
    {&VynSdkBase::DestroyInterstitial, &VynSdkBase::SetInterstitialExtraParametersForMax},
    {&VynSdkBase::DestroyOpenAd, &VynSdkBase::SetOpenAdExtraParametersForMax},
    {&VynSdkBase::DestroyRv, &VynSdkBase::SetRewardedExtraParametersForMax},
};

// The enum value is the index, so the table needs a row for every format; without one this would
// read past its end.
const FormatCalls& CallsFor(const AdData& unit) {
    return CallsByFormat[static_cast<size_t>(unit.Format())];
}

std::string Spell(bool value) {
    return value ? "True" : "False";
}

}  // namespace

VynAdHandler& VynAdHandler::Instance() {
    return host::AppStatic<VynAdHandler>();
}

// Null means either that the plugin has not started or that the current mediation has no unit for
// this key. Callers treat both as nothing to do.
const AdData* VynAdHandler::FindUnit(const AdType& adType) const {
    return _isInitSuccess ? AdConfig::GetAdData(adType) : nullptr;
}

// Only the missing start is logged. A key without a unit gives null silently.
const AdData* VynAdHandler::FindUnitOrComplain(const AdType& adType) const {
    if (!_isInitSuccess) VynLogger::E("DromSDK not initialize,please call InitSDK first.");
    return FindUnit(adType);
}

// An id without an entry reads as Idle, which lets a new unit be loaded. The lookup must not
// insert one, because DestroyOppAd takes the presence of an entry as the sign that the unit was
// used.
LoadAdStatus VynAdHandler::GetStatusBydId(Id id) const {
    const auto entry = _loadKeyValues.find(id);
    return id.empty() || entry == _loadKeyValues.end() ? LoadAdStatus::Idle : entry->second;
}

bool VynAdHandler::IsAdLoaded(const AdType& adType) const {
    const AdData* unit = FindUnit(adType);
    return unit && IsSuccessStatus(unit->Id);
}

// Loading

void VynAdHandler::TriggerAd(const AdType& adType, Placement placement) {
    if (const AdData* unit = FindUnitOrComplain(adType)) ReloadAd(*unit, placement);
}

void VynAdHandler::ReloadAd(const AdData& unit, Placement placement) {
    // This is only a first test: BeginLoad also turns away a unit that is Loading or Showing.
    if (unit.Format() != AdFormat::Banner && !IsSuccessStatus(unit.Id)) LoadAdByData(unit, placement);
}

void VynAdHandler::LoadUnitsOf(AdFormat format) {
    for (const AdData* unit : AdConfig::CurrMediationAdUnitConfigArray()) {
        if (unit->Format() == format) LoadAdByData(*unit);
    }
}

void VynAdHandler::LoadAdByData(const AdData& unit, Placement placement) {
    switch (unit.Format()) {
        case AdFormat::Banner: RequestBanner(unit.Id, unit.Position(), placement); break;
        case AdFormat::MRec: RequestMrec(unit.Id, unit.Position(), placement); break;
        case AdFormat::Interstitial: LoadInterstitial(unit.Id, placement); break;
        case AdFormat::OpenAd: LoadOpenAd(unit.Id, placement); break;
        case AdFormat::RewardedVideo: LoadRewardedVideo(unit.Id, placement); break;
    }
}

// Refuses a unit that is disabled, whose format is off, or that is Loading, Success or Showing.
// Loading is set before the caller reaches the bridge, so a repeated request is refused, and a
// report that came in during the bridge call would not be overwritten afterwards.
bool VynAdHandler::BeginLoad(Id id, bool formatEnabled) {
    if (getPlacementDisableStatue(id) || !formatEnabled || !IsNeedToLoadAd(id)) return false;
    SetLoadingStatus(id);
    return true;
}

void VynAdHandler::LoadInterstitial(Id id, Placement placement) {
    if (BeginLoad(id, _enabledAdFormats.IsInterEnabled)) VynSdkBridge().LoadInterstitial(id, placement);
}

// App-open ads have no switch of their own.
void VynAdHandler::LoadOpenAd(Id id, Placement placement) {
    if (BeginLoad(id, _enabledAdFormats.IsInterEnabled)) VynSdkBridge().LoadOpenAd(id, placement);
}

void VynAdHandler::LoadRewardedVideo(Id id, Placement placement) {
    if (BeginLoad(id, _enabledAdFormats.IsRewardedEnabled)) VynSdkBridge().LoadRv(id, placement);
}

void VynAdHandler::RequestBanner(Id id, AdPosition position, Placement placement) {
    if (BeginLoad(id, _enabledAdFormats.IsBannerEnabled)) VynSdkBridge().LoadBanner(id, position, placement);
}

void VynAdHandler::RequestMrec(Id id, AdPosition position, Placement placement) {
    if (BeginLoad(id, _enabledAdFormats.IsMRecEnabled)) VynSdkBridge().LoadMRec(id, position, placement);
}

// Showing

void VynAdHandler::ShowAd(const AdType& adType, Placement placement, RewardCallback rvRewardedCallBack) {
    if (const AdData* unit = FindUnitOrComplain(adType)) ShowAdByData(*unit, std::move(rvRewardedCallBack), placement);
}

// The callback is used for rewarded videos only; for the other formats it is dropped.
void VynAdHandler::ShowAdByData(const AdData& unit, RewardCallback rvRewardedCallBack, Placement placement) {
    switch (unit.Format()) {
        case AdFormat::Banner: ShowBanner(unit.Id, placement); break;
        case AdFormat::MRec: ShowMrec(unit.Id, placement); break;
        case AdFormat::Interstitial: ShowInterstitial(unit.Id, placement); break;
        case AdFormat::OpenAd: ShowOpenAd(unit.Id, placement); break;
        case AdFormat::RewardedVideo:
            // A request that is refused must not take the reward from a video that is still running.
            if (!IsSuccessStatus(unit.Id)) break;
            // There is one callback and one flag for all rewarded videos. Both are set before the
            // show call, so that a report arriving during it finds this request's callback and not
            // a reward left over from the previous video.
            _rvRewardedCallBack = std::move(rvRewardedCallBack);
            _tempRvRewardedGotten = false;
            ShowRewardedVideo(unit.Id, placement);
            break;
    }
}

// Moves Success to Showing, so one loaded ad is sent to show once: a second call finds Showing and
// returns false.
bool VynAdHandler::BeginShow(Id id) {
    if (!IsSuccessStatus(id)) return false;
    SetShowingStatus(id);
    return true;
}

bool VynAdHandler::ShowInterstitial(Id id, Placement placement) {
    if (!BeginShow(id)) return false;
    VynSdkBridge().ShowInterstitial(id, placement);
    return true;
}

bool VynAdHandler::ShowOpenAd(Id id, Placement placement) {
    if (!BeginShow(id)) return false;
    VynSdkBridge().ShowOpenAd(id, placement);
    return true;
}

// Called directly, this leaves the callback of an earlier request in place; ShowAdByData is where
// a new one is stored.
bool VynAdHandler::ShowRewardedVideo(Id id, Placement placement) {
    if (!BeginShow(id)) return false;
    VynSdkBridge().ShowRv(id, placement);
    return true;
}

// Offline a load would only fail, so the plugin is left to show whatever it has.
bool VynAdHandler::MustLoadBeforeShow(Id id) const {
    return !IsSuccessStatus(id) && host::Http::NetworkReachability() != host::Http::Reachability::NotReachable;
}

std::optional<AdPosition> VynAdHandler::ShownBannerPosition(const AdType& adType) const {
    const AdData* unit = FindUnit(adType);
    // Both tests are needed: a banner shown while offline is marked visible although it may not be
    // loaded.
    if (!unit || unit->Format() != AdFormat::Banner || !IsVisible(unit->Id) || !BannerLoaded(unit->Id)) {
        return std::nullopt;
    }
    return unit->Position();
}

// An unknown id counts as not visible here, so a first show goes through. BeginHide takes the
// opposite view.
bool VynAdHandler::IsVisible(Id id) const {
    const auto entry = _bannerShow.find(id);
    return entry != _bannerShow.end() && entry->second;
}

// Online with the status Idle, this starts a load and returns without marking the banner visible,
// so the wish to show is not recorded here. A later call that finds Success marks it and reaches
// the bridge. Calls made in between, while it is Loading, are absorbed by BeginLoad.
void VynAdHandler::ShowBanner(Id id, Placement placement) {
    if (IsVisible(id)) return;
    host::Log::Info("GGGG: ShowBanner");
    if (MustLoadBeforeShow(id)) {
        host::Log::Info("GGGG: ShowBanner -- 1");
        // Loads every banner unit of the current mediation, not just this id, and does not pass
        // the placement on.
        LoadUnitsOf(AdFormat::Banner);
        return;
    }
    _bannerShow[id] = true;
    VynSdkBridge().ShowBanner(id, placement);
}

// Takes the same steps as ShowBanner. Both formats share _bannerShow, which works because it is
// keyed by unit id.
void VynAdHandler::ShowMrec(Id id, Placement placement) {
    if (IsVisible(id)) return;
    if (MustLoadBeforeShow(id)) {
        LoadUnitsOf(AdFormat::MRec);
        return;
    }
    _bannerShow[id] = true;
    VynSdkBridge().ShowMRec(id, placement);
}

// Hiding and destroying

void VynAdHandler::HideAd(const AdType& adType) {
    const AdData* unit = FindUnit(adType);
    if (!unit) return;
    if (unit->Format() == AdFormat::Banner) HideBanner(unit->Id);
    if (unit->Format() == AdFormat::MRec) HideMrec(unit->Id);
}

// One that we have never spoken of counts as visible: the plugin may show a view as soon as it has loaded.
bool VynAdHandler::BeginHide(Id id) {
    // try_emplace keeps an existing entry and adds true for an unknown id; exchange then stores
    // false and returns the old value. The first hide of an unknown id thus returns true and
    // reaches the plugin, and a second one returns false.
    return std::exchange(_bannerShow.try_emplace(id, true).first->second, false);
}

void VynAdHandler::HideBanner(Id id) {
    if (BeginHide(id)) VynSdkBridge().HideBanner(id);
}

void VynAdHandler::HideMrec(Id id) {
    if (BeginHide(id)) VynSdkBridge().HideMRec(id);
}

void VynAdHandler::DestroyAd(const AdType& adType) {
    const AdData* unit = FindUnit(adType);
    if (!unit) return;
    // A banner is destroyed even while it loads, but a medium rectangle that is Loading is left
    // alone. Full-screen formats are not destroyed by this route.
    if (unit->Format() == AdFormat::Banner || (unit->Format() == AdFormat::MRec && !IsLoadingStatus(unit->Id))) {
        DestroyOppAd(*unit);
        // Must come after DestroyOppAd. Setting Idle creates a status entry, so done first it
        // would make a unit that was never used look used. Idle also allows the unit to be loaded
        // again.
        SetIdleStatus(unit->Id);
    }
}

void VynAdHandler::DestroyOppAd(const AdData& unit) {
    // Any entry will do, even one that says Idle. The status itself is not changed here; that is
    // left to the caller.
    if (unit.Id.empty() || !_loadKeyValues.contains(unit.Id)) return;
    // A destroyed view is off the screen. Were it still listed as visible, it could never be shown again.
    _bannerShow.erase(unit.Id);
    (VynSdkBridge().*CallsFor(unit).destroy)(unit.Id);
}

// Tuning

void VynAdHandler::ReportShowAdLimitedByClient(const AdType& adType, const std::string& limitation,
                                               Placement placement) {
    // Asks AdConfig directly and so skips the start check in FindUnit. The reload setters below do
    // the same.
    if (const AdData* unit = AdConfig::GetAdData(adType))
        VynSdkBridge().ReportShowAdLimitedByClient(unit->Id, limitation, placement);
}

void VynAdHandler::SetExtraParameterForMaxAd(const AdType& adType, const std::string& key, const std::string& value) {
    if (const AdData* unit = FindUnitOrComplain(adType)) SetExtraParameterByData(*unit, key, value);
}

void VynAdHandler::SetExtraParameterByData(const AdData& unit, const std::string& key, const std::string& value) {
    (VynSdkBridge().*CallsFor(unit).setExtraParameter)(unit.Id, key, value);
}

void VynAdHandler::EnableAdAutoRefresh(const AdType& adType, bool enable) {
    if (const AdData* unit = FindUnit(adType)) EnableAdAutoRefreshByData(*unit, enable);
}

// Formats other than these two are ignored without a log line.
void VynAdHandler::EnableAdAutoRefreshByData(const AdData& unit, bool enable) {
    if (unit.Format() == AdFormat::Banner) EnableBannerAutoRefresh(unit.Id, enable);
    if (unit.Format() == AdFormat::MRec) EnableMRecAutoRefresh(unit.Id, enable);
}

void VynAdHandler::EnableBannerAutoRefresh(Id id, bool enable) {
    VynSdkBridge().EnableBannerAutoRefresh(id, enable);
}

void VynAdHandler::EnableMRecAutoRefresh(Id id, bool enable) {
    VynSdkBridge().EnableMRecAutoRefresh(id, enable);
}

void VynAdHandler::SetInterstitialReloadAfterFailed(const AdType::Interstitial& adType, bool reload) {
    if (const AdData* unit = AdConfig::GetAdData(adType))
        VynSdkBridge().SetInterstitialReloadAfterFailed(unit->Id, reload);
}

void VynAdHandler::SetOpenAdReloadAfterFailed(const AdType::OpenAd& adType, bool reload) {
    if (const AdData* unit = AdConfig::GetAdData(adType)) VynSdkBridge().SetOpenAdReloadAfterFailed(unit->Id, reload);
}

void VynAdHandler::SetRvReloadAfterFailed(const AdType::RewardedVideo& adType, bool reload) {
    if (const AdData* unit = AdConfig::GetAdData(adType)) VynSdkBridge().SetRVReloadAfterFailed(unit->Id, reload);
}

// Takes effect at the next load. BeginShow does not look at this map, so an ad that is already
// loaded can still be shown after its unit is disabled.
void VynAdHandler::setPlacementDisableStatue(Id adUnitId, bool status) {
    host::Log::Info("VynAdSdk --- setPlacementDisableStatue adUnitId : " + adUnitId + ",status : " + Spell(status));
    _placementStatue[adUnitId] = status;
}

// An unknown or empty id counts as enabled. BeginLoad asks this first, so every load attempt
// writes these two log lines, even one that is then refused.
bool VynAdHandler::getPlacementDisableStatue(Id adUnitId) const {
    const std::string prefix = "VynAdSdk --- getPlacementDisableStatue adUnitId : ";
    host::Log::Info(prefix + adUnitId);
    const auto entry = _placementStatue.find(adUnitId);
    const bool known = !adUnitId.empty() && entry != _placementStatue.end();
    host::Log::Info(prefix + (known ? Spell(entry->second) : "false "));
    return known && entry->second;
}

}  // namespace sumlace
