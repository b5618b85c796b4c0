/*
 * Plays the game as a player would and checks what follows a solved level: the completion popup
 * with its goals, stars and statistics, the level dealt next, and the difficulty chooser. Saved
 * values go in through StatusUtil and remote settings through Configure, as a rule before the game
 * starts; the tests then tap buttons and read texts, sprites and saved values. A level's index
 * counts from zero and its title from one, so a Relax count of 60 means "Level 61". Expected
 * levels follow from patterns of six places: Easy, Easy, Normal, twice over, for Relax, and Hard,
 * Hard, Expert, Hard, Hard, Hell for Challenge.
 */
#include "Host/Runtime/Settings.h"
#include "MainGame/Game/Levels/LevelCounters.h"
#include "MainGame/Game/Levels/LevelManager.h"
#include "MainGame/Game/Rank/RankController.h"
#include "MainGame/Screens/Complete/CellCompleteStatistics.h"
#include "MainGame/Screens/Complete/PanelPopGameComplete.h"
#include "MainGame/Screens/Game/PanelGame.h"
#include "MainGame/Screens/Rank/CellRankStar.h"
#include "MainGame/UI/UI.h"
#include "Tests/Journeys/BoardTest.h"

namespace sumlace {
namespace {

const std::string Popup = "PanelPopGameComplete";
// Long enough for the bars, a star and a change of emblem to play to their end. Tests that look at
// a state in between read it right after Finish, before this wait.
constexpr double SecondsForAllAnimations = 6;

// Tests of one situation at a time, with ads off and a rank past the tutorial's star, so that no
// other popup or star gets between the steps.
class Completion : public BoardTest {
protected:
    /// No ads and no request for a rating, and `remoteConfig` on top of that.
    void Configure(const std::string& remoteConfig = "", const std::string& rateMoments = "") {
        // The file is written anew with each call, so a test's own call replaces the settings from
        // SetUp instead of adding to them. `remoteConfig` is pasted in as raw JSON members without
        // the outer braces, for example "ab_back_home": 3.
        const std::filesystem::path file = Folder() / "remote.json";
        host::WriteFileAtomically(file, R"({"rate_pop_level_show": ")" + rateMoments + '"' +
                                            (remoteConfig.empty() ? "" : ", " + remoteConfig) + "}");
        // The lambda runs later, when the game starts, and therefore holds its own copy of the
        // path. A test that changes the file between two launches gets the new content at the next
        // one.
        game.LaunchOptions().beforeStart = [file] {
            host::Settings::Override("services.remote_config_file", file.string());
            host::Settings::Override("ads.enabled", false);
        };
    }
    void SetUp() override {
        Configure();
        StatusUtil::CurRelaxRankLevel.Set(2);  // the tutorial's star is earned
    }
    const std::filesystem::path& Folder() const { return _folder.Path(); }

    /// Makes the next Relax level the last that this star needs.
    static void BeOneLevelFromStar(int rank, int stars, int targetLevel) {
        // Sets the rank and its stars, then meets two of the three goals in advance, so that the
        // level count alone is one short. With a target of 15 the count becomes 14, and the next
        // solved level makes it 15. The target has to be the one that the given rank and star ask
        // for. Call it before the game deals the level.
        StatusUtil::CurRelaxRankLevel.Set(rank);
        StatusUtil::CurRelaxRankLevelStarsCount.Set(stars);
        StatusUtil::RelaxGameCount.Set(targetLevel - 1);
        // Far above what the goals ask for; the popup caps the figure at the goal and shows "2/2",
        // not "999/2".
        StatusUtil::TaskCompleteEasyLevelCount.Set(999);
        StatusUtil::TaskCompleteNormalLevelCount.Set(999);
        StatusUtil::ShowEventModeGuide.Set(true);
    }

    // The level being played. It dereferences the manager's current level, so a board must have
    // been opened before.
    static const GameLevelInfo& Level() { return *LevelManager::Instance().GetCurrentGameLevelInfo(); }

    // Solves the board and stops with the popup open but its bars not yet filled. Tests rely on
    // this to read the old progress, such as "14/15", directly afterwards, so a longer wait here
    // would break them.
    void Finish() {
        game.Solve();
        game.Until(Popup);
        game.Wait(0.8);
    }
    // Waits for the popup to go and the game to run, since a board also lies behind the open popup
    // and its tiles alone would not show that the next level has come.
    void WaitForBoard() {
        game.Until([&] { return !game.Has(Popup) && Status() == GameStatus::Running; }, "the next level");
        playtest::WaitForTiles(game);
    }
    /// The emblem's stars, lit and unlit: "**-".
    std::string Stars() {
        // Builds the text in the order in which the star cells are found under the popup. A star
        // counts as lit when its inner image is active itself, and the length of the text gives
        // the number of stars that the rank has.
        std::string stars;
        for (const CellRankStar* star : game.Find(Popup).GetAllInChildren<CellRankStar>()) {
            stars += star->Object().FindDescendant("ImgCellRankStar")->IsActiveSelf() ? '*' : '-';
        }
        return stars;
    }
    // The target must carry an ImgCommon with a sprite set; the name is enough to tell one emblem
    // from another.
    std::string SpriteOf(const std::string& target) { return game.Find(target).Get<ImgCommon>()->GetSprite().Name(); }

