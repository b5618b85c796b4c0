#include "MainGame/Data/Save/StatusUtil.h"
#include "MainGame/Game/Daily/DailyService.h"
#include "MainGame/Game/Daily/TrophyService.h"
#include "Tests/MainGame/CoreTest.h"

namespace sumlace {
namespace {

using Numbers = std::vector<int>;

class DailyServiceTest : public CoreTest {
protected:
    static DailyService& Daily() { return DailyService::Instance(); }

    static void Complete(int year, int month, int firstDay, int lastDay) {
        for (int day = firstDay; day <= lastDay; ++day) Daily().SetDailyDateComplete({year, month, day});
    }

    /// Their ids, in the order of the collection.
    static Numbers Trophies() {
        Numbers ids;
        for (const auto& [year, rows] : TrophyService::Instance().GetDailyTrophyDataByShowRole()) {
            for (const DailyTrophyData& row : rows) ids.push_back(row.Id);
        }
        return ids;
    }
};

TEST_F(DailyServiceTest, EachDayIsRecordedOnceInTheRowOfItsYear) {
    for (const DateTime day : {DateTime(2024, 5, 9), {2024, 11, 1}, {2024, 5, 1}, {2024, 5, 9}, {2025, 5, 2}}) {
        Daily().SetDailyDateComplete(day);
    }
    Restart();
    EXPECT_EQ(Daily().GetDailyInfoDataByYear(2024)->CompletedDays, "5,9;11,1;5,1;");
    EXPECT_EQ(Daily().GetCompleteDaysList(2024, 5), (Numbers{9, 1}));
    EXPECT_EQ(Daily().GetCompleteDaysList(2023, 5), Numbers());
    EXPECT_EQ(Daily().GetCompleteLevelCount(), 2);
}

TEST_F(DailyServiceTest, TheLastOpenDayOfAMonthWinsItsTrophy) {
    Complete(2025, 2, 1, 28);
    Complete(2024, 2, 1, 28);
    EXPECT_EQ(Trophies(), Numbers{202502});
    Complete(2024, 2, 29, 29);
    Complete(2024, 11, 1, 30);
    EXPECT_EQ(Trophies(), (Numbers{202411, 202402, 202502}));

    TrophyService::Instance().SetTrophyLevelIndex(2024, 11, false);
    EXPECT_EQ(Trophies(), (Numbers{202402, 202502}));
    TrophyService::Instance().CheckGetTrophy(2024, 11);
    EXPECT_EQ(Trophies().size(), 3u);
}

TEST_F(DailyServiceTest, ADamagedEntryLosesOnlyItselfAndCountsForNoTrophy) {
    DailyData row{.Year = 2025, .CompletedDays = "2,1;2;2,x;;2,30;2,1;2,0;2,2,7;2,3;2,"};
    SqliteService::Instance().InsertData(row);
    Complete(2025, 2, 4, 4);
    EXPECT_EQ(Daily().GetCompleteDaysList(2025, 2), (Numbers{1, 3, 4}));
    Complete(2025, 2, 5, 28);
    EXPECT_EQ(Trophies(), Numbers());
    Complete(2025, 2, 2, 2);
    EXPECT_EQ(Trophies(), Numbers{202502});
}

// The save file is written before the calendar, so a kill between them leaves the day owed there. A hand-edited value
// that is no day records nothing, and is forgotten like a day. The single day that earlier games owed is read the same.
TEST_F(DailyServiceTest, ADayThatTheSaveFileOwesIsRecordedOnceAtTheNextStart) {
    Daily().SetDailyDateComplete({2025, 6, 14});
    for (const char* owed : {"2025-06-14", "2025-06-31", "abc", "2025-06-15", "2025-06-15"}) {
        SCOPED_TRACE(owed);
        StatusUtil::DailyChallengeDateToRecord.Set(owed);
        Restart();
        Daily().Init();
        EXPECT_EQ(StatusUtil::DailyChallengeDateToRecord.Get(), "");
        EXPECT_EQ(StatusUtil::DailyDaysToRecord.Get(), std::vector<int64_t>());
    }
    EXPECT_EQ(Daily().GetDailyInfoDataByYear(2025)->CompletedDays, "6,14;6,15;");

    StatusUtil::DailyDaysToRecord.Set({20250613, 20250631, -1, 20250612, 20250613});
    StatusUtil::DailyChallengeDateToRecord.Set("2025-06-11");
    Restart();
    Daily().Init();
    EXPECT_EQ(Daily().GetDailyInfoDataByYear(2025)->CompletedDays, "6,14;6,15;6,13;6,12;6,11;");
    EXPECT_EQ(StatusUtil::DailyDaysToRecord.Get(), std::vector<int64_t>());
}

// Only a day with a Daily level, and not after today, can have been finished. An edited save that owes every day of a
// month beyond the levels, or before them, gives neither the calendar nor a trophy; the days of a month still to come
// stay owed, each once however often the save repeats it, and are recorded as they come.
TEST_F(DailyServiceTest, AnOwedDayReachesTheCalendarOnlyOnceItsLevelCanHaveBeenPlayed) {
    std::vector<int64_t> owed{20250614};
    for (int day = 1; day <= 31; ++day)
        owed.insert(owed.end(), {20991200 + day, 20240300 + day, 20250700 + day, 20250700 + day});
    StatusUtil::DailyDaysToRecord.Set(owed);
    Restart();
    Daily().Init();
    EXPECT_EQ(Trophies(), Numbers());
    EXPECT_EQ(Daily().GetDailyInfoDataByYear(2025)->CompletedDays, "6,14;");
    EXPECT_FALSE(Daily().GetDailyInfoDataByYear(2099));
    EXPECT_FALSE(Daily().GetDailyInfoDataByYear(2024));
    EXPECT_EQ(StatusUtil::DailyDaysToRecord.Get().size(), 31u) << "July's days";

    Restart();
    Advance(17 * 24 * 3600.0);  // 2 July
    Daily().Init();
    EXPECT_EQ(Daily().GetCompleteDaysList(2025, 7), (Numbers{1, 2}));
    EXPECT_EQ(StatusUtil::DailyDaysToRecord.Get().size(), 29u);
    EXPECT_EQ(Trophies(), Numbers());
}

// A start that finds a month complete without its trophy, as a kill between two writes of an earlier game left it,
// gives it the trophy; one that finds a month open gives none.
TEST_F(DailyServiceTest, TheStartGivesAMonthThatIsCompleteTheTrophyItLacks) {
    Complete(2024, 6, 1, 30);
    Complete(2024, 7, 1, 30);
    TrophyService::Instance().DeleteAllTrophyData();
    ASSERT_EQ(Trophies(), Numbers());
    Restart();
    Daily().Init();
    EXPECT_EQ(Trophies(), Numbers{202406});
}

TEST_F(DailyServiceTest, TheDrawingOfAMonthServesEveryYear) {
    std::vector<std::string> names;
    for (const auto& [year, month] : {std::pair(2024, 5), {2099, 12}, {2024, 13}}) {
        TrophyService::Instance().GetTrophyTexture({.Year = year, .Month = month}, [&](const host::Sprite& sprite) {
            names.push_back(sprite ? sprite.Name() : "none");
        });
    }
    EXPECT_EQ(names, (std::vector<std::string>{"img_trophy_5", "img_trophy_12", "none"}));
}

}  // namespace
}  // namespace sumlace
