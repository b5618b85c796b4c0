// From the logo to the first screen that the player can use.
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "Host/Base/Files.h"
#include "Host/Java/Java.h"
#include "Host/Runtime/Application.h"
#include "MainGame/Core/Launch/LaunchManager.h"
#include "MainGame/Data/Config/GameConfig.h"
#include "MainGame/Game/Levels/LevelManager.h"
#include "Platform/Analytics/Journal.h"
#include "Tests/Journeys/GameTest.h"

namespace sumlace {
namespace {

class LaunchJourney : public GameTest {
protected:
    // Searches for the name inside its quotes, so a longer name that merely contains it is not
    // counted. A journal that cannot be read counts as 0. Stepping on by one character after each
    // hit keeps the search from finding the same one for ever.
    static int TimesReported(const std::string& event) {
        const std::string journal = host::ReadFile(platform::Journal::FileOf("thinkingdata")).value_or("");
        int count = 0;
        for (size_t at = 0; (at = journal.find('"' + event + '"', at)) != std::string::npos; ++at) ++count;
        return count;
    }

    void RestartAtHome() {
        game.Restart();
        game.Until("PanelHome");
    }
};

TEST_F(LaunchJourney, TheFirstLaunchWaitsForTheNoticeAndThenStartsTheTutorial) {
    game.Start();
    // Nobody answers the notice in these 20 seconds, so the checks below show a launch that is
    // held: one logo sound, no banner, nothing to close the notice with, and IsInited still false.
    game.Wait(20);
    EXPECT_EQ(game.TakeSounds(), std::vector<std::string>{"logo"});
    EXPECT_TRUE(game.TextOf("TextVersion").starts_with("v" + host::Application::Version() + "_"));
    EXPECT_FALSE(game.Has("AdBanner")) << "a banner has loaded by now";
    EXPECT_FALSE(game.Has("BtnClose"));
    EXPECT_FALSE(LaunchManager::Instance().IsInited);

    game.Tap("BtnTerm");
    game.Tap("BtnPrivacy");
    EXPECT_EQ(game.TakeOpenedUrls(), (std::vector{GameConfig::URL_Terms(), GameConfig::URL_Privacy()}));

    game.Tap("BtnAccept");
    // The two waits bracket the preload panel: it still shows 0.3 seconds after the tap and is
    // gone by 0.7.
    game.Wait(0.3);
    EXPECT_TRUE(game.Has("PanelPreload"));
    game.Wait(0.4);
    EXPECT_FALSE(game.Has("PanelPreload"));
    EXPECT_TRUE(game.Has("PanelGame"));
    EXPECT_EQ(LevelManager::Instance().GetCurrentGameLevelInfo()->gameMode, GameMode::Tutorial);
    EXPECT_TRUE(LaunchManager::Instance().IsInited);
    EXPECT_EQ(TimesReported("Notification_granted"), 1);
}

TEST_F(LaunchJourney, TheNoticeReturnsUntilItIsAcceptedAndTheTutorialUntilItIsDone) {
    game.Start();
    game.Until("PanelPopPersonalize");
    game.Restart();
    game.Wait(1);
    game.Tap("BtnAccept");
    game.Until("PanelGame");

    // An index of 1 does not yet count as a finished tutorial, so this restart leads to the board
    // again and not to the home screen.
    StatusUtil::ClassicGameIndex.Set(1);
    game.Restart();
    game.Until("PanelGame");
    EXPECT_EQ(LevelManager::Instance().GetCurrentGameLevelInfo()->gameLevelIndex, 1);
    EXPECT_FALSE(StatusUtil::IsShowedHome.Get());
    EXPECT_EQ(TimesReported("Notification_granted"), 0) << "only the very first launch asks";
}

TEST_F(LaunchJourney, ARefusedNotificationPermissionIsReportedTenSecondsAfterAsking) {
    game.Start();
    game.Wait(3);
    int requests = 0;
    host::JavaObject& helper = *host::Java::FindClass("com.plixar.velksdk.ArdoHelper")->Get<host::JavaRef>("instance");
    // Assigns through the reference, which replaces the shared instance itself, so whoever holds
    // the same JavaRef meets this one. It must happen before the tap on BtnAccept, which sets off
    // the request.
    helper = host::JavaObject(helper.ClassName());
    helper.Define("HaveNotificatoinLimits", [] { return false; }).Define("RequestNotificationPermission", [&] {
        ++requests;
    });

    game.Tap("BtnAccept");
    // 9 seconds fall short of the ten and 2 more pass them, so the rejection has to be reported
    // between 9 and 11 seconds after the tap.
    game.Wait(9);
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(TimesReported("Notification_rejected"), 0);
    game.Wait(2);
    EXPECT_EQ(TimesReported("Notification_rejected"), 1);
    EXPECT_EQ(TimesReported("Notification_granted"), 0);
}

TEST_F(LaunchJourney, ALaterLaunchGoesHomeWhenTheLogoEnds) {
    StartAtHome();
    game.Restart();
    // The preload panel shows at 1.5 seconds and is gone at 2, with no tap in between.
    game.Wait(1.5);
    EXPECT_TRUE(game.Has("PanelPreload"));
    game.Wait(0.5);
    EXPECT_FALSE(game.Has("PanelPreload"));
    EXPECT_TRUE(game.CanTap("BtnRelax"));
    EXPECT_TRUE(StatusUtil::IsShowedHome.Get());
    game.Until("AdBanner");
}

TEST_F(LaunchJourney, LaunchesAndDaysAreCounted) {
    const auto counters = [] {
        return std::tuple(StatusUtil::LaunchTime.Get(), StatusUtil::LaunchDay.Get(), StatusUtil::IsNewPlayer.Get());
    };
    StartAtHome();
    EXPECT_EQ(counters(), std::tuple(1, 1, true));
    EXPECT_EQ(StatusUtil::InstallVersion.Get(), host::Application::Version());
    RestartAtHome();
    EXPECT_EQ(counters(), std::tuple(2, 1, false));
    // The restart before this came on the same day and raised only the launches, to 2. With a new
    // date the next one raises both, to 3 launches and 2 days.
    game.SetDate("2026-06-15");
    RestartAtHome();
    EXPECT_EQ(counters(), std::tuple(3, 2, false));
}

TEST_F(LaunchJourney, AnUpdateFromBeforeTheLaddersPlacesThePlayerOnThemOnce) {
    StatusUtil::LaunchTime.Set(7);
    StatusUtil::CurrentVersion.Set("1.0.9");
    // Easy and normal games add up for Relax, 30 + 12 = 42, and hard and hell games for Challenge,
    // 4 + 1 = 5. The home screen shows the level to play next, hence 43 and 6.
    StatusUtil::ClassicGameEasyCount.Set(30);
    StatusUtil::ClassicGameNormalCount.Set(12);
    StatusUtil::ClassicGameHardCount.Set(4);
    StatusUtil::ClassicGameHellCount.Set(1);
    StartAtHome();
    EXPECT_EQ(game.TextOf("TextRelaxLevelCount"), "Level 43");
    EXPECT_EQ(game.TextOf("TextChallengeLevelCount"), "Level 6");
    EXPECT_GT(StatusUtil::CurRelaxRankLevel.Get(), 2);
    EXPECT_EQ(StatusUtil::UpdateFromVersion.Get(), "1.0.9");

    // A migration that ran again would bring back the 42 from the old counts, and the label would
    // fall from 51 to 43.
    StatusUtil::RelaxGameCount.Set(50);
    RestartAtHome();
    EXPECT_EQ(game.TextOf("TextRelaxLevelCount"), "Level 51");
}

// Every version writes its own at each start, so a save launched before that holds no version text was edited or
// damaged: the migration would move a veteran's ladders back (Relax 30 to 25, both ranks 4 to 3).
TEST_F(LaunchJourney, ASavedVersionThatCantBeReadLeavesTheLaddersAlone) {
    const std::pair<const char*, std::function<void()>> versions[] = {
        {"missing", [] { StatusUtil::Delete(StatusUtil::CurrentVersion.name); }},
        {"null", [] { StatusUtil::Save<std::optional<std::string>>(StatusUtil::CurrentVersion.name, std::nullopt); }},
        {"a number", [] { StatusUtil::Save<int>(StatusUtil::CurrentVersion.name, 114); }},
        {"no digits", [] { StatusUtil::CurrentVersion.Set("beta"); }},
    };
    for (const auto& [version, damage] : versions) {
        SCOPED_TRACE(version);
        // Each case has a folder of its own, so no save leaks into the next one. The quit that
        // ends the loop body runs before the folder's destructor.
        host::TemporaryFolder folder;
        game.LaunchOptions().dataFolder = folder.Path();
        game.Quit();
        StatusUtil::LaunchTime.Set(7);
        StatusUtil::RelaxGameCount.Set(30);
        StatusUtil::ChallengeGameCount.Set(20);
        StatusUtil::CurRelaxRankLevel.Set(4);
        StatusUtil::CurChallengeRankLevel.Set(4);
        // Comes after the other values, so the save is a veteran's in all but its version.
        damage();
        StartAtHome();
        EXPECT_EQ(game.TextOf("TextRelaxLevelCount"), "Level 31");
        EXPECT_EQ(game.TextOf("TextChallengeLevelCount"), "Level 21");
        EXPECT_EQ(StatusUtil::CurRelaxRankLevel.Get(), 4);
        EXPECT_EQ(StatusUtil::CurChallengeRankLevel.Get(), 4);
        EXPECT_EQ(StatusUtil::CurrentVersion.Get(), host::Application::Version());
        game.Quit();
    }
}

}  // namespace
}  // namespace sumlace
