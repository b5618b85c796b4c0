/*
 * Plays the game through its own buttons, panels and events, then checks the open board, the
 * clock, the popups, the values in StatusUtil and the files on disk. Most tests first set saved
 * values, such as coins or solved level counts, then open a board through the helpers of BoardTest
 * and make moves with PlaceOneAnswer, Place, a hint or Solve. Direct calls into the game's
 * singletons mostly go through game.Act, and game.Wait or game.Until lets the game run on before
 * the next check. The later tests use a new data folder for each round, so that what one round
 * earns can't reach the next.
 */
#include <filesystem>
#include <map>
#include <string_view>

#include <sys/inotify.h>
#include <unistd.h>

#include "Host/Base/Files.h"
#include "Host/Base/Json.h"
#include "Host/Runtime/Application.h"
#include "MainGame/Data/Config/GameConfig.h"
#include "MainGame/Game/Board/Daily/GameViewDaily.h"
#include "MainGame/Game/Daily/DailyService.h"
#include "MainGame/Game/Event/EventService.h"
#include "MainGame/Game/Flow/GameDailyController.h"
#include "MainGame/Game/Levels/LevelManager.h"
#include "MainGame/Game/Rank/RankController.h"
#include "MainGame/UI/Panel/UIKit.h"
#include "Tests/Journeys/BoardTest.h"
#include "Tests/Support/FullDisk.h"

