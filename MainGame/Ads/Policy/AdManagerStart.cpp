/*
 * Connects AdManager to the ad handler's events and runs the sequence that starts the SDK. The
 * arrival of the remote config sets it off, or a timer when the config takes too long. The SDK's
 * success report then sets _isInitSuccess, which lets banner requests through and sends limitation
 * reports by way of the handler, and the open ad is prepared next. AddCallBackListener has to run
 * before all this, or both the config's event and the success report go unheard.
 */
#include "Host/Runtime/EventBus.h"
#include "MainGame/Ads/Policy/AdManager.h"
#include "MainGame/Ads/VynSdk/Bridges/VynAdjustTokens.h"
#include "MainGame/Ads/VynSdk/VynAdHandler.h"
#include "MainGame/Ads/VynSdk/VynAdSdk.h"
#include "MainGame/Core/Base/GEvent.h"
#include "MainGame/Core/Base/VelkLog.h"
#include "MainGame/Core/Launch/TestManager.h"
#include "MainGame/Core/Launch/VelkManager.h"
#include "MainGame/Core/Util/Util.h"
#include "MainGame/Data/Config/GameConfig.h"
#include "MainGame/Data/Save/StatusUtil.h"
#include "MainGame/Data/Tables/TemplateService.h"
#include "MainGame/Online/Analytics/GAnalyticKey.h"
#include "MainGame/Online/Firebase/FirebaseService.h"
#include "MainGame/Online/Net/NetInfoService.h"

