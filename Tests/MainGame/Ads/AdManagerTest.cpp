/*
 * Drives the AdManager singleton through short ad sessions and checks what the player sees, what
 * is paid and what is reported. The fixture opens the interstitial gates through saved status
 * values, Start() announces the fetched Firebase config and gives the loads two seconds, and the
 * tests then tap objects in the scene to close cards. Advance lets loads and videos progress,
 * while MoveClock and SetUnixTime just shift the wall clock that the waiting rules compare.
 * Rewards are appended to a vector, so both their number and their value can be checked.
 */
#include "Host/Runtime/EventBus.h"
#include "Host/Runtime/Time.h"
#include "MainGame/Ads/Policy/AdManager.h"
#include "MainGame/Core/Base/GEvent.h"
#include "Tests/MainGame/Ads/AdsTest.h"

namespace sumlace {
namespace {

using enum InterstitialType;

class AdManagerTest : public AdsTest {
protected:
    AdManagerTest() {
        Ads().AddCallBackListener();
        // Both values lie just inside their limits: a count of 2 or a total of 360 seconds is
        // enough to refuse GameComplete, as the first test shows.
        StatusUtil::ClassicGameEasyCount.Set(3);
        StatusUtil::TotalPlaySecond.Set(361);
    }

    static AdManager& Ads() { return AdManager::Instance(); }
    static bool Allowed(InterstitialType type) { return Ads().CheckShowInterstitialAvailable(type, true); }
    static void MoveClock(double seconds) { host::Time::SetUnixTime(host::Time::UnixTime() + seconds); }

    void Start() {
        host::EventBus::Send<GEvent_Firebase_FetchSuccess>();
        Advance(2);
    }
    void AskForVideo() {
        Ads().ShowRewardVideo(RewardedVideoType::Hint, this, [this](bool rewarded) { results.push_back(rewarded); });
    }
    // The length decides the outcome: in these tests a video closed after 6 seconds pays, and one
    // closed after 1 or 4 does not.
    void WatchVideo(double seconds) {
        AskForVideo();
        Advance(seconds);
        Tap("AdRewarded/BtnAdClose");
    }