namespace sumlace {
namespace {

class GameFlow : public BoardTest {
protected:
    // Works only while a Daily is open: the cast is to a reference, so another mode's controller
    // throws std::bad_cast instead of giving a number.
    static int Lives() {
        return dynamic_cast<GameDailyController&>(*GameManager::Instance().CurGameController()).DailyLife();
    }
};

TEST_F(GameFlow, AHintCostsAHintThenCoinsThenAVideo) {
    // Exactly the price of one hint, so that the second hint empties the purse and the third has
    // just the video left.
    StatusUtil::Coin.Set(120);
    StartRelax();
    EXPECT_EQ(game.TextOf("TextAdCount"), "1");
    game.Tap("BtnHint");
    EXPECT_EQ(FilledCount(), 1);
    EXPECT_EQ(StatusUtil::Coin.Get(), 120);

    // The free hint is used up, so the button now names its price in coins.
    EXPECT_EQ(game.TextOf("TextHintCoinCount"), "120");
    game.Tap("BtnHint");
    EXPECT_EQ(FilledCount(), 2);
    EXPECT_EQ(StatusUtil::Coin.Get(), 0);

    // With no hint and no coin left, the button offers an ad.
    EXPECT_TRUE(game.Has("ImgAdComment"));
    game.Wait(10);
    game.Tap("BtnHint");
    game.Until("AdRewarded");
    // The game is paused while the ad is up, and the pause panel has to go before the board is
    // looked at again.
    EXPECT_EQ(Status(), GameStatus::Pause);
    game.Wait(6);
    game.Tap("BtnAdClose");
    game.Until([&] { return !game.Has("PanelPopPause"); }, "the game to resume");
    EXPECT_EQ(FilledCount(), 3);
    // The hint that the video paid for was spent at once on the third cell and didn't go into the
    // stock.
    EXPECT_EQ(StatusUtil::Hint.Get(), 0);
}

TEST_F(GameFlow, WithNothingToPayAHintOnlyShowsAToast) {
    // Each way to pay is closed: no video while offline, no hint in stock, and 119 coins, one
    // short of the 120 that a hint costs.
    game.LaunchOptions().offline = true;
    StatusUtil::Hint.Set(0);
    StatusUtil::Coin.Set(119);
    StartRelax();
    game.Tap("BtnHint");
    EXPECT_TRUE(game.Has("ImgToastBg"));
    EXPECT_EQ(Status(), GameStatus::Running);
    EXPECT_EQ(FilledCount(), 0);
    EXPECT_EQ(StatusUtil::Coin.Get(), 119);
}

// A board that opens with every answer in place has no move for a hint to make.
TEST_F(GameFlow, AHintWithNothingToPlaceCostsNothing) {
    StatusUtil::Coin.Set(120);
    StartRelax();
    // Worked on as a copy, so the open board stays as it is until StartGame gets the solved one.
    // Cells that the player can't fill are marked as not filled, the others hold their own answer.
    LevelGameData solved = playtest::OpenBoard().GetLevelGameData();
    for (GridGameData& cell : solved.gridDatas) {
        cell.isFill = cell.isInteractable;
        if (cell.isInteractable) cell.fillInLetter = cell.preferData;
    }
    const auto board = std::make_shared<LevelGameData>(solved);
    game.Act([&] { GameManager::Instance().CurGameController()->StartGame(board, true, false); });
    playtest::WaitForTiles(game);
    ASSERT_EQ(Status(), GameStatus::Running);
    // With 1 in stock a hint would be taken from it, and with 0 it would cost all 120 coins, so
    // the two rounds cover both ways to pay.
    for (const int hints : {1, 0}) {
        StatusUtil::Hint.Set(hints);
        game.Tap("BtnHint");
        EXPECT_EQ(StatusUtil::Hint.Get(), hints);
        EXPECT_EQ(StatusUtil::Coin.Get(), 120);
    }
    // Nor may the button fall through to a video.
    EXPECT_FALSE(game.Has("AdRewarded"));
}

// Each move saves the board, so a disk that stays full fails at every move: the player is told once, in their
// language, and again only after a save has worked in between. The first move that can be written is.
TEST_F(GameFlow, ASaveThatFailsForWantOfRoomIsToldOnceAndTheNextMoveIsSavedAgain) {
    StatusUtil::CurLanguage.Set(GLanguage::German);
    StatusUtil::RelaxGameCount.Set(30);  // a board of more than four moves
    StartRelax();
    // Four moves follow: two on the full disk, one with room and one on the full disk again. With
    // more than four cells to fill, none of them finishes the level, which would clear the saved
    // board.
    ASSERT_GT(Grid().GetAllInteractiveGrid().size(), 4u);
    // Places one tile and tells whether a toast is up a moment later.
    const auto placeAndLook = [&] {
        PlaceOneAnswer();
        game.Wait(0.1);
        return game.Has("ImgToastBg");
    };
    // Reads the file itself, since the values in memory hold a move even when its write was
    // refused. The board is a JSON text inside the save file's JSON, so it is parsed in two steps.
    const auto placedOnDisk = [] {
        const auto file = host::ParseJson(host::ReadFile(host::Application::DataFolder() / "save.json").value());
        const auto board = LevelGameData::FromJson(file->at("ClassicProcGameData").get<std::string>());
        return std::ranges::count(board.gridDatas, true, &GridGameData::isFill);
    };
    {
        const host::FullDisk full;
        ASSERT_TRUE(placeAndLook());
        EXPECT_EQ(game.TextOf("ImgToastBg/TextContent"), "Fortschritt nicht gespeichert: Der Speicher ist voll.");
        // Lets the first toast go, so that one seen after the second move would be a new one.
        game.Wait(3);
        EXPECT_FALSE(placeAndLook()) << "told once";
    }
    // The disk has had room since the block above ended, so this move is written and brings no
    // toast.
    EXPECT_FALSE(placeAndLook());
    game.Wait(1);
    // The file holds three tiles, not one: each save writes the whole board, and so brings in the
    // two moves that were refused.
    EXPECT_EQ(placedOnDisk(), FilledCount());
    // Lasts to the end of the test. The save that worked has ended the silence, so this failure is
    // told again.
    const host::FullDisk fullAgain;
    EXPECT_TRUE(placeAndLook()) << "told again after a save that worked";
    for (const std::string& error : game.TakeErrors())
        EXPECT_TRUE(error.starts_with("Progress was not saved")) << error;
}

TEST_F(GameFlow, ThePauseStopsTheClockAndARestartClearsItWithTheBoard) {
    StartRelax();
    PlaceOneAnswer();
    game.Wait(60);
    game.Tap("BtnPause");
    const int paused = PlayTime();
    game.Wait(30);
    game.Tap("PanelPopPause/BtnClose");
    // The clock runs again once the panel is closed, so it may have gone on by a second.
    EXPECT_NEAR(PlayTime(), paused, 1);
    EXPECT_GT(paused, 60);

    // Opens the question that the restart button asks, gives it a second to appear, and answers it
    // with the given button.
    const auto answerRestart = [&](const std::string& button) {
        game.Tap("BtnRestart");
        game.Wait(1);
        game.Tap(button);
        game.Wait(0.2);
    };
    answerRestart("BtnNo");
    EXPECT_EQ(FilledCount(), 1);
    answerRestart("BtnYes");
    EXPECT_EQ(FilledCount(), 0);
    EXPECT_LE(PlayTime(), 1);
    // The saved time and the saved board must follow the restart too, or leaving now and coming
    // back would bring the old ones back.
    EXPECT_LE(StatusUtil::ClassicProcGameTime.Get(), 1);
    EXPECT_EQ(LevelGameData::FromJson(StatusUtil::ClassicProcGameData.Get()), playtest::OpenBoard().GetLevelGameData());
}

TEST_F(GameFlow, TheClockMakesRoomForHoursAndStandsStillUnderTheSettings) {
    StartRelax();
    // One move is needed for the board to be saved, and so for the edited time below to be taken
    // up when it is opened again.
    PlaceOneAnswer();
    game.Tap("BtnClassicBack");
    // 3595 seconds is 59:55, five seconds before the clock needs a third pair of digits.
    StatusUtil::ClassicProcGameTime.Set(3595);
    Enter("BtnRelax");
    const auto pauseIconX = [&] { return game.Find("BtnPause/ImgIcon").AnchoredPosition().x; };
    // Only the tens of the seconds are compared, since the clock may have gone on from 59:55 by
    // the time it is read.
    EXPECT_TRUE(game.TextOf("TextClock").starts_with("59:5")) << game.TextOf("TextClock");
    EXPECT_EQ(pauseIconX(), 96);
    game.Until([&] { return game.TextOf("TextClock") == "01:00:00"; }, "the first hour");
    // The longer text moves the pause icon 30 units to the right, from 96 to 126.
    EXPECT_EQ(pauseIconX(), 126);

    game.Tap("BtnSetting");
    EXPECT_EQ(Status(), GameStatus::Pause);
    // The settings stop the clock as a pause does, but without the pause panel.
    EXPECT_FALSE(game.Has("PanelPopPause"));
    const std::string paused = game.TextOf("TextClock");
    game.Wait(5);
    EXPECT_EQ(game.TextOf("TextClock"), paused);
}

// An edited time beyond any board's shows the most that the clock shows, and goes on without wrapping around.
TEST_F(GameFlow, ASavedTimeBeyondAnyBoardsDoesNotWrapTheClock) {
    StartRelax();
    PlaceOneAnswer();
    game.Tap("BtnClassicBack");
    // The largest 32-bit int: one more second counted on it without a limit would overflow.
    StatusUtil::ClassicProcGameTime.Set(2147483647);
    Enter("BtnRelax");
    game.Wait(2);
    EXPECT_EQ(game.TextOf("TextClock"), "24:00:00");
    EXPECT_GT(PlayTime(), 0);
}

TEST_F(GameFlow, ARestartWorksWhilePausedButNeitherItNorAPauseAfterTheLevelIsSolved) {
    StartRelax();
    PlaceOneAnswer();
    game.Tap("BtnPause");
    ASSERT_EQ(Status(), GameStatus::Pause);
    // Sent as an event because the pause panel is up. The restart sets the game running but leaves
    // that panel open, so it is closed by hand below.
    game.Act([] { host::EventBus::Send<GEvent_Game_Restart>(); });
    EXPECT_EQ(Status(), GameStatus::Running);
    EXPECT_EQ(FilledCount(), 0);
    game.Tap("PanelPopPause/BtnClose");

    game.Solve();
    game.Until([] { return Status() == GameStatus::End; }, "the completion");
    // Taken once the level has ended, as the mark that neither event may change: a restart that
    // got through would empty the board.
    const long filled = FilledCount();
    for (const auto& send : std::initializer_list<std::function<void()>>{
             [] { host::EventBus::Send<GEvent_Game_Pause>(); },
             [] { host::EventBus::Send<GEvent_Game_Restart>(); },
         }) {
        game.Act(send);
        EXPECT_EQ(Status(), GameStatus::End);
        EXPECT_EQ(FilledCount(), filled);
        EXPECT_FALSE(game.Has("PanelPopPause"));
    }
}

TEST_F(GameFlow, OnceTheLevelIsSolvedOnlyTheThemeAndBackButtonsTakeATap) {
    StartRelax();
    game.Solve();
    // Drops the sounds made so far, so that a click heard below comes from the tap just made.
    game.TakeSounds();
    const int hints = StatusUtil::Hint.Get();
    for (const char* button : {"BtnHint", "BtnRestart", "BtnSetting", "BtnLevelChange", "BtnPause"}) {
        SCOPED_TRACE(button);
        game.Tap(button);
        EXPECT_FALSE(Heard("click"));
        // No button has opened a panel of its own over the board.
        EXPECT_EQ(UIKit::GetTopPanel()->Name(), "PanelGame");
    }
    EXPECT_EQ(StatusUtil::Hint.Get(), hints);
    EXPECT_NE(Status(), GameStatus::Pause);
    // Shows that a tap can still be heard at this point, and so that the silence of the other
    // buttons means something.
    game.Tap("BtnTheme");
    EXPECT_TRUE(Heard("click"));
}

TEST_F(GameFlow, AModeKeepsItsControllerAndBoardFromLevelToLevelAndAnotherModeReplacesBoth) {
    // Marks the guide as seen. Otherwise opening a Daily for the first time would put
    // PanelPopDailyModeGuide over the board.
    StatusUtil::ShowDailyModeGuide.Set(true);
    StartRelax();
    // Handles, not raw pointers, because the check after the change of mode asks whether the
    // objects still exist, which a raw pointer can't tell.
    const host::Handle<GameControllerBase> classic = GameManager::Instance().CurGameController();
    const host::Handle<GameViewBase> classicBoard = classic->GameView();
    game.Act([] { GameManager::Instance().CheatComplete(); });
    game.Until("PanelPopGameComplete");
    game.Act([] { GameManager::Instance().OpenNextGame(); });
    // The next level of the same mode is dealt into the same controller and the same board object.
    EXPECT_EQ(GameManager::Instance().CurGameController(), classic.Get());
    EXPECT_EQ(classic->GameView(), classicBoard.Get());

    game.Act([] { GameManager::Instance().OpenDailyGame(20250615); });
    game.Wait(0.1);
    EXPECT_FALSE(classic || classicBoard) << "the Classic controller and its board are gone";
    EXPECT_NE(dynamic_cast<GameViewDaily*>(GameManager::Instance().CurGameController()->GameView()), nullptr);
}

// A board that has been shown to the player in a new state is saved at once; one opened from home only once it
// changes, and an event board never.
TEST_F(GameFlow, ANewBoardIsSavedAtOnceAfterNextOrARestartAndNeverInAnEvent) {
    StatusUtil::ShowEventModeGuide.Set(true);
    // Far enough for an event to be open to the player when CheckAvailableEvent is called below.
    StatusUtil::RelaxGameCount.Set(GameConfig::EventInformalLevel);
    StartRelax();
    game.Wait(1);
    EXPECT_EQ(StatusUtil::ClassicProcGameData.Get(), "") << "opened from home, not yet changed";
    // Compares the two boards as data, so the check doesn't depend on how the saved text is laid
    // out.
    const auto savedBoardIsOpen = [] {
        return LevelGameData::FromJson(StatusUtil::ClassicProcGameData.Get()) ==
               playtest::OpenBoard().GetLevelGameData();
    };
    game.Act([] { GameManager::Instance().CheatComplete(); });
    game.Until("PanelPopGameComplete");
    game.Wait(4);
    game.Tap("BtnClassic");
    game.Until([&] { return !game.Has("PanelPopGameComplete"); }, "the next level");
    game.Wait(0.1);
    EXPECT_TRUE(savedBoardIsOpen()) << "opened by Next";
    // Makes the saved board differ from a fresh one, so the check after the restart fails unless
    // the restart saves again.
    PlaceOneAnswer();
    game.Act([] { host::EventBus::Send<GEvent_Game_Restart>(); });
    game.Wait(0.1);
    EXPECT_TRUE(savedBoardIsOpen()) << "restarted";
    EXPECT_EQ(FilledCount(), 0);

    // The event's move and its restart would each have saved a Classic board, so this text must
    // come through both unchanged.
    const std::string classicBoard = StatusUtil::ClassicProcGameData.Get();
    game.Act([] {
        EventService::Instance().CheckAvailableEvent();
        GameManager::Instance().OpenEventGame();
    });
    ASSERT_EQ(LevelManager::Instance().GetCurrentGameLevelInfo()->gameMode, GameMode::Event);
    PlaceOneAnswer();
    game.Act([] { host::EventBus::Send<GEvent_Game_Restart>(); });
    game.Wait(0.1);
    EXPECT_EQ(StatusUtil::ClassicProcGameData.Get(), classicBoard);
}

// The player may leave in the very frame after taking a tile back, and the saved board must not bring it back.
TEST_F(GameFlow, ATileTakenBackStaysOffTheSavedBoardHoweverTheBoardIsLeftAtOnce) {
    StatusUtil::ShowDailyModeGuide.Set(true);
    // Three ways to leave: to home, by ending the app, and by opening another mode over the board.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"back", [&] { game.Tap("BtnClassicBack"); }},
        {"quit", [&] { game.Restart(); }},
        {"daily", [&] { game.Act([] { GameManager::Instance().OpenDailyGame(20250615); }); }},
    };
    StartAtHome();
    for (const auto& [way, leave] : ways) {
        SCOPED_TRACE(way);
        // Without a saved board, each round opens a new one and counts its own two tiles.
        StatusUtil::ClassicProcGameData.Set("");
        Enter("BtnRelax");
        PlaceOneAnswer();
        PlaceOneAnswer();
        // The first star takes the iterator's element and the second the cell it points to. With
        // two tiles placed there is a filled cell to find.
        const CrossViewBase::Cells cells = Grid().GetAllInteractiveGrid();
        const CellCrossGrid& taken = **std::ranges::find_if(cells, &CellCrossGrid::IsFill);
        // Read before leaving, because the board and its cells may be gone by the time the saved
        // board is searched.
        const Position takenAt = taken.GetPosition();
        // Tapping a filled cell takes its tile back. No wait comes between this and leave(), so a
        // save put off to a later frame would miss it.
        game.Tap(playtest::CellTarget(taken));
        leave();

        const LevelGameData saved = LevelGameData::FromJson(StatusUtil::ClassicProcGameData.Get());
        EXPECT_EQ(std::ranges::count_if(saved.gridDatas, &GridGameData::isFill), 1);
        // The count alone would also pass if the wrong tile had been dropped, so the very cell is
        // looked up by its position.
        EXPECT_FALSE(std::ranges::find(saved.gridDatas, takenAt, &GridGameData::pos)->isFill);
        game.Restart();
        game.Until("PanelHome");
    }
}

// The clock goes on between moves, and the saved board keeps the time played however the player stops playing it;
// a board not yet saved leaves the saved one its own time.
TEST_F(GameFlow, TheSavedBoardKeepsTheTimePlayedSinceTheLastMoveHoweverThePlayerStops) {
    // The app's own pause counts as stopping too, since a paused app may be ended without another
    // word.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"back", [&] { game.Tap("BtnClassicBack"); }},
        {"quit", [&] { game.Quit(); }},
        {"pause", [&] { game.Act([&] { game.Runtime().SetPaused(true); }); }},
    };
    for (const auto& [way, stop] : ways) {
        SCOPED_TRACE(way);
        StatusUtil::ClassicProcGameData.Set("");
        StartRelax();
        PlaceOneAnswer();
        // Fifteen seconds without a move: a time saved only with the last move would be about that
        // much too short.
        game.Wait(15);
        const int played = PlayTime();
        EXPECT_GE(played, 15);
        stop();
        // Must match to the second, and no time is allowed to pass between reading the clock and
        // stopping.
        EXPECT_EQ(StatusUtil::ClassicProcGameTime.Get(), played);
        game.Quit();
    }