    // Opens the chooser from the running board and picks a difficulty. It stops one second after
    // the tap without waiting for a board, because a question may come up instead; callers that
    // expect a new board go on with WaitForBoard.
    void ChooseDuringGame(const std::string& button) {
        game.Tap("BtnLevelChange");
        game.Wait(1);
        game.Tap("PanelPopLevelChoose/" + button);
        game.Wait(1);
    }
    /// Relax level 61 is Easy, and the next Normal one is level 63.
    void ChooseNormalOnRelaxLevel61() { ChooseNormalOnRelax(60, "Level 61", "Level 63"); }
    /// From the board that a Relax count deals, to the Normal board that the chooser deals instead.
    void ChooseNormalOnRelax(int count, const std::string& shown, const std::string& dealt) {
        // The count is that of completed levels, so the board shows one more: 60 gives "Level 61",
        // at place 0 of the pattern. The next Normal place is index 62, shown as "Level 63".
        StatusUtil::RelaxGameCount.Set(count);
        StartRelax();
        EXPECT_EQ(game.TextOf("TextLevelIndex"), shown);
        ChooseDuringGame("BtnNormal");
        WaitForBoard();
        EXPECT_EQ(game.TextOf("TextLevelIndex"), dealt);
    }

    /// A player well on both ladders, with hints to spare, and no invitation to an event in the way.
    void BeWellOnTheLadders() {
        // The difficulty counts add up to the Relax count, 35 + 25 = 60, as if each place had been
        // played. The nine hints have to last for the whole test, since nothing here refills them.
        game.LaunchOptions().offline = true;
        StatusUtil::RelaxGameCount.Set(60);
        StatusUtil::ChallengeGameCount.Set(28);
        StatusUtil::ClassicGameEasyCount.Set(35);
        StatusUtil::ClassicGameNormalCount.Set(25);
        StatusUtil::Hint.Set(9);
    }
    /// Leaves Relax level 61 with two hints on it for a fresh Challenge level 29.
    void LeaveRelaxLevel61WithTwoTilesForChallenge() {
        // Ends on an empty Challenge board while the two tiles of Relax level 61 are still in the
        // save. Agreeing to the question on the way does not wipe the saved board yet, which is
        // what lets the chooser tests resume it or ask about it.
        BeWellOnTheLadders();
        StartRelax();
        EXPECT_EQ(game.TextOf("TextLevelIndex"), "Level 61");
        TapHints(2);
        EXPECT_EQ(SavedTiles(), 2);
        // Puts at least ten seconds on the clock of the board that is left, so that a resumed
        // clock can be told from one that starts at zero.
        game.Wait(10);
        game.Tap("BtnClassicBack");
        EnterGivingUpSavedBoard("BtnChallenge");
        EXPECT_EQ(game.TextOf("TextLevelIndex"), "Level 29");
        EXPECT_EQ(FilledCount(), 0);
    }
    void TapHints(int count) {
        // Each hint fills one cell. The count is compared with the one before, so this works on a
        // board that already has tiles, but it needs `count` empty cells and as many hints in
        // stock.
        const long before = FilledCount();
        for (int hint = 0; hint < count; ++hint) game.Tap("BtnHint");
        EXPECT_EQ(FilledCount(), before + count);
    }
    static long SavedTiles() {
        // Reads the stored JSON and not the board on screen, so it can tell what would be there
        // after a restart. The two differ when another level is on screen than the one saved.
        const LevelGameData saved = LevelGameData::FromJson(StatusUtil::ClassicProcGameData.Get());
        return std::ranges::count_if(saved.gridDatas, &GridGameData::isFill);
    }

private:
    // Holds remote.json and the level file that one test makes unreadable; the launch options keep
    // paths into it.
    host::TemporaryFolder _folder;
};

/// The game as it is shipped, with its ads, invitations and requests.
class MainRoad : public Completion {
protected:
    // Leaves out the settings of Completion: ads stay on, and the rank starts where a new player's
    // does, with the tutorial's star still to be earned.
    void SetUp() override {}

