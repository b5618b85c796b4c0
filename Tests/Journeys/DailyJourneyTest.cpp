/*
 * Plays the daily mode through its screens, from home to calendar, level, popups and back, and
 * reads the outcome off named scene objects. DailyJourney steers the calendar and turns it into
 * text, so that a whole week compares as one string. DailyLives starts from a lost board and
 * records the events that the restart popup raises. A test that needs its own date, range or coins
 * sets them before the game starts, because the range goes in through a launch hook; completed
 * days and coins may also change while the game runs.
 */
#include "Host/Runtime/EventBus.h"
#include "Host/Runtime/Settings.h"
#include "MainGame/Core/Util/Util.h"
#include "MainGame/Data/Items/ItemUtil.h"
#include "MainGame/Game/Daily/DailyService.h"
#include "MainGame/Game/Flow/GameDailyController.h"
#include "MainGame/Game/Levels/LevelManager.h"
#include "MainGame/Screens/Daily/CellDailyLevel.h"
#include "MainGame/Screens/Daily/PanelDailyLevel.h"
#include "MainGame/Screens/Daily/TrophyTitleAdapter.h"
#include "MainGame/UI/Widgets/BtnBase.h"
#include "MainGame/UI/Widgets/ImgCommon.h"
#include "Tests/Journeys/BoardTest.h"

namespace sumlace {
namespace {

class DailyJourney : public BoardTest {
protected:
    // Set in the constructor, so that the flag is in place before a test body starts the game.
    DailyJourney() { StatusUtil::ShowDailyModeGuide.Set(true); }

    // Must come before StartAtHome, as the hook takes effect at launch. It replaces a hook set
    // earlier. The dates are captured by value because the hook runs after this call has returned
    // and its temporary strings are gone.
    void SetRange(const std::string& first, const std::string& last) {
        game.LaunchOptions().beforeStart = [first, last] {
            host::Settings::Override("daily.first_date", first);
            host::Settings::Override("daily.last_date", last);
        };
    }
    // Marks each day of the month as done except the listed ones. The length comes from the
    // calendar, so February 2024 gets 29 days.
    static void CompleteMonth(int year, int month, std::initializer_list<int> except = {}) {
        for (int day = 1; day <= DateTime::DaysInMonth(year, month); ++day) {
            if (std::ranges::count(except, day) == 0) DailyService::Instance().SetDailyDateComplete({year, month, day});
        }
    }
    // For a daily level the index is its date written as one number: 1 March 2025 gives 20250301.
    // The classic level has an index here too, which lets a test see that it is back on the same
    // board.
    static int LevelId() { return LevelManager::Instance().GetCurrentGameLevelInfo()->gameLevelIndex; }

    /// By way of today's level, which stays selected.
    void OpenCalendar() {
        Enter("BtnDailyEntrance");
        game.Tap("BtnDailyBack");
        game.Until("PanelDailyLevel");
        game.Wait(0.1);
    }
    // Needs the calendar on screen with an open day selected. The panel has to be gone before the
    // tiles are awaited, so that the wait concerns the level just started.
    void Play() {
        game.Tap("PanelDailyLevel/BtnPlay");
        game.Until([&] { return !game.Has("PanelDailyLevel"); }, "the level");
        playtest::WaitForTiles(game);
    }
    void SolveAndReturn() {
        game.Solve();
        game.Until("PanelPopDailyComplete");
        // The popup ignores its button at first: a tap after 2.85 seconds does nothing, while one
        // after 3.05 works, as the test for the time after the range shows. A shorter wait here
        // would lose the tap.
        game.Wait(3.1);
        game.Tap("BtnNext");
        game.Until("PanelDailyLevel");
    }
    // The pause lets the page settle; WonTrophy finds no page while none is centred.
    void Turn(const std::string& button) {
        game.Tap(button);
        game.Wait(0.3);
    }