    // Goes on from the last round, whose board was saved when the app was paused.
    StartAtHome();
    Enter("BtnRelax");
    EXPECT_GE(PlayTime(), 15) << "resumed with its clock";
    game.Tap("BtnClassicBack");
    const int saved = StatusUtil::ClassicProcGameTime.Get();
    // No move is made on this board, so it isn't saved, and its 30 seconds must not replace the
    // time of the Relax board that is still saved.
    EnterGivingUpSavedBoard("BtnChallenge");
    game.Wait(30);
    game.Tap("BtnClassicBack");
    EXPECT_EQ(StatusUtil::ClassicProcGameTime.Get(), saved);
}

TEST_F(GameFlow, AutoSolveRunsOneLoopHoweverOftenItIsStartedAndStopsWithTheLevel) {
    StartRelax();
    game.Act([] {
        GameManager::Instance().CheatAutoSolve();
        GameManager::Instance().CheatAutoSolve();
    });
    game.Wait(2.5);
    // The hints come at 0, 1 and 2 seconds, so three cells are filled after 2.5. Two loops side by
    // side would have filled six.
    EXPECT_EQ(FilledCount(), 3) << "one hint at once and one a second";
    game.Until([] { return Status() == GameStatus::End; }, "the level to be solved");
    game.Until("PanelPopGameComplete");
    // Time enough for a loop that went on after the level to do something to the finished board.
    game.Wait(3);
    EXPECT_EQ(Status(), GameStatus::End);
}

