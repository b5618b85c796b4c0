#include "Host/Runtime/EventBus.h"
#include "Host/Runtime/Settings.h"
#include "MainGame/Data/Language/GLanguageKey.h"
#include "MainGame/Data/Language/LanguageService.h"
#include "Tests/Journeys/BoardTest.h"

namespace sumlace {
namespace {

/// A player with nothing to pay with, who has played long enough to meet interstitials.
class AdsJourney : public BoardTest {
protected:
    AdsJourney() {
        StatusUtil::Hint.Set(0);
        StatusUtil::Coin.Set(0);
        StatusUtil::ShowDailyModeGuide.Set(true);
        StatusUtil::ClassicGameEasyCount.Set(3);
        StatusUtil::TotalPlaySecond.Set(361);
    }

    /// Taps a button that leads into play, and closes the interstitial if one comes.
    bool MeetsInterstitial(const std::string& button) {
        game.Tap(button);
        game.Wait(1);
        const bool met = game.Has("AdInterstitial");
        if (met) {
            EXPECT_FALSE(game.Has("AdBanner") || game.CanTap("BtnHint"));
            game.Tap("BtnAdClose");
        }
        game.Wait(1);
        EXPECT_TRUE(game.CanTap("BtnHint")) << "play begins either way";
        return met;
    }
    bool MeetsInterstitialOnReentry() {
        game.Tap("BtnClassicBack");
        game.Until([&] { return game.CanTap("BtnRelax"); }, "home");
        return MeetsInterstitial("BtnRelax");
    }
    void StartAndLetAdsLoad() {
        StartAtHome();
        game.Wait(3);
    }
    bool SaysNoAd() const {
        return game.Dump().find(LanguageService::Instance().GetText(GLanguageKey::toast_no_ad)) != std::string::npos;
    }
};

TEST_F(AdsJourney, AVideoClosedEarlyEarnsNothingAndAWholeOneEarnsOneHint) {
    StartRelax();
    game.Wait(3);
    WatchVideo("BtnHint", 2);
    game.Wait(10);
    EXPECT_EQ(FilledCount() + StatusUtil::Hint.Get(), 0);
    EXPECT_TRUE(game.Has("AdBanner"));
    game.Tap("PanelPopPause/BtnClose");
    game.Wait(1);

    WatchVideo("BtnHint", 6);
    EXPECT_EQ(FilledCount(), 1);
    EXPECT_EQ(StatusUtil::Hint.Get(), 0);
    EXPECT_EQ(Status(), GameStatus::Running);
}

TEST_F(AdsJourney, AnInterstitialComesExactlyWhenEveryRuleAllowsIt) {
    StartAndLetAdsLoad();
    EXPECT_FALSE(MeetsInterstitial("BtnRelax")) << "the first of a run";

    StatusUtil::ClassicGameEasyCount.Set(2);
    EXPECT_FALSE(MeetsInterstitialOnReentry()) << "too few levels";
    StatusUtil::ClassicGameEasyCount.Set(3);
    StatusUtil::TotalPlaySecond.Set(300);
    EXPECT_FALSE(MeetsInterstitialOnReentry()) << "too little play";
    StatusUtil::TotalPlaySecond.Set(361);
    EXPECT_TRUE(MeetsInterstitialOnReentry());
    EXPECT_TRUE(game.Has("AdBanner"));

    game.Wait(56);
    EXPECT_FALSE(MeetsInterstitialOnReentry()) << "within a minute of the last";
    game.Wait(1);
    EXPECT_TRUE(MeetsInterstitialOnReentry());

    game.Wait(60);
    WatchVideo("BtnHint", 6);
    game.Wait(16);
    EXPECT_FALSE(MeetsInterstitialOnReentry()) << "within 20 s of a video";
    game.Wait(1);
    EXPECT_TRUE(MeetsInterstitialOnReentry());

    game.Wait(60);
    game.Solve();
    game.Until("PanelPopGameComplete");
    EXPECT_FALSE(game.Has("AdInterstitial")) << "never at the end of a level";
}

TEST_F(AdsJourney, RestartingADailyLevelNeedNotWaitOutTheMinute) {
    StartAndLetAdsLoad();
    MeetsInterstitial("BtnRelax");
    game.Tap("BtnClassicBack");
    game.Wait(1);
    EXPECT_TRUE(MeetsInterstitial("BtnDailyEntrance"));
    LoseAllLives();
    EXPECT_TRUE(MeetsInterstitial("PanelPopDailyRestart/BtnRestart"));
    EXPECT_EQ(FilledCount(), 0);
}

TEST_F(AdsJourney, ALateRemoteConfigStartsTheSdkAgainAndDoublesNothing) {
    game.LaunchOptions().beforeStart = [] { host::Settings::Override("services.remote_config_file", "absent.json"); };
    StartRelax();
    game.Until("AdBanner");

    const host::Trackable owner;
    int videosLoaded = 0;
    game.Act([] { host::EventBus::Send<GEvent_Firebase_FetchSuccess>(); });
    game.Wait(3);
    host::EventBus::Register<GEvent_Ad_Rewarded_Video_Loaded>(owner, [&](const auto&) { ++videosLoaded; });
    WatchVideo("BtnHint", 6);
    EXPECT_EQ(FilledCount(), 1);
    EXPECT_EQ(StatusUtil::Hint.Get(), 0);
    EXPECT_EQ(videosLoaded, 1);
    EXPECT_FALSE(game.Has("AdRewarded"));
}

TEST_F(AdsJourney, WithNoFillTheVideoButtonsSaySoAndPlayGoesOn) {
    game.LaunchOptions().beforeStart = [] { host::Settings::Override("ads.no_fill", true); };
    StartAndLetAdsLoad();
    EXPECT_FALSE(MeetsInterstitial("BtnRelax"));
    EXPECT_FALSE(MeetsInterstitialOnReentry());
    EXPECT_FALSE(game.Has("AdBanner"));
    game.Tap("BtnHint");
    game.Wait(0.5);
    EXPECT_TRUE(SaysNoAd());
    EXPECT_EQ(Status(), GameStatus::Running);

    game.Tap("BtnClassicBack");
    Enter("BtnDailyEntrance");
    LoseAllLives();
    ASSERT_FALSE(SaysNoAd());
    game.Tap("BtnRVRestart");
    game.Wait(0.5);
    EXPECT_TRUE(SaysNoAd());
    EXPECT_FALSE(MeetsInterstitial("PanelPopDailyRestart/BtnRestart"));
    game.Solve();
    game.Until("PanelPopDailyComplete");
}

}  // namespace
}  // namespace sumlace
