// Where each button of the home screen leads.
#include "Host/Base/Files.h"
#include "Host/Graphics/Image.h"
#include "Host/Runtime/Settings.h"
#include "Host/Runtime/Time.h"
#include "MainGame/Ads/Policy/AdManager.h"
#include "MainGame/Data/Theme/ThemeType.h"
#include "MainGame/Game/Daily/DailyService.h"
#include "MainGame/Game/Event/EventService.h"
#include "MainGame/Game/Levels/LevelManager.h"
#include "MainGame/Online/Firebase/FirebaseConfig.h"
#include "MainGame/Online/Firebase/FirebaseUtil.h"
#include "MainGame/UI/Style/UIConfig.h"
#include "Tests/Journeys/BoardTest.h"

namespace sumlace {
namespace {

// Drives the home screen through taps on named widgets and checks the outcome in three places: the
// texts and panels on screen, the level held by LevelManager, and the values saved in StatusUtil.
// A test that needs a certain player writes those saved values, then launches with StartAtHome,
// because progress has to be in place before the home screen is built. Tests about remembered
// state quit or restart the game halfway and look again. Ladder counts are the number of levels
// done, so a count of 3 shows as "Level 4" and deals the level with index 3.
class HomeJourney : public BoardTest {
protected:
    static const GameLevelInfo& Level() { return *LevelManager::Instance().GetCurrentGameLevelInfo(); }

    // The button differs by screen: the game board is left by BtnClassicBack, while the daily
    // calendar and the event path use the default. Returns once the home panel is there, so the
    // next tap can aim at a card.
    void GoBack(const std::string& button = "BtnBack") {
        game.Tap(button);
        game.Until("PanelHome");
    }