TEST_F(GameFlow, ABoardResumesAfterARestartOfTheAppWithItsOwnLaddersDifficulty) {
    // Two Challenge levels solved, which makes the next one an Expert level, as the button's text
    // shows below.
    StatusUtil::ChallengeGameCount.Set(2);
    StartAtHome();
    Enter("BtnChallenge");
    game.Wait(100);
    PlaceOneAnswer();
    PlaceOneAnswer();
    const std::string tray = Tray();

    game.Restart();
    // Opens an empty Relax board over the saved Challenge board. It is left without a move, so the
    // saved one stays.
    EnterGivingUpSavedBoard("BtnRelax");
    EXPECT_EQ(FilledCount(), 0);
    game.Tap("BtnClassicBack");

    Enter("BtnChallenge");
    // The same tiles in the tray, the clock past its 100 seconds and the Expert label show that
    // the saved board came back, with the Challenge ladder's difficulty and not Relax's.
    EXPECT_EQ(Tray(), tray);
    EXPECT_GT(PlayTime(), 100);
    EXPECT_EQ(game.TextOf("BtnLevelChange"), "Expert");
    game.Solve();
    game.Until("PanelPopGameComplete");
    // The finish is booked on the board's own ladder: one Expert game more, the Challenge count
    // from 2 to 3, and no saved board left to resume.
    EXPECT_EQ(StatusUtil::ClassicGameExpertCount.Get(), 1);
    EXPECT_EQ(StatusUtil::ChallengeGameCount.Get(), 3);
    EXPECT_EQ(StatusUtil::ClassicProcGameData.Get(), "");
}

