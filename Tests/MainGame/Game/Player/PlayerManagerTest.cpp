/*
 * Plays solves, resets and clock steps against the singleton player manager and checks what it
 * saves and what it shows. Saved values live in StatusUtil, while the displayed rank is a separate
 * copy that changes on a reload, so the tests read both sides. A solve is simulated by setting the
 * current level and then sending the completion event. Play time is tested by advancing the clock
 * and calling UpdateLoginTime, which adds whole seconds to the saved total.
 */
#include <limits>

#include "MainGame/Core/Base/GEvent.h"
#include "MainGame/Game/Levels/LevelManager.h"
#include "MainGame/Game/Player/PlayerManager.h"
#include "Tests/MainGame/CoreTest.h"

namespace sumlace {
namespace {

using enum GameLevel;

class PlayerManagerTest : public CoreTest {
protected:
    PlayerManagerTest() { LevelManager::Instance().Init(); }

    static PlayerManager& Player() { return PlayerManager::Instance(); }

    // Saves the values before Init, because Init loads the displayed rank from them; in the other
    // order the manager would show the rank from before.
    static void StartAt(int rank, int exp) {
        StatusUtil::PlayerRank.Set(rank);
        StatusUtil::PlayerExp.Set(exp);
        Player().Init();
    }

    // Kind picks the concrete level type, so a test can score an event level with the same
    // difficulty and layout as a Classic one.
    template <class Kind = ClassicGameLevelInfo>
    static GameLevelInfoPtr Level(GameLevel difficulty, GameLayout layout = GameLayout::Short) {
        auto info = std::make_shared<Kind>();
        info->gameLevel = difficulty;
        info->gameLayout = layout;
        return info;
    }

