/*
 * Checks what AnalyticManager makes of the game's events. The tests set saved counters in
 * StatusUtil, send events over the EventBus as the game would, and read the resulting reports back
 * from the journal of the "engine" service. A start event sets the level that later events are
 * reported against, so the order of sends matters. The journal grows throughout a test, and
 * expectations cover all that was sent up to then.
 */
#include <limits>

#include "MainGame/Game/Levels/LevelCounters.h"
#include "MainGame/Online/Analytics/AnalyticManager.h"
#include "Tests/MainGame/Online/OnlineTest.h"
#include "Tests/Support/HangGuard.h"

namespace sumlace {
namespace {

using host::EventBus::Send;

class AnalyticManagerTest : public OnlineTest {
protected:
    // Init has to run before the first event is sent, because the manager reports what it hears
    // from then on.
    AnalyticManagerTest() { AnalyticManager::Instance().Init(); }

    // The index counts from 0 and is reported from 1, so index 4 appears as "lv":5. The fileIndex
    // of 17 is what the reports show as "lv_id".
    static void StartClassic(GameType ladder, int index, GameLevel difficulty = GameLevel::Easy) {
        const auto level = std::make_shared<ClassicGameLevelInfo>();
        level->gameType = ladder;
        level->gameLevelIndex = index;
        level->gameLevel = difficulty;
        level->fileIndex = 17;
        Send(GEvent_Game_Start_New{level});
    }

    template <class Kind>
    static void Play(int index) {
        // The event has to carry the concrete kind of level, since daily and event levels are
        // reported under other names than ladder levels.
        const auto level = std::make_shared<Kind>();
        level->gameLevelIndex = index;
        Send(GEvent_Game_Start_New{level});
        Send(GEvent_Game_Complete{30});
    }