TEST_F(GameFlow, ASavedBoardIsNotResumedForAnotherLevelWithTheSameFileNumber) {
    StartRelax();
    PlaceOneAnswer();
    game.Tap("BtnClassicBack");
    // Moves the player on to the next level while the saved board still belongs to the one before,
    // so it must not be put into the new level.
    StatusUtil::RelaxGameCount.Set(1);
    EnterGivingUpSavedBoard("BtnRelax");
    EXPECT_EQ(FilledCount(), 0);
    EXPECT_GT(Grid().GameLayout(), 10);
}

TEST_F(GameFlow, ASolvedLevelCountsOnceHoweverItsCelebrationEnds) {
    StartRelax();
    int solved = 0;
    // Back is tapped at three moments after the solve: at once, after 0.6 seconds and after 1.8.
    for (const double seconds : {0.0, 0.6, 1.8}) {
        game.Solve();
        game.Wait(seconds);
        game.Tap("BtnClassicBack");
        EXPECT_EQ(StatusUtil::RelaxGameCount.Get(), ++solved);
        // The popup must not turn up later over home, when the board that it belongs to has been
        // left.
        game.Wait(4);
        EXPECT_FALSE(game.Has("PanelPopGameComplete"));
        Enter("BtnRelax");
        EXPECT_EQ(FilledCount(), 0);
    }

    // This time the celebration plays to its end. The theme button works meanwhile, but neither
    // tiles nor cells take a tap.
    game.Solve();
    game.Tap("BtnTheme");
    EXPECT_FALSE(game.CanTap("tile:0") || game.CanTap(playtest::CellTarget(*Grid().GetAllInteractiveGrid().front())));
    game.Until("PanelPopGameComplete");
    EXPECT_TRUE(Heard("level_clear"));
    EXPECT_EQ(StatusUtil::RelaxGameCount.Get(), ++solved);

    game.Restart();
    Enter("BtnRelax");
    // Ending the app right after the last tile must count the level too, and once: the fifth solve
    // of this test.
    game.Solve();
    game.Restart();
    EXPECT_EQ(StatusUtil::RelaxGameCount.Get(), ++solved);
}

TEST_F(GameFlow, AnEventGoesOnWithItsNextLevelAfterASolvedOneWasLeftEarly) {
    StatusUtil::ShowEventModeGuide.Set(true);
    StartAtHome();
    game.Wait(5);
    StatusUtil::RelaxGameCount.Set(GameConfig::EventInformalLevel);
    game.Act([] {
        EventService::Instance().CheckAvailableEvent();
        GameManager::Instance().OpenEventGame();
    });
    game.Act([] { GameManager::Instance().CheatComplete(); });
    // Leaves before a next level is asked for, so the step to level 2 must have been booked by the
    // finish itself.
    game.Act([] { GameManager::Instance().LeaveGame(); });
    game.Act([] { GameManager::Instance().OpenEventGame(); });
    EXPECT_EQ(game.TextOf("TextEventLevelIndex"), "Level 2");
}

TEST_F(GameFlow, ALevelThatCannotBeLoadedLeavesTheOpenOneAlone) {
    StartRelax();
    PlaceOneAnswer();
    const GameLevelInfoPtr open = LevelManager::Instance().GetCurrentGameLevelInfo();
    // Two levels that can't be had: a tutorial level with an index for which there is no level,
    // and a Daily for 30 February.
    const auto missing = std::make_shared<TutorialGameLevelInfo>();
    missing->gameLevelIndex = 99;
    EXPECT_FALSE(GameManager::Instance().OpenGame(missing, nullptr, false));
    EXPECT_FALSE(GameManager::Instance().OpenDailyGame(20250230));
    // One error for each refused level.
    EXPECT_EQ(game.TakeErrors().size(), 2u);

    // Compares the pointers, so even an equal level loaded anew in its place would fail.
    EXPECT_EQ(LevelManager::Instance().GetCurrentGameLevelInfo(), open);
    EXPECT_EQ(FilledCount(), 1);
    EXPECT_EQ(Status(), GameStatus::Running);
}

