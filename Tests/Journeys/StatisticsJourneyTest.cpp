/*
 * Drives the statistics popup through the running game and checks what a player would see on its
 * pages for levels, career, badges and trophies. Each test reaches the popup by taps from the home
 * screen, with progress put into StatusUtil beforehand or into BadgeService and TrophyService
 * while the game runs. What is on the screen is then judged in three ways: by object names and
 * texts, by comparing screen rectangles, and by parsing the dump of drawn objects. The last two
 * tests also hand data straight to single rows, which lets them try edge values without earning
 * them in play.
 */
#include <algorithm>
#include <map>
#include <set>
#include <sstream>

#include "Host/Base/Json.h"
#include "Host/Graphics/RawImage.h"
#include "MainGame/Game/Daily/TrophyService.h"
#include "MainGame/Game/Event/BadgeService.h"
#include "MainGame/Game/Player/PlayerData.h"
#include "MainGame/Screens/Statistics/CellBadgeBanner.h"
#include "MainGame/Screens/Statistics/CellLevelStatistics.h"
#include "MainGame/Screens/Statistics/CellTrophyBanner.h"
#include "MainGame/UI/Widgets/ImgCommon.h"
#include "MainGame/UI/Widgets/TextCommon.h"
#include "Tests/Journeys/GameTest.h"

