/*
 * Plays the game through its buttons and checks when full-screen ads come, what they earn and what
 * they hold still. The AdsJourney fixture first sets up a player whom the interstitial rules let
 * through, and each test then breaks a rule, closes an ad early or takes the ads away. GameWork is
 * set running under an ad, so that anything that moves before the ad closes shows up in its
 * fields. Most checks depend on how much time has passed, so the waits in a test add up and can't
 * be changed one at a time.
 */
#include <cmath>

#include "Host/Runtime/EventBus.h"
#include "Host/Runtime/Settings.h"
#include "Host/Runtime/Time.h"
#include "Host/Tween/Tweens.h"
#include "MainGame/Core/Launch/VelkManager.h"
#include "MainGame/Core/Util/Util.h"
#include "MainGame/Data/Language/GLanguageKey.h"
#include "MainGame/Data/Language/LanguageService.h"
#include "Tests/Journeys/BoardTest.h"

namespace sumlace {
namespace {

/// Work of the game's kinds that a full-screen ad must hold still: a delay in game time, one in real time, and a
/// tween in real time such as a popup's. Also what the game hears of the app's focus and pause.
struct GameWork : host::Trackable {
    // The handlers ignore what the events carry, so a pause and its end are logged with the same
    // word.
    GameWork() {
        host::EventBus::Register<GEvent_Application_Pause>(this, [this](const auto&) { heard += "pause "; });
        host::EventBus::Register<GEvent_Application_Loss_Focus>(this, [this](const auto&) { heard += "blur "; });
    }
    // Kept apart from the constructor so that a test can listen before the ad comes and start the
    // work once it is up. The tween runs evenly from 0 to 1 in 2 s, so its value is half the
    // seconds that it has run.
    void Start() {
        host::Delay(this, 1, [this] { done += 'g'; });
        Util::Delay(this, 1, [this] { done += 'r'; });
        host::Tweens::Value(this, 0, 1, 2, [this](float value) { tween = value; })
            .SetEase(host::Ease::Linear)
            .SetUnscaledTime();
    }

    std::string heard;
    std::string done;
    float tween = 0;
};

/// A player with nothing to pay with, who has played long enough to meet interstitials.
class AdsJourney : public BoardTest {
protected:
    // With no hints and no coins, the hint button leads to a video. Three levels and 361 s of play
    // satisfy the interstitial rules; the tests below see 2 levels or 300 s refused.
    AdsJourney() {
        StatusUtil::Hint.Set(0);
        StatusUtil::Coin.Set(0);
        StatusUtil::ShowDailyModeGuide.Set(true);
        StatusUtil::ClassicGameEasyCount.Set(3);
        StatusUtil::TotalPlaySecond.Set(361);
    }