TEST_F(GameFlow, FinishingADailyOrEventLevelKeepsTheHalfSolvedClassicBoard) {
    StatusUtil::ShowDailyModeGuide.Set(true);
    StatusUtil::ShowEventModeGuide.Set(true);
    StatusUtil::RelaxGameCount.Set(GameConfig::EventInformalLevel);
    StartRelax();
    PlaceOneAnswer();
    // A finished Classic level clears this value, so it would be lost if a Daily or event finish
    // did the same.
    const std::string saved = StatusUtil::ClassicProcGameData.Get();
    const std::pair<GameMode, std::function<void()>> otherModes[] = {
        {GameMode::Daily, [] { GameManager::Instance().OpenDailyGame(20250615); }},
        {GameMode::Event,
         [] {
             EventService::Instance().CheckAvailableEvent();
             GameManager::Instance().OpenEventGame();
         }},
    };
    for (const auto& [mode, open] : otherModes) {
        SCOPED_TRACE(host::EnumName(mode));
        game.Act(open);
        ASSERT_EQ(LevelManager::Instance().GetCurrentGameLevelInfo()->gameMode, mode);
        game.Solve();
        game.Until([] { return Status() == GameStatus::End; }, "the completion");
        EXPECT_EQ(StatusUtil::ClassicProcGameData.Get(), saved);
    }
}

