/*
 * Checks the game's data tables from the row format up to the content that ships. TableFormatTest
 * writes an item table into a scratch asset folder, restarts the game and reads the result through
 * TemplateService. TableCellTest feeds single lines straight to a row's ReadData, with no file or
 * service between. ShippedTablesTest reads the service's own tables and holds them to rules that
 * span rows or tables, such as matching placeholders and rising targets.
 */
#include <algorithm>
#include <set>

#include "Host/Base/Strings.h"
#include "Host/Runtime/Resources.h"
#include "MainGame/Data/Language/LanguageConfig.h"
#include "MainGame/Online/Analytics/GAnalyticKey.h"
#include "Tests/MainGame/CoreTest.h"

namespace sumlace {
namespace {

class TableFormatTest : public host::HostTest {
protected:
    /// Loads the real tables, but with these rows in place of the items.
    const Table<ItemTemplate>& LoadItems(const std::string& rows) {
        // The folder is named and filled before Restart, and Init follows it, so that the service
        // loads the tables in a run that already has the folder. The returned reference belongs to
        // that run's service, so callers read it before they call this again.
        options.extraAssets = folder.Path() / "assets";
        // Three heading rows come first and are no items. A test's own rows therefore begin at row
        // 4 of the file.
        host::WriteFileAtomically(options.extraAssets / "Template/ItemTemplate.txt", "1\r\n2\r\n3\r\n" + rows);
        Restart();
        TemplateService::Instance().Init();
        return TemplateService::Instance().GetItemTemplate();
    }
};

TEST_F(TableFormatTest, KeepsTheFileOrderAndSkipsComments) {
    // Two rows count, those of 20 and 007. Comments, a row with an empty id and blank rows are
    // skipped. A lone LF stays inside its cell, spaces around an id go but those of a text stay,
    // and the cell after the last column is ignored.
    const auto& items = LoadItems("20|a||| b\r\n//x\r\n##x\r\n|x\r\n\r\n 007 |c|||d\ne|extra\r\n\r\n");
    ASSERT_EQ(items.size(), 2u);
    // 20 comes before 7 because iteration follows the file, not the ids.
    EXPECT_EQ(items.begin()->text, " b");
    EXPECT_EQ(items.Find("7")->text, "d\ne");
    EXPECT_EQ(items.Find(8), nullptr);
}

TEST_F(TableFormatTest, NeverReadsTheLastCharacter) {
    // The cut takes the LF, so no CR LF is left to end the row and the CR stays in the text.
    EXPECT_EQ(LoadItems("1||||ab\r\n").Find(1)->text, "ab\r");
    // A whole character goes, not a byte: 数 takes several bytes in UTF-8, and none of them may
    // remain behind the "a".
    EXPECT_EQ(LoadItems("1||||a数").Find(1)->text, "a");
    EXPECT_TRUE(LoadItems("").empty());
}

TEST_F(TableFormatTest, AFaultNamesTheFileAndTheRow) {
    // In turn: too few cells, an id that is no number, an id one above the largest int, and a
    // second id 1, since "01" reads as 1. Three heading rows and the good row precede each, which
    // makes it row 5.
    for (const std::string row : {"2|too|few", "x||||", "2147483648||||", "01||||"}) {
        try {
            LoadItems("1||||\r\n" + row + "\r\n\r\n");
            // Reached only if the load did not throw.
            ADD_FAILURE() << row;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find("ItemTemplate.txt, row 5"), std::string::npos) << error.what();
        }
    }
}

TEST(TableCellTest, CellsReadByTheTypeOfTheirColumn) {
    AchievementTemplate achievement;
    // A list cell is split at its commas. The space before 2.5 does no harm, and 1e2 reads as 100.
    achievement.ReadData("Complete|1, 2.5,1e2|");
    EXPECT_EQ(achievement.level, (std::vector<float>{1, 2.5, 100}));
    // An empty list cell is an error, not an empty list.
    EXPECT_THROW(achievement.ReadData("Complete||"), std::runtime_error);

    LanguagesettingTemplate setting;
    // An enum cell may hold the number of its value. The CR shows that the last cell of a badly
    // cut row still reads as a boolean, in capitals too.
    setting.ReadData("1|14|||TRUE\r");
    EXPECT_EQ(setting.Language, GLanguage::German);
    EXPECT_TRUE(setting.IsShow);
    EXPECT_THROW(setting.ReadData("1|german|||true"), std::runtime_error);
    EXPECT_THROW(setting.ReadData("1|German|||yes"), std::runtime_error);
}

class ShippedTablesTest : public CoreTest {
protected:
    const TemplateService& tables = TemplateService::Instance();
};

// An editor that drops the empty last row, or a checkout that turns CR LF into LF, breaks a table quietly: the
// loader cuts the last character of the last row, or sees a single row.
TEST_F(ShippedTablesTest, EveryFileSeparatesItsRowsByCrLfAndEndsWithAnEmptyRow) {
    for (const char* table : {"AchievementTemplate", "AdanalyticTemplate", "AnalyticTemplate", "AwardTemplate",
                              "ChallengeranktaskTemplate", "CompleterankTemplate", "GamecareerTemplate", "ItemTemplate",
                              "LanguagesettingTemplate", "LevelstatisticsTemplate", "LanguageTemplate",
                              "RankexpTemplate", "RanktitleTemplate", "RelaxranktaskTemplate"}) {
        const std::string text = host::Resources::Load(std::string("Template/") + table);
        EXPECT_TRUE(text.ends_with("\r\n\r\n")) << table;
        // A checkout that drops each CR leaves the counts unequal. So does a lone LF within a
        // cell, which the loader would accept but these files may not hold.
        EXPECT_EQ(std::ranges::count(text, '\n'), std::ranges::count(text, '\r')) << table;
    }
}

/// The "{0}" and the "<tag>" of a text. A stray bracket counts as one with the rest of the text.
std::multiset<std::string> Placeholders(const std::string& text) {
    // A multiset, so a translation may reorder its placeholders but neither drop nor repeat one.
    std::multiset<std::string> found;
    for (size_t at = 0; (at = text.find_first_of("{<}>", at)) != text.npos;) {
        // Without a closing bracket the search gives npos, and min turns that into the end of the
        // text. Either closing bracket ends either opening one: "a < b {0}" gives the single piece
        // "< b {0}". The end lies past the start each time, so the loop terminates.
        const size_t end = std::min(text.find_first_of("}>", at), text.size() - 1) + 1;
        found.insert(text.substr(at, end - at));
        at = end;
    }
    return found;
}

TEST_F(ShippedTablesTest, EveryTextIsInEveryLanguageWithThePlaceholdersOfTheEnglish) {
// Turns the key list into array elements, so a key added to that list is checked here without
// further work.
#define SUMLACE_LIST_KEY(name) GLanguageKey::name,
    for (const char* key : {SUMLACE_TEXT_KEYS(SUMLACE_LIST_KEY)}) {
        EXPECT_TRUE(tables.GetLanguageTemplate().Find(key)) << key;
    }
    for (const auto& language : LanguageConfig::LanguageConfigDic) {
        size_t sameAsEnglish = 0;
        for (const LanguageTemplate& row : tables.GetLanguageTemplate()) {
            const std::string& text = row.*language.column;
            EXPECT_FALSE(host::Trim(text).empty()) << row.id << " in " << language.code;
            EXPECT_EQ(Placeholders(text), Placeholders(row.en)) << row.id << " in " << language.code;
            EXPECT_EQ(text.find_first_of("\r\n"), text.npos) << row.id << " in " << language.code;
            sameAsEnglish += text == row.en;
        }
        // English is skipped only here, after its rows have passed the checks for blanks and line
        // breaks. Compared with itself, each text would count as untranslated.
        if (language.language == GLanguage::English) continue;
        // Some texts may rightly equal the English. Of 500 rows, 99 may, but 100 fail.
        EXPECT_LT(sameAsEnglish, tables.GetLanguageTemplate().size() / 5) << language.code << " looks untranslated";
    }
}

TEST_F(ShippedTablesTest, TheLanguagePopupOffersEveryLanguageOnce) {
    for (const auto& language : LanguageConfig::LanguageConfigDic) {
        // Hidden rows don't count, so a language fails if its sole row is hidden or if two are
        // shown.
        const auto offers = [&](const auto& row) { return row.IsShow && row.Language == language.language; };
        EXPECT_EQ(std::ranges::count_if(tables.GetLanguagesettingTemplate(), offers), 1) << language.code;
    }
}

TEST_F(ShippedTablesTest, EveryPlayerRankHasItsExperienceAndTitlesAscend) {
    for (int rank = 1; rank <= 999; ++rank) {
        const RankexpTemplate* row = tables.GetRankexpTemplate().Find(rank);
        ASSERT_TRUE(row && row->exp > 0) << rank;
    }
    // Starts as a default row, so the first title is checked against the defaults. After it, ids
    // must rise by exactly one and ranks by at least one.
    RanktitleTemplate previous;
    for (const RanktitleTemplate& title : tables.GetRanktitleTemplate()) {
        EXPECT_EQ(title.id, previous.id + 1);
        EXPECT_GT(title.rank, previous.rank);
        previous = title;
    }
}

TEST_F(ShippedTablesTest, BothLaddersClimbToRankElevenWithARisingThirdTask) {
    for (const auto* ladder : {&tables.GetRelaxranktaskTemplate(), &tables.GetChallengeranktaskTemplate()}) {
        // Keyed by rank, then star, so that walking the map climbs the ladder whatever the order
        // of the rows. Within a star, the tasks keep the order of the table.
        std::map<std::pair<int, int>, std::vector<RankTaskTemplate>> stars;
        for (const RankTaskTemplate& task : *ladder) {
            // The first rank is the tutorial.
            if (task.RankLevel > 1) stars[{task.RankLevel, task.RankStarLevel}].push_back(task);
        }
        EXPECT_EQ(stars.rbegin()->first.first, 11);
        // Starts anew for each ladder but not for each rank: the first star of a rank must ask for
        // more than the last star of the rank before.
        int target = 0;
        for (const auto& [star, tasks] : stars) {
            // Must stop the test, since the lines below index the third task.
            ASSERT_EQ(tasks.size(), 3u) << "row " << tasks[0].id;
            EXPECT_EQ(tasks[2].TaskType, 1) << "row " << tasks[2].id;
            EXPECT_GT(tasks[2].TaskCountParam, target) << "row " << tasks[2].id;
            target = tasks[2].TaskCountParam;
        }
    }
}

// An event without a token never reaches attribution, and the ad plugin refuses to start without its ten.
TEST_F(ShippedTablesTest, EveryAnalyticsEventHasAToken) {
    const auto token = [this](std::string_view name, bool adsOnly) {
        // The ad table is asked first, and its row wins even if its token is empty. A missing row
        // gives "", so it fails just as an empty token does.
        const AnalyticTemplate* row = tables.GetAdanalyticTemplate().Find(name);
        if (!row && !adsOnly) row = tables.GetAnalyticTemplate().Find(name);
        return row ? row->AndroidWord : "";
    };
    using namespace GAnalyticKey;
    for (const std::string_view name : AllKeys) EXPECT_NE(token(name, false), "") << name;
    // These must stand in the ad table itself; a row in the general table is not enough.
    for (const char* name : {AdLTV_OneDay_Top10Percent, AdLTV_OneDay_Top20Percent, AdLTV_OneDay_Top30Percent,
                             AdLTV_OneDay_Top40Percent, AdLTV_OneDay_Top50Percent, AdLTV_OneDay_Top60Percent,
                             Ad_Impression_Revenue, Total_Ads_Revenue_001, Total_Ads_Revenue_m, Total_Ads_Revenue_n}) {
        EXPECT_NE(token(name, true), "") << name;
    }
}

}  // namespace
}  // namespace sumlace
