/*
 * Checks the tables that SqliteService makes, the records it stores and how it refuses errors. The
 * tests work through the service and restart the core to prove that data is in the file, while
 * Database reads or alters the same file directly where the service would hide the details.
 */
#include "MainGame/Data/Database/Database.h"
#include "Tests/MainGame/CoreTest.h"

namespace sumlace {
namespace {

class SqliteServiceTest : public CoreTest {
protected:
    static SqliteService& Service() { return SqliteService::Instance(); }

    const std::string file = options.dataFolder / "MainGame/GameData/BaseProject.db";
};

TEST_F(SqliteServiceTest, TheTablesKeepTheShapeThatPlayersFilesHave) {
    // Compared as text, so a changed column, type or order fails.
    const std::vector<Database::Row> expected{
        {"CREATE TABLE EventBadgeData (Id integer primary key not null, BadgeCopperNetUrl varchar, BadgeCopperLocalUrl "
         "varchar, IsReward integer, EventStartTime bigint, EventEndTime bigint, EventId integer)"},
        {"CREATE TABLE DailyTrophyData (Id integer primary key not null, Year integer, Month integer, IsReward "
         "integer)"},
        {"CREATE TABLE DailyData (Id integer primary key autoincrement not null, Year integer, CompletedDays "
         "varchar)"}};
    EXPECT_EQ(Database(file).Run("select sql from sqlite_master where name like '%Data'"), expected);
}

TEST_F(SqliteServiceTest, RecordsSurviveARestartWhateverTheyHold) {
    // The quote would end the SQL text if values were pasted into it, and UINT32_MAX exceeds a
    // signed 32-bit number.
    EventBadgeData badge{9, "'); drop table DailyData; --", std::nullopt, true, 1, UINT32_MAX, 9};
    Service().InsertData(badge);
    std::vector<DailyData> years{{.Year = 2025}, {.Year = 2024}};
    // The records carry no Id yet. The insert has to fill it in, as the update and the comparison
    // below depend on it.
    Service().InsertDataAll(years);
    years[1].CompletedDays = "5,1;5,2;";
    Service().UpdateData(years[1]);
    // No record has this Id, so nothing changes and nothing is thrown.
    Service().UpdateData(DailyData{.Id = 77});

    Restart();
    EXPECT_EQ(Service().GetEventBadgeInfoDataById(9), badge);
    EXPECT_EQ(Service().GetEventBadgeInfoDataById(8), std::nullopt);
    EXPECT_EQ(Service().SelectAllData<DailyData>(), years);
    Service().DeleteData(years[0]);
    EXPECT_EQ(Service().GetAllDailyInfoCount(), 1);
    EXPECT_EQ(Service().GetDailyInfoByYear(2024), years[1]);
}

TEST_F(SqliteServiceTest, ATakenKeyFailsAndChangesNothing) {
    const DailyTrophyData may{202405, 2024, 5, true};
    const DailyTrophyData june{202406, 2024, 6, false};
    Service().CoverTrophyDataInfo({june, may});

    // July is free and comes first, yet it must not stay when May fails, so the insert works as a
    // whole.
    std::vector<DailyTrophyData> more{{202407, 2024, 7}, may};
    EXPECT_THROW(Service().InsertDataAll(more), std::runtime_error);
    // The replacement fails on its second May, and the old records must still be there. They are
    // listed by Id, not in the order june, may of the insert.
    EXPECT_THROW(Service().CoverTrophyDataInfo({may, may}), std::runtime_error);
    EXPECT_EQ(Service().GetAllTrophyDataInfo(), (std::vector{may, june}));
    EXPECT_EQ(Service().GetDailyTrophyInfoDataByDate(2024, 6), june);

    Service().DeleteAllTrophyDataInfo();
    EXPECT_TRUE(Service().GetAllTrophyDataInfo().empty());
}

TEST_F(SqliteServiceTest, ABrokenFileStopsTheStartAndIsLeftAlone) {
    const std::string good = *host::ReadFile(file);
    std::string scrambled = good;
    scrambled.replace(4096, 64, 64, 'x');
    Database(file).Run("alter table DailyData drop column Year");

    // One is a sound database without a column, the others are scrambled, cut short or no database
    // at all. The list reads the altered file before the loop overwrites it.
    for (const std::string& broken : {*host::ReadFile(file), scrambled, good.substr(0, 5000), std::string("a text")}) {
        host::WriteFileAtomically(file, broken);
        try {
            Restart();
            ADD_FAILURE() << "started with " << broken.size() << " broken bytes";
        } catch (const std::runtime_error& error) {
            EXPECT_TRUE(std::string_view(error.what()).starts_with(file)) << error.what();
        }
        EXPECT_TRUE(host::ReadFile(file) == broken);
    }
}

}  // namespace
}  // namespace sumlace