namespace sumlace {
namespace {

constexpr double RemoteConfigPatienceSeconds = 5;
constexpr double OpenAdRequestSeconds = 0.1;

// An event that has no row in the table gets an empty token, so a gap there doesn't interrupt the
// start.
std::string GetAdAdjustToken(const Table<AdanalyticTemplate>& adanalyticTemplates, std::string_view eventName) {
    const AdanalyticTemplate* row = adanalyticTemplates.Find(eventName);
    return row ? row->AndroidWord : "";
}

VynAdjustTokens GetAdjustTokens() {
    const auto tokenOf = [](std::string_view eventName) {
        return GetAdAdjustToken(TemplateService::Instance().GetAdanalyticTemplate(), eventName);
    };
    return VynAdjustTokens::Builder()
        .TokenOfTop10(tokenOf(GAnalyticKey::AdLTV_OneDay_Top10Percent))
        .TokenOfTop20(tokenOf(GAnalyticKey::AdLTV_OneDay_Top20Percent))
        .TokenOfTop30(tokenOf(GAnalyticKey::AdLTV_OneDay_Top30Percent))
        .TokenOfTop40(tokenOf(GAnalyticKey::AdLTV_OneDay_Top40Percent))
        .TokenOfTop50(tokenOf(GAnalyticKey::AdLTV_OneDay_Top50Percent))
        .TokenOfTop60(tokenOf(GAnalyticKey::AdLTV_OneDay_Top60Percent))
        .TokenOfAdImpressionRevenue(tokenOf(GAnalyticKey::Ad_Impression_Revenue))
        .TokenOfTotalAdsRevenue001(tokenOf(GAnalyticKey::Total_Ads_Revenue_001))
        .TokenOfTotalAdsRevenueM(tokenOf(GAnalyticKey::Total_Ads_Revenue_m))
        .TokenOfTotalAdsRevenueN(tokenOf(GAnalyticKey::Total_Ads_Revenue_n))
        .Build();
}

// An account token is the user's id, an underscore and a secret.
void SetUserIdFromToken(const std::string& token) {
    // An empty token leaves the SDK's user id as it was.
    if (token.empty()) return;
    // "123_abc" gives "123". Without an underscore, find returns npos and substr takes the whole
    // token, which is how the log line below recognises another form.
    const std::string userId = token.substr(0, token.find('_'));
    // A token of another form would be logged whole.
    VelkLog::StaticLog("UserToken", "set the user token,{0}", userId == token ? "(withheld)" : userId);
    VynAdSdk::SetUserId(userId);
}

}  // namespace

void AdManager::AddCallBackListener() {
    VynAdHandlerEvents& events = VynAdHandler::Instance();
    events.OnSdkInitSuccessCallBack.Add(this, &AdManager::OnSdkInitSuccessCallBack);
    events.BannerLoadedSuccessCallBack.Add(this, &AdManager::BannerLoadedSuccessCallBack);
    events.BannerLoadedFailedCallBack.Add(this, &AdManager::BannerLoadedFailedCallBack);
    events.MrecLoadedSuccessCallBack.Add(this, &AdManager::MrecLoadedSuccessCallBack);
    events.MrecLoadedFailedCallBack.Add(this, &AdManager::MrecLoadedFailedCallBack);
    events.InterstitialLoadedSuccessCallBack.Add(this, &AdManager::InterstitialLoadedSuccessCallBack);
    events.InterstitialLoadedFailedCallBack.Add(this, &AdManager::InterstitialLoadedFailedCallBack);
    events.InterstitialClosedCallBack.Add(this, &AdManager::InterstitialClosedCallBack);
    events.RewardedVideoLoadedSuccessCallBack.Add(this, &AdManager::RewardedVideoLoadedSuccessCallBack);
    events.RewardedVideoLoadedFailedCallBack.Add(this, &AdManager::RewardedVideoLoadedFailedCallBack);
    events.RewardedVideoPlaySuccessCallBack.Add(this, &AdManager::RewardedVideoPlaySuccessCallBack);
    events.RewardedVideoPlayFailedCallBack.Add(this, &AdManager::RewardedVideoPlayFailedCallBack);
    events.RewardedVideoGetRewardCallBack.Add(this, &AdManager::RewardedVideoGetRewardCallBack);
    events.RewardedVideoCloseCallBack.Add(this, &AdManager::RewardedVideoCloseCallBack);
    events.ConsentCheckResultCallback.Add(this, &AdManager::ConsentCheckResultCallBack);
    events.ConsentDialogDismissCallback.Add(this, &AdManager::ConsentDialogDismissCallback);
    // No event is named here: the method's parameter type tells which one it listens to, so
    // changing that type changes the subscription.
    host::EventBus::Register(this, &AdManager::OnFirebaseFetchSuccess);
}

void AdManager::StartSdkManually() {
    Util::Delay(this, RemoteConfigPatienceSeconds, [this] {
        // The check is made when the timer fires, not when it is set. A config that arrives after
        // 4 seconds keeps the timer from doing anything; one that arrives after 6 finds the
        // sequence already run and runs it again.
        if (!FirebaseService::Instance().IsFetchRemoteSuccess()) OnFirebaseFetchSuccess({});
    });
}

// The event's content is not read, which is why the timer can pass an empty one. Whatever is added
// here must bear being run twice.
void AdManager::OnFirebaseFetchSuccess(const GEvent_Firebase_FetchSuccess&) {
    VynAdSdk::enableFBEvents(true);
    VynAdSdk::EnableDebug(!TestManager::Instance().Product);
    VynAdSdk::OnRemoteConfigFetchCompleted();
    VynAdSdk::SetIsLogTaEvent(true);
    VynAdHandler::Instance().InitSDK();
    VynAdHandler::Instance().InitConsentManager(GdprTool::GoogleUmp, GameConfig::URL_Privacy());
    VynAdSdk::SetAdjustTokens(GetAdjustTokens());
    VynAdSdk::SetDayCountSinceInstall(StatusUtil::LaunchDay.Get());
    // The token comes through a callback, so no step here may count on the user id being set
    // already.
    NetInfoService::Instance().GetLocalAccountToken(this, SetUserIdFromToken);
}

void AdManager::OnSdkInitSuccessCallBack() {
    // Set before anything else, as RequestBanner and ReportShowAdLimitedByClient depend on it.
    _isInitSuccess = true;
    VelkManager::Instance().InitOpenAd();
    // The open ad is set up first and requested a tenth of a second later, not in the same call.
    Util::Delay(this, OpenAdRequestSeconds, [] { VelkManager::Instance().openAdRequest(); });
}

bool AdManager::IsSubjectToGdpr() const {
    return VynAdSdk::IsSubjectToGdpr();
}

void AdManager::ShouldShowConsentDialog(bool force) {
    // `force` is captured by value, because this call has returned by the time the task runs.
    host::PostToMainThread(this, [force] {
        // The flag is saved only when the SDK returns true, and nothing here clears it again.
        if (VynAdSdk::ShowConsentDialog(force)) StatusUtil::PopGDPR.Set(true);
    });
}

}  // namespace sumlace