namespace sumlace {
namespace {

using Strings = std::vector<std::string>;

/// Events that started in the middle of March and September 2024 and of February 2025, with the local server's badges.
constexpr std::pair<int, uint32_t> WonEvents[] = {
    {202403, 1'710'072'000}, {202409, 1'725'969'600}, {202502, 1'739'188'800}};
// Paired with WonEvents by index, so both arrays must keep the same length and order.
constexpr const char* BadgeUrls[] = {"/events/badges/lantern.png", "/events/badges/aurora.png",
                                     "/events/badges/reef.png"};

/// The statistics opened from the settings, page after page.
class StatisticsJourneyTest : public GameTest {
protected:
    void OpenStatistics() {
        StartAtHome();
        OpenSettingsFromHome();
        TapAndWait("PanelPopSettingNew/BtnStatistics");
        ASSERT_TRUE(game.Has("PanelPopStatistics"));
    }

    /// The page lies where the popup is, and the pages beside it lie outside.
    void ExpectShown(const std::string& page) {
        // Only the horizontal centre is compared, because the pages lie side by side. One unit of
        // slack absorbs rounding.
        const float centre = game.Find("PanelPopStatistics").ScreenRect().Center().x;
        EXPECT_NEAR(game.Find(page).ScreenRect().Center().x, centre, 1) << page;
    }

    /// The texts of the objects of that name inside `parent`, from the top down.
    Strings TextsFromTheTop(const std::string& parent, const std::string& name) {
        // Works on pointers into the live scene, so the texts are copied into strings before
        // anything else can change the objects.
        std::vector<const TextCommon*> texts;
        for (const TextCommon* text : game.Find(parent).GetAllInChildren<TextCommon>()) {
            if (text->Object().Name() == name && text->Object().IsActiveInHierarchy()) texts.push_back(text);
        }
        // Screen y grows upwards, so sorting by the lower edge in descending order puts the
        // topmost text first. The sort isn't stable: texts on the same line come out in no fixed
        // order, and only their number can be relied on.
        std::ranges::sort(texts, std::greater(),
                          [](const TextCommon* text) { return text->Object().ScreenRect().min.y; });
        Strings result;
        for (const TextCommon* text : texts) result.push_back(text->GetText());
        return result;
    }

    // Every edge may stick out by one unit, and an inner rectangle as large as the outer one still
    // counts as within.
    bool LiesWithin(const std::string& inner, const std::string& outer) {
        const host::Rect part = game.Find(inner).ScreenRect();
        const host::Rect whole = game.Find(outer).ScreenRect();
        return part.min.x >= whole.min.x - 1 && part.min.y >= whole.min.y - 1 && part.max.x <= whole.max.x + 1 &&
               part.max.y <= whole.max.y + 1;
    }

    // An active image without a texture isn't counted, so the number can still rise after the rows
    // are there. Callers should wait for the number they expect.
    int BadgePicturesShown() {
        const auto images = game.Find("LoopBadgeAdapter").GetAllInChildren<host::RawImage>();
        return static_cast<int>(std::ranges::count_if(images, [](const host::RawImage* image) {
            return image->Object().IsActiveInHierarchy() && image->GetTexture();
        }));
    }

    /// The pages that have something drawn on the screen; the collection's tabs count as a page of their own.
    std::set<std::string> DrawnPages() {
        std::set<std::string> pages;
        // The dump holds one JSON object per line, and its "path" names the object's ancestors
        // separated by slashes.
        std::istringstream lines(game.Dump());
        for (std::string line; std::getline(lines, line);) {
            const std::string path = host::ParseJson(line).value().at("path");
            const std::string strip = "/LayoutHorizontal/";
            const size_t start = path.find(strip);
            // Objects outside the strip of pages, such as the popup's frame, belong to no page.
            if (start == std::string::npos) continue;
            std::vector<std::string> parts;
            std::istringstream names(path.substr(start + strip.size()));
            for (std::string name; std::getline(names, name, '/');) parts.push_back(name);
            const bool inCollection = parts.size() > 2 && parts[0] == "LayoutGameChallenge";
            // "LayoutLevelStatistics/..." gives its first part. Inside the collection,
            // "LayoutGameChallenge/LayoutChallenge/LayoutGameBadge/..." gives "LayoutGameBadge"
            // and "LayoutGameChallenge/SubTabs/BtnGameBadge" gives "SubTabs". A collection path of
            // one or two parts gives "LayoutGameChallenge" itself; the size check also keeps
            // parts[2] in range.
            pages.insert(!inCollection ? parts[0] : parts[1] == "LayoutChallenge" ? parts[2] : parts[1]);
        }
        return pages;
    }

    std::string Row(const std::string& difficulty, const std::string& text) {
        return game.TextOf("CellLevelStatistics" + difficulty + "/" + text);
    }

    /// The text of that object of the row as it is drawn on the screen; empty when the object isn't drawn.
    std::string DrawnInRow(const std::string& difficulty, const std::string& name) {
        std::istringstream lines(game.Dump());
        for (std::string line; std::getline(lines, line);) {
            const host::Json object = host::ParseJson(line).value();
            const std::string path = object.at("path");
            // The slashes on both sides of the row's name and before the object's name make whole
            // names match, so a longer name that merely ends the same isn't taken. The first match
            // wins.
            if (path.find("/CellLevelStatistics" + difficulty + "/") != std::string::npos &&
                path.ends_with("/" + name)) {
                // A drawn object without a text also gives an empty string, so an empty result
                // alone doesn't tell the two cases apart.
                return object.value("text", "");
            }
        }
        return "";
    }
};

TEST_F(StatisticsJourneyTest, EveryPageOfAnEmptyCollectionSaysWhatIsMissing) {
    OpenStatistics();
    ExpectShown("LayoutLevelStatistics");
    // With nothing solved, a row shows dashes and no flag, yet its rating text is still drawn.
    // That is why the rating is read from the dump and the others by name.
    for (const char* difficulty : {"Easy", "Normal", "Hard", "Expert", "Hell"}) {
        SCOPED_TRACE(difficulty);
        EXPECT_EQ(Row(difficulty, "TextGameCompleteCount"), "-");
        EXPECT_EQ(Row(difficulty, "TextAverageTime"), "-");
        // The first operand has to be a std::string, since two C strings can't be joined with +.
        EXPECT_FALSE(game.Has(std::string("CellLevelStatistics") + difficulty + "/ImgRatingBg"));
        EXPECT_EQ(DrawnInRow(difficulty, "TextRatingData"), "100%");
    }

    TapAndWait("BtnGameCareer");
    ExpectShown("LayoutGameCareer");
    EXPECT_EQ(game.TextOf("TextTotalCompleteCount"), "0");
    for (const char* part :
         {"CellOwlBadgeRelaxRank", "TextRelaxRankTitle", "CellOwlBadgeChallengeRank", "TextChallengeLevelInfo"}) {
        EXPECT_TRUE(LiesWithin(part, "ImgPlayerRank")) << part;
    }
    EXPECT_EQ(game.TextOf("TextRelaxLevelInfo"), "Relax: 0");
    // Fails if even one of the two is there: an empty career has neither.
    EXPECT_FALSE(game.Has("CellTotalCompleteTop") || game.Has("CellTotalPlayTimeTop"));

    TapAndWait("BtnGameBadge");
    ExpectShown("LayoutGameBadge");
    EXPECT_EQ(game.TextOf("TextEmptyBadgeDes"), "Finish an event to earn its badge.");
    EXPECT_FALSE(game.Has("LoopBadgeAdapter"));

    TapAndWait("BtnGameTrophyLayout");
    ExpectShown("LayoutGameTrophy");
    EXPECT_EQ(game.TextOf("TextEmptyTrophyDes"), "Solve every day of a month to win its trophy.");
    EXPECT_FALSE(game.Has("LoopTrophyAdapter"));

    TapAndWait("BtnLevelStatistics");
    ExpectShown("LayoutLevelStatistics");
}

// The badges' and the trophies' halves of the collection lie side by side as the pages do. Once the trophies had been
// shown, the badges' half lay over the career page (its empty state covered the rank cards) until the collection was
// shown again.
TEST_F(StatisticsJourneyTest, EachTabShowsOnlyItsOwnPageWhateverWasShownBefore) {
    // One solved game gives the career page a text that differs from that of an empty collection,
    // which the end of each tour looks for.
    StatusUtil::RelaxGameCount.Set(1);
    OpenStatistics();
    // The sets are compared as a whole, so a page left over from an earlier tab fails the test
    // just as a missing one does. Both halves of the collection share the tabs above them.
    const std::map<std::string, std::set<std::string>> pageOf = {
        {"BtnLevelStatistics", {"LayoutLevelStatistics"}},
        {"BtnGameCareer", {"LayoutGameCareer"}},
        {"BtnGameBadge", {"SubTabs", "LayoutGameBadge"}},
        {"BtnGameTrophyLayout", {"SubTabs", "LayoutGameTrophy"}},
    };
    // Each tour shows the badges and then the trophies, and leaves the collection by a different
    // way. The popup stays open between tours, so the second and third start from the career page
    // where the one before ended.
    const Strings tours[] = {
        {"BtnGameBadge", "BtnGameTrophyLayout", "BtnLevelStatistics", "BtnGameCareer"},
        {"BtnGameBadge", "BtnGameTrophyLayout", "BtnGameCareer", "BtnGameBadge", "BtnGameCareer"},
        {"BtnGameBadge", "BtnGameTrophyLayout", "BtnGameCareer", "BtnLevelStatistics"},
    };
    for (const Strings& tour : tours) {
        for (const std::string& tab : tour) {
            TapAndWait(tab);
            EXPECT_EQ(DrawnPages(), pageOf.at(tab)) << "after " << tab;
        }
        TapAndWait("BtnGameCareer");
        EXPECT_EQ(DrawnPages(), pageOf.at("BtnGameCareer"));
        EXPECT_EQ(game.TextOf("TextRelaxLevelInfo"), "Relax: 1");
        EXPECT_TRUE(game.CanTap("BtnBadgeRelax"));
    }
}

TEST_F(StatisticsJourneyTest, EveryPageOfAFullCollectionShowsItNewestYearFirst) {
    StatusUtil::ClassicGameHardCount.Set(15);
    // In seconds: 140 is 2 * 60 + 20, which the row writes as "02:20".
    StatusUtil::ClassicGameHardAverageTime.Set(140);
    StatusUtil::ClassicGameTotalCount.Set(15);
    // 36'000 seconds are 10 * 3'600, shown as "10 h" on the career page.
    StatusUtil::TotalPlaySecond.Set(36'000);
    StatusUtil::RelaxGameCount.Set(12);
    OpenStatistics();
    game.Act([] {
        for (size_t index = 0; index < std::size(WonEvents); ++index) {
            const auto [id, start] = WonEvents[index];
            // The last number lies a day of 86'400 seconds after the start.
            BadgeService::Instance().UpdateData({id, BadgeUrls[index], start, start + 86'400});
            BadgeService::Instance().SetBadgeLevelIndex(id, true);
        }
        // This one never gets SetBadgeLevelIndex, so it isn't won. Its year already has a row
        // because of 202502, so the year titles couldn't give it away; only the count of pictures
        // can.
        BadgeService::Instance().UpdateData({202501, "/events/badges/aurora.png", 1'736'510'400, 1'736'596'800});
        // Saved from the oldest to the newest, against the order that the page must show. Ids are
        // made as 2024 * 100 + 2 = 202402.
        for (const auto& [year, month] : {std::pair(2024, 2), std::pair(2024, 11), std::pair(2025, 3)}) {
            TrophyService::Instance().SaveDailyTrophyToDB(
                {.Id = year * 100 + month, .Year = year, .Month = month, .IsReward = true});
        }
    });
    // The data arrived while the popup was open, so it is closed and opened again before its pages
    // are checked.
    TapAndWait("PanelPopStatistics/BtnClose");
    TapAndWait("PanelPopSettingNew/BtnStatistics");

    ExpectShown("LayoutLevelStatistics");
    EXPECT_EQ(Row("Hard", "TextGameCompleteCount"), "15");
    EXPECT_EQ(Row("Hard", "TextAverageTime"), "02:20");
    EXPECT_EQ(Row("Hard", "TextRatingData"), "55%");
    EXPECT_TRUE(game.Has("CellLevelStatisticsHard/ImgRatingBg"));
    EXPECT_EQ(Row("Easy", "TextGameCompleteCount"), "-");

    TapAndWait("BtnGameCareer");
    ExpectShown("LayoutGameCareer");
    EXPECT_EQ(game.TextOf("TextTotalCompleteCount"), "15");
    EXPECT_EQ(game.TextOf("TextTotalPlayTimeCount"), "10 h");
    EXPECT_EQ(game.TextOf("TextRelaxLevelInfo"), "Relax: 12");
    EXPECT_TRUE(game.Has("CellTotalCompleteTop") && game.Has("CellTotalPlayTimeTop"));

    TapAndWait("BtnGameBadge");
    ExpectShown("LayoutGameBadge");
    EXPECT_FALSE(game.Has("LayoutBadgeEmpty"));
    EXPECT_EQ(TextsFromTheTop("LoopBadgeAdapter", "TextBadgeTitle"), (Strings{"2025", "2024"}));
    // Waits for exactly three pictures instead of counting once, as textures may come later than
    // the rows.
    game.Until([&] { return BadgePicturesShown() == 3; }, "the three badges, and not the one that wasn't won");

    TapAndWait("BtnGameTrophyLayout");
    ExpectShown("LayoutGameTrophy");
    EXPECT_FALSE(game.Has("LayoutTrophyEmpty"));
    EXPECT_EQ(TextsFromTheTop("LoopTrophyAdapter", "TextTrophyTitle"), (Strings{"2025", "2024"}));
    // Two months of 2024 and one of 2025. Only the number is checked, since months on one line
    // have no order from the top.
    EXPECT_EQ(TextsFromTheTop("LoopTrophyAdapter", "TextTrophyMonth").size(), 3u);

    // The collection's tab always leads to the badges.
    TapAndWait("BtnGameBadge");
    ExpectShown("LayoutGameBadge");
}

TEST_F(StatisticsJourneyTest, AYearRowTakesALineForEveryFullRowOfPicturesAndKeepsItsOrder) {
    // The lists don't exist while the collection is empty, so one badge and one trophy are needed
    // to get a row of each kind to work on.
    const auto winOneOfEach = [] {
        const auto [id, start] = WonEvents[0];
        BadgeService::Instance().UpdateData({id, BadgeUrls[0], start, start + 86'400});
        BadgeService::Instance().SetBadgeLevelIndex(id, true);
        TrophyService::Instance().SaveDailyTrophyToDB({.Id = 202402, .Year = 2024, .Month = 2, .IsReward = true});
    };
    const auto months = [](std::initializer_list<int> list) {
        std::vector<DailyTrophyData> trophies;
        for (const int month : list) trophies.push_back({.Id = 202400 + month, .Year = 2024, .Month = month});
        return trophies;
    };
    // Keeps the order in which the children are found and doesn't sort by position, so the result
    // shows how the row itself ordered its months.
    const auto monthsDrawn = [&](const CellTrophyBanner& row) {
        Strings names;
        for (const TextCommon* text : row.Object().FindDescendant("Content")->GetAllInChildren<TextCommon>()) {
            if (text->Object().IsActiveInHierarchy()) names.push_back(text->GetText());
        }
        return names;
    };

    // On a canvas of that width, a year of that many pictures.
    const struct {
        // 1080 fits three pictures on a line and 1440 fits four. A year without pictures still
        // takes one line.
        float width;
        int count;
        // One line is 538 high and each further one adds 392: seven pictures on 1080 need three
        // lines, 538 + 2 * 392 = 1322.
        float badgeHeight;
        // One line is 646 high and each further one adds 518, so three lines make 646 + 2 * 518 =
        // 1682.
        float trophyHeight;
    } rows[] = {
        {1080, 0, 538, 646},   {1080, 1, 538, 646}, {1080, 3, 538, 646},  {1080, 4, 930, 1164}, {1080, 6, 930, 1164},
        {1080, 7, 1322, 1682}, {1440, 4, 538, 646}, {1440, 5, 930, 1164}, {1440, 8, 930, 1164}, {1440, 9, 1322, 1682},
    };
    for (const float width : {1080.f, 1440.f}) {
        // Has to be set before the game starts, hence the restart for the second width.
        game.LaunchOptions().size = {width, 1920};
        if (width == 1080) {
            OpenStatistics();
            game.Act(winOneOfEach);
            TapAndWait("PanelPopStatistics/BtnClose");
        } else {
            // Nothing is won again here: the second pass relies on the badge and the trophy of the
            // first having been saved. Both branches end in the settings, from where the popup is
            // opened.
            game.Quit();
            StartAtHome();
            OpenSettingsFromHome();
        }
        TapAndWait("PanelPopSettingNew/BtnStatistics");
        TapAndWait("BtnGameBadge");
        TapAndWait("BtnGameTrophyLayout");
        // Both tabs have been visited by now, so both lists have a row. The same two rows are then
        // refilled for each count.
        CellTrophyBanner& trophies = *game.Find("LoopTrophyAdapter").GetAllInChildren<CellTrophyBanner>().at(0);
        CellBadgeBanner& badges = *game.Find("LoopBadgeAdapter").GetAllInChildren<CellBadgeBanner>().at(0);
        for (const auto& row : rows) {
            if (row.width != width) continue;
            SCOPED_TRACE(std::to_string(row.count) + " on " + std::to_string(row.width));
            game.Act([&] {
                // Copies of a single badge will do, because the height depends on how many there
                // are and not on which.
                badges.SetData({"2024", std::vector(row.count, BadgeData{WonEvents[0].first, true})});
                trophies.SetData({"2024", std::vector(row.count, DailyTrophyData{.Year = 2024, .Month = 2})});
            });
            EXPECT_EQ(badges.Object().Size().y, row.badgeHeight);
            EXPECT_EQ(trophies.Object().Size().y, row.trophyHeight);
        }
    }

    // The service lists a year's months from the latest; the row shows them from the earliest, every time it is drawn.
    const TrophyGridAdapterData year{"2024", months({11, 7, 3, 2})};
    // The same data is handed over twice, so an order that flipped with each drawing would show up
    // as "Nov" first in one of the two.
    for (int drawing = 1; drawing <= 2; ++drawing) {
        CellTrophyBanner& trophies = *game.Find("LoopTrophyAdapter").GetAllInChildren<CellTrophyBanner>().at(0);
        game.Act([&] { trophies.SetData(year); });
        EXPECT_EQ(monthsDrawn(trophies), (Strings{"Feb", "Mar", "Jul", "Nov"})) << drawing;
    }
}

TEST_F(StatisticsJourneyTest, ARowFlagsItsRatingAndWritesItsTimeByTheEdgesOfTheirBands) {
    struct Case {
        // Kept as text, as it needn't be a number. 95 is 5 from the top and still gets the first
        // flag, 94 is 6 away and gets the second; 40 is 60 away and gets the last, 39 gets none.
        // An empty rating reads "100%" and "top" reads "top%", both without a flag.
        const char* rating;
        const char* flag;  ///< Empty for none.
        const char* ratingText;
        // In seconds. Zero is written as a dash, hours appear from 3'600 on, and the text stops at
        // "24:00:00": 90'061 would be 25:01:01.
        uint32_t averageTime;
        const char* timeText;
    };
    // The flag goes by how far from the top the rating is: within 5, 20, 40 and 60.
    const Case cases[] = {
        {"97", "img_flag_1", "97%", 3'599, "59:59"},
        {"95", "img_flag_1", "95%", 3'600, "01:00:00"},
        {"94", "img_flag_2", "94%", 61, "01:01"},
        {"80", "img_flag_2", "80%", 86'400, "24:00:00"},
        {"79", "img_flag_3", "79%", 90'061, "24:00:00"},
        {"60", "img_flag_3", "60%", 1, "00:01"},
        {"59", "img_flag_4", "59%", 0, "-"},
        {"40", "img_flag_4", "40%", 0, "-"},
        {"39", "", "39%", 0, "-"},
        {"", "", "100%", 0, "-"},
        {"top", "", "top%", 0, "-"},
    };
    OpenStatistics();
    // One row is refilled for all the cases, so their order matters too: 39 comes right after 40
    // and must take away the flag that the row was showing.
    for (const Case& row : cases) {
        SCOPED_TRACE(row.rating);
        game.Act([&] {
            // Fills the row directly, past the saved statistics. No number of solved games is
            // given, so that text stays a dash throughout.
            game.Find("CellLevelStatisticsEasy")
                .Get<CellLevelStatistics>()
                ->InitData({.gameLevel = GameLevel::Easy, .rating = row.rating, .averageTime = row.averageTime});
        });
        // A hidden flag becomes the empty string, which is how the cases write "none".
        const std::string flag =
            game.Has("CellLevelStatisticsEasy/ImgRatingBg")
                ? game.Find("CellLevelStatisticsEasy/ImgRatingBg").Get<ImgCommon>()->GetSprite().Name()
                : "";
        EXPECT_EQ(flag, row.flag);
        // It is drawn also when its flag is hidden.
        EXPECT_EQ(DrawnInRow("Easy", "TextRatingData"), row.ratingText);
        EXPECT_EQ(DrawnInRow("Easy", "TextRating"), "Score");
        EXPECT_EQ(Row("Easy", "TextAverageTime"), row.timeText);
        EXPECT_EQ(Row("Easy", "TextGameCompleteCount"), "-");
    }
}

}  // namespace
}  // namespace sumlace