    /// Closes what is in the way, as a player would, until the target can be tapped.
    void Reach(const std::string& target) {
        // Gives up after 30 rounds of at least one second. The target is tried before the close
        // buttons, so a panel that holds the target, such as the completion popup, is not closed
        // once the target can be tapped.
        for (int second = 0; second < 30; ++second) {
            game.Wait(1);
            if (game.CanTap(target)) return;
            for (const char* close : {"BtnAdClose", "BtnClose"}) {
                if (game.CanTap(close)) game.Tap(close);
            }
        }
        // Throws instead of recording a failed expectation, because the steps after it make no
        // sense without the target.
        throw playtest::Failure("found no way to " + target);
    }
    void Press(const std::string& target) {
        Reach(target);
        game.Tap(target);
    }
    // Plays one level for each difficulty listed, starting at the zero-based `firstIndex`, and
    // leaves the next board opening. The ladder must be on screen or about to be.
    void PlayRound(GameType ladder, int firstIndex, std::initializer_list<GameLevel> difficulties) {
        int index = firstIndex;
        for (const GameLevel difficulty : difficulties) {
            SCOPED_TRACE(host::EnumName(ladder) + " level " + std::to_string(index + 1));
            Reach("BtnPause");
            EXPECT_EQ(Level().gameType, ladder);
            // The index moves on here, so the title expected below is that of the next level:
            // after index 0, which is "Level 1", the button has to say "Level 2".
            EXPECT_EQ(Level().gameLevelIndex, index++);
            EXPECT_EQ(Level().GetGameLevel(), difficulty);
            Finish();
            game.Wait(SecondsForAllAnimations);
            EXPECT_EQ(game.TextOf("BtnClassic"), "Level " + std::to_string(index + 1));
            Press("BtnClassic");
        }
    }
};

TEST_F(MainRoad, FromTheFirstLaunchThroughARoundOfBothLadders) {
    using enum GameLevel;
    game.Start();
    // From the first launch the way leads through the consent panel straight into the tutorial,
    // without the home screen.
    Press("PanelPopPersonalize/BtnAccept");
    game.Until("PanelGame");
    Finish();
    EXPECT_EQ(game.TextOf("TxtGameMode"), "Tutorial");
    // After the tutorial there is no ladder level to offer yet, hence BtnNext here and BtnClassic
    // from the next board on.
    EXPECT_FALSE(game.Has("BtnClassic"));
    Press("BtnNext");
    WaitForBoard();
    Finish();
    // The second board earns the tutorial's star. The old rank is still shown as the popup opens,
    // and the new one after the animations. This board does not count for the ladder, which
    // therefore starts at "Level 1".
    EXPECT_EQ(game.TextOf("TxtRankInfo"), "Beginner");
    game.Wait(SecondsForAllAnimations);
    EXPECT_EQ(game.TextOf("TxtRankInfo"), "Learner");
    EXPECT_TRUE(game.Has("BtnStatistics"));
    EXPECT_EQ(game.TextOf("BtnClassic"), "Level 1");
    EXPECT_EQ(game.Find("BtnClassic").Get<BtnCommon>()->ImgTitleIcon->GetSprite().Name(), "icon_relax");
    Press("BtnClassic");

    PlayRound(GameType::Relax, 0, {Easy, Easy, Normal, Easy});
    Reach("BtnPause");
    // One tile makes the board worth saving; after the restart the same tile has to be found on
    // the fifth level, which is index 4 in the round that follows.
    PlaceOneAnswer();
    game.Wait(1);
    game.Restart();
    Press("BtnRelax");
    Reach("BtnPause");
    EXPECT_EQ(FilledCount(), 1);
    PlayRound(GameType::Relax, 4, {Easy, Normal});

    Press("BtnClassicBack");
    Press("BtnChallenge");
    PlayRound(GameType::Challenge, 0, {Hard, Hard, Expert, Hard, Hard, Hell});

    // Four and two Relax levels make one round of the pattern, as do the six Challenge levels.
    EXPECT_EQ(StatusUtil::RelaxGameCount.Get(), 6);
    EXPECT_EQ(StatusUtil::ChallengeGameCount.Get(), 6);
    EXPECT_EQ(StatusUtil::CurRelaxRankLevel.Get(), 3);
    EXPECT_EQ(StatusUtil::CurChallengeRankLevel.Get(), 3);
}

TEST_F(Completion, TheBarsFillAndThenEarnAStarWithNewGoals) {
    BeOneLevelFromStar(3, 1, 15);
    StartRelax();
    Finish();
    EXPECT_EQ(game.TextOf("TextGoalOneProgress"), "2/2");
    EXPECT_EQ(game.TextOf("TextGoalThreeProgress"), "14/15");
    EXPECT_EQ(Stars(), "*--");
    // Drops the sounds made so far, so that the list compared below holds just those of the bars
    // and the star.
    game.TakeSounds();

    game.Until([&] { return game.TextOf("TextGoalThreeProgress") == "15/15"; }, "the last bar");
    game.Wait(SecondsForAllAnimations);
    EXPECT_EQ(game.TakeSounds(),
              (std::vector<std::string>{"done_progress", "done_progress_target_achieved", "done_progress_star_get"}));
    EXPECT_EQ(Stars(), "**-");
    // The first goal starts from zero with the new star, while the third is measured by the
    // ladder's own count and goes on: 15 of 15 becomes 15 of 20.
    EXPECT_EQ(game.TextOf("TextGoalOneProgress"), "0/2");
    EXPECT_EQ(game.TextOf("TextGoalThreeProgress"), "15/20");
    EXPECT_EQ(StatusUtil::CurRelaxRankLevelStarsCount.Get(), 2);
}

// The star is earned with the level that meets its goals, not by the popup, which a player who goes Back never sees:
// the next level then counts towards the new star's goals.
TEST_F(Completion, AStarDueIsKeptWhenTheLevelIsLeftAtOnceAndTheNextLevelCountsTowardsTheNewGoals) {
    BeOneLevelFromStar(3, 1, 15);
    StartRelax();
    // Solve and not Finish, as the point is to leave without waiting for the popup.
    game.Solve();
    game.Tap("BtnClassicBack");
    EXPECT_EQ(StatusUtil::CurRelaxRankLevelStarsCount.Get(), 2);
    // Both counts stood at 999; zero shows that they were reset with the star and not merely left
    // alone. The sum is used so that the check does not depend on the difficulty of the level.
    EXPECT_EQ(StatusUtil::TaskCompleteEasyLevelCount.Get() + StatusUtil::TaskCompleteNormalLevelCount.Get(), 0);

    Enter("BtnRelax");
    Finish();
    game.Wait(SecondsForAllAnimations);
    EXPECT_EQ(Stars(), "**-");
    // The count started at 14; the level left at once made it 15 and this one 16.
    EXPECT_EQ(game.TextOf("TextGoalThreeProgress"), "16/20");
    EXPECT_EQ(StatusUtil::TaskCompleteEasyLevelCount.Get() + StatusUtil::TaskCompleteNormalLevelCount.Get(), 1);
}

TEST_F(Completion, TheLastStarOfARankBringsTheNextEmblem) {
    // Rank 2 has one of its two stars, so the next star completes it. The sprite's number is one
    // below the stored rank, so rank 2 shows img_rank_1, and the new rank 3 starts with three
    // unlit stars.
    BeOneLevelFromStar(2, 1, 6);
    StartRelax();
    Finish();
    EXPECT_EQ(SpriteOf("ImgRankIcon"), "img_rank_1");
    game.Wait(SecondsForAllAnimations);
    EXPECT_TRUE(Heard("done_progress_new_medal"));
    EXPECT_EQ(SpriteOf("ImgRankIcon"), "img_rank_2");
    EXPECT_EQ(game.TextOf("TxtRankInfo"), "Apprentice");
    EXPECT_EQ(Stars(), "---");
}

// The finish earns the ladder's last star before the popup opens, and the ladder is complete by then; the popup still
// shows that level's goals filling, and turns to the statistics only as the star lights.
TEST_F(Completion, TheLevelThatEarnsALaddersLastStarShowsItsGoalsFirst) {
    // Rank 11 with four of five stars and a target of 1000: the count goes from 999 to 1000 and
    // earns the ladder's last star.
    BeOneLevelFromStar(11, 4, 1000);
    StartRelax();
    Finish();
    EXPECT_TRUE(RankController::Instance().IsCompletedAllTask(GameType::Relax));
    EXPECT_TRUE(game.Has("ImgTabLayout") && game.Has("GroupGoals"));
    EXPECT_FALSE(game.Has("GroupStatistics"));
    EXPECT_EQ(game.TextOf("TextGoalThreeProgress"), "999/1000");
    EXPECT_EQ(Stars(), "****-");
    game.Until([&] { return game.TextOf("TextGoalThreeProgress") == "1000/1000"; }, "the last bar");
    game.Wait(SecondsForAllAnimations);
    EXPECT_EQ(Stars(), "*****");
    EXPECT_FALSE(game.Has("GroupGoals"));
    EXPECT_TRUE(game.Has("GroupStatistics"));
}

TEST_F(Completion, TheTopOfALadderShowsOnlyStatistics) {
    BeOneLevelFromStar(11, 4, 1000);
    StartRelax();
    // The first pass sees the popup turn from goals to statistics, and the second sees it open on
    // a ladder that was complete before the level. The tap at the end of a pass deals the board
    // for the next one.
    for (const char* when : {"as the last star is earned", "ever after"}) {
        SCOPED_TRACE(when);
        Finish();
        game.Wait(SecondsForAllAnimations);
        EXPECT_EQ(Stars(), "*****");
        EXPECT_FALSE(game.Has("ImgTabLayout") || game.Has("GroupGoals"));
        // Without tabs the statistics have to stand at the same x at which either page rests in
        // the test of the tabs.
        EXPECT_NEAR(game.Find("CellCompleteStatistics").ScreenRect().Center().x, 540, 1);
        game.Tap("BtnClassic");
        WaitForBoard();
    }
}

// At the top of a ladder's count the ladder goes back a round of its pattern. Next used to deal and show the place
// after the one solved, "Level 100000002", while the count stepped back and home showed another number.
TEST_F(Completion, AtTheTopOfALaddersCountNextTheBoardAndHomeShowTheLevelThatIsDealt) {
    // The count is 100,000,000 and index 100,000,000 is dealt. Solving it goes on at 100,000,000 +
    // 1 - 6 = 99,999,995, shown as "Level 99999996". Six places back is a whole round, so the
    // difficulty stays the one due at that place.
    StatusUtil::RelaxGameCount.Set(MaxCompletedCount);
    StartAtHome();
    EXPECT_EQ(game.TextOf("TextRelaxLevelCount"), "Level 100000001");
    Enter("BtnRelax");
    for (const char* level : {"Level 99999996", "Level 99999997"}) {
        SCOPED_TRACE(level);
        Finish();
        game.Wait(SecondsForAllAnimations);
        EXPECT_EQ(game.TextOf("BtnClassic"), level);
        game.Tap("BtnClassic");
        WaitForBoard();
        EXPECT_EQ(game.TextOf("TextLevelIndex"), level);
        // Compares the title with the level really dealt, so a title that is right by itself is
        // not enough.
        EXPECT_EQ(game.TextOf("TextLevelIndex"), "Level " + std::to_string(Level().gameLevelIndex + 1));
    }
    game.Tap("BtnClassicBack");
    game.Until("PanelHome");
    EXPECT_EQ(game.TextOf("TextRelaxLevelCount"), "Level 99999997");
}

// The chooser deals from up to a round of the pattern ahead of the count. Past the top of the count it dealt and showed
// "Level 100000002", and the solve then moved the count back to 99,999,995, home saying "Level 99999996".
TEST_F(Completion, AtTheTopOfALaddersCountTheChooserDealsALevelThatTheCountComesBackTo) {
    StatusUtil::Hint.Set(5);
    // Index 100,000,000 is place 4 of the pattern, an Easy one, and the next Normal place is
    // 100,000,001. That lies past the top, so one round is taken off and index 99,999,995 is
    // dealt.
    ChooseNormalOnRelax(MaxCompletedCount, "Level 100000001", "Level 99999996");
    EXPECT_EQ(Level().gameLevelIndex, MaxCompletedCount + 1 - 6);
    // Puts one tile on the board so that there is something to save; the same tile is counted
    // after coming back from home.
    game.Tap("BtnHint");
    game.Tap("BtnClassicBack");
    game.Until("PanelHome");
    EXPECT_EQ(game.TextOf("TextRelaxLevelCount"), "Level 99999996") << "the saved board is found again";
    Enter("BtnRelax");
    EXPECT_EQ(game.TextOf("TextLevelIndex"), "Level 99999996");
    EXPECT_EQ(FilledCount(), 1);

    Finish();
    game.Wait(SecondsForAllAnimations);
    // The stored count still stands at its top after the solve, while the button already names the
    // level after the one solved.
    EXPECT_EQ(StatusUtil::RelaxGameCount.Get(), MaxCompletedCount);
    EXPECT_EQ(game.TextOf("BtnClassic"), "Level 99999997");
    game.Tap("BtnClassic");
    WaitForBoard();
    EXPECT_EQ(game.TextOf("TextLevelIndex"), "Level 99999997");
    game.Tap("BtnClassicBack");
    game.Until("PanelHome");
    EXPECT_EQ(game.TextOf("TextRelaxLevelCount"), "Level 99999997");
}

TEST_F(Completion, AnEarlyTapSkipsTheBarsButStaysToShowAStar) {
    BeOneLevelFromStar(2, 1, 6);
    StartRelax();
    Finish();
    // The first tap comes while the bars are still filling. It cuts them short, but a star is due,
    // so the popup has to be there 0.6 seconds later.
    game.Tap("BtnClassic");
    game.Wait(0.6);
    ASSERT_TRUE(game.Has(Popup));
    EXPECT_EQ(StatusUtil::CurRelaxRankLevel.Get(), 3);

    // In the middle of the emblem's change.
    game.Tap("BtnClassic");
    WaitForBoard();
    Finish();
    // No star is due this time, so a single tap leaves the popup. The indexes run from 5 over 6 to
    // 7, so a tap that counted twice would show here.
    game.Tap("BtnClassic");
    WaitForBoard();
    EXPECT_EQ(Level().gameLevelIndex, 7);
}

TEST_F(Completion, WhileAnInterstitialMayAppearASecondTapDoesNothing) {
    // Drops the overrides from SetUp, and with them the switch that turns ads off, since an
    // interstitial has to be possible here.
    game.LaunchOptions().beforeStart = {};
    StatusUtil::RelaxGameCount.Set(40);
    StatusUtil::ClassicGameEasyCount.Set(40);
    StatusUtil::IsShowedHome.Set(true);
    StartRelax();
    int nextClicks = 0;
    const host::Trackable listener;
    host::EventBus::Register<GEvent_Game_Next_Level_Click>(&listener, [&](const auto&) { ++nextClicks; });
    Finish();
    game.Wait(SecondsForAllAnimations);

    game.Act([&] {
        // Raises the button's signal twice in one go, with no wait in between, so the second click
        // comes while the first is still being dealt with. Index 41 after 40 shows that a single
        // level was passed.
        const host::Signal<>& click = game.Find("BtnClassic").Get<BtnCommon>()->OnClick;
        click();
        click();
    });
    game.Wait(2);
    EXPECT_EQ(nextClicks, 1);
    EXPECT_EQ(Level().gameLevelIndex, 41);
}

TEST_F(Completion, LeavingByHomeAtOnceKeepsTheExperienceAndTheStar) {
    Configure(R"("ab_back_home": 3)");
    BeOneLevelFromStar(2, 0, 3);
    StartRelax();
    // StartRelax goes by way of the home screen, so the flag is set after it to have the value of
    // a player who has not been home when the popup opens.
    StatusUtil::IsShowedHome.Set(false);
    Finish();
    // The Relax count goes from 2 to 3, the remote value, so home is the one way offered.
    EXPECT_FALSE(game.Has("BtnClassic"));
    game.Tap("BtnHome");
    game.Wait(SecondsForAllAnimations);
    EXPECT_FALSE(game.Has(Popup) || game.Has("PanelGame"));
    // Read after leaving at once, so the experience and the star must not depend on the popup's
    // animations. The second level then adds 10 and brings the usual button back.
    EXPECT_EQ(StatusUtil::PlayerExp.Get(), 15);
    EXPECT_EQ(StatusUtil::CurRelaxRankLevelStarsCount.Get(), 1);

    Enter("BtnRelax");
    Finish();
    EXPECT_EQ(StatusUtil::PlayerExp.Get(), 25);
    EXPECT_TRUE(game.Has("BtnClassic"));
}

// A player who has never been home is sent there once, when the count of Relax games first reaches the remote value,
// also when a chosen difficulty carries the count past it.
TEST_F(Completion, TheWayHomeIsOfferedAloneAtTheRemotelyChosenMoment) {
    // One row is one launch: the remote value, the Relax count before the level, whether home was
    // seen, and what the popup should offer.
    struct Case {
        int backHome;
        int relaxGamesBefore;
        bool hasSeenHome;
        bool showsHomeAlone;
        const char* chosen = nullptr;  ///< a difficulty chosen on the board, which deals a place further on
    };
    // Choosing Normal on the board deals Relax 9 from 6, 12 from 9 and 12 from 10.
    const Case cases[] = {
        {10, 9, false, true},
        {10, 10, false, false},
        {10, 9, true, false},
        {-1, 9, false, false},
        {0, 3, false, true},
        {-2, 3, false, true},
        {10, 6, false, false, "BtnNormal"},
        {10, 9, false, true, "BtnNormal"},
        {10, 10, false, false, "BtnNormal"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ab_back_home " << c.backHome << " after " << c.relaxGamesBefore
                                        << (c.hasSeenHome ? ", home seen" : "")
                                        << (c.chosen ? std::string(", then ") + c.chosen : ""));
        // The file has to be in place before StartRelax launches the game. With a value of 10 the
        // count must cross it: 9 to 10 and 9 to 12 do, 6 to 9 falls short, and 10 to 11 or 12
        // started there already.
        Configure(R"("ab_back_home": )" + std::to_string(c.backHome));
        StatusUtil::RelaxGameCount.Set(c.relaxGamesBefore);
        StatusUtil::ShowEventModeGuide.Set(true);
        StartRelax();
        // Set after StartRelax has been through home, so that the row's value is the one in force
        // when the popup opens.
        StatusUtil::IsShowedHome.Set(c.hasSeenHome);
        if (c.chosen) {
            ChooseDuringGame(c.chosen);
            WaitForBoard();
        }
        Finish();
        EXPECT_EQ(game.Has("BtnHome"), c.showsHomeAlone);
        EXPECT_EQ(game.Has("BtnClassic"), !c.showsHomeAlone);
        // Ends this launch, so that the next row starts with its own remote file and counts.
        game.Quit();
    }
}

TEST_F(Completion, WhenTheNextLevelIsBrokenThePlayerGetsHome) {
    // Files in this folder take the place of the game's own, so one broken level can be slipped in
    // at the path of the real one.
    game.LaunchOptions().extraAssets = Folder();
    // Index 1 is the second Relax level, an Easy one, which is why the path below goes through the
    // Easy folder. The layout and file number are asked for, so the test follows the game's own
    // choice.
    const ClassicLevelChoice second = LevelClassicController::GetLevelInfo(1, GameType::Relax);
    const std::filesystem::path folder = Folder() / "Level/Classic/Easy" / host::EnumName(second.gameLayout);
    std::filesystem::create_directories(folder);
    host::WriteFileAtomically(folder / ("Level00000" + std::to_string(second.fileIndex) + ".gz"), "no level");
    game.Quit();
    StartRelax();
    Finish();
    game.Tap("BtnClassic");
    game.Until("PanelHome");
    // The failure has to be reported as well as survived; opening a Challenge level afterwards
    // shows that home still works.
    EXPECT_FALSE(game.TakeErrors().empty());
    Enter("BtnChallenge");
}

TEST_F(Completion, ARatingIsAskedForAtTheConfiguredCounts) {
    // The moments are counts of finished levels: nothing after the first, the request after the
    // second.
    Configure("", /*rateMoments=*/"2,11");
    StartRelax();
    Finish();
    EXPECT_FALSE(game.Has("PanelPopRate"));
    game.Tap("BtnClassic");
    WaitForBoard();
    Finish();
    game.Tap("PanelPopRate/BtnClose");
    game.Tap("BtnClassic");
    WaitForBoard();
}

TEST_F(Completion, TheTabsTurnThePagesHoweverFastTheyAreTapped) {
    StartRelax();
    Finish();
    // The taps follow each other without a wait, so pages are still moving when the next one
    // comes. The last tap decides which page stays.
    for (const char* tab : {"BtnTabStatistics", "BtnTabGoals", "BtnTabStatistics"}) game.Tap(tab);
    game.Wait(1);
    EXPECT_FALSE(game.Has("GroupGoals"));
    EXPECT_NEAR(game.Find("GroupStatistics").ScreenRect().Center().x, 540, 1);

    game.Tap("BtnTabGoals");
    game.Wait(1);
    EXPECT_FALSE(game.Has("GroupStatistics"));
    EXPECT_NEAR(game.Find("GroupGoals").ScreenRect().Center().x, 540, 1);
}

TEST_F(Completion, TheStatisticsCompareWithTheAverageAndGlowFromNinety) {
    struct Case {
        std::string score;
        int time;
        std::string difference;
        ColorType color;
        std::string line;
        bool glows;
    };
    // Times are compared with an average of 60 seconds: 75 gives "+00:15", 45 gives "-00:15", and
    // 60 gives "00:00" without a sign. The scores 89 and 90 lie on either side of the limit for
    // the glow, and no score brings a line without a number.
    const Case cases[] = {
        {"89", 75, "+00:15", ColorType::DataIncrease, "<color=#88ea3fFF><b>89</b></color>", false},
        {"90", 45, "-00:15", ColorType::DataReduce, "<b>90</b>", true},
        {"", 60, "00:00", ColorType::ItemMainLight, "at your own pace", false},
    };
    StartRelax();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difference);
        const PanelPopGameCompleteData data{
            .gameDifficulty = GameLevel::Hard, .gameRank = c.score, .gamePlayTime = c.time, .averageTime = 60};
        // Pushes the popup with made-up data over the running board, since a solved level would
        // not give these scores and times on demand. It is taken off again at the end of the pass,
        // before the next one is pushed.
        game.Act([&] { UIController::TopController().PushPanel<PanelPopGameComplete>(UILevel::PopUI, false, data); });
        game.Wait(1);
        game.Tap("BtnTabStatistics");
        game.Wait(1);
        EXPECT_EQ(game.TextOf("TextDifficulty"), "Hard");
        EXPECT_EQ(game.TextOf("TextAverageData"), c.difference);
        EXPECT_EQ(game.Find("TextAverageData").Get<TextCommon>()->GetColor(), UIConfig::ColorOf(c.color));
        EXPECT_NE(game.Find("TextLevelDes").Get<TextCommon>()->GetText().find(c.line), std::string::npos);
        EXPECT_EQ(game.Has("Text_Glow"), c.glows);
        game.Act([] { UIController::TopController().PopPanel(false); });
    }
}