    std::vector<bool> results;
};

TEST_F(AdManagerTest, SparesNewPlayersAndTheEndOfALevel) {
    EXPECT_TRUE(Ads().CheckShowInterstitialAvailable(GameComplete, false));
    EXPECT_FALSE(Allowed(GameComplete)) << "nothing is loaded yet";
    Start();
    EXPECT_TRUE(Allowed(GameComplete));
    EXPECT_FALSE(Allowed(GameDone));

    StatusUtil::TotalPlaySecond.Set(360);
    EXPECT_FALSE(Allowed(GameComplete));
    StatusUtil::TotalPlaySecond.Set(361);
    StatusUtil::ClassicGameEasyCount.Set(2);
    EXPECT_FALSE(Allowed(GameComplete));
}

TEST_F(AdManagerTest, SkipsTheFirstInterstitialAndSpacesTheRest) {
    Start();
    // The first request after a start is swallowed: no card opens and the banner stays. The next
    // one opens the card and removes the banner until the close has been handled.
    Ads().ShowInterstitial(GameComplete);
    EXPECT_FALSE(IsShown("AdInterstitial"));
    EXPECT_TRUE(IsShown("AdBanner"));

    Ads().ShowInterstitial(GameComplete);
    EXPECT_TRUE(Ads().AdShow);
    EXPECT_FALSE(IsShown("AdBanner"));
    Tap("AdInterstitial/BtnAdClose");
    // The mark for the waiting time: at closed + 59 GameComplete is refused, one second later it
    // is allowed. DailyRestart is not bound by this wait.
    const double closed = host::Time::UnixTime();
    Advance(1);
    EXPECT_FALSE(Ads().AdShow);
    EXPECT_TRUE(IsShown("AdBanner"));

    host::Time::SetUnixTime(closed + 59);
    EXPECT_FALSE(Allowed(GameComplete));
    EXPECT_TRUE(Allowed(DailyRestart));
    Ads().ShowInterstitial(GameComplete);
    EXPECT_FALSE(IsShown("AdInterstitial"));
    MoveClock(1);
    EXPECT_TRUE(Allowed(GameComplete));
    // The clock now reads closed - 40, before the last ad. The negative waiting time must not
    // block ads until the clock has caught up.
    MoveClock(-100);
    EXPECT_TRUE(Allowed(GameComplete)) << "a clock that was set back";

    host::Time::SetUnixTime(closed);
    // Changed after the start and effective at once. No time has passed since closed here, so a
    // wait of zero is what allows the ad.
    remote->values["ad_enter_interval"] = "0";
    EXPECT_TRUE(Allowed(GameComplete));
}

TEST_F(AdManagerTest, AVideoHoldsInterstitialsOff) {
    Start();
    WatchVideo(1);
    // DailyRestart is asked because the longer wait between interstitials does not hold it, so a
    // refusal must come from the video. 19 seconds are too few, 20 enough.
    MoveClock(19);
    EXPECT_FALSE(Allowed(DailyRestart));
    MoveClock(1);
    EXPECT_TRUE(Allowed(DailyRestart));
}

TEST_F(AdManagerTest, PaysOnceForEachFinishedVideoAndNeverOtherwise) {
    Start();
    WatchVideo(4);
    // A video closed early gives no call at all, not even one with false, however long the test
    // waits.
    Advance(10);
    EXPECT_TRUE(results.empty());

    AskForVideo();
    Advance(6);
    EXPECT_TRUE(results.empty()) << "not before the card closes";
    AskForVideo();  // refused, and no harm to the one that is running
    Tap("BtnAdClose");
    Advance(1);
    EXPECT_EQ(results, std::vector{true});

    WatchVideo(1);
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(AdManagerTest, PaysNobodyWhoIsGone) {
    Start();
    {
        // The listener dies while its video is still running. The video then finishes and is
        // closed as usual, but the callback must be dropped with its listener.
        const host::Trackable screen;
        Ads().ShowRewardVideo(RewardedVideoType::Hint, screen, [](bool) { ADD_FAILURE(); });
    }
    Advance(6);
    Tap("BtnAdClose");
}

TEST_F(AdManagerTest, RecoversFromNoFillAndDisplayFailureWhenAGameOpens) {
    host::Settings::Override("ads.no_fill", true);
    Start();
    EXPECT_FALSE(Ads().RewardedVideoLoaded());
    EXPECT_FALSE(Allowed(GameComplete));
    EXPECT_FALSE(IsShown("AdBanner"));

    host::Settings::Override("ads.no_fill", false);
    host::Settings::Override("ads.display_failure", true);
    Ads().TriggerAllAd();
    Advance(1);
    ASSERT_TRUE(Ads().RewardedVideoLoaded());
    AskForVideo();
    Advance(10);
    EXPECT_FALSE(IsShown("AdRewarded"));
    // A display failure uses up the loaded video without calling back, so the test triggers the
    // loads again before it watches one.
    EXPECT_FALSE(Ads().RewardedVideoLoaded());
    EXPECT_TRUE(results.empty());

    host::Settings::Override("ads.display_failure", false);
    Ads().TriggerAllAd();
    Advance(1);
    WatchVideo(6);
    EXPECT_EQ(results, std::vector{true});
}

TEST_F(AdManagerTest, StartsWithoutRemoteConfigAndAgainWhenItComes) {
    int videosLoaded = 0;
    host::EventBus::Register<GEvent_Ad_Rewarded_Video_Loaded>(this, [&](const auto&) { ++videosLoaded; });
    Ads().StartSdkManually();
    // After 4.9 seconds the SDK is still waiting for the config; two seconds later it has started
    // without it and loaded a video.
    Advance(4.9);
    EXPECT_FALSE(VynAdSdk::IsSdkInitialized());
    Advance(2);
    EXPECT_EQ(videosLoaded, 1);
    EXPECT_TRUE(VelkManager::Instance().openAdIsReady());
    EXPECT_FALSE(IsShown("AdInterstitial"));

    Start();
    // The late config starts the loads a second time. The single reward below shows that the
    // repeated start did not double the callbacks.
    EXPECT_EQ(videosLoaded, 2);
    WatchVideo(6);
    EXPECT_EQ(results, std::vector{true});
}

TEST_F(AdManagerTest, TheSkipSwitchPaysAtOnceAndSaysSo) {
    const auto report = [](const char* limitation) {
        return ParamDic{
            {"AdUnitId", IdOf(AdType::RewardedVideo::MainRewarded)}, {"Placement", "Hint"}, {"Limitation", limitation}};
    };
    Ads().CheatSkipAd = true;
    EXPECT_TRUE(Ads().RewardedVideoLoaded());
    AskForVideo();
    // The reason depends on when the skip happens: before the SDK is running it is the failed
    // init, afterwards the test switch. Both calls pay.
    EXPECT_EQ(analytics->events.at(0).second, report("vynsdk Init fail"));
    Start();
    AskForVideo();
    EXPECT_EQ(analytics->events.back().second, report("Ad Test Skip"));
    EXPECT_EQ(results, (std::vector{true, true}));
    EXPECT_TRUE(IsShown("AdBanner"));
}

TEST_F(AdManagerTest, RemembersThatConsentWasAskedFor) {
    Start();
    Ads().ShouldShowConsentDialog(true);
    Advance(0.1);
    EXPECT_FALSE(StatusUtil::PopGDPR.Get());

    host::Settings::Override("ads.subject_to_consent", true);
    Ads().ShouldShowConsentDialog(false);
    Advance(0.1);
    EXPECT_TRUE(IsShown("AdConsent"));
    EXPECT_TRUE(StatusUtil::PopGDPR.Get());
}

TEST_F(AdManagerTest, PlaysWithoutAdsOnThePlaceholderBridge) {
    host::Settings::Override("ads.enabled", false);
    Start();
    Ads().TriggerAllAd();
    Ads().ShowBanner();
    Advance(10);
    EXPECT_FALSE(Handler().EnabledAdFormats().IsAnyEnabled());
    EXPECT_FALSE(Ads().RewardedVideoLoaded());
    EXPECT_FALSE(IsShown("AdBanner"));
}

}  // namespace
}  // namespace sumlace
