#include <filesystem>
#include <map>

#include "Host/Base/Files.h"
#include "Host/Base/Json.h"
#include "Host/Runtime/Settings.h"
#include "MainGame/Game/Daily/DailyService.h"
#include "MainGame/Game/Daily/TrophyService.h"
#include "MainGame/Game/Event/BadgeService.h"
#include "MainGame/Game/Event/EventService.h"
#include "MainGame/Game/Rank/RankController.h"
#include "MainGame/UI/Panel/UIKit.h"
#include "Tests/Journeys/BoardTest.h"
#include "Tests/Support/FullDisk.h"

namespace sumlace {
namespace {

constexpr int June = 202506;
constexpr int EventLevelCount = 12;

/// What a finish can pay, in the save file and in the database. The owed lists are left out: they are how the two
/// files come to agree, not what was paid.
using Paid = std::map<std::string, host::Json>;

Paid PaidSoFar() {
    static constexpr const char* Keys[] = {
        "PlayerRank",
        "PlayerExp",
        "TotalCompleteGameCount",
        "RelaxGameCount",
        "CurRelaxRankLevel",
        "CurRelaxRankLevelStarsCount",
        "TaskCompleteDailyLevelCount",
        "TaskCompleteEasyLevelCount",
        "TaskCompleteNormalLevelCount",
        "TaskCompleteHardLevelCount",
        "TaskCompleteExpertLevelCount",
        "TaskCompleteHellLevelCount",
        "ClassicGameEasyCount",
        "ClassicGameNormalCount",
        "ClassicGameHardCount",
        "ClassicGameExpertCount",
        "ClassicGameHellCount",
        "EventGameIndex",
        "Coin",
        "Hint",
    };
    Paid paid;
    for (const char* key : Keys) paid[key] = StatusUtil::GetJson(key);
    paid["15 June in the calendar"] = std::ranges::count(DailyService::Instance().GetCompleteDaysList(2025, 6), 15);
    paid["June's trophy"] = TrophyService::Instance().IsWon(2025, 6);
    paid["June's badge"] = BadgeService::Instance().GetBadgeLevelIndex(June);
    return paid;
}

enum class Finish { Relax, Star, Daily, EventsLastLevel };

/// A player who has come far enough for events, in the middle of June's, with every day of June done but the 15th.
class FullDiskTest : public BoardTest {
protected:
    FullDiskTest() : BoardTest({.beforeStart = [] { host::Settings::Override("ads.no_fill", true); }}) {}

    /// On a new data folder, up to the last tile of a level of that kind, with these days of June still open.
    void PlayUpToTheLastTile(Finish finish, const host::TemporaryFolder& folder, std::vector<int> openDays = {15}) {
        game.LaunchOptions().dataFolder = folder.Path();
        game.Quit();
        StatusUtil::RelaxGameCount.Set(10);
        StatusUtil::ShowDailyModeGuide.Set(true);
        StatusUtil::ShowEventModeGuide.Set(true);
        StartAtHome();
        game.Act([&] {
            for (int day = 1; day <= 30; ++day) {
                if (std::ranges::count(openDays, day) == 0)
                    DailyService::Instance().SetDailyDateComplete({2025, 6, day});
            }
        });
        if (finish == Finish::Star) game.Act([] { RankController::Instance().CheatCompleteAllTask(GameType::Relax); });
        if (finish == Finish::EventsLastLevel) StatusUtil::EventGameIndex.Set(EventLevelCount - 1);
        game.Restart();  // the event's path reads its count at the start
        game.Wait(2);
        OpenLevel(finish);
        while (std::ssize(Grid().GetAllInteractiveGrid()) - FilledCount() > 1) PlaceOneAnswer();
    }

    void OpenLevel(Finish finish, int dailyLevel = 20250615) {
        if (finish == Finish::Daily) {
            // Today's as a player opens it, from home, which the board then replaces; another day's as the calendar
            // deals it.
            if (dailyLevel == 20250615 && game.Has("BtnDailyEntrance")) return Enter("BtnDailyEntrance");
            game.Act([&] { GameManager::Instance().OpenDailyGame(dailyLevel); });
            return playtest::WaitForTiles(game);
        }
        if (finish != Finish::EventsLastLevel) {
            if (game.Has("PanelPopEventEntrance")) TapAndWait("PanelPopEventEntrance/BtnClose");
            return Enter("BtnRelax");
        }
        game.Act([] {
            EventService::Instance().CheckAvailableEvent();
            GameManager::Instance().OpenEventGame();
        });
        playtest::WaitForTiles(game);
    }