// There is one saved board, which a choice would replace with its own level or start over. With tiles on it, on
// screen or left there on the way, the player is asked first: No keeps the board, its clock and its save as they were,
// and Yes goes on with the choice.
TEST_F(Completion, AChoiceThatWouldLoseABoardWithTilesIsAskedFirst) {
    using enum GameLevel;
    const std::string startOver = "Start this level over?";
    const std::string leave = "Leave this level? Your progress on it will be lost.";
    const std::string loseLevel61 = "Your progress on Level 61 will be lost. Continue?";
    struct Case {
        std::string what;
        std::function<void()> setUp;
        GameLevel choice;
        std::string question;
        GameType ladderAfterYes;
        std::string levelAfterYes;
    };
    // The first two rows have tiles on screen, and the last two an empty board on screen with
    // Relax level 61 in the save. The order matters: Hell gives "Level 6" while the Challenge
    // count is still zero, and the later rows set that count to 28.
    const Case cases[] = {
        {"the board on screen, started over",
         [&] {
             StatusUtil::RelaxGameCount.Set(0);
             StartRelax();
             PlaceOneAnswer();
         },
         Easy, startOver, GameType::Relax, "Level 1"},
        {"the board on screen, for another difficulty",
         [&] {
             StatusUtil::RelaxGameCount.Set(10);
             StartRelax();
             for (int tile = 0; tile < 3; ++tile) PlaceOneAnswer();
             // Lets the clock run on, so that a clock started over by No would fall below the time
             // noted.
             game.Wait(20);
         },
         Hell, leave, GameType::Challenge, "Level 6"},
        {"a board left on the way, for another level", [&] { LeaveRelaxLevel61WithTwoTilesForChallenge(); }, Normal,
         loseLevel61, GameType::Relax, "Level 63"},
        {"a board left on the way, by starting over the one on screen",
         [&] { LeaveRelaxLevel61WithTwoTilesForChallenge(); }, Hard, loseLevel61, GameType::Challenge, "Level 29"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the board of the row before. Otherwise home could ask about it, and Enter, which
        // the setups use, does not answer that question.
        StatusUtil::ClassicProcGameData.Set("");
        c.setUp();
        const std::string level = game.TextOf("TextLevelIndex");
        const GameType ladder = Level().gameType;
        const long filled = FilledCount();
        // Kept as the raw text, so that after No the tiles and everything else in the save have to
        // be the same.
        const std::string savedBoard = StatusUtil::ClassicProcGameData.Get();
        const int timeBefore = PlayTime();
        const std::string button = "Btn" + host::EnumName(c.choice);

        ChooseDuringGame(button);
        ASSERT_TRUE(game.Has("PanelPopCommon"));
        EXPECT_EQ(game.TextOf("PanelPopCommon/TextContent"), c.question);
        game.Tap("PanelPopCommon/BtnCancel");
        game.Wait(1);
        EXPECT_FALSE(game.Has("PanelPopCommon"));
        game.Tap("PanelPopLevelChoose/BtnClose");
        game.Wait(1);
        EXPECT_EQ(game.TextOf("TextLevelIndex"), level);
        EXPECT_EQ(Level().gameType, ladder);
        EXPECT_EQ(FilledCount(), filled);
        EXPECT_GE(PlayTime(), timeBefore);
        EXPECT_EQ(StatusUtil::ClassicProcGameData.Get(), savedBoard);

        // The same choice again, now answered with Yes; No must therefore have left the chooser
        // usable.
        ChooseDuringGame(button);
        game.Tap("PanelPopCommon/BtnSure");
        WaitForBoard();
        EXPECT_FALSE(game.Has("PanelPopCommon") || game.Has("PanelPopLevelChoose"));
        EXPECT_EQ(Level().gameType, c.ladderAfterYes);
        EXPECT_EQ(Level().GetGameLevel(), c.choice);
        EXPECT_EQ(game.TextOf("TextLevelIndex"), c.levelAfterYes);
        EXPECT_EQ(FilledCount(), 0);
        game.Quit();
    }
}

TEST_F(Completion, WithNoTileToLoseTheChooserDealsTheDifficultyAtOnce) {
    StatusUtil::RelaxGameCount.Set(10);
    StartRelax();
    // Chooses a difficulty and expects the new board without a question in between, and the
    // chooser gone.
    const auto choose = [&](const std::string& button) {
        ChooseDuringGame(button);
        EXPECT_FALSE(game.Has("PanelPopCommon"));
        WaitForBoard();
        EXPECT_FALSE(game.Has("PanelPopLevelChoose"));
    };
    choose("BtnExpert");
    EXPECT_EQ(Level().gameType, GameType::Challenge);
    // Expert is the third place of the Challenge pattern. Going back to Easy gives Relax index 10
    // again, "Level 11", as levels that were dealt but not solved do not move a ladder.
    EXPECT_EQ(game.TextOf("TextLevelIndex"), "Level 3");
    EXPECT_EQ(game.TextOf("BtnLevelChange"), "Expert");
    choose("BtnEasy");
    EXPECT_EQ(Level().gameType, GameType::Relax);
    EXPECT_EQ(game.TextOf("TextLevelIndex"), "Level 11");

    choose("BtnExpert");
    Finish();
    EXPECT_EQ(StatusUtil::ClassicGameExpertCount.Get(), 1);
    // Takes whatever level the button names and holds the next board to it.
    const std::string promised = game.TextOf("BtnClassic");
    game.Tap("BtnClassic");
    WaitForBoard();
    EXPECT_EQ(game.TextOf("TextLevelIndex"), promised);
}

TEST_F(Completion, TheFirstClassicGameOfANewDayOffersTheDifficulties) {
    Configure(R"("ab_daily_level_choose_pop": true)");
    StartRelax();
    game.Wait(1);
    ASSERT_TRUE(game.Has("PanelPopLevelChoose"));
    EXPECT_TRUE(game.Has("PanelPopLevelChoose/BtnClose"));
    EXPECT_FALSE(game.Has("ImgFlag"));
    // The level is already dealt behind the chooser, so closing it without a choice goes on with
    // that board.
    game.Tap("PanelPopLevelChoose/BtnClose");
    EXPECT_EQ(Status(), GameStatus::Running);

    Finish();
    game.Wait(SecondsForAllAnimations);
    game.Tap("BtnClassic");
    WaitForBoard();
    EXPECT_FALSE(game.Has("PanelPopLevelChoose")) << "only the first game of the day";

    game.Restart();
    Enter("BtnRelax");
    game.Wait(1);
    EXPECT_FALSE(game.Has("PanelPopLevelChoose")) << "a later launch on the same day";
}

TEST_F(Completion, NewGameAsksForADifficultyAndAlwaysDealsIt) {
    Configure(R"("boolean_complete_level_change": true)");
    StartRelax();
    // The ladder's second level is Easy too, but its third is not.
    for (const GameLevel difficulty : {GameLevel::Easy, GameLevel::Easy, GameLevel::Hard}) {
        Finish();
        game.Wait(SecondsForAllAnimations);
        EXPECT_EQ(game.TextOf("BtnClassic"), "New Game");
        game.Tap("BtnClassic");
        game.Wait(1);
        // The solved level is over, so there is nothing to go back to and the chooser cannot be
        // closed without a choice.
        EXPECT_FALSE(game.Has("PanelPopLevelChoose/BtnClose"));
        game.Tap("Btn" + host::EnumName(difficulty));
        WaitForBoard();
        // By the pattern the second Easy passes over "Level 3", a Normal one, and deals "Level 4";
        // Hard then changes to the Challenge ladder.
        EXPECT_EQ(Level().GetGameLevel(), difficulty);
        EXPECT_EQ(FilledCount(), 0);
    }
}

// A chosen difficulty may be dealt from a few places ahead on the ladder. The ladder goes on after the level that was
// solved, and the places passed over are given up.
TEST_F(Completion, AChosenDifficultyMovesTheLadderOnFromTheLevelThatWasSolved) {
    StatusUtil::ClassicGameEasyCount.Set(40);
    StatusUtil::ClassicGameNormalCount.Set(20);
    ChooseNormalOnRelaxLevel61();

    Finish();
    // Index 62 was solved, so the count jumps from 60 to 63 and not to 61.
    EXPECT_EQ(StatusUtil::RelaxGameCount.Get(), 63);
    game.Wait(SecondsForAllAnimations);
    EXPECT_EQ(game.TextOf("BtnClassic"), "Level 64");
    game.Tap("BtnClassic");
    WaitForBoard();
    EXPECT_EQ(game.TextOf("TextLevelIndex"), "Level 64");
    Finish();
    EXPECT_EQ(StatusUtil::RelaxGameCount.Get(), 64);
    // The difficulties count only what was played.
    EXPECT_EQ(StatusUtil::ClassicGameEasyCount.Get(), 41);
    EXPECT_EQ(StatusUtil::ClassicGameNormalCount.Get(), 21);

    game.Restart();
    game.Until("PanelHome");
    EXPECT_EQ(game.TextOf("TextRelaxLevelCount"), "Level 65");
    Enter("BtnRelax");
    EXPECT_EQ(game.TextOf("TextLevelIndex"), "Level 65");
}

TEST_F(Completion, NewGameDealsTheChosenDifficultyAfterTheLevelJustSolvedAndAsksNothing) {
    Configure(R"("boolean_complete_level_change": true)");
    ChooseNormalOnRelaxLevel61();

    // The solved board is full of tiles, and there is nothing to lose.
    Finish();
    game.Wait(SecondsForAllAnimations);
    game.Tap("BtnClassic");
    game.Wait(1);
    game.Tap("PanelPopLevelChoose/BtnNormal");
    game.Wait(1);
    EXPECT_FALSE(game.Has("PanelPopCommon"));
    WaitForBoard();
    // The count is 63 after "Level 63", and from there the next Normal place is index 65.
    // Searching from the old count of 60 would deal "Level 63" again.
    EXPECT_EQ(game.TextOf("TextLevelIndex"), "Level 66");
    EXPECT_EQ(Level().GetGameLevel(), GameLevel::Normal);
}

// The chooser may deal the very level of the board saved on the way here, which then goes on with its tiles and clock.
TEST_F(Completion, TheChooserResumesTheSavedBoardOfTheLevelItDeals) {
    LeaveRelaxLevel61WithTwoTilesForChallenge();
    // The time saved with Relax level 61, whose board is no longer on screen; the resumed clock
    // must not start below it.
    const int savedTime = StatusUtil::ClassicProcGameTime.Get();
    EXPECT_GE(savedTime, 10);

    // The Relax count is still 60, so the next Easy place is level 61 itself, the level in the
    // save. No question comes up, as nothing would be lost.
    ChooseDuringGame("BtnEasy");
    EXPECT_FALSE(game.Has("PanelPopCommon"));
    WaitForBoard();
    EXPECT_EQ(Level().gameType, GameType::Relax);
    EXPECT_EQ(game.TextOf("TextLevelIndex"), "Level 61");
    EXPECT_EQ(FilledCount(), 2);
    EXPECT_GE(PlayTime(), savedTime);
    // One more hint makes three saved tiles, which shows that the resumed board is being saved on
    // from its two tiles.
    TapHints(1);
    EXPECT_EQ(SavedTiles(), 3);
}

// The chooser deals a level a few places ahead of the count, and the board of it is offered on its ladder's card at
// home, however the player left it, and by the chooser again; once it is solved, the ladder goes on after it.
TEST_F(Completion, HomeOffersTheBoardThatTheChooserDealtAheadOfTheCount) {
    BeWellOnTheLadders();
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"back", [&] { game.Tap("BtnClassicBack"); }},
        {"quit", [&] { game.Restart(); }},
    };
    for (const auto& [way, leave] : ways) {
        SCOPED_TRACE(way);
        // Without this the second way would find the first one's board, and its card would say
        // "Level 63" from the start.
        StatusUtil::ClassicProcGameData.Set("");
        StartAtHome();
        EXPECT_EQ(game.TextOf("TextRelaxLevelCount"), "Level 61");
        Enter("BtnRelax");
        ChooseDuringGame("BtnNormal");
        WaitForBoard();
        EXPECT_EQ(game.TextOf("TextLevelIndex"), "Level 63");
        TapHints(2);
        EXPECT_EQ(SavedTiles(), 2);
        leave();
        game.Until("PanelHome");
        // The card follows the saved board and not the count, which stays at 60 until the level is
        // solved.
        EXPECT_EQ(game.TextOf("TextRelaxLevelCount"), "Level 63");
        EXPECT_EQ(game.TextOf("TextChallengeLevelCount"), "Level 29");
        Enter("BtnRelax");
        EXPECT_EQ(game.TextOf("TextLevelIndex"), "Level 63");
        EXPECT_EQ(FilledCount(), 2);

        game.Tap("BtnClassicBack");
        EnterGivingUpSavedBoard("BtnChallenge");
        // From the Challenge board, Normal leads back to Relax index 62. That is the saved level,
        // so its two tiles return without a question.
        ChooseDuringGame("BtnNormal");
        EXPECT_FALSE(game.Has("PanelPopCommon"));
        WaitForBoard();
        EXPECT_EQ(game.TextOf("TextLevelIndex"), "Level 63");
        EXPECT_EQ(FilledCount(), 2);
        EXPECT_EQ(StatusUtil::RelaxGameCount.Get(), 60);
        game.Quit();
    }

    // The save was not cleared after the last pass, so the card leads to "Level 63". Solving it
    // moves the count from 60 to 63, and home then offers "Level 64".
    StartAtHome();
    Enter("BtnRelax");
    Finish();
    EXPECT_EQ(StatusUtil::RelaxGameCount.Get(), 63);
    game.Restart();
    game.Until("PanelHome");
    EXPECT_EQ(game.TextOf("TextRelaxLevelCount"), "Level 64");
}

}  // namespace
}  // namespace sumlace