    /// The saved rank and experience afterwards.
    static std::pair<int, int> Complete(GameLevel difficulty) {
        // The event carries no level, so the current one has to be set before it is sent. The
        // saved values are read straight after Send, which relies on the handler having finished
        // by then.
        LevelManager::Instance().SetCurrentGameLevelInfo(Level(difficulty));
        host::EventBus::Send<GEvent_Game_Complete>();
        return {StatusUtil::PlayerRank.Get(), StatusUtil::PlayerExp.Get()};
    }
};

TEST_F(PlayerManagerTest, ARankUpIsSavedAtOnceButShownOnlyAfterAReload) {
    // An Easy solve gives 10: 75 + 10 = 85 passes the 80 that rank 4 needs, and the 5 left over go
    // to rank 5.
    StartAt(4, 75);
    EXPECT_EQ(Complete(Easy), std::pair(5, 5));
    EXPECT_EQ(Player().GetPlayerRankData(), (PlayerRankInfo{4, 75, 80, PlayerRankTitle::LEVEL0}));
    Player().RefreshPlayerRankImmediate();
    EXPECT_EQ(Player().GetPlayerRankData(), (PlayerRankInfo{5, 5, 90, PlayerRankTitle::LEVEL1}));
}

TEST_F(PlayerManagerTest, CompletionsAddUpWithoutAReloadBetweenThem) {
    StartAt(1, 0);
    EXPECT_EQ(Complete(Hell), std::pair(1, 30));
    // 30 + 20 meets rank 1's target of 50 exactly, which is enough to rank up with nothing left
    // over.
    EXPECT_EQ(Complete(Hard), std::pair(2, 0));
    EXPECT_EQ(Complete(Normal), std::pair(2, 15));
}

TEST_F(PlayerManagerTest, TheTopRankStaysAndSurplusExperienceIsCut) {
    StartAt(999, 1'000'000);
    EXPECT_EQ(Player().GetPlayerRankData().PlayerExp, Player().GetTargetExpByRank(999) - 1);
    // The cut leaves one point short of the target, so 10 more pass it by 9. The rank has nowhere
    // to go, but the target is still taken off.
    EXPECT_EQ(Complete(Easy), std::pair(999, 9));
}

// An edited save: a rank outside the table used to be looked up at every solve, and logged as an error each time.
TEST_F(PlayerManagerTest, ARankOutsideTheTableIsTakenAtItsEdge) {
    const std::pair<int, int> cases[] = {
        {std::numeric_limits<int>::min(), 1}, {-5, 1}, {0, 1}, {1000, 999}, {std::numeric_limits<int>::max(), 999},
    };
    StartAt(1, 0);
    for (const auto& [saved, rank] : cases) {
        SCOPED_TRACE(saved);
        // Set without Init, so the solve itself has to cope with the raw saved rank.
        StatusUtil::PlayerRank.Set(saved);
        StatusUtil::PlayerExp.Set(0);
        Complete(Easy);
        Player().RefreshPlayerRankImmediate();
        // The title is compared with itself, so only rank, experience and target are checked here.
        EXPECT_EQ(Player().GetPlayerRankData(), (PlayerRankInfo{rank, 10, Player().GetTargetExpByRank(rank),
                                                                Player().GetPlayerRankData().PlayerRankTitle}));
        EXPECT_EQ(TakeLog(host::LogType::Error), std::vector<std::string>());
    }
}

// An edited save may hold experience or play time below 0: at the smallest int no solve ever ranked up, and the career
// showed negative hours. Both are read as 0 and grow from there.
TEST_F(PlayerManagerTest, ExperienceAndPlayTimeBelowZeroAreReadAsZero) {
    StartAt(1, 0);
    for (const int saved : {-1, -75, std::numeric_limits<int>::min()}) {
        SCOPED_TRACE(saved);
        StatusUtil::PlayerRank.Set(1);
        StatusUtil::PlayerExp.Set(saved);
        Player().RefreshPlayerRankImmediate();
        EXPECT_EQ(Player().GetPlayerRankData().PlayerExp, 0);
        EXPECT_EQ(Complete(Hell), std::pair(1, 30));
        EXPECT_EQ(Complete(Hard), std::pair(2, 0)) << "ranks up as from 0";

        // Has to come before the total is set, or time already elapsed would be added to the 3
        // seconds expected below.
        Player().UpdateLoginTime();  // leaves less than a second uncounted
        StatusUtil::TotalPlaySecond.Set(saved);
        EXPECT_EQ(Player().GetGameCareerData().playTime, 0);
        Advance(3);
        Player().UpdateLoginTime();
        EXPECT_EQ(StatusUtil::TotalPlaySecond.Get(), 3);
    }
}

TEST_F(PlayerManagerTest, RanksAreLookedUpInTheTable) {
    PlayerRankController ranks;
    ranks.Init();
    // The first four terms are the targets of ranks 1 to 4, so 263 points end in rank 5 with 3 of
    // its 90.
    EXPECT_EQ(ranks.GetRankInfoAfterAddExp(50 + 60 + 70 + 80 + 3), (PlayerRankInfo{5, 3, 90, PlayerRankTitle::LEVEL1}));
    EXPECT_EQ(Player().GetPlayerRankRewardData(5), (RewardData{ItemType::Hint, "1"}));

    // A direct lookup doesn't move rank 0 to the table's edge as a saved rank is: it fails, and
    // each of the two calls logs one error.
    EXPECT_EQ(Player().GetTargetExpByRank(0), -1);
    EXPECT_FALSE(Player().GetPlayerRankRewardData(0));
    EXPECT_EQ(TakeLog(host::LogType::Error), std::vector<std::string>(2, "Error Player Rank:0"));
}

TEST_F(PlayerManagerTest, AGameScoresByTheTightestLimitThatItKeeps) {
    // Limits are inclusive: 18 still earns the best score, and 19 drops to the next.
    EXPECT_EQ(Player().GetGameCompleteRank(*Level(Easy), 18), "100");
    EXPECT_EQ(Player().GetGameCompleteRank(*Level(Easy), 19), "98");
    EXPECT_EQ(Player().GetGameCompleteRank(*Level(Easy), 50'000), "");
    EXPECT_EQ(Player().GetGameCompleteRank(*Level(Normal, GameLayout::Long), 75), "100");
    // Only a Classic level has the long limits.
    EXPECT_EQ(Player().GetGameCompleteRank(*Level<EventGameLevelInfo>(Normal, GameLayout::Long), 75), "90");
}

// Each focus change of the app counts the time played, and a hundred of them in a few seconds must not count minutes.
TEST_F(PlayerManagerTest, ThePlayTimeGrowsByTheTimePlayedHoweverFinelyItIsSliced) {
    // Fractions carry over between updates and only the final one is dropped: 100 slices of 0.114
    // make 11.4, so 11 seconds. Rounding each slice by itself would give 0 or 100.
    const struct {
        double slice;
        int slices;
        int seconds;
    } cases[] = {
        {0.114, 100, 11}, {0.057, 100, 5}, {0.25, 12, 3}, {1.5, 3, 4}, {3600.5, 2, 7201},
    };
    for (const auto& [slice, slices, seconds] : cases) {
        SCOPED_TRACE(slice);
        StatusUtil::TotalPlaySecond.Set(100);
        // Starts the count afresh for each case. The 0.4 seconds left by the first case would
        // otherwise lift the second from 5.7 to 6.1, and so from 5 to 6.
        Player().Init();
        for (int count = 0; count < slices; ++count) {
            Advance(slice);
            Player().UpdateLoginTime();
        }
        EXPECT_EQ(StatusUtil::TotalPlaySecond.Get(), 100 + seconds);
    }
}

TEST_F(PlayerManagerTest, StatisticsAndCareerShowTheBestMilestoneReached) {
    StatusUtil::ClassicGameHardCount.Set(15);
    StatusUtil::ClassicGameHardAverageTime.Set(140);
    StatusUtil::TotalPlaySecond.Set(7197);
    Player().Init();
    Advance(2.5);
    Player().UpdateLoginTime();
    // No time has passed since the call above, so this one must add nothing: 7197 + 2.5 counts as
    // 7199, with half a second held back.
    Player().UpdateLoginTime();
    EXPECT_EQ(StatusUtil::TotalPlaySecond.Get(), 7199);

    const auto levels = Player().GetLevelStatisticsData().playerLevelStatisticsData;
    EXPECT_EQ(levels.at(Hard).rating, "55");
    EXPECT_EQ(levels.at(Hard).averageTime, 140u);
    EXPECT_EQ(levels.at(Hell).rating, "");

    const PlayerGameCareerData career = Player().GetGameCareerData();
    // Hours are whole ones: 7199 seconds is one short of two hours and shows as 1.
    EXPECT_EQ(std::tie(career.playTime, career.playTimeTop), std::tuple(1, "10"));
    EXPECT_EQ(std::tie(career.completeGame, career.completeGameTop, career.completeGameFlag),
              std::tuple(15, "20", "img_flag_4"));
    EXPECT_EQ(career.loginDayFlag, "");
}

}  // namespace
}  // namespace sumlace