    /// The last tile by hand, and what the player sees after it.
    void PlaceTheLastTile(Finish finish) {
        PlaceOneAnswer();
        game.Until(finish == Finish::Daily             ? "PanelPopDailyComplete"
                   : finish == Finish::EventsLastLevel ? "BtnCloseReward"
                                                       : "PanelPopGameComplete");
        game.Wait(2);
    }

    /// From home, to the last tile of the same level, now that there is room, and that tile.
    void PlayAgain(Finish finish, int dailyLevel = 20250615) {
        OpenLevel(finish, dailyLevel);
        while (std::ssize(Grid().GetAllInteractiveGrid()) - FilledCount() > 1) PlaceOneAnswer();
        PlaceTheLastTile(finish);
    }
};

// In the manner of a database's own tests of failing input and output: each kind of finish is played again and again,
// and the disk is full from its Nth write on, for every N up to one past the writes that the finish makes. Each time
// the popup must come, the game must start again while the disk is still full, and once there is room the finish must
// be paid once and whole, the database agreeing: paid already, or still to be earned by playing the level again.
TEST_F(FullDiskTest, AFinishOfEachKindSurvivesAFullDiskAtEachOfItsWritesAndIsPaidOnce) {
    host::LetDiskFullReachTheDatabase();
    for (const Finish finish : {Finish::Relax, Finish::Star, Finish::Daily, Finish::EventsLastLevel}) {
        SCOPED_TRACE(static_cast<int>(finish));
        Paid before, whole;
        int writes = 0;
        {
            host::TemporaryFolder folder;
            PlayUpToTheLastTile(finish, folder);
            before = PaidSoFar();
            host::DiskFull::RoomAgain();
            PlaceTheLastTile(finish);
            writes = host::DiskFull::WritesCounted();
            game.Restart();
            game.Wait(2);
            whole = PaidSoFar();
            game.Quit();
        }
        ASSERT_NE(whole, before);
        ASSERT_GT(writes, finish == Finish::Daily || finish == Finish::EventsLastLevel ? 1 : 0)
            << "the save file, and the database";
        EXPECT_EQ(whole.at("15 June in the calendar"), finish == Finish::Daily ? 1 : 0);
        EXPECT_EQ(whole.at("June's trophy"), finish == Finish::Daily);
        EXPECT_EQ(whole.at("June's badge"), finish == Finish::EventsLastLevel);

        for (int nth = 1; nth <= writes + 1; ++nth) {
            SCOPED_TRACE("the disk full from write " + std::to_string(nth) + " of " + std::to_string(writes));
            host::TemporaryFolder folder;
            PlayUpToTheLastTile(finish, folder);
            {
                const host::FullDisk full(nth);
                PlaceTheLastTile(finish);
                EXPECT_TRUE(game.Has("BtnHint")) << "the game goes on";
                game.Restart();
                game.Until("PanelHome");
                // What the save file holds now is all that a kill would leave, and the database may lag behind it
                // but never run ahead of it; the day and its trophy are one write.
                const Paid onDisk = PaidSoFar();
                EXPECT_EQ(onDisk.at("15 June in the calendar"), onDisk.at("June's trophy") ? 1 : 0);
                if (onDisk.at("15 June in the calendar") == 1 || onDisk.at("June's badge")) {
                    EXPECT_EQ(onDisk, whole);
                }
            }
            game.Restart();
            game.Wait(2);
            const Paid paid = PaidSoFar();
            EXPECT_TRUE(paid == whole || paid == before) << host::DumpJson(paid);
            if (paid == before) {
                PlayAgain(finish);
                game.Restart();
                game.Wait(2);
                EXPECT_EQ(PaidSoFar(), whole) << "paid once";
            }
            game.Quit();
            game.TakeErrors();
        }
    }
}

// A finish whose writes the full disk refused is caught up in the same session once there is room: by the calendar,
// which would otherwise offer the day again, or by the next finish, here the Daily of the day before, whose own day
// mustn't push out the one still owed. Then the save file holds each payment, and the calendar each day, once.
TEST_F(FullDiskTest, AFinishThatAFullDiskRefusedIsCaughtUpWithItsDayInTheSameSession) {
    for (const bool byCalendar : {true, false}) {
        SCOPED_TRACE(byCalendar ? "the calendar" : "the next finish");
        host::TemporaryFolder folder;
        PlayUpToTheLastTile(Finish::Daily, folder, {14, 15});
        const Paid before = PaidSoFar();
        {
            const host::FullDisk full;
            PlaceTheLastTile(Finish::Daily);
            EXPECT_EQ(PaidSoFar().at("15 June in the calendar"), 0);
        }
        game.Wait(1.1);
        if (byCalendar) {
            game.Tap("BtnNext");
            game.Until("PanelDailyLevel");
        } else {
            // The Daily's popup is left without the calendar that it leads to, for the Daily of the day before.
            game.Act([] { UIKit::GetTopPanel()->CloseSelf(); });
            PlayAgain(Finish::Daily, 20250614);
            EXPECT_EQ(std::ranges::count(DailyService::Instance().GetCompleteDaysList(2025, 6), 14), 1);
        }
        EXPECT_EQ(PaidSoFar().at("15 June in the calendar"), 1);
        EXPECT_EQ(PaidSoFar().at("June's trophy"), !byCalendar);

        game.Restart();
        game.Wait(2);
        const Paid paid = PaidSoFar();
        EXPECT_EQ(paid.at("TaskCompleteDailyLevelCount"),
                  before.at("TaskCompleteDailyLevelCount").get<int>() + (byCalendar ? 1 : 2));
        EXPECT_EQ(paid.at("TotalCompleteGameCount"),
                  before.at("TotalCompleteGameCount").get<int>() + (byCalendar ? 1 : 2));
        EXPECT_EQ(paid.at("15 June in the calendar"), 1);
        EXPECT_EQ(StatusUtil::DailyDaysToRecord.Get(), std::vector<int64_t>());
        game.Quit();
        game.TakeErrors();
    }
}

// While the disk stays full, a finished Daily is paid only in memory and the calendar can't record it yet. The day
// must still read as done, in the calendar and at home, or the player could play it again and, once there is room,
// find it paid twice.
TEST_F(FullDiskTest, ADailyThatAFullDiskKeepsFromTheCalendarIsNotOfferedAgain) {
    host::TemporaryFolder folder;
    PlayUpToTheLastTile(Finish::Daily, folder, {14, 15});
    const Paid before = PaidSoFar();
    {
        const host::FullDisk full;
        PlaceTheLastTile(Finish::Daily);
        game.Wait(1.1);
        game.Tap("BtnNext");
        game.Until("PanelDailyLevel");
        EXPECT_EQ(PaidSoFar().at("15 June in the calendar"), 0) << "the save file lacks the finish";
        game.Tap("Week3/Sun/BtnDaily");  // 15 June 2025
        EXPECT_EQ(game.TextOf("BtnPlay"), "Completed");
        game.TapAt(game.PointOf("BtnPlay"));
        game.Wait(1);
        EXPECT_TRUE(game.Has("PanelDailyLevel")) << "the day is not dealt again";
        // Nor from home, whose entrance deals today's board while it is open: 15 June is today.
        game.Tap("PanelDailyLevel/BtnBack");
        game.Until("PanelHome");
        game.Wait(1);
        EXPECT_EQ(game.TextOf("TextDailyPlay"), "Completed");
        game.Tap("BtnDailyEntrance");
        game.Wait(1);
        EXPECT_TRUE(game.Has("PanelDailyLevel")) << "home opens the calendar";
    }
    game.Restart();
    game.Wait(2);
    const Paid paid = PaidSoFar();
    EXPECT_EQ(paid.at("TaskCompleteDailyLevelCount"), before.at("TaskCompleteDailyLevelCount").get<int>() + 1);
    EXPECT_EQ(paid.at("15 June in the calendar"), 1);
    game.Quit();
    game.TakeErrors();
}

// A first start on a full disk can't create the database. The game starts all the same, on one that lasts the run and
// shows what the save file owes it, which stays owed until a start with room records it.
TEST_F(FullDiskTest, AGameStartsOnAFullDiskThatKeepsItsDatabaseFromBeingCreated) {
    host::LetDiskFullReachTheDatabase();
    host::TemporaryFolder folder;
    game.LaunchOptions().dataFolder = folder.Path();
    game.Quit();
    StatusUtil::RelaxGameCount.Set(10);
    StatusUtil::DailyDaysToRecord.Set({20250614});
    {
        const host::FullDisk full;
        StartAtHome();
        game.Wait(2);
        EXPECT_EQ(DailyService::Instance().GetFinishedDaysList(2025, 6), std::vector{14});
        EXPECT_EQ(StatusUtil::DailyDaysToRecord.Get(), std::vector<int64_t>{20250614});
        game.Quit();
    }
    game.Restart();
    game.Wait(2);
    EXPECT_EQ(DailyService::Instance().GetCompleteDaysList(2025, 6), std::vector{14});
    EXPECT_EQ(StatusUtil::DailyDaysToRecord.Get(), std::vector<int64_t>());
    game.Quit();
    game.TakeErrors();
}

}  // namespace
}  // namespace sumlace