    /// The six weeks, with "." for a blank, "v" for a done mark, (locked) and [selected] days.
    std::vector<std::string> Weeks() const {
        std::vector<std::string> weeks;
        for (const char* week : {"Week1", "Week2", "Week3", "Week4", "Week5", "Week6"}) {
            std::string text;
            for (const char* weekday : {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"}) {
                // The separator goes before each day but the first, so a week has no blank at its
                // end and can be compared exactly.
                text += (text.empty() ? "" : " ") + Day(std::string(week) + "/" + weekday);
            }
            weeks.push_back(text);
        }
        return weeks;
    }
    // The order of the checks decides what shows. A cell without a date is blank whatever else it
    // holds, a done mark replaces the number, and selection hides the lock: a selected done day
    // reads "[v]", and a selected locked one would look like a selected open one.
    std::string Day(const std::string& cell) const {
        if (!game.Has(cell + "/LayoutDate")) return ".";
        const std::string face = game.Has(cell + "/ImgFinishBg") ? "v" : game.TextOf(cell);
        if (game.Has(cell + "/ImgSelectBg")) return "[" + face + "]";
        return game.Find(cell).Get<CellDailyLevel>()->Data().isLock ? "(" + face + ")" : face;
    }
    /// The trophy in the middle of the strip, as far as it shows in colour.
    std::string WonTrophy() const {
        // The pages of the strip sit side by side, so the current one is found by its centre,
        // within one unit of x = 540. The alpha must be exactly 1: a trophy that is still fading
        // in counts as not won and gives an empty string. "no page" is kept apart from that, so a
        // test that expects no trophy fails if the strip stands between two pages.
        for (host::SceneObject* page : game.Find("LoopTrophyAdapter/Content").Children()) {
            if (!page->IsActiveInHierarchy() || std::abs(page->ScreenRect().Center().x - 540) > 1) continue;
            const ImgCommon& trophy = *page->FindDescendant("ImgTrophy")->Get<ImgCommon>();
            return trophy.Object().IsActiveInHierarchy() && trophy.GetColor().a == 1 ? trophy.GetSprite().Name() : "";
        }
        return "no page";
    }
};

TEST_F(DailyJourney, TheCalendarShowsSixWeeksAndPlaysAnEarlierDay) {
    game.SetDate("2025-03-26");
    StartAtHome();
    DailyService::Instance().SetDailyDateComplete({2025, 3, 3});
    OpenCalendar();
    EXPECT_EQ(game.TextOf("TextDailyTitle"), "Mar 2025");
    EXPECT_EQ(game.TextOf("TextSun") + game.TextOf("TextMon") + game.TextOf("TextSat"), "SunMonSat");
    EXPECT_EQ(Weeks(),
              (std::vector<std::string>{". . . . . . 1", "2 v 4 5 6 7 8", "9 10 11 12 13 14 15", "16 17 18 19 20 21 22",
                                        "23 24 25 [26] (27) (28) (29)", "(30) (31) . . . . ."}));
    // The month that holds today is the last one to turn to.
    EXPECT_FALSE(game.Has("BtnRight"));

    game.Tap("Week2/Mon/BtnDaily");
    EXPECT_EQ(game.TextOf("BtnPlay"), "Completed");
    // A done day cannot be played again. The tap goes to the button's position, and a second later
    // the calendar must still be there.
    game.TapAt(game.PointOf("BtnPlay"));
    game.Wait(1);
    ASSERT_TRUE(game.Has("PanelDailyLevel"));

    // The tap on the 1st moves the selection, the one on the locked 27th does not. So the 26th
    // loses its brackets, the 27th keeps its lock, and Play starts the 1st.
    game.Tap("Week1/Sat/BtnDaily");
    game.Tap("Week5/Thu/BtnDaily");
    EXPECT_EQ(Day("Week1/Sat") + Day("Week2/Mon") + Day("Week5/Wed") + Day("Week5/Thu"), "[1]v26(27)");
    Play();
    EXPECT_EQ(LevelId(), 20250301);
}

TEST_F(DailyJourney, FromHomeTheCalendarOpensOnTheLatestOpenDayBeforeTodayOrElseOnToday) {
    game.SetDate("2025-03-10");
    StartAtHome();
    // Today's level is done and noted as the last one challenged, so the entrance leads straight
    // to the calendar instead of into the level, as it does in OpenCalendar.
    StatusUtil::LastDailyChallengeDate.Set(Util::DailyIntToString(20250310));
    // Leaves the 3rd and the 7th open before today, the 10th. The days from the 11th on are
    // excepted because they are still locked.
    CompleteMonth(2025, 3, {3, 7, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31});

    const struct {
        std::vector<std::string> weeks;
        std::string play;
    } visits[] = {
        {{"v 3 v v v [7] v", "v v (11) (12) (13) (14) (15)"}, "Play"},
        {{"v v v v v v v", "v [v] (11) (12) (13) (14) (15)"}, "Completed"},
    };
    for (const auto& [weeks, play] : visits) {
        SCOPED_TRACE(play);
        game.Restart();
        game.Until("PanelHome");
        game.Tap("BtnDailyEntrance");
        game.Until("PanelDailyLevel");
        game.Wait(0.1);
        const std::vector<std::string> shown = Weeks();
        // Skips the first week, which holds just the 1st, and compares the two weeks from the 2nd
        // to the 15th.
        EXPECT_EQ(std::vector(shown.begin() + 1, shown.begin() + 3), weeks);
        EXPECT_EQ(game.TextOf("BtnPlay"), play);
        // Comes last in the round, so that the first visit finds the 7th as the latest open day
        // and the second finds none and falls back to today, though that is done.
        for (const int day : {3, 7}) DailyService::Instance().SetDailyDateComplete({2025, 3, day});
    }
}

TEST_F(DailyJourney, TheMonthsEndWhereTheRangeDoesEvenInTheMiddleOfOne) {
    SetRange("2025-1-10", "2025-3-12");
    StartAtHome();
    CompleteMonth(2025, 2);
    OpenCalendar();
    EXPECT_EQ(Weeks()[2], "9 10 11 [12] (13) (14) (15)");

    Turn("BtnLeft");
    // With the whole of February done there is no open day to select, so the choice falls on its
    // last day, the 28th.
    EXPECT_EQ(Weeks()[4], "v v v v v [v] .");
    EXPECT_EQ(WonTrophy(), "img_trophy_2");
    Turn("BtnLeft");
    // The range starts on the 10th, so the days before it are locked just like those after its
    // end. January is not complete and has no trophy; as the first month it has no button to the
    // left either.
    EXPECT_EQ(Weeks()[1], "(5) (6) (7) (8) (9) 10 11");
    EXPECT_EQ(WonTrophy(), "");
    EXPECT_FALSE(game.Has("BtnLeft") || game.Has("eff_event_coins_star"));

    Turn("BtnRight");
    Turn("BtnRight");
    // Turning to a month selects the latest open day before the last one, here the 11th, whereas
    // the calendar had opened on the 12th.
    EXPECT_EQ(Weeks()[2], "9 10 [11] 12 (13) (14) (15)");
    EXPECT_FALSE(game.Has("BtnRight"));

    game.Act([&] {
        // Pages count from 0 at the first month of the range: January is 0, February 1 and March
        // 2. The panel is then told to take its date from the strip's position.
        game.Find("LoopTrophyAdapter").Get<TrophyTitleAdapter>()->ScrollTo(1);
        game.Find("PanelDailyLevel").Get<PanelDailyLevel>()->RefreshNowSelectDateByScroll();
    });
    EXPECT_EQ(game.TextOf("TextDailyTitle"), "Feb 2025");
}

TEST_F(DailyJourney, AfterTheRangeItsLastDayIsTodayAndAllEarlierOnesStayOpen) {
    game.SetDate("2026-12-26");
    StartAtHome();
    Enter("BtnDailyEntrance");
    game.Solve();
    game.Until("PanelPopDailyComplete");
    game.Wait(2.85);
    EXPECT_EQ(game.TextOf("TxtStepTitile") + game.TextOf("TxtDailyDay"), "Dec31");
    // Still too early for the button. The check below has to stop the test if this tap worked,
    // since the second tap would then find no popup.
    game.TapAt(game.PointOf("BtnNext"));
    ASSERT_FALSE(game.Has("PanelDailyLevel")) << "too early";
    game.Wait(0.2);
    game.Tap("BtnNext");
    game.Wait(1.1);
    EXPECT_FALSE(game.Has("PanelGame") || game.Has("PanelPopDailyComplete"));
    // The 31st is done, and the selection has moved to the 30th, the next open day going back.
    // None of the days is locked.
    EXPECT_EQ(Weeks()[4], "28 29 [30] v . . .");

    game.Tap("PanelDailyLevel/BtnBack");
    // A day later the last day of the range still stands for today. It is done, so the entrance
    // shows the calendar, and Play starts the 30th.
    game.SetDate("2026-12-27");
    game.Restart();
    game.Until("PanelHome");
    game.Tap("BtnDailyEntrance");
    game.Until("PanelDailyLevel");
    Play();
    EXPECT_EQ(LevelId(), 20251230);
}

TEST_F(DailyJourney, TheLastOpenDayOfAMonthLightsItsTrophy) {
    SetRange("2024-1-1", "2025-12-31");
    game.SetDate("2024-04-02");
    StartAtHome();
    // One open day is left in each month, so turning to the month selects it and solving it
    // completes the month. 2024 is a leap year, hence the 29th of February.
    CompleteMonth(2024, 3, {9});
    CompleteMonth(2024, 2, {29});
    OpenCalendar();

    // The rounds build on each other: the first ends on March, so that the next turn to the left
    // reaches February.
    for (const auto& [levelId, trophy] : {std::pair(20240309, "img_trophy_3"), std::pair(20240229, "img_trophy_2")}) {
        Turn("BtnLeft");
        const std::string month = game.TextOf("TextDailyTitle");
        EXPECT_EQ(WonTrophy(), "");
        Play();
        EXPECT_EQ(LevelId(), levelId);
        SolveAndReturn();

        // Times the celebration. This wait and the 0.3 seconds in Turn make 1.8 seconds with the
        // trophy still dark and the turn ignored; one second later it is lit.
        game.Wait(1.5);
        Turn("BtnLeft");
        EXPECT_EQ(game.TextOf("TextDailyTitle"), month) << "the month stays while it is celebrated";
        EXPECT_EQ(WonTrophy(), "");
        game.Wait(1);
        EXPECT_EQ(WonTrophy(), trophy);
        EXPECT_TRUE(game.Has("eff_event_coins_star"));
        EXPECT_EQ(game.TextOf("BtnPlay"), "Completed");

        // Coming back to the month must show the trophy lit within the 0.3 seconds of Turn,
        // without another celebration.
        Turn("BtnRight");
        Turn("BtnLeft");
        EXPECT_EQ(WonTrophy(), trophy) << "it lights up only once";
    }

    game.Tap("PanelDailyLevel/BtnTrophy");
    game.Wait(1);
    EXPECT_EQ(game.TextOf("PanelPopStatistics/TextTrophyMonth"), "Feb");
}

TEST_F(DailyJourney, TheHalfSolvedClassicBoardWaitsUntouched) {
    StartRelax();
    PlaceOneAnswer();
    // Taken before the daily level replaces the current one, to be compared after the return.
    const int classicLevel = LevelId();
    const std::string tray = Tray();
    game.Tap("BtnClassicBack");

    OpenCalendar();
    Play();
    SolveAndReturn();
    game.Tap("PanelDailyLevel/BtnBack");
    game.Until("PanelHome");
    EXPECT_FALSE(game.Has("PanelDailyLevel"));
    EXPECT_EQ(game.TextOf("TextDailyPlay"), "Completed");

    Enter("BtnRelax");
    EXPECT_EQ(LevelId(), classicLevel);
    EXPECT_EQ(FilledCount(), 1);
    EXPECT_EQ(Tray(), tray);
}

// A life goes for a fill that turns cells Wrong which were not, once however many they are.
TEST_F(DailyJourney, OnlyAFillThatMakesALineFalseCostsALife) {
    StartAtHome();
    Enter("BtnDailyEntrance");
    // Brackets mark the cells to fill. The top line has its gaps in columns 0, 2 and 4 of row 0,
    // which are the coordinates that Place gets below.
    Show(LevelFromText({"[3] × [4] = [12]", ". . . . .", "[7] + 1 = [8]"}));
    const auto lives = [] {
        // The cast is to a reference, so it throws if the current controller is not the daily one,
        // instead of giving a null pointer.
        return dynamic_cast<GameDailyController&>(*GameManager::Instance().CurGameController()).DailyLife();
    };
    ASSERT_EQ(lives(), 3);

    // The moves build on each other and must keep their order. 7 × 4 = 12 is false and costs one
    // life for three cells. With 8 the cell was Wrong before, so nothing is lost. Taking the tile
    // off ends that state, so the next 7 turns the cell Wrong anew and costs a life.
    const struct {
        const char* move;
        std::function<void()> make;
        int lives;
    } moves[] = {
        {"three cells of a line turn Wrong", [&] { Place(7, 0, 0), Place(4, 0, 2), Place(12, 0, 4); }, 2},
        {"a tile dropped on a Wrong cell keeps it Wrong", [&] { Place(8, 0, 0); }, 2},
        {"a tile taken off", [&] { game.Tap("cell:0,0"); }, 2},
        {"a Wrong tile in the emptied cell", [&] { Place(7, 0, 0); }, 1},
    };
    for (const auto& [move, make, left] : moves) {
        SCOPED_TRACE(move);
        make();
        game.Wait(1);
        EXPECT_EQ(lives(), left);
    }
}

/// Today's real level, played wrongly.
class DailyLives : public DailyJourney {
protected:
    // Coins are set before the start and the listeners are added before the level opens, so that
    // the first loss is counted too.
    void StartAndLoseAll(int coins) {
        StatusUtil::Coin.Set(coins);
        StartAtHome();
        host::EventBus::Register<GEvent_Open_Daily_Restart_Panel>(owner, [this](const auto&) { ++timesAsked; });
        host::EventBus::Register<GEvent_Daily_Restart_Way>(owner,
                                                           [this](const auto& e) { ways.push_back(e.restartWay); });
        Enter("BtnDailyEntrance");
        LoseAllLives();
    }
    // Adds up three yes-or-no answers, giving 0 to 3. It counts what the screen shows, not what
    // the controller holds.
    int Hearts() const { return game.Has("Life1/ImgLife") + game.Has("Life2/ImgLife") + game.Has("Life3/ImgLife"); }