    static Texts Sent(const std::string& name) { return Events("engine", name); }
};

TEST_F(AnalyticManagerTest, ALevelIsReportedFromStartToEnd) {
    StartClassic(GameType::Challenge, 4, GameLevel::Hard);
    Send<GEvent_Use_Hint>();
    // 12.2 seconds are reported as 13 by the restart: a started second counts in full.
    Advance(12.2);
    Send<GEvent_Game_Restart>();
    Send(GEvent_Game_Change_Level{GameLevel::Hard, GameLevel::Hell});
    Send<GEvent_Use_Hint>();
    // Starting the same level again continues it. Three hints are sent and two reported: the
    // restart clears the first, this start keeps the second, and one more follows. The retry and
    // the change of difficulty survive as well.
    StartClassic(GameType::Challenge, 4, GameLevel::Hard);
    Send<GEvent_Use_Hint>();
    Send(GEvent_Game_Complete{95});
    Send<GEvent_Game_Complete_Panel_Close>();

    const std::string level = R"({"lv":5,"difficulty":"hard","lv_id":17,"type":0,)";
    EXPECT_EQ(Sent("stage_start"), Texts(2, level + R"("mode":"Challenge"})"));
    EXPECT_EQ(Sent("stage_restart"), Texts{level + R"("time":13,"mode":"Challenge"})"});
    EXPECT_EQ(Sent("difficulty_switch"), Texts{level + R"("difficulty_new":"hell"})"});
    EXPECT_EQ(Sent("stage_end"),
              Texts{level + R"("retry":1,"hint":2,"time":95,"diff_switch_count":1,"mode":"Challenge"})"});
    EXPECT_EQ(Sent("stage_end_next_cli"), Texts{level + R"("mode":"Challenge"})"});
    EXPECT_EQ(StatusUtil::ClassicGameTotalCount.Get(), 4);
    EXPECT_EQ(StatusUtil::TotalCompleteGameCount.Get(), 1);
    EXPECT_EQ(StatusUtil::LastClassicGameLevel.Get(), 2);
}

TEST_F(AnalyticManagerTest, TheSameNumberOnTheOtherLadderIsAnotherLevel) {
    StartClassic(GameType::Relax, 4, GameLevel::Easy);
    StartClassic(GameType::Challenge, 4, GameLevel::Hard);
    // If levels were told apart by index alone, the second start would continue the Relax level
    // and the 300 seconds could land in the average for Easy.
    Send(GEvent_Game_Complete{300});
    EXPECT_EQ(StatusUtil::ClassicGameHardAverageTime.Get(), 300);
    EXPECT_EQ(StatusUtil::ClassicGameEasyAverageCount.Get(), 0);
}

TEST_F(AnalyticManagerTest, TheAverageTimeWeighsAtMostTenGames) {
    StartClassic(GameType::Relax, 0);
    const struct {
        int count, average, time, newAverage;
    } cases[] = {{0, 0, 95, 95}, {3, 100, 60, 90}, {9, 100, 0, 90}, {12, 100, 55, 95}};
    // Three games at 100 and one of 60 give (300 + 60) / 4 = 90. From ten games on the old average
    // weighs as nine: after twelve games, (900 + 55) / 10 = 95.5, stored as 95. The count itself
    // keeps growing past ten.
    for (const auto& [count, average, time, newAverage] : cases) {
        StatusUtil::ClassicGameEasyAverageCount.Set(count);
        StatusUtil::ClassicGameEasyAverageTime.Set(average);
        Send(GEvent_Game_Complete{time});
        EXPECT_EQ(StatusUtil::ClassicGameEasyAverageTime.Get(), newAverage);
        EXPECT_EQ(StatusUtil::ClassicGameEasyAverageCount.Get(), count + 1);
    }
}

TEST_F(AnalyticManagerTest, MilestonesBeginAfterTheTutorial) {
    StartClassic(GameType::Relax, 4);
    StatusUtil::RelaxGameCount.Set(4);
    StatusUtil::ClassicGameEasyCount.Set(9);
    // Both rounds complete with the same counts, 4 and 9, so a milestone logged during the
    // tutorial as well would appear twice in the list.
    for (const int tutorialLevels : {1, 2}) {
        StatusUtil::ClassicGameIndex.Set(tutorialLevels);
        Send<GEvent_Game_Complete>();
    }
    // With 5 and 10 already reached, one more completion must not log them again.
    StatusUtil::RelaxGameCount.Set(5);
    StatusUtil::ClassicGameEasyCount.Set(10);
    Send<GEvent_Game_Complete>();

    Texts milestones;
    for (const host::Json& event : Journaled("engine", "call", "event")) {
        // Milestones are sent without parameters, which sets them apart from the stage reports in
        // the same journal.
        if (event["params"].is_null()) milestones.push_back(event["name"]);
    }
    EXPECT_EQ(milestones, (Texts{"stage_clear_10", "relax_clear_5"}));
}

// A chosen difficulty deals a ladder level from a few places ahead, and solving it moves the ladder past them. A save
// file may be edited to hold any count: one that reads as none has level 1 dealt, and one that reads as the most passes
// no milestone, both as fast as any other.
TEST_F(AnalyticManagerTest, ALadderMilestoneThatASolvedLevelMovesPastIsLoggedOnce) {
    // Index 2 is past the tutorial, and an Easy count of 20 brings up no stage milestone, so that
    // just the ladder's own names remain.
    StatusUtil::ClassicGameIndex.Set(2);
    StatusUtil::ClassicGameEasyCount.Set(20);
    constexpr int Least = std::numeric_limits<int>::min();
    constexpr int Most = std::numeric_limits<int>::max();
    // Solving the level at a place brings the ladder to place + 1, and milestones above the old
    // count up to there are logged. From 7 solved, place 9 leads to 10: 9 and 10 are logged, 8 is
    // no milestone. From 20, place 3 moves nothing. A negative count is treated as 0, so -3 with
    // place 4 logs 1, 3 and 5.
    const struct {
        GameType ladder;
        int count, place;
        Texts milestones;
    } cases[] = {
        {GameType::Relax, 4, 4, {"relax_clear_5"}},
        {GameType::Relax, 12, 14, {"relax_clear_15"}},
        {GameType::Challenge, 7, 9, {"challenge_clear_9", "challenge_clear_10"}},
        {GameType::Relax, 20, 3, {}},
        {GameType::Challenge, 10, 12, {}},
        {GameType::Relax, Least, 0, {"relax_clear_1"}},
        {GameType::Challenge, Least, 2, {"challenge_clear_1", "challenge_clear_3"}},
        {GameType::Relax, -3, 4, {"relax_clear_1", "relax_clear_3", "relax_clear_5"}},
        {GameType::Relax, Most, 0, {}},
        {GameType::Challenge, Most, MaxCompletedCount, {}},
    };
    // A walk place by place from a damaged count takes minutes, not a failure.
    const host::HangGuard bound("the ladder milestones from a damaged count", 10);
    for (const auto& [ladder, count, place, milestones] : cases) {
        SCOPED_TRACE(testing::Message() << count << " to " << place);
        // Both ladders get the count, so the expected names also show that the ladder not being
        // played stays silent.
        StatusUtil::RelaxGameCount.Set(count);
        StatusUtil::ChallengeGameCount.Set(count);
        // Earlier cases have filled the journal already; reading from this size on leaves just
        // what this case adds.
        const size_t before = Journaled("engine", "call", "event").size();
        StartClassic(ladder, place);
        Send<GEvent_Game_Complete>();
        Texts logged;
        const auto events = Journaled("engine", "call", "event");
        for (size_t i = before; i < events.size(); ++i) {
            if (events[i]["params"].is_null()) logged.push_back(events[i]["name"]);
        }
        EXPECT_EQ(logged, milestones);
    }
}

TEST_F(AnalyticManagerTest, ItemsAndRatingsAreReportedOnceALevelWasPlayed) {
    const auto sendAll = [] {
        Send(GEvent_Item_Info_Update{ItemType::Hint, 1, ItemWay::WatchRV});
        Send(GEvent_Item_Info_Update{ItemType::Coin, -120});
        Send(GEvent_Rate_Us{4});
    };
    // Without a started level there is no "lv" to report, so these events have to be dropped.
    sendAll();
    Send<GEvent_Game_Complete>();
    EXPECT_TRUE(Journaled("engine", "call", "event").empty());

    StartClassic(GameType::Default, 0);
    sendAll();
    const std::string level = R"({"lv":1,"difficulty":"easy",)";
    EXPECT_EQ(Sent("prop_get"), Texts{level + R"("lv_id":17,"item":"hint","amount":1,"mode":"Classic","way":"rv_1"})"});
    // The sign of the amount picks the event: -120 becomes "prop_used" with 120, a positive amount
    // "prop_get".
    EXPECT_EQ(Sent("prop_used"), Texts{level + R"("lv_id":17,"item":"coin","amount":120,"mode":"Classic"})"});
    EXPECT_EQ(Sent("rate_us_cli"), Texts{level + R"("star":4})"});

    AnalyticManager::Instance().OnDispose();
    sendAll();
    // Still the one report from before OnDispose, so the manager no longer listens.
    EXPECT_EQ(Sent("rate_us_cli").size(), 1u);
}

TEST_F(AnalyticManagerTest, ADailyLevelIsKnownByItsDate) {
    Play<DailyGameLevelInfo>(20250615);
    Play<DailyGameLevelInfo>(20250614);
    Send(GEvent_Daily_Restart_Way{DailyRestartWay::rv});
    // A date is reported as it is, not raised by one like a ladder index.
    EXPECT_TRUE(Sent("stage_start").at(0).starts_with(R"({"lv":20250615,)"));
    // The later date counts as a new daily level, the day before it does not.
    EXPECT_EQ(Sent("daily_finish"), (Texts{R"({"newdaily":1})", R"({"newdaily":0})"}));
    EXPECT_EQ(Sent("daily_fail"), Texts{R"({"revive":"rv"})"});
}

TEST_F(AnalyticManagerTest, TheLastLevelOfAnEventReportsTheBadgesWon) {
    for (const auto& [eventId, won] : {std::pair{1, true}, {2, false}, {3, true}}) {
        EventBadgeData badge;
        badge.Id = badge.EventId = eventId;
        badge.IsReward = won;
        SqliteService::Instance().InsertData(badge);
    }
    StatusUtil::CurEventId.Set(3);
    // The level played must match this index; as index 11 it is reported as level 12.
    StatusUtil::EventGameIndex.Set(11);
    Play<EventGameLevelInfo>(11);
    EXPECT_EQ(Sent("event_level_enter"), Texts{R"({"event_lv":12,"event_name":"","event_id":3})"});
    EXPECT_EQ(Sent("event_level_clear"), Texts{R"({"event_lv":12,"event_name":"","event_id":3,"time":30})"});
    // The amount covers the badges won in earlier events too: 1 and 3 were won and 2 was not,
    // which makes 2.
    EXPECT_EQ(Sent("event_finish"), Texts{R"({"event_name":"","event_id":3,"badge_amount":2})"});
}

}  // namespace
}  // namespace sumlace