// Whatever a solve earns is in the save file once its last tile is in, whichever way the player or the system ends
// the game then. Each row solves the same level on a new data folder, the last tile by a hint, and starts the game
// again on a copy of the folder as the row left it, as a kill would. The first row lets the celebration play out; every
// other row must leave just what it left, and nothing may be paid again. A Relax solve brings a star that is due.
// The Daily's calendar is another file, written after the save file: a kill between them leaves a copy whose database
// is as it was before the last tile. A day that is done is not dealt again.
TEST_F(GameFlow, WhatASolveEarnsIsSavedWholeHoweverTheGameEndsAfterItsLastTile) {
    namespace fs = std::filesystem;
    using Saved = std::map<std::string, host::Json>;
    // The last tile is a hint's, so the hint's price and its count stand here beside the rewards:
    // a save that held only one side would show.
    static constexpr const char* Earned[] = {
        "PlayerRank",
        "PlayerExp",
        "TotalCompleteGameCount",
        "RelaxGameCount",
        "ClassicProcGameData",
        "ClassicProcGameTime",
        "Hint",
        "TotalUseHintCount",
        "LastClassicGameLevel",
        "LastDailyChallengeDate",
        "CurRelaxRankLevel",
        "CurRelaxRankLevelStarsCount",
        "TaskCompleteDailyLevelCount",
        "TaskCompleteEasyLevelCount",
        "TaskCompleteNormalLevelCount",
        "ClassicGameEasyCount",
        "ClassicGameNormalCount",
        "ClassicGameEasyAverageTime",
        "ClassicGameNormalAverageTime",
        "ClassicGameEasyAverageCount",
        "ClassicGameNormalAverageCount",
    };
    // Values are kept as JSON so that numbers and texts fit in one map and two states compare with
    // a single ==. The calendar's entry comes from the database, the others from the save file.
    const auto saved = [] {
        Saved values;
        for (const char* key : Earned) values[key] = StatusUtil::GetJson(key);
        values["the day in the calendar"] =
            std::ranges::count(DailyService::Instance().GetCompleteDaysList(2025, 6), 15);
        return values;
    };
    // Each row names a way to end the game and does it, told whether the level is the Daily. The
    // flag asks for the database to be put back to its state before the last tile.
    const struct {
        const char* name;
        std::function<void(bool)> end;
        bool databaseBefore = false;
    } ways[] = {
        {"the celebration played out",
         [&](bool isDaily) {
             game.Until(isDaily ? "PanelPopDailyComplete" : "PanelPopGameComplete");
             game.Wait(8);
         }},
        {"a copy of the data folder", [](bool) {}},
        {"a copy of the data folder, its database before the last tile", [](bool) {}, /*databaseBefore=*/true},
        {"Back", [&](bool isDaily) { game.Tap(isDaily ? "BtnDailyBack" : "BtnClassicBack"); }},
        {"the app's pause", [&](bool) { game.Act([&] { game.Runtime().SetPaused(true); }); }},
        {"quit", [&](bool) { game.Quit(); }},
    };

    for (const bool isDaily : {false, true}) {
        // Set by the first row and compared with by each later one, so the row that plays the
        // celebration out has to stay first. Relax and Daily each get their own.
        std::optional<Saved> whole;
        for (const auto& [way, end, databaseBefore] : ways) {
            SCOPED_TRACE(std::string(isDaily ? "Daily, " : "Relax, ") + way);
            // One folder for the game to play in, one for what a kill would leave, and one to keep
            // the early database.
            host::TemporaryFolder played, copy, earlier;
            game.LaunchOptions().dataFolder = played.Path();
            game.Quit();
            StatusUtil::ShowDailyModeGuide.Set(true);
            StartAtHome();
            // Makes a star due, which the Relax solve then brings. It is done before the state is
            // read, so that `before` has the finished tasks but not yet the star.
            if (!isDaily) game.Act([] { RankController::Instance().CheatCompleteAllTask(GameType::Relax); });
            const Saved before = saved();
            isDaily ? game.Act([] { GameManager::Instance().OpenDailyGame(20250615); }) : Enter("BtnRelax");
            playtest::WaitForTiles(game);
            while (std::ssize(Grid().GetAllInteractiveGrid()) - FilledCount() > 1) PlaceOneAnswer();
            // Taken relative to the data folder, so the same path finds the database in the copy.
            const fs::path database = fs::relative(GameConfig::DBPath(), played.Path()) / GameConfig::SqliteDataName;
            if (databaseBefore) fs::copy_file(played.Path() / database, earlier.Path() / "database");
            game.Tap("BtnHint");
            // The state right after the last tile, while the celebration still runs. End comes
            // later, so each row starts from the moment in between.
            ASSERT_EQ(Status(), GameStatus::Finish);

            end(isDaily);
            // Except in the quit row, the game is still running when the folder is copied, so
            // nothing that a later quit would save can help the copy.
            fs::copy(played.Path(), copy.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
            if (databaseBefore) {
                // Gives the copy a save file with the finish and a database without it, as a kill
                // between the two writes would.
                fs::copy_file(earlier.Path() / "database", copy.Path() / database,
                              fs::copy_options::overwrite_existing);
            }
            game.LaunchOptions().dataFolder = copy.Path();
            game.Quit();
            game.Start();
            // Time for the start to bring the calendar up to what the save file says.
            game.Wait(10);
            if (!whole) {
                whole = saved();
                EXPECT_NE(whole, before);
                EXPECT_EQ(whole->at("TotalCompleteGameCount"), before.at("TotalCompleteGameCount").get<int>() + 1);
                EXPECT_EQ(whole->at("the day in the calendar"), isDaily ? 1 : 0);
                // Level and stars are taken together, because a star may show in either of the two
                // numbers.
                const auto place = [](const Saved& values) {
                    return std::pair(values.at("CurRelaxRankLevel"), values.at("CurRelaxRankLevelStarsCount"));
                };
                // A Relax solve must change the place and a Daily must not.
                EXPECT_EQ(place(*whole) != place(before), !isDaily) << "a star";
            }
            EXPECT_EQ(saved(), *whole);
            if (!isDaily) {
                Enter("BtnRelax");
                EXPECT_EQ(FilledCount(), 0) << "the next level";
            } else {
                game.Tap("BtnDailyEntrance");
                game.Wait(1);
                EXPECT_TRUE(game.Has("PanelDailyLevel")) << "the calendar, not the day again";
            }
            // Read again after the board or calendar was opened, since going on from there must
            // not pay for the solve a second time.
            EXPECT_EQ(StatusUtil::PlayerExp.Get(), whole->at("PlayerExp").get<int>()) << "paid once";
            game.Quit();
        }
    }
}

// Everything that a solve earns is one write of the save file, also when the player's own hand places the last tile,
// where no hint's write is open around the finish. Each write ends by renaming its draft over the file, and a watch on
// the folder counts those: it watches the draft's leaving too, since the kernel merges an event with an identical one
// queued just before it.
TEST_F(GameFlow, ALastTilePlacedByHandWritesTheSaveFileOnce) {
    // Owns the inotify descriptor and closes it at the end, so keep it in one place: a copy would
    // close the same descriptor twice. The data folder is read when it is made, so the game must
    // already be running on the round's folder.
    struct RenamesOverTheSaveFile {
        RenamesOverTheSaveFile() : fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
            EXPECT_GE(inotify_add_watch(fd, host::Application::DataFolder().c_str(), IN_MOVED_FROM | IN_MOVED_TO), 0);
        }
        ~RenamesOverTheSaveFile() { close(fd); }
        int Take() const {
            int count = 0;
            // Aligned for inotify_event, because the events are read straight out of the raw
            // bytes.
            alignas(inotify_event) char buffer[4096];
            // The descriptor doesn't block: once the queue is empty, read returns -1 and the loop
            // ends instead of waiting.
            for (ssize_t length; (length = read(fd, buffer, sizeof buffer)) > 0;) {
                for (ssize_t at = 0; at < length;) {
                    const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                    // One save queues two events, the draft leaving its name and save.json
                    // arriving, and only the second is counted. The length is checked first, since
                    // an event may come without a name.
                    count +=
                        (event->mask & IN_MOVED_TO) && event->len > 0 && std::string_view(event->name) == "save.json";
                    // Events differ in size: the name follows the fixed part and takes event->len
                    // bytes, padding included.
                    at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
                }
            }
            return count;
        }
        int fd;
    };
    for (const bool isDaily : {false, true}) {
        SCOPED_TRACE(isDaily ? "Daily" : "Relax");
        host::TemporaryFolder folder;
        game.LaunchOptions().dataFolder = folder.Path();
        game.Quit();
        StatusUtil::ShowDailyModeGuide.Set(true);
        isDaily ? StartDaily() : StartRelax();
        playtest::WaitForTiles(game);
        while (std::ssize(Grid().GetAllInteractiveGrid()) - FilledCount() > 1) PlaceOneAnswer();
        // Lets any write of the earlier moves finish before the watch begins.
        game.Wait(1);

        const RenamesOverTheSaveFile writes;
        const int before = StatusUtil::TotalCompleteGameCount.Get();
        PlaceOneAnswer();
        ASSERT_EQ(Status(), GameStatus::Finish);
        // Taken with no wait after the tile, so the write must already be done when the move
        // returns. A count of 2 would mean that the finish was split over two writes.
        EXPECT_EQ(writes.Take(), 1);
        EXPECT_EQ(StatusUtil::TotalCompleteGameCount.Get(), before + 1);
        game.Quit();
    }
}