    const host::Trackable owner;
    int timesAsked = 0;
    std::vector<DailyRestartWay> ways;
};

// A restart is free, so the coins stay at 200, but it clears the tiles, unlike a bought life.
// Solving the board at the end shows that it can be played again.
TEST_F(DailyLives, RestartingGivesThreeLivesAndAFreshBoard) {
    StartAndLoseAll(200);
    EXPECT_EQ(Hearts(), 0);
    game.Tap("PanelPopDailyRestart/BtnRestart");
    game.Wait(1);
    EXPECT_FALSE(game.Has("PanelPopDailyRestart"));
    EXPECT_EQ(Hearts(), 3);
    EXPECT_EQ(FilledCount(), 0);
    EXPECT_EQ(StatusUtil::Coin.Get(), 200);
    EXPECT_EQ(ways, std::vector{DailyRestartWay::restart});
    SolveAndReturn();
}

TEST_F(DailyLives, CoinsBuyOneLifeAndWithoutThemAWholeVideoDoes) {
    // A life costs 200: 399 pays for one and leaves 199, one coin short of a second. That is why
    // the popup offers coins the first time and the video the next.
    StartAndLoseAll(399);
    const long filled = FilledCount();
    EXPECT_FALSE(game.Has("BtnRVRestart"));
    game.Tap("BtnCoinRestart");
    game.Wait(1);
    EXPECT_EQ(Hearts(), 1);
    EXPECT_EQ(FilledCount(), filled);
    EXPECT_EQ(StatusUtil::Coin.Get(), 199);

    LoseAllLives();
    EXPECT_FALSE(game.Has("BtnCoinRestart"));
    // Closed after 2 seconds the video earns nothing, and the popup stays for another try. That
    // attempt is in neither the recorded ways nor the count of times asked.
    WatchVideo("BtnRVRestart", 2);
    EXPECT_EQ(Hearts(), 0) << "closed early";
    WatchVideo("BtnRVRestart", 6);
    EXPECT_FALSE(game.Has("PanelPopDailyRestart"));
    EXPECT_EQ(Hearts(), 1);
    EXPECT_EQ(Status(), GameStatus::Running);
    EXPECT_EQ(StatusUtil::Coin.Get(), 199);
    EXPECT_EQ(ways, (std::vector{DailyRestartWay::coins, DailyRestartWay::rv}));
    EXPECT_EQ(timesAsked, 2);
}

TEST_F(DailyLives, CoinsThatAreGoneBuyNothing) {
    StartAndLoseAll(200);
    // The coin is spent while the popup already offers the purchase. The price must therefore be
    // checked at the tap; with 199 left it fails, and the video is offered instead.
    ItemUtil::UseItemCount(ItemType::Coin, 1);
    game.Tap("BtnCoinRestart");
    game.Wait(1);
    EXPECT_EQ(Hearts(), 0);
    EXPECT_EQ(StatusUtil::Coin.Get(), 199);
    EXPECT_TRUE(ways.empty());
    EXPECT_TRUE(game.CanTap("BtnRVRestart"));
}

// A board without lives takes no tile, so a hint there would be paid for and place nothing: hints, coins and a video
// are all refused. The out-of-lives popup covers the button, so the click is the one that a tap on it would make.
TEST_F(DailyLives, ABoardWithoutALifeSellsNoHint) {
    StartAndLoseAll(500);
    const std::string tray = Tray();
    // With 2 hints the stock would pay, with 0 the coins would; neither may change.
    for (const int hints : {2, 0}) {
        SCOPED_TRACE(hints);
        StatusUtil::Hint.Set(hints);
        game.Act([&] { game.Find("BtnHint").Get<BtnBase>()->OnClick(); });
        game.Wait(1);
        EXPECT_EQ(StatusUtil::Hint.Get(), hints);
        EXPECT_EQ(StatusUtil::Coin.Get(), 500);
        EXPECT_EQ(Tray(), tray);
        EXPECT_FALSE(game.Has("AdRewarded"));
    }
    // The loop has left no hints, so without coins a video is the one way left to get one.
    StatusUtil::Coin.Set(0);
    game.Act([&] { game.Find("BtnHint").Get<BtnBase>()->OnClick(); });
    game.Wait(1);
    EXPECT_FALSE(game.Has("AdRewarded")) << "no video for a hint";
    EXPECT_EQ(Hearts(), 0);
}

TEST_F(DailyLives, WithoutALifeTheBoardTakesNoInputEvenAfterALossOfFocus) {
    StartAndLoseAll(200);
    const std::string tray = Tray();
    const std::string cell = playtest::CellTarget(*Grid().GetAllInteractiveGrid().front());
    // Coming back into focus must neither unlock the board nor raise the popup a second time,
    // which the count of 1 below confirms.
    game.Act([&] { game.Runtime().SetFocus(false); });
    game.Act([&] { game.Runtime().SetFocus(true); });
    game.Wait(1);
    EXPECT_FALSE(game.CanTap(cell) || game.CanTap("BtnHint") || game.CanTap("BtnDailyBack"));
    game.Tap("BtnCoinRestart");
    game.Wait(1);
    EXPECT_EQ(Tray(), tray);
    EXPECT_EQ(timesAsked, 1);
    EXPECT_EQ(Hearts(), 1);
    EXPECT_EQ(Status(), GameStatus::Running);
    EXPECT_TRUE(game.CanTap(cell));
}

}  // namespace
}  // namespace sumlace
