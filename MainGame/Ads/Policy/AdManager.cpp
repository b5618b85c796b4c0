/*
 * Decides when interstitials, rewarded videos and the banner are loaded and shown, and leaves the
 * work to the ad handler. A full-screen ad starts with BeginFullScreenAd, which hides the banner
 * and raises AdShow; its close callback calls EndFullScreenAd, which reverses both after a short
 * delay. The close callbacks also note the time, from which the rules for the next interstitial
 * count their intervals.
 */
#include "MainGame/Ads/Policy/AdManager.h"

#include <utility>

#include "Host/Runtime/EventBus.h"
#include "Host/Runtime/Screen.h"
#include "MainGame/Ads/VynSdk/Data/AdConfig.h"
#include "MainGame/Ads/VynSdk/VynAdHandler.h"
#include "MainGame/Ads/VynSdk/VynAdSdk.h"
#include "MainGame/Core/Base/GEvent.h"
#include "MainGame/Core/Launch/TestManager.h"
#include "MainGame/Core/Launch/VelkManager.h"
#include "MainGame/Core/Util/TimeTool.h"
#include "MainGame/Core/Util/Util.h"
#include "MainGame/Data/Save/StatusUtil.h"
#include "MainGame/Game/Levels/LevelManager.h"
#include "MainGame/Online/Firebase/FirebaseService.h"
#include "MainGame/UI/Frame/SafeAreaAdjust.h"
#include "MainGame/UI/Panel/UIKit.h"
#include "MainGame/UI/Toast/ToastManager.h"