// The calendar follows the save file, whichever way the last tile comes: a hint's price and tile are written together
// with the finish, and the day goes into the calendar only once the save file holds what it earned. While the save
// file can't be written the day waits, and it is recorded at the start after the next write that works.
TEST_F(GameFlow, TheDailyCalendarIsWrittenOnlyAfterTheSaveFileHoldsTheFinish) {
    namespace fs = std::filesystem;
    const auto dayIsDone = [] { return std::ranges::count(DailyService::Instance().GetCompleteDaysList(2025, 6), 15); };
    for (const bool byHint : {false, true}) {
        SCOPED_TRACE(byHint ? "the last tile by a hint" : "the last tile placed");
        host::TemporaryFolder folder;
        game.LaunchOptions().dataFolder = folder.Path();
        game.Quit();
        // With no hint in stock, the last tile by a hint has to be paid for in coins.
        StatusUtil::Coin.Set(500);
        StatusUtil::Hint.Set(0);
        StartDaily();
        playtest::WaitForTiles(game);
        while (std::ssize(Grid().GetAllInteractiveGrid()) - FilledCount() > 1) PlaceOneAnswer();

        const fs::path draft = host::Application::DataFolder() / "save.json.writing";
        // A directory in the place of the draft can't be opened as a file to write, so each save
        // fails before save.json is touched.
        fs::create_directory(draft);  // no write of the save file can go through
        byHint ? game.Tap("BtnHint") : PlaceOneAnswer();
        ASSERT_EQ(Status(), GameStatus::Finish);
        game.Wait(1);
        EXPECT_EQ(dayIsDone(), 0) << "the save file lacks the finish";
        // Must go before the quit, whose save is the first that can work and carries the finish
        // into the file.
        fs::remove(draft);
        game.Quit();
        EXPECT_FALSE(game.TakeErrors().empty());

        game.Start();
        game.Wait(5);
        EXPECT_EQ(dayIsDone(), 1);
        EXPECT_EQ(StatusUtil::TaskCompleteDailyLevelCount.Get(), 1);
        // The price is taken once, together with the tile that it bought, though the first write
        // of both failed. The placed tile costs nothing.
        EXPECT_EQ(StatusUtil::Coin.Get(), byHint ? 500 - GameConfig::CoinBuyHintCount : 500);
        game.Quit();
    }
}

TEST_F(GameFlow, AFillThatTurnsCellsWrongCostsOneLifeAndTheLastOneLocksTheBoard) {
    StartDaily();
    // Two equations in rows 0 and 2. The cell at 0,4 is the result of the first one, whose answer
    // is 3.
    Show(LevelFromText({"[1] + [2] = [3]", ". . . . .", "[7] - [1] = [6]"}));
    Place(1, 0, 0);
    Place(2, 0, 2);
    // 1 + 2 = 7 is complete and wrong, which takes the first life and leaves two.
    Place(7, 0, 4);
    EXPECT_EQ(Lives(), 2);
    Place(6, 0, 4);
    EXPECT_EQ(Lives(), 2) << "the equation was wrong already";

    for (const int lives : {1, 0}) {
        // Taking the tile back leaves the equation incomplete, so the next 7 turns it wrong anew
        // and costs a life again, where the 6 put over the 7 did not.
        game.Tap("cell:0,4");
        Place(7, 0, 4);
        EXPECT_EQ(Lives(), lives);
    }
    EXPECT_TRUE(game.Has("PanelPopDailyRestart"));
    game.Act([] { host::EventBus::Send<GEvent_Use_Hint>(); });
    // The 1, the 2 and the 7 are still all there is: a locked board takes no hint.
    EXPECT_EQ(FilledCount(), 3);

    game.Act([] { host::EventBus::Send<GEvent_Game_Daily_Add_Life>(); });
    game.Wait(1);
    // One life comes back, not the full set.
    EXPECT_TRUE(game.Has("Life1/ImgLife") && game.Has("Life2/ImgLifeGray"));
    EXPECT_FALSE(game.Has("Life1/ImgLifeGray"));
}

TEST_F(GameFlow, TheDailyGuideShowsOnceAndCannotBeDismissedUnread) {
    StartRelax();
    game.Act([] { GameManager::Instance().OpenDailyGame(20250615); });
    game.Wait(3);
    // Too early: after three seconds the button doesn't close the guide yet, and 0.6 seconds later
    // it does.
    game.Tap("BtnCommonClose");
    EXPECT_TRUE(game.Has("PanelPopDailyModeGuide"));
    game.Wait(0.6);
    game.Tap("BtnCommonClose");
    // Another day's Daily, so the guide is remembered for the mode and not for the level.
    game.Act([] { GameManager::Instance().OpenDailyGame(20250614); });
    EXPECT_FALSE(game.Has("PanelPopDailyModeGuide"));
}

TEST_F(GameFlow, TheFirstLevelWithHiddenNumbersExplainsThem) {
    // Finishing the level at count 31 leads to the one at 32, the first with hidden numbers.
    StatusUtil::RelaxGameCount.Set(31);
    game.LaunchOptions().offline = true;  // no invitation to an event
    StartRelax();
    game.Act([] { GameManager::Instance().CheatComplete(); });
    game.Until("PanelPopGameComplete");
    game.Act([] { GameManager::Instance().OpenNextGame(); });
    EXPECT_TRUE(game.Has("PanelPopSpecialModeGuide"));
    // The explanation of the hidden numbers also marks the event guide as seen.
    EXPECT_TRUE(StatusUtil::ShowEventModeGuide.Get());
}

}  // namespace
}  // namespace sumlace
