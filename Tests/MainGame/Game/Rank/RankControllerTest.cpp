#include <fmt/core.h>

#include "MainGame/Game/Levels/LevelClassicController.h"
#include "MainGame/Game/Levels/LevelCounters.h"
#include "MainGame/Game/Rank/RankController.h"
#include "Tests/MainGame/CoreTest.h"

namespace sumlace {
namespace {

using enum GameLevel;
using enum GameType;
using Texts = std::vector<std::string>;

class RankControllerTest : public CoreTest {
protected:
    static RankController& Ranks() { return RankController::Instance(); }

    static std::pair<int, int> Place(GameType ladder) {
        return {Ranks().GetCurRankLevel(ladder), Ranks().GetCurRankLevelStarsCount(ladder)};
    }

    /// In the order of the game flow: the ladder's count first.
    static void Finish(GameType ladder, GameLevel difficulty) {
        CountCompletion(ladder);
        Ranks().UpdateTaskProgress(ladder, GameMode::Classic, difficulty);
    }

    /// Each as "last>now/target".
    static Texts ShowGoals(GameType ladder) {
        Texts goals;
        for (const auto& [last, now] : Ranks().GetGoalChangeDatas(ladder)) {
            goals.push_back(fmt::format("{}>{}/{}", last.nowValue, now.nowValue, now.maxValue));
        }
        return goals;
    }
};

TEST_F(RankControllerTest, GoalsShowTheChangeSinceTheyWereLastSeenAndEarnTheStarTogether) {
    StatusUtil::ClassicGameIndex.Set(1);
    EXPECT_FALSE(Ranks().CanUpgrade(Default));
    StatusUtil::ClassicGameIndex.Set(2);
    EXPECT_TRUE(Ranks().CanUpgrade(Default));
    EXPECT_EQ(Place(Relax), std::pair(2, 0));

    Finish(Relax, Easy);
    Finish(Relax, Easy);
    EXPECT_EQ(ShowGoals(Relax), (Texts{"0>2/2", "0>0/1", "0>2/3"}));
    EXPECT_FALSE(Ranks().CanUpgrade(Relax));

    Finish(Relax, Normal);
    EXPECT_EQ(ShowGoals(Relax), (Texts{"2>2/2", "0>1/1", "2>3/3"}));
    StatusUtil::TaskCompleteHardLevelCount.Set(4);
    EXPECT_TRUE(Ranks().CanUpgrade(Relax));
    EXPECT_EQ(ShowGoals(Relax), (Texts{"0>0/1", "0>0/1", "3>3/6"}));
    EXPECT_EQ(Ranks().GetRankInfo(Default), (CellOwlBadgeRankData{2, 0, 11, 1, 2, Relax}));
    EXPECT_EQ(Ranks().GetCompleteLevelCount(Hard), 4);
}

TEST_F(RankControllerTest, ADailyLevelCountsTwiceAndTakesNoSnapshot) {
    Ranks().UpdateTaskProgress(Default, GameMode::Daily, Normal);
    EXPECT_EQ(Ranks().GetCompleteLevelCount(Normal), 1);
    EXPECT_EQ(Ranks().GetCompleteLevelCount(GameMode::Daily), 1);
    EXPECT_TRUE(Ranks().IsShowedComplete);
}

TEST_F(RankControllerTest, BothLaddersClimbToTheTopWithEachBarStartingWhereTheLastEnded) {
    StatusUtil::CurRelaxRankLevel.Set(2);
    for (const GameType ladder : {Relax, Challenge}) {
        int stars = 0;
        for (int lastTarget = 0; !Ranks().IsCompletedAllTask(ladder); ++stars) {
            const GoalData reach = Ranks().GetTaskInfo(ladder).at(2);
            EXPECT_EQ(reach.offset, Place(ladder).first < 3 ? 0 : lastTarget);
            lastTarget = reach.maxValue;
            ASSERT_FALSE(Ranks().CanUpgrade(ladder));
            Ranks().CheatCompleteAllTask(ladder);
            ASSERT_TRUE(Ranks().CanUpgrade(ladder));
        }
        EXPECT_EQ(stars, 38);
        EXPECT_EQ(Place(ladder), std::pair(11, 5));
        EXPECT_FALSE(Ranks().CanUpgrade(ladder));
        Finish(ladder, Hell);
        EXPECT_EQ(Ranks().GetCompleteLevelCount(Hell), 0);
    }
}

// The difficulty of a ladder level is not the player's choice, so a goal that its pattern doesn't deal in time
// would hold the star back beyond the level that the reach goal names.
TEST_F(RankControllerTest, EachStarComesAtTheLevelThatItsReachGoalNames) {
    StatusUtil::ClassicGameIndex.Set(2);
    ASSERT_TRUE(Ranks().CanUpgrade(Relax)) << "the tutorial's star";
    for (const GameType ladder : {Relax, Challenge}) {
        for (int level = 0; !Ranks().IsCompletedAllTask(ladder);) {
            const int target = Ranks().GetTaskInfo(ladder).at(2).maxValue;
            ASSERT_GT(target, level) << "rank level " << Place(ladder).first;
            for (; level < target; ++level) {
                ASSERT_FALSE(Ranks().CanUpgrade(ladder)) << "level " << level;
                Finish(ladder, LevelClassicController::GetLevelInfo(level, ladder).gameLevel);
                Ranks().GetGoalChangeDatas(ladder);
            }
            ASSERT_TRUE(Ranks().CanUpgrade(ladder)) << "level " << level << ", rank level " << Place(ladder).first;
        }
        EXPECT_EQ(Place(ladder), std::pair(11, 5));
    }
}

TEST_F(RankControllerTest, PastRankLevelsHaveAllTheirStarsAndFutureOnesNone) {
    StatusUtil::CurChallengeRankLevel.Set(4);
    StatusUtil::CurChallengeRankLevelStarsCount.Set(1);
    EXPECT_EQ(Ranks().GetRankStarsCount(Challenge, 3), 3);
    EXPECT_EQ(Ranks().GetRankStarsCount(Challenge, 4), 1);
    EXPECT_EQ(Ranks().GetRankStarsCount(Challenge, 5), 0);
}

// An edited save may hold any number of stars; a rank shows from none to the last that it leads on from, and only the
// top rank all of its own.
TEST_F(RankControllerTest, StarsOutsideTheirRangeAreTakenAtItsEdge) {
    StatusUtil::CurRelaxRankLevel.Set(3);
    StatusUtil::CurRelaxRankLevelStarsCount.Set(2147483647);
    const CellOwlBadgeRankData most = Ranks().GetRankInfo(Relax);
    EXPECT_EQ(most.YellowStars, most.MaxStars - 1);
    StatusUtil::CurRelaxRankLevelStarsCount.Set(-2147483648);
    EXPECT_EQ(Ranks().GetRankInfo(Relax).YellowStars, 0);
    StatusUtil::CurRelaxRankLevel.Set(11);
    StatusUtil::CurRelaxRankLevelStarsCount.Set(2147483647);
    const CellOwlBadgeRankData top = Ranks().GetRankInfo(Relax);
    EXPECT_EQ(top.YellowStars, top.MaxStars);
    EXPECT_TRUE(Ranks().IsCompletedAllTask(Relax));
}

// A rank above the table, or a rank that stood with all its stars, had no tasks: every solve met them, and the star
// that this earned wiped the task counters each time while the ladder stayed where it was. Read at the table's edge,
// the ladder has goals, keeps what a solve counts towards them, and goes on from there when they are met.
TEST_F(RankControllerTest, ARankOrStarsBeyondTheTableAreReadAtItsEdgeAndTheLadderGoesOn) {
    const struct {
        GameType ladder;
        int rankLevel, stars;
        std::pair<int, int> read, next;
    } cases[] = {
        {Relax, 3, 3, {3, 2}, {4, 0}},        {Relax, 3, 5, {3, 2}, {4, 0}},
        {Challenge, 4, 3, {4, 2}, {5, 0}},    {Relax, 12, 0, {11, 0}, {11, 1}},
        {Relax, 99, 3, {11, 3}, {11, 4}},     {Relax, 2147483647, 0, {11, 0}, {11, 1}},
        {Challenge, 12, 1, {11, 1}, {11, 2}}, {Challenge, 2147483647, 2147483647, {11, 5}, {11, 5}},
    };
    for (const auto& [ladder, rankLevel, stars, read, next] : cases) {
        SCOPED_TRACE(fmt::format("ladder {}, rank {}, stars {}", static_cast<int>(ladder), rankLevel, stars));
        const bool isRelax = ladder == Relax;
        (isRelax ? StatusUtil::CurRelaxRankLevel : StatusUtil::CurChallengeRankLevel).Set(rankLevel);
        (isRelax ? StatusUtil::CurRelaxRankLevelStarsCount : StatusUtil::CurChallengeRankLevelStarsCount).Set(stars);
        StatusUtil::TaskCompleteEasyLevelCount.Set(0);
        StatusUtil::TaskCompleteHardLevelCount.Set(0);
        Ranks().RefreshTaskInfo(ladder);
        EXPECT_EQ(Place(ladder), read);
        EXPECT_EQ(Ranks().GetRankName(Ranks().GetRankInfo(ladder).PlayerRank).find("rank_level_"), std::string::npos);

        const GameLevel difficulty = isRelax ? Easy : Hard;
        Finish(ladder, difficulty);
        const bool isComplete = read == next;
        EXPECT_EQ(ShowGoals(ladder).empty(), isComplete);
        EXPECT_FALSE(Ranks().CanUpgrade(ladder));
        EXPECT_EQ(Ranks().GetCompleteLevelCount(difficulty), isComplete ? 0 : 1) << "kept for the goals";
        EXPECT_EQ(Place(ladder), read);

        Ranks().CheatCompleteAllTask(ladder);
        EXPECT_EQ(Ranks().CanUpgrade(ladder), !isComplete);
        EXPECT_EQ(Place(ladder), next);
    }
}

// An edited save may hold a rank below any of the ladder's: it stands at its first rank, whose goals lead on, and the
// completion popup, which begins a rank below, counts down from that.
TEST_F(RankControllerTest, ARankBelowTheTableIsTheLaddersFirst) {
    const std::pair<GameType, int> cases[] = {
        {Relax, 0}, {Relax, -1}, {Relax, -2147483648}, {Challenge, 1}, {Challenge, -2147483648},
    };
    for (const auto& [ladder, rankLevel] : cases) {
        SCOPED_TRACE(fmt::format("ladder {}, rank {}", static_cast<int>(ladder), rankLevel));
        const int first = ladder == Relax ? 1 : 2;
        (ladder == Relax ? StatusUtil::CurRelaxRankLevel : StatusUtil::CurChallengeRankLevel).Set(rankLevel);
        EXPECT_EQ(Ranks().GetRankInfo(ladder).PlayerRank, first);
        Ranks().RefreshTaskInfo(ladder);
        EXPECT_NE(ShowGoals(ladder), Texts());
    }
}

// The developer tools save the rank that a tester types, and the ladder reads it as any other saved rank.
TEST_F(RankControllerTest, ATestersRankBeyondTheTableIsHarmless) {
    StatusUtil::CurRelaxRankLevel.Set(50);
    Ranks().CheatUpgrade(Relax);
    EXPECT_EQ(Place(Relax), std::pair(11, 0));
    Ranks().CheatCompleteAllTask(Relax);
    EXPECT_EQ(ShowGoals(Relax).size(), 3u);
    EXPECT_TRUE(Ranks().CanUpgrade(Relax));
    EXPECT_EQ(Place(Relax), std::pair(11, 1));
}

TEST_F(RankControllerTest, TitlesFollowTheColumnsOfTheTask) {
    const std::pair<std::array<int, 4>, const char*> cases[] = {
        {{0, 0, 2, 1}, "Solve 1 Hard level"},
        {{0, 0, 2, 5}, "Solve 5 Hard levels"},
        {{0, 3, 0, 2}, "Solve 2 Daily Puzzles"},
        {{1, 1, 1, 2}, "Finish the tutorial"},
        {{1, 0, 1, 3}, "Solve Relax level 3"},
        {{1, 0, 2, 40}, "Solve Challenge level 40"},
        {{0, 0, 5, 1}, ""},
        {{1, 3, 1, 1}, ""},
        {{2, 1, 0, 1}, ""},
    };
    for (const auto& [columns, title] : cases) {
        const auto [type, mode, level, count] = columns;
        EXPECT_EQ(TaskInfo(0, Relax, {0, 2, 0, type, mode, level, count}).GetGoalData().title, title);
    }
}

TEST_F(RankControllerTest, OnlyAnUpdatePlacesTheLaddersByTheirGameCounts) {
    StatusUtil::ClassicGameIndex.Set(2);
    StatusUtil::RelaxGameCount.Set(20);
    Ranks().SyncRankData();
    EXPECT_EQ(Place(Relax), std::pair(1, 0));

    LaunchManager::Instance().IsNeedSyncClassicLevelData = true;
    Ranks().SyncRankData();
    EXPECT_EQ(Place(Relax), std::pair(3, 2));
    EXPECT_EQ(Place(Challenge), std::pair(2, 0));
}

}  // namespace
}  // namespace sumlace