namespace sumlace {
namespace {

// AdShow stays true for this long after the close as well, since the flag and the banner change
// back together.
constexpr double BannerReturnSeconds = 0.3;

VynAdHandler& Handler() {
    return VynAdHandler::Instance();
}

int RemoteInt(const char* key) {
    return FirebaseService::Instance().GetIntRemoteConfig(key);
}

// The unsigned difference makes a clock that was set back read as a long time, so it can't hold ads off for good.
int64_t SecondsSince(uint32_t utcSecond) {
    // A clock set back by 10 seconds gives 4294967286 here, not -10. A stored 0, meaning that no
    // such ad has closed in this run, gives the clock's full reading.
    return TimeTool::GetUtcSecond() - utcSecond;
}

}  // namespace

// With CheatSkipAd on, the rewarded video counts as loaded, so none is requested.
void AdManager::TriggerAllAd() {
    if (!InterstitialLoaded()) LoadInterstitial();
    if (!RewardedVideoLoaded()) LoadRewardVideo();
    if (!VelkManager::Instance().openAdIsReady()) VelkManager::Instance().openAdRequest();
}

void AdManager::BeginFullScreenAd() {
    HideBanner();
    AdShow = true;
}

void AdManager::EndFullScreenAd() {
    Util::Delay(this, BannerReturnSeconds, [this] {
        AdShow = false;
        ShowBanner();
    });
}

// Interstitials

bool AdManager::CheckShowInterstitialAvailable(InterstitialType interstitialType, bool checkAdLoaded) const {
    // A yes under this switch promises no ad: ShowInterstitial returns early on the same switch.
    if (CheatSkipAd) return true;
    if (LevelManager::Instance().GetTotalGameCompleteCount() < RemoteInt(GFirebaseKey::interstitial_ad_scene))
        return false;
    // Play time must exceed its limit, while the game count above need only reach its own: with
    // both at 300, 300 games are enough but 300 seconds are not.
    if (StatusUtil::TotalPlaySecond.Get() <= RemoteInt(GFirebaseKey::ad_first_interstitial_time)) return false;
    // Without checkAdLoaded the answer covers the rules alone, and an ad may still be missing.
    return CouldShowInterstitial(interstitialType) && (!checkAdLoaded || InterstitialLoaded());
}

bool AdManager::CouldShowInterstitial(InterstitialType interstitialType) const {
    // A recent rewarded video holds back interstitials of every type, even those that have no
    // interval of their own below.
    if (SecondsSince(_lastRVCloseTime) < RemoteInt(GFirebaseKey::ad_game_RV_interval)) return false;

    const auto intervalIsOver = [this](const char* key) {
        const int interval = RemoteInt(key);  // negative for never
        // The sign needs its own test, because the elapsed time is never negative and would pass
        // an interval of -1.
        return interval >= 0 && SecondsSince(_lastInterstitialCloseTime) >= interval;
    };
    switch (interstitialType) {
        case InterstitialType::GameComplete: return intervalIsOver(GFirebaseKey::ad_enter_interval);
        case InterstitialType::GameDone: return intervalIsOver(GFirebaseKey::ad_done_interval);
        default: return true;
    }
}

void AdManager::ShowInterstitial(InterstitialType interstitialType) {
    if (CheatSkipAd) return;
    // The first request is used up even if the rules below would have refused it. One made under
    // CheatSkipAd returns earlier and doesn't count.
    if (std::exchange(_firstSkipInterstitial, false)) {
        if (!TestManager::Instance().Product) ToastManager::Instance().ShowToast("First Interstitial Skip");
        return;
    }
    if (!CheckShowInterstitialAvailable(interstitialType, /*checkAdLoaded=*/true)) return;

    // Comes before ShowAd, so that the state is in place by the time the ad can report its close.
    BeginFullScreenAd();
    Handler().ShowAd(AdType::Interstitial::Default, host::EnumName(interstitialType));
}

bool AdManager::InterstitialLoaded() const {
    return Handler().IsAdLoaded(AdType::Interstitial::Default);
}

void AdManager::LoadInterstitial() {
    Handler().TriggerAd(AdType::Interstitial::Default);
}

void AdManager::InterstitialClosedCallBack(Id) {
    EndFullScreenAd();
    // The interval runs from the close, so the time spent watching the ad doesn't count towards
    // it.
    _lastInterstitialCloseTime = TimeTool::GetUtcSecond();
}

// Rewarded videos

bool AdManager::RewardedVideoLoaded() const {
    return CheatSkipAd || Handler().IsAdLoaded(AdType::RewardedVideo::MainRewarded);
}

void AdManager::LoadRewardVideo() {
    Handler().TriggerAd(AdType::RewardedVideo::MainRewarded);
}

void AdManager::ShowRewardVideo(RewardedVideoType type, host::Lifetime owner, std::function<void(bool)> onReward) {
    // The owner is checked when the result arrives, not when the video starts, since it may be
    // gone by then. An unfinished video or an empty callback ends here without a word to the
    // caller.
    const auto onResult = [owner = std::move(owner), onReward = std::move(onReward)](bool rewarded) {
        if (rewarded && onReward && owner.IsAlive()) onReward(true);
    };
    // The reward is given inside this call, before it returns, and neither the banner nor AdShow
    // changes.
    if (CheatSkipAd) {
        onResult(true);
        ReportShowAdLimitedByClient(AdType::RewardedVideo::MainRewarded, AdShowLimitation::ADTestSkip,
                                    host::EnumName(type));
        return;
    }
    BeginFullScreenAd();
    Handler().ShowAd(AdType::RewardedVideo::MainRewarded, host::EnumName(type), onResult);
}

void AdManager::RewardedVideoLoadedSuccessCallBack(Id) {
    host::EventBus::Send<GEvent_Ad_Rewarded_Video_Loaded>();
}

void AdManager::RewardedVideoCloseCallBack(Id) {
    EndFullScreenAd();
    _lastRVCloseTime = TimeTool::GetUtcSecond();
}

// The banner

void AdManager::RequestBanner() {
    // A request made before the SDK has reported its start is dropped, not kept for later.
    if (_isInitSuccess) Handler().TriggerAd(AdType::Banner::Default);
}

void AdManager::ShowBanner() {
    Handler().ShowAd(AdType::Banner::Default);
}

void AdManager::HideBanner() {
    Handler().HideAd(AdType::Banner::Default);
}

std::optional<host::Rect> AdManager::BannerArea() const {
    const std::optional<AdPosition> position = Handler().ShownBannerPosition(AdType::Banner::Default);
    if (!position) return std::nullopt;
    const host::Vec2 screen = host::Screen::Size();
    const auto height = static_cast<float>(BannerAdjust::GetAdjustHeight());
    const bool atTop =
        *position == AdPosition::TopCenter || *position == AdPosition::TopLeft || *position == AdPosition::TopRight;
    // The y axis points up: on a 1080 by 1920 screen with a height of 150, the top strip runs from
    // y 1770 to 1920 and the bottom one from 0 to 150.
    return atTop ? host::Rect{{0, screen.y - height}, screen} : host::Rect{{0, 0}, {screen.x, height}};
}

// The preload screen has no space for the banner, and shows it when it closes.
void AdManager::BannerLoadedSuccessCallBack(Id) {
    if (!UIKit::Table().Find({.GameObjName = "PanelPreload"})) ShowBanner();
}

// Reports and developer tools

void AdManager::ReportShowAdLimitedByClient(const AdType& adType, const std::string& limitation,
                                            const std::string& placement) {
    // Until the SDK has started, the event is sent past the handler, and a fixed text about the
    // failed start replaces the caller's limitation.
    if (_isInitSuccess) {
        Handler().ReportShowAdLimitedByClient(adType, limitation, placement);
        return;
    }
    for (const AdData* unit : AdConfig::AndroidAdDataList()) {
        // Units are matched by address, not by value: `adType` must be the very object that the
        // config entry refers to. A copy matches nothing, and then no event is sent.
        if (&unit->AdType != &adType) continue;
        VynAdSdk::TrackEvent(
            "Ad_Show",
            AdEventParameters{{"AdUnitId", unit->Id}, {"Placement", placement}, {"Limitation", "vynsdk Init fail"}});
        return;
    }
}

void AdManager::ShowMediationDebugger() {
    VynAdSdk::ShowMediationDebugger();
}

void AdManager::LogText(const std::string& logStr) {
    host::EventBus::Send(GEvent_AdDemo_Log{logStr});
}

}  // namespace sumlace