    /// Taps a button that leads into play, and closes the interstitial if one comes.
    bool MeetsInterstitial(const std::string& button) {
        // The ad has one second to come, and another second passes after it is closed or found
        // missing. A call therefore uses up 2 s of waiting, which the tests that measure intervals
        // have to count.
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
    // Gives the ads three seconds to load, so that an interstitial that stays away later was held
    // back by a rule and not by loading.
    void StartAndLetAdsLoad() {
        StartAtHome();
        game.Wait(3);
    }
    // Looks the toast up by its key, so the check follows whatever language the game is running
    // in.
    bool SaysNoAd() const {
        return game.Dump().find(LanguageService::Instance().GetText(GLanguageKey::toast_no_ad)) != std::string::npos;
    }
};

TEST_F(AdsJourney, AVideoClosedEarlyEarnsNothingAndAWholeOneEarnsOneHint) {
    StartRelax();
    game.Wait(3);
    WatchVideo("BtnHint", 2);
    game.Wait(10);
    // A hint could show up as a filled cell or as one in stock; the sum covers both, and the long
    // wait before it leaves time for a late reward.
    EXPECT_EQ(FilledCount() + StatusUtil::Hint.Get(), 0);
    EXPECT_TRUE(game.Has("AdBanner"));
    game.Tap("PanelPopPause/BtnClose");
    game.Wait(1);

    WatchVideo("BtnHint", 6);
    // The hint is spent at once: one cell is filled and the stock is back at 0.
    EXPECT_EQ(FilledCount(), 1);
    EXPECT_EQ(StatusUtil::Hint.Get(), 0);
    EXPECT_EQ(Status(), GameStatus::Running);
}

TEST_F(AdsJourney, AnInterstitialComesExactlyWhenEveryRuleAllowsIt) {
    StartAndLetAdsLoad();
    EXPECT_FALSE(MeetsInterstitial("BtnRelax")) << "the first of a run";

    // Each rule is broken alone while the others hold, then restored, so a refusal can have only
    // one cause.
    StatusUtil::ClassicGameEasyCount.Set(2);
    EXPECT_FALSE(MeetsInterstitialOnReentry()) << "too few levels";
    StatusUtil::ClassicGameEasyCount.Set(3);
    StatusUtil::TotalPlaySecond.Set(300);
    EXPECT_FALSE(MeetsInterstitialOnReentry()) << "too little play";
    StatusUtil::TotalPlaySecond.Set(361);
    EXPECT_TRUE(MeetsInterstitialOnReentry());
    EXPECT_TRUE(game.Has("AdBanner"));

    // The waits since the ad closed add up to 1 + 56 = 57 s before this try. The refused try takes
    // 2 s and the next wait 1 s, which makes 60 s before the one that succeeds; the way between
    // the screens comes on top.
    game.Wait(56);
    EXPECT_FALSE(MeetsInterstitialOnReentry()) << "within a minute of the last";
    game.Wait(1);
    EXPECT_TRUE(MeetsInterstitialOnReentry());

    // The full minute comes first, so that only the video can be the cause of the next refusal.
    // After it the waits are 16 s for the refused try and 16 + 2 + 1 = 19 s for the next, plus the
    // way home and back.
    game.Wait(60);
    WatchVideo("BtnHint", 6);
    game.Wait(16);
    EXPECT_FALSE(MeetsInterstitialOnReentry()) << "within 20 s of a video";
    game.Wait(1);
    EXPECT_TRUE(MeetsInterstitialOnReentry());

    // Without this minute the interval rule alone would keep the ad away, and the check below
    // would prove nothing.
    game.Wait(60);
    game.Solve();
    game.Until("PanelPopGameComplete");
    EXPECT_FALSE(game.Has("AdInterstitial")) << "never at the end of a level";
}

TEST_F(AdsJourney, TheNextLevelWaitsBehindAnInterstitialAndItsTimeIsNotCounted) {
    StartAndLetAdsLoad();
    // Uses up the first entry of the run, which gets no interstitial, so that the next level can
    // meet one.
    MeetsInterstitial("BtnRelax");
    game.Solve();
    game.Until("PanelPopGameComplete");
    game.Wait(6);
    game.Tap("BtnClassic");
    game.Until("AdInterstitial");
    GameWork work;
    work.Start();
    const int totalPlay = StatusUtil::TotalPlaySecond.Get();

    game.Wait(20);
    EXPECT_EQ(work.done, "");
    EXPECT_EQ(work.tween, 0);
    EXPECT_TRUE(game.Has("PanelPopGameComplete")) << "the way to the next level waits too";
    game.Tap("BtnAdClose");
    const double closed = host::Time::RealTime();
    game.Wait(1);
    EXPECT_FALSE(game.Has("PanelPopGameComplete"));
    EXPECT_LE(PlayTime(), 1);
    EXPECT_EQ(work.done, "rg");
    // One second of a two-second tween is 0.5; had the 20 s behind the ad counted, it would stand
    // at 1.
    EXPECT_NEAR(work.tween, 0.5, 0.05);

    int counted = -1;
    host::EventBus::Register<GEvent_Game_Complete>(work, [&](const auto& e) { counted = e.GamePlayTime; });
    game.Solve();
    game.Until("PanelPopGameComplete");
    // Rounded up because the game reports whole seconds: 3.2 s since the ad closed allow a count
    // of up to 4.
    const auto played = static_cast<int>(std::ceil(host::Time::RealTime() - closed));
    EXPECT_LE(counted, played);
    EXPECT_LE(StatusUtil::TotalPlaySecond.Get() - totalPlay, played + 1);
}

TEST_F(AdsJourney, AMinimisedGameStandsStillItsVideoTooWhileAnotherWindowsFocusStopsNothing) {
    // Losing the focus comes before the pause, and the way back undoes them in reverse. With false
    // only the focus goes, as when another window is clicked.
    const auto away = [this](bool minimised) {
        game.Act([&] {
            game.Runtime().SetFocus(false);
            game.Runtime().SetPaused(minimised);
        });
    };
    const auto back = [this] {
        game.Act([&] {
            game.Runtime().SetPaused(false);
            game.Runtime().SetFocus(true);
        });
    };
    StartRelax();
    game.Wait(3);
    std::string clock = game.TextOf("TextClock");
    away(true);
    int totalPlay = StatusUtil::TotalPlaySecond.Get();
    game.Wait(20);
    back();
    EXPECT_EQ(game.TextOf("TextClock"), clock);
    EXPECT_LE(StatusUtil::TotalPlaySecond.Get() - totalPlay, 1);

    game.Tap("BtnHint");
    game.Until("AdRewarded");
    game.Wait(2);
    const std::string countdown = game.TextOf("TextCountdown");
    away(true);
    game.Wait(20);
    back();
    EXPECT_EQ(game.TextOf("TextCountdown"), countdown);
    // By now 2 s of video and 20 s away have passed, far more than the 6 s that earn a hint
    // elsewhere, so counting the time away would fill a cell.
    game.Tap("BtnAdClose");
    game.Wait(1);
    EXPECT_EQ(FilledCount(), 0) << "a video cut short earns nothing, minimised or not";

    game.Tap("PanelPopPause/BtnClose");
    game.Wait(1);
    clock = game.TextOf("TextClock");
    away(false);
    totalPlay = StatusUtil::TotalPlaySecond.Get();
    game.Wait(20);
    back();
    EXPECT_NE(game.TextOf("TextClock"), clock);
    EXPECT_GE(StatusUtil::TotalPlaySecond.Get() - totalPlay, 20);
}

/// How a full-screen ad comes over a Classic game that is in play, and the card that it shows.
struct CoveringAd {
    const char* name;
    // A plain function pointer, so the lambdas given for it can't capture anything and get the
    // driver as an argument.
    void (*show)(playtest::Driver& game);
    const char* card;
};

// Names the case in the test's listing, which would otherwise show the pointers' bytes and change with every build.
[[maybe_unused]] static void PrintTo(const CoveringAd& ad, std::ostream* out) {
    *out << ad.name;
}

class AdsCoverJourney : public AdsJourney, public ::testing::WithParamInterface<CoveringAd> {};

TEST_P(AdsCoverJourney, TheGameHearsItGoAndStandsStillUntilTheAdCloses) {
    StartRelax();
    game.Wait(3);
    // Built before the ad is shown, so that it hears the ad come, but started only once the ad is
    // up.
    GameWork work;
    GetParam().show(game);
    ASSERT_TRUE(game.Has(GetParam().card));
    work.Start();
    const std::string clock = game.TextOf("TextClock");

    game.Wait(20);
    EXPECT_EQ(work.heard, "pause blur pause ");
    EXPECT_EQ(work.done, "");
    EXPECT_EQ(work.tween, 0);
    EXPECT_EQ(game.TextOf("TextClock"), clock);
    game.Tap("BtnAdClose");
    game.Wait(1.5);
    EXPECT_EQ(work.heard, "pause blur pause pause ");
    EXPECT_EQ(work.done, "rg");
    // 1.5 s of the two-second tween make 0.75, and both one-second delays are due by then.
    EXPECT_NEAR(work.tween, 0.75, 0.05);
    EXPECT_TRUE(game.Has("AdBanner"));
}

INSTANTIATE_TEST_SUITE_P(All, AdsCoverJourney,
                         ::testing::Values(CoveringAd{"RewardedVideo",
                                                      [](playtest::Driver& game) {
                                                          game.Tap("BtnHint");
                                                          game.Wait(0.1);
                                                      },
                                                      "AdRewarded"},
                                           CoveringAd{"AppOpenAd",
                                                      [](playtest::Driver& game) {
                                                          game.Act([] { VelkManager::Instance().openAdShow(); });
                                                      },
                                                      "AdInterstitial"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsJourney, RestartingADailyLevelNeedNotWaitOutTheMinute) {
    StartAndLetAdsLoad();
    MeetsInterstitial("BtnRelax");
    game.Tap("BtnClassicBack");
    game.Wait(1);
    EXPECT_TRUE(MeetsInterstitial("BtnDailyEntrance"));
    LoseAllLives();
    // No minute is waited out since the ad at the daily entrance, though re-entering a Relax game
    // that soon is refused one.
    EXPECT_TRUE(MeetsInterstitial("PanelPopDailyRestart/BtnRestart"));
    EXPECT_EQ(FilledCount(), 0);
}

TEST_F(AdsJourney, ALateRemoteConfigStartsTheSdkAgainAndDoublesNothing) {
    // Has to be set before the launch, since the option runs ahead of the game's start. The test
    // then sends the fetch's success itself, once the banner is already up.
    game.LaunchOptions().beforeStart = [] { host::Settings::Override("services.remote_config_file", "absent.json"); };
    StartRelax();
    game.Until("AdBanner");

    const host::Trackable owner;
    int videosLoaded = 0;
    game.Act([] { host::EventBus::Send<GEvent_Firebase_FetchSuccess>(); });
    game.Wait(3);
    // Registered after the restart has settled, so it counts only the video loaded to replace the
    // watched one. A second set of handlers would show here as 2, or above as an extra hint.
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
    // The second entry matters most: the first of a run would get no interstitial even with ads to
    // show.
    EXPECT_FALSE(MeetsInterstitialOnReentry());
    EXPECT_FALSE(game.Has("AdBanner"));
    game.Tap("BtnHint");
    game.Wait(0.5);
    EXPECT_TRUE(SaysNoAd());
    EXPECT_EQ(Status(), GameStatus::Running);

    game.Tap("BtnClassicBack");
    Enter("BtnDailyEntrance");
    LoseAllLives();
    // Makes sure that the toast from the hint button has gone, or the check after the next tap
    // could pass on the old one.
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