    /// As a player who is far enough for events, and has turned the invitation down.
    void StartWithEvent() {
        // Ten relax games are enough for the event card to appear; the ladder test below starts
        // with three and expects no card.
        StatusUtil::RelaxGameCount.Set(10);
        StartAtHome();
        game.Until([&] { return game.CanTap("PanelPopEventEntrance/BtnClose"); }, "the invitation");
        game.Tap("PanelPopEventEntrance/BtnClose");
        // Waiting until the card can be tapped, not merely until it exists, makes sure that the
        // closed invitation no longer covers it.
        game.Until([&] { return game.CanTap("BtnEventEntrance"); }, "the event card");
    }
};

// An edited tutorial count locked both ladder cards (-1) or sent a veteran back into the tutorial, which cleared the
// saved board (text). Either way the veteran's ladder and board stay as they were.
TEST_F(HomeJourney, ADamagedTutorialCountLeavesAVeteransLadderAndBoard) {
    StatusUtil::RelaxGameCount.Set(3);
    StartAtHome();
    Enter("BtnRelax");
    PlaceOneAnswer();
    GoBack("BtnClassicBack");
    // Both write under the raw name of the setting: first a number out of range, then text where a
    // number belongs.
    const std::function<void()> damages[] = {
        [] { StatusUtil::Save(StatusUtil::ClassicGameIndex.name, -1); },
        [] { StatusUtil::Save(StatusUtil::ClassicGameIndex.name, std::string("abc")); },
    };
    for (const auto& damage : damages) {
        // The damage goes in between Quit and Start, so that the launch is what reads it.
        // StartAtHome would not do here, as it sets ClassicGameIndex to 2 and so would undo the
        // damage.
        game.Quit();
        damage();
        game.Start();
        game.Until("PanelHome");
        Enter("BtnRelax");
        // The one filled tile shows that the board was resumed; a freshly dealt level 4 would have
        // the same index but no tiles.
        EXPECT_EQ(std::tuple(Level().gameMode, Level().gameType, Level().gameLevelIndex, FilledCount()),
                  std::tuple(GameMode::Classic, GameType::Relax, 3, 1));
        GoBack("BtnClassicBack");
    }
}

TEST_F(HomeJourney, EachLadderOpensItsOwnNextLevelAndResumesOnlyItsOwnBoard) {
    StatusUtil::RelaxGameCount.Set(3);
    StatusUtil::ChallengeGameCount.Set(7);
    StartAtHome();
    EXPECT_EQ(game.TextOf("TextRelaxLevelCount"), "Level 4");
    EXPECT_EQ(game.TextOf("TextChallengeLevelCount"), "Level 8");
    EXPECT_FALSE(game.Has("BtnEventEntrance"));

    Enter("BtnChallenge");
    EXPECT_FALSE(Heard("click"));
    // Kept as a value so that the board resumed after the restart can be compared with it:
    // resuming must bring back the same difficulty, not just the same index.
    const GameLevel difficulty = Level().GetGameLevel();
    EXPECT_GE(difficulty, GameLevel::Hard);
    PlaceOneAnswer();
    GoBack("BtnClassicBack");

    game.Restart();
    Enter("BtnChallenge");
    EXPECT_EQ(std::tuple(Level().gameType, Level().gameLevelIndex, Level().GetGameLevel(), FilledCount()),
              std::tuple(GameType::Challenge, 7, difficulty, 1));
    GoBack("BtnClassicBack");

    // The challenge board has a tile on it, so this entry has to go through the question about
    // losing it. Zero filled tiles then shows that nothing carried over from the other ladder.
    EnterGivingUpSavedBoard("BtnRelax");
    EXPECT_EQ(std::tuple(Level().gameType, Level().gameLevelIndex, FilledCount()), std::tuple(GameType::Relax, 3, 0));
    EXPECT_LE(Level().GetGameLevel(), GameLevel::Normal);
}

// There is one saved board, which the first tile on another level replaces. A card that would deal such a level asks
// first, with the chooser's question, and No leaves the board, the cards and the screen as they were.
TEST_F(HomeJourney, ACardAsksBeforeItsLevelWouldReplaceTheSavedBoardOfTheOtherLadder) {
    StatusUtil::RelaxGameCount.Set(4);
    StatusUtil::ChallengeGameCount.Set(2);
    StartAtHome();
    Enter("BtnRelax");
    PlaceOneAnswer();
    PlaceOneAnswer();
    GoBack("BtnClassicBack");
    // The whole saved text is compared later, so any change to the board by a refused question
    // would show, not only a lost tile.
    const std::string savedRelax = StatusUtil::ClassicProcGameData.Get();

    // Asked twice, since a No must not count as an answer for the next tap. The question names the
    // level that would be lost (relax count 4, so Level 5), not the one on the tapped card.
    for (int time = 0; time < 2; ++time) {
        game.Tap("BtnChallenge");
        game.Until([&] { return game.CanTap("PanelPopCommon/BtnCancel"); }, "the question");
        EXPECT_EQ(game.TextOf("PanelPopCommon/TextContent"), "Your progress on Level 5 will be lost. Continue?");
        EXPECT_EQ(game.TextOf("BtnSure") + "/" + game.TextOf("BtnCancel"), "Yes/No");
        game.Tap("PanelPopCommon/BtnCancel");
        game.Wait(1);
        EXPECT_FALSE(game.Has("PanelPopCommon"));
        EXPECT_EQ(StatusUtil::ClassicProcGameData.Get(), savedRelax);
        EXPECT_EQ(game.TextOf("TextRelaxLevelCount"), "Level 5");
        EXPECT_EQ(game.TextOf("TextChallengeLevelCount"), "Level 3");
    }
    Enter("BtnRelax");
    EXPECT_EQ(std::tuple(Level().gameType, Level().gameLevelIndex, FilledCount()), std::tuple(GameType::Relax, 4, 2));
    GoBack("BtnClassicBack");

    // Yes deals the other ladder's level, and the saved board goes with its first tile.
    EnterGivingUpSavedBoard("BtnChallenge");
    EXPECT_EQ(std::tuple(Level().gameType, Level().gameLevelIndex, FilledCount()),
              std::tuple(GameType::Challenge, 2, 0));
    // This tile makes the challenge board the saved one, so the roles swap: now the relax card
    // asks, and names Level 3 from the challenge count of 2.
    PlaceOneAnswer();
    GoBack("BtnClassicBack");
    game.Tap("BtnRelax");
    game.Until([&] { return game.CanTap("PanelPopCommon/BtnCancel"); }, "the question");
    EXPECT_EQ(game.TextOf("PanelPopCommon/TextContent"), "Your progress on Level 3 will be lost. Continue?");
    game.Tap("PanelPopCommon/BtnCancel");
    game.Wait(1);
    Enter("BtnChallenge");
    EXPECT_EQ(std::tuple(Level().gameType, Level().gameLevelIndex, FilledCount()),
              std::tuple(GameType::Challenge, 2, 1));
}

// Nothing is asked where nothing is at stake: no saved board, one without tiles (as a restart leaves it), or the card's
// own board. Enter fails on a question.
TEST_F(HomeJourney, ACardAsksNothingWhenNoTileWouldBeLost) {
    StatusUtil::RelaxGameCount.Set(4);
    StartAtHome();
    Enter("BtnChallenge");
    game.Tap("BtnRestart");
    game.Until([&] { return game.CanTap("PanelPopRestartConfirm/BtnYes"); }, "the restart question");
    game.Tap("PanelPopRestartConfirm/BtnYes");
    game.Wait(1);
    // A save for the challenge ladder is still there after the restart, so the quiet entry into
    // the relax level below covers a save without tiles, not a missing save.
    EXPECT_EQ(LevelGameData::FromJson(StatusUtil::ClassicProcGameData.Get()).gameType, GameType::Challenge);
    GoBack("BtnClassicBack");

    Enter("BtnRelax");
    PlaceOneAnswer();
    game.Restart();
    game.Until("PanelHome");
    Enter("BtnRelax");
    EXPECT_EQ(std::tuple(Level().gameType, Level().gameLevelIndex, FilledCount()), std::tuple(GameType::Relax, 4, 1));
}

TEST_F(HomeJourney, WhileAnInterstitialMayAppearNoOtherTapCounts) {
    StartAtHome();
    AdManager::Instance().CheatSkipAd = true;  // counts as "an ad may show", and shows none
    game.Tap("BtnRelax");
    for (const char* button : {"BtnChallenge", "BtnDailyEntrance", "BtnSetting"}) {
        // These taps go to a point on the screen, the centre of the button, instead of to the
        // button by name. No wait comes between them and the first tap, so they fall into the time
        // when the ad may appear.
        game.TapAt(game.Find(button).ScreenRect().Center());
    }
    EXPECT_FALSE(game.Has("PanelGame"));
    EXPECT_FALSE(game.Has("PanelPopSettingNew"));

    game.Wait(2);
    EXPECT_FALSE(game.Has("PanelHome"));
    EXPECT_EQ(std::pair(Level().gameMode, Level().gameType), std::pair(GameMode::Classic, GameType::Relax));
    // One game counted in total means that the challenge and daily taps were dropped, not queued
    // up behind the relax level.
    EXPECT_EQ(StatusUtil::ClassicGameTotalCount.Get(), 1);
}

TEST_F(HomeJourney, ALevelThatCannotBeLoadedLeavesAHomeScreenThatWorks) {
    const host::TemporaryFolder assets;
    // Stands in for the first easy level with content that is not gzip data. The relax count is
    // untouched here, so the relax card asks for the first level.
    host::WriteFileAtomically(assets.Path() / "Level/Classic/Easy/Short/Level000000.gz", "no level");
    game.LaunchOptions().extraAssets = assets.Path();
    game.Quit();
    StartAtHome();

    game.Tap("BtnRelax");
    game.Wait(1);
    // Taking the errors proves that the failure was logged, and also empties the list; left there,
    // they would fail the test in TearDown.
    EXPECT_FALSE(game.TakeErrors().empty());
    EXPECT_FALSE(game.Has("PanelGame"));
    Enter("BtnChallenge");
}

TEST_F(HomeJourney, ConsentIsAskedForOnlyAfterTheInvitation) {
    game.LaunchOptions().beforeStart = [] { host::Settings::Override("ads.subject_to_consent", true); };
    StatusUtil::RelaxGameCount.Set(10);
    StartAtHome();
    // Gives the consent question time to appear too early, on top of the invitation.
    game.Wait(2);
    EXPECT_FALSE(game.Has("AdConsent"));
    game.Tap("PanelPopEventEntrance/BtnClose");
    game.Until("AdConsent");
}

TEST_F(HomeJourney, TheDailyCardStartsTodaysPuzzle) {
    game.SetDate("2026-03-02");  // past the calendar's end
    StartAtHome();
    // The date is after the last puzzle, so the card falls back to that last day. The level index
    // is the date written as year, month and day: 31 December 2025 is 20251231.
    EXPECT_EQ(game.TextOf("TextMonth") + game.TextOf("TextDay"), "Dec31");
    EXPECT_TRUE(game.Has("ImgDailyRedDot"));
    Enter("BtnDailyEntrance");
    EXPECT_EQ(std::pair(Level().gameMode, Level().gameLevelIndex), std::pair(GameMode::Daily, 20251231));
}

TEST_F(HomeJourney, OnceTodayIsDoneTheDailyCardOpensTheCalendar) {
    StartAtHome();
    // Marked in the running game and followed by a restart, so the card has to learn it from the
    // save.
    DailyService::Instance().SetDailyDateComplete(DateTime::Today());
    game.Restart();
    game.Until("PanelHome");
    EXPECT_TRUE(game.Has("ImgDailyCheck"));
    EXPECT_FALSE(game.Has("ImgDailyRedDot") || game.Has("TextDay"));
    EXPECT_EQ(game.TextOf("TextDailyPlay"), "Completed");

    game.Tap("BtnDailyEntrance");
    game.Until("PanelDailyLevel");
    EXPECT_FALSE(game.Has("PanelHome"));
    GoBack();
}

TEST_F(HomeJourney, TheEventCardLeadsToThePathAndTheInvitationComesOnce) {
    StartWithEvent();
    EXPECT_TRUE(game.Has("ImgEventRedDot"));
    game.Tap("BtnEventEntrance");
    game.Until("PanelEventLevel");
    EXPECT_FALSE(game.Has("PanelHome"));
    EXPECT_TRUE(StatusUtil::IsCurrentEventEntered.Get());

    // An index equal to the number of levels means that all of them are done. It is set before
    // going back, so that the home screen finds it on its return.
    StatusUtil::EventGameIndex.Set(EventService::Instance().GetCurEventLevelCount());
    GoBack();
    game.Wait(1);
    EXPECT_FALSE(game.Has("PanelPopEventEntrance"));
    EXPECT_FALSE(game.Has("ImgEventRedDot"));
    EXPECT_EQ(game.TextOf("TextEventPlay"), "Completed");
}

TEST_F(HomeJourney, TheEventCardCountsDownInWholeHours) {
    StartWithEvent();
    const auto textWith = [&](double minutesLeft) {
        // The end of the event is worked out from the current clock plus the time left, then the
        // clock is moved to the wanted distance before it. The wait lets more than a second pass
        // for the card to change its text.
        const double end = host::Time::UnixTime() + EventService::Instance().GetEventRemainTime();
        host::Time::SetUnixTime(end - minutesLeft * 60);
        game.Wait(1.1);
        return game.TextOf("TextTime");
    };
    // Part hours are dropped: 25.5 hours is one day and 1.5 hours, shown as "1d 1h", and 7.9 hours
    // shows as "7 h". The last hour is the exception, as 59 minutes shows "1 h" and not zero.
    EXPECT_EQ(textWith(25.5 * 60), "1d 1h");
    EXPECT_EQ(textWith(7.9 * 60), "7 h");
    EXPECT_EQ(textWith(59), "1 h");
}

TEST_F(HomeJourney, AnEventCardThatTheRemoteConfigTurnsOnLaterShowsOnTheOpenHomeScreen) {
    const host::TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "remote.json";
    host::WriteFileAtomically(file, R"({"ab_event_entrance": false})");
    // The path is captured by value because the function is kept and run at a later start.
    game.LaunchOptions().beforeStart = [file] {
        host::Settings::Override("services.remote_config_file", file.string());
    };
    StatusUtil::RelaxGameCount.Set(10);
    StartAtHome();
    game.Wait(2);
    // Ten relax games would otherwise bring the card up, so its absence comes from the remote
    // setting.
    EXPECT_FALSE(game.Has("BtnEventEntrance"));

    host::WriteFileAtomically(file, R"({"ab_event_entrance": true})");
    game.Act([] { FirebaseUtil::Instance().InitDefaultValuesAndFetch(FirebaseConfig::RemoteConfigDefaultDic()); });
    game.Until("BtnEventEntrance");
    EXPECT_TRUE(game.Has("PanelHome"));
}

TEST_F(HomeJourney, TheThemeSwitchRepaintsAtOnceAndIsRemembered) {
    // Looks the background up anew on each call, since the restart below builds a new home screen.
    // Red alone is enough to tell the light look (above 0.9) from the dark one (below 0.3).
    const auto brightness = [&] { return game.Find("PanelHome/ImgBaseBg").Get<host::Image>()->GetColor().r; };
    StartAtHome();
    EXPECT_GT(brightness(), 0.9);
    game.Tap("BtnTheme");
    // No wait before this check: the new colour must be there as soon as the tap is done.
    EXPECT_LT(brightness(), 0.3);

    game.Restart();
    game.Until("PanelHome");
    EXPECT_LT(brightness(), 0.3);
    game.Tap("BtnTheme");
    EXPECT_GT(brightness(), 0.9);
    game.Tap("BtnSetting");
    game.Until("PanelPopSettingNew");
}

// No button chooses the green look; an old save still can, and both screens must then wear it alike.
TEST_F(HomeJourney, TheGreenLookOfAnOldSaveColoursHomeAsItDoesTheGameScreen) {
    const auto background = [&](const std::string& screen) {
        return game.Find(screen + "/ImgBaseBg").Get<host::Image>()->GetColor();
    };
    const host::Color green = UIConfig::ColorOf(ColorType::GreenBgMain);
    StatusUtil::ThemeSelect.Set(static_cast<int>(ThemeType::ThemeGreen));
    StartAtHome();
    EXPECT_EQ(background("PanelHome"), green);
    Enter("BtnRelax");
    EXPECT_EQ(background("PanelGame"), green);
    GoBack("BtnClassicBack");
    // Checked again after the trip to the board, as coming back must not return the home screen to
    // another look.
    EXPECT_EQ(background("PanelHome"), green);
}

}  // namespace
}  // namespace sumlace
