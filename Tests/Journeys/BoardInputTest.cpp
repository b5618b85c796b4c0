/*
 * Checks the board by playing on it: taps, drags, hints, pauses and lost focus go in, and the
 * cells, the tray, the sounds and the colours are read back. Each BoardInput test starts a Relax
 * game and swaps in a small level written as text, so that every expected value can be worked out
 * by hand. Later tests sample animations against the clock, compare a fresh board with a resumed
 * one, and play hurried random moves before checking that nothing is left half drawn. BoardSizes
 * repeats the basic moves on crowded boards of several sizes and screen heights.
 */
#include <random>

#include "Host/Base/Log.h"
#include "Host/Graphics/Image.h"
#include "Host/Input/Input.h"
#include "Host/Runtime/Screen.h"
#include "Host/Runtime/Time.h"
#include "MainGame/Game/Board/BoardStyle.h"
#include "MainGame/UI/Widgets/TextCommon.h"
#include "Tests/Journeys/BoardTest.h"

namespace sumlace {
namespace {

using enum CrossGridCurrentStatus;

// The usual board has 3 × 4 = 12 along the top row and 3 + 5 = 8 down the first column, sharing
// the cell 0,0. Brackets mark the cells to fill, whose numbers wait in the tray as "3 4 8", so
// tile:0 is the 3. Cells are named by row, then column.
class BoardInput : public BoardTest {
protected:
    void SetUp() override {
        StartRelax();
        // clang-format off
        Show(LevelFromText({"[3] × [4] = 12",
                            " +  .  .  .  .",
                            " 5  .  .  .  .",
                            " =  .  .  .  .",
                            "[8] .  .  .  ."}));
        // clang-format on
    }
};

TEST_F(BoardInput, TapsSelectFillAndTakeBack) {
    game.Tap("cell:0,0");
    // A second tap on the selected cell clears the selection, while a tap on another cell moves it
    // there.
    game.Tap("cell:0,0");
    EXPECT_FALSE(game.Has("CrossSelect"));
    game.Tap("cell:4,0");
    game.Tap("cell:0,2");
    EXPECT_EQ(game.Find("CrossSelect").ScreenPosition(), Cell(0, 2).Object().ScreenPosition());

    game.Tap("tile:1");
    game.Wait(1);
    EXPECT_EQ(game.TextOf("cell:0,2"), "4");
    EXPECT_EQ(Tray(), "3 8");
    EXPECT_FALSE(Grid().HasSelectGrid());

    // Tapping a filled cell does two things: its tile goes back to its sorted place in the tray,
    // and the emptied cell is selected for the next one.
    game.Tap("cell:0,2");
    EXPECT_EQ(Tray(), "3 4 8");
    EXPECT_EQ(Grid().SelectGrid(), &Cell(0, 2));
}

TEST_F(BoardInput, ATileIsPickedUpOnlyWhilePlayRunsAndADragThatBeganGoesOnToItsDrop) {
    const auto pause = [&](bool isPaused) {
        game.Act([isPaused] {
            // Pauses without the pause layout, so that the board stays in reach of the pointer.
            if (isPaused) host::EventBus::Send(GEvent_Game_Pause{.ShowPauseLayout = false});
            if (!isPaused) host::EventBus::Send(GEvent_Game_Resume{});
        });
    };
    const auto dragging = [] { return playtest::OpenBoard().InteractiveBase().DraggingLetter() != nullptr; };

    game.Tap("cell:0,2");
    game.Press(game.PointOf("tile:0"));
    EXPECT_FALSE(dragging()) << "with a cell selected, a press may still be a tap";
    game.Wait(0.15);
    // Holding for 0.15 s and moving 20 pixels turns the press into a drag, which also gives up the
    // selection.
    game.MoveTo(game.PointOf("tile:0") + host::Vec2{0, -20});
    EXPECT_TRUE(dragging());
    EXPECT_FALSE(Grid().HasSelectGrid());
    game.MoveTo(game.PointOf("cell:0,0"));
    // The pause falls in the middle of the drag, and the drop still has to land.
    pause(true);
    game.Release(game.PointOf("cell:0,0"));
    EXPECT_EQ(Cell(0, 0).Letter(), LetterData(3));

    // No cell is selected now, so the doubt between tap and drag does not arise and only the pause
    // can keep the tile down.
    game.Press(game.PointOf("tile:0"));
    EXPECT_FALSE(dragging());
    game.Release(game.PointOf("tile:0"));
    game.Tap("cell:4,0");
    EXPECT_FALSE(Grid().HasSelectGrid());
    pause(false);
    game.Tap("cell:4,0");
    EXPECT_TRUE(Grid().HasSelectGrid());
}

TEST_F(BoardInput, AClickOnATileNeverDropsItEvenWithACellWithinReach) {
    const host::Rect tile = game.Find("tile:0").ScreenRect();
    const host::Vec2 topEdge{tile.Center().x, tile.max.y - 5};
    // Where the tile is held once it is lifted by one world unit. The assertion makes sure that a
    // cell is close enough to catch it there; otherwise the click would stay harmless for the
    // wrong reason.
    const host::Vec2 lifted = topEdge + host::Vec2{0, host::Screen::PixelsPerWorldUnit};
    ASSERT_LT((Cell(4, 0).Object().ScreenPosition() - lifted).Length(),
              playtest::OpenBoard().InteractiveBase().TargetMinDistance);
    game.Press(topEdge);
    game.Wait(0.5);
    game.Release(topEdge);
    EXPECT_EQ(Tray(), "3 4 8");
}

TEST_F(BoardInput, PlacedTilesMoveDisplaceOthersAndLeaveTheBoard) {
    Place(3, 0, 2);
    Place(8, 4, 0);
    game.Wait(1);
    // The 3 takes the place of the 8, which goes back to the tray beside the 4.
    game.Drag("cell:0,2", "cell:4,0");
    EXPECT_EQ(Cell(4, 0).Letter(), LetterData(3));
    EXPECT_EQ(Tray(), "4 8");

    game.Wait(1);
    const host::Vec2 home = game.PointOf("cell:4,0");
    // A drag of 40 pixels falls short of any other cell, so the tile returns home; 650 pixels take
    // it off the board and into the tray.
    game.DragBetween(home, home + host::Vec2{40, 0});
    game.Wait(1);
    EXPECT_EQ(game.TextOf("cell:4,0"), "3");

    game.DragBetween(home, home + host::Vec2{650, 0});
    EXPECT_EQ(Tray(), "3 4 8");

    Place(4, 0, 2);
    // A long press without a move also takes the tile back, but unlike a quick tap it leaves the
    // cell unselected.
    game.Press(game.PointOf("cell:0,2"));
    game.Wait(0.3);
    game.Release(host::Input::PointerPosition());
    EXPECT_EQ(Tray(), "3 4 8");
    EXPECT_FALSE(Grid().HasSelectGrid());
}

TEST_F(BoardInput, WrongOutweighsCorrectAndCorrectOutweighsUndecided) {
    // The column 3 + 5 = 8 is true while the row still lacks a number. The shared 3 takes the
    // column's verdict, and the 12, which is on the row alone, stays undecided.
    Place(3, 0, 0);
    Place(8, 4, 0);
    EXPECT_TRUE(Heard("right_roll"));
    EXPECT_EQ(Cell(0, 0).CurrentStatus(), Correct);
    EXPECT_EQ(Cell(0, 4).CurrentStatus(), None);

    // Here 3 + 5 = 8 is true as soon as the 3 lands, but 3 × 1 = 12 is false, so the shared 3
    // turns wrong while the 5 stays correct. The last tile makes 12 + 4 = 13, and a full board
    // with false lines does not end the game.
    Show(LevelFromText({"[3] × [4] = 12", "+ . . . +", "5 . . . [1]", "= . . . =", "8 . . . 13"}));
    Place(3, 0, 0);
    Place(1, 0, 2);
    EXPECT_TRUE(Heard("wrong"));
    EXPECT_EQ(Cell(0, 0).CurrentStatus(), Wrong);
    EXPECT_EQ(Cell(2, 0).CurrentStatus(), Correct);
    Place(4, 2, 4);
    EXPECT_EQ(Status(), GameStatus::Running);
}

// A placed tile looks like a tile until its line is false; a given number never turns red.
TEST_F(BoardInput, CellsTakeTheColoursOfTheirStatusInBothThemes) {
    using enum ColorType;
    // Makes 3 × 8 = 12, which is false, while the column through the 3 still lacks its last
    // number.
    Place(3, 0, 0);
    Place(8, 0, 2);
    game.Wait(1);
    const auto expect = [](const std::string& theme) {
        // In order: the two placed tiles on the false line, the given 12 on it, the given 5 on the
        // unfinished column, and an empty cell.
        const struct {
            Position cell;
            ColorType background;
            ColorType text;
        } cases[] = {
            {{0, 2}, WrongMain, WrongVice},       {{0, 0}, WrongMain, WrongVice},
            {{0, 4}, QuestionMain, ItemMainDark}, {{2, 0}, QuestionMain, ItemMainDark},
            {{4, 0}, QuestionVice, ItemMainDark},
        };
        for (const auto& [cell, background, text] : cases) {
            SCOPED_TRACE(theme + " " + playtest::CellTarget(Cell(cell.x, cell.y)));
            EXPECT_EQ(Cell(cell.x, cell.y).ImgGridBg().GetColor(), BoardStyle::Themed(background));
            EXPECT_EQ(Cell(cell.x, cell.y).Face().text->GetColor(), BoardStyle::Plain(text));
        }
    };
    expect("light");
    game.Tap("BtnTheme");
    game.Wait(1);
    expect("dark");

    // Takes the 8 back, so the 3 is no longer on a false line.
    game.Tap("cell:0,2");
    game.Wait(1);
    EXPECT_EQ(Cell(0, 0).ImgGridBg().GetColor(), BoardStyle::Themed(CorrectMain)) << "on a line that is not finished";
    EXPECT_EQ(Cell(0, 0).Face().text->GetColor(), BoardStyle::Plain(CorrectVice));
    EXPECT_FALSE(Cell(0, 2).Face().text->IsRunning());
}

TEST_F(BoardInput, ASweepDoesNotPaintAnEquationThatWasBrokenMeanwhile) {
    const host::Color undecided = Cell(0, 4).ImgGridBg().GetColor();
    Place(4, 0, 2);
    Place(3, 0, 0);
    // Breaks the equation right after it came true. The sweep needs some tenths of a second to get
    // to the 12 at the far end, and must find there that the line no longer holds.
    game.Tap("cell:0,0");
    game.Wait(2);
    EXPECT_EQ(Cell(0, 4).ImgGridBg().GetColor(), undecided);
}

TEST_F(BoardInput, AnyTrueArrangementWins) {
    Show(LevelFromText({"[3] + [4] = 7"}));
    // The tiles go in the other way round than the level has them: 4 + 3 = 7.
    Place(4, 0, 0);
    Place(3, 0, 2);
    EXPECT_EQ(Status(), GameStatus::Finish);
}

TEST_F(BoardInput, AnOperatorInANumbersPlaceIsNoSolutionAndHintsPutItRight) {
    Show(LevelFromText({"[3] [+] 4 = 7"}));
    // The row now reads + 3 4 = 7, which is no equation at all, so it counts as undecided and not
    // as wrong.
    Place(SignType::Plus, 0, 0);
    Place(3, 0, 1);
    EXPECT_EQ(Cell(0, 0).CurrentStatus(), None);
    EXPECT_EQ(Status(), GameStatus::Running);

    StatusUtil::Hint.Set(2);
    game.Tap("BtnHint");
    // The first hint moves the + to its own cell and sends the 3 that stood there to the tray; the
    // second puts the 3 in and solves the level.
    EXPECT_EQ(Cell(0, 1).Letter(), LetterData(SignType::Plus));
    EXPECT_EQ(Tray(), "3");
    game.Tap("BtnHint");
    EXPECT_EQ(Status(), GameStatus::Finish);
}

// "=" has the code 0 and "+" the code 1, so they compare with the numbers by that.
TEST_F(BoardInput, AHintTakesBackTheSmallestMisplacedTileAndTheEarlierOfTwoEqualOnes) {
    Show(LevelFromText({"[1] [+] 1 [=] 2"}));
    // All three tiles are misplaced, and "=" is the smallest with its 0.
    Place(SignType::Equal, 0, 0);
    Place(1, 0, 1);
    Place(SignType::Plus, 0, 3);
    EXPECT_EQ(Grid().GetAutoSolveWrongLetter(), &Cell(0, 0));
    // The swap brings the "=" to its right cell, which takes it out of the choice. What remains is
    // the + at 0,0 and the number 1 at 0,1, both of value 1, and the earlier cell wins.
    game.Act([] { playtest::OpenBoard().InteractiveBase().OnCrossSwapLetterGrid(Cell(0, 0), Cell(0, 3)); });
    EXPECT_EQ(Grid().GetAutoSolveWrongLetter(), &Cell(0, 0)) << "the + and the 1 tie";
}

TEST_F(BoardInput, TheTrayKeepsNumbersThenOperatorsThenSymbolsWhichSurviveAPause) {
    Show(LevelFromText({"[12] [-] [9] [=] [3]", ". . . . .", "[2] [+] [7] = 9", ". . . . .", "9 - 2 = [7]"}, 2));
    EXPECT_EQ(Tray(), "3 7 7 12 = + - 9 2") << "9 has the first symbol and 2 the second";
    EXPECT_TRUE(game.Find("tile:7").FindDescendant("ImgSpeicalSign")->IsActiveSelf());

    // Tells whether the text and the symbol of a cell in the bottom row are shown, in that order.
    // Column 0 is the given 9, drawn as a symbol, and column 1 is the minus sign, drawn as text.
    const auto shown = [](int column) {
        const LetterFace& face = Cell(4, column).Face();
        return std::pair(face.text->Object().IsActiveSelf(), face.symbol->Object().IsActiveSelf());
    };
    // Pausing hides the texts on the board but leaves the symbols, and resuming must not bring up
    // the text of a cell that shows a symbol.
    game.Tap("BtnPause");
    EXPECT_EQ(shown(0), std::pair(false, true));
    EXPECT_EQ(shown(1), std::pair(false, false));
    game.Tap("PanelPopPause/BtnClose");
    EXPECT_EQ(shown(0), std::pair(false, true));
    EXPECT_EQ(shown(1), std::pair(true, false));
}

TEST_F(BoardInput, LosingTheFocusEndsADrag) {
    // Loses and regains the focus while the tile hangs over the target, and only then releases the
    // pointer there.
    const auto interruptDrag = [&](const std::string& from, const std::string& to) {
        const host::Vec2 end = game.PointOf(to);
        game.Press(game.PointOf(from));
        game.MoveTo(end);
        game.Act([&] { game.Runtime().SetFocus(false); });
        game.Act([&] { game.Runtime().SetFocus(true); });
        game.Release(end);
        game.Wait(1);
    };
    // A tile from the tray ends up back in the tray, whereas a placed one, tried next, ends up in
    // the cell it was held over.
    interruptDrag("tile:0", "cell:0,0");
    EXPECT_EQ(Tray(), "3 4 8");

    Place(3, 0, 2);
    interruptDrag("cell:0,2", "cell:0,0");
    EXPECT_EQ(game.TextOf("cell:0,0"), "3");
    EXPECT_EQ(Tray(), "4 8");
}

using Sizes = std::vector<size_t>;

// Reduces each step of an animation to its number of cells, which is enough to tell the shapes of
// the spread apart.
Sizes GroupSizes(const CrossViewBase::CellGroups& groups) {
    Sizes counts;
    for (const auto& group : groups) counts.push_back(group.size());
    return counts;
}

TEST_F(BoardInput, AnimationOrdersSpreadFromTheCell) {
    // The opening goes row by row over the given cells only: three in the top row, one in each of
    // the next three, and none in the last, whose 8 is the player's.
    EXPECT_EQ(GroupSizes(Grid().GetStartAnimationList()), (Sizes{3, 1, 1, 1, 0}));
    // Counted in square rings around 0,2 without the cell itself: two neighbours, then four cells
    // at distance 2, then one each at 3 and 4.
    EXPECT_EQ(GroupSizes(Grid().GetCompleteAnimationList(Cell(0, 2))), (Sizes{2, 4, 1, 1}));
    // Counted in steps along the lines, starting with the cell itself. The column is reached only
    // through the corner, so its last cell is six steps away.
    EXPECT_EQ(GroupSizes(Grid().GetCompleteBFSAnimationList(Cell(0, 2))), (Sizes{1, 2, 2, 1, 1, 1, 1}));
    EXPECT_EQ(GroupSizes(Grid().GetCorrectAnimationList(Cell(0, 2))), Sizes{});
    Place(3, 0, 0);
    Place(4, 0, 2);
    // Only the row has come true, so the groups are its cells one and two steps to either side;
    // while no line was true there were none.
    EXPECT_EQ(GroupSizes(Grid().GetCorrectAnimationList(Cell(0, 2))), (Sizes{2, 2}));
}

TEST_F(BoardInput, AFullBoardRollsInSquareRingsAndTheTrayGrowsFromTheRowOfTheLevelsFirstTile) {
    Show(LevelFromText({"[90] + [1] = [91]", "+ + + + +", "[2] + [3] = [5]", "= = = = =", "[4] + [6] = 10"}));
    // From the middle of a full 5 by 5 board the rings hold 8 and 16 cells; from a corner they
    // hold 3, 5, 7 and 9.
    EXPECT_EQ(GroupSizes(Grid().GetCompleteAnimationList(Cell(2, 2))), (Sizes{8, 16}));
    EXPECT_EQ(GroupSizes(Grid().GetCompleteAnimationList(Cell(0, 0))), (Sizes{3, 5, 7, 9}));

    std::vector<std::string> rows;
    for (const LetterViewBase::Tiles& row : Grid().LetterView().GetStartAnimationGrids()) {
        std::string text;
        for (const CellLetterGrid* tile : row) text += (text.empty() ? "" : " ") + tile->Letter()->ToString();
        rows.push_back(text);
    }
    // The tray sorts its eight tiles into rows of six, which leaves 90 and 91 in the second.
    // Within a row the tiles come in the order of the level, so the 5 precedes the 4.
    EXPECT_EQ(rows, (std::vector<std::string>{"90 91", "1 2 3 5 4 6"}))
        << "90 comes first, and stands in the second row";
}

// A wrong fill, a fill that makes an equation true, and the fill that solves the level, each against the clock.
TEST_F(BoardInput, FeedbackKeepsItsTimeline) {
    Show(LevelFromText({"[3] × 4 = 12", "+ . . . .", "5 . . . .", "= . . . .", "[8] . . . ."}));
    // The vibration is observed through its log line, so logging has to be on before the listener
    // can count anything.
    host::Log::SetEnabled(true);
    int vibrations = 0;
    const host::Trackable listener;
    host::Log::Listen(listener,
                      [&](const host::LogEntry& entry) { vibrations += entry.message.ends_with("Vibrate(50)"); });

    double start = 0;
    // The start is read in the same step as the fill, so that the times below count from the fill
    // itself.
    const auto fill = [&](int letter, int row, int column) {
        game.Act([&] {
            start = host::Time::Now();
            CellLetterGrid* tile = nullptr;
            for (CellLetterGrid* candidate : Grid().LetterView().SortAllGrids(true)) {
                if (candidate->Letter() == LetterData(letter)) tile = candidate;
            }
            Cell(row, column).FillInLetter(tile, /*invokeOutEvent=*/true);
        });
    };
    // Waits until a moment counted from the latest fill, so the moments after each fill have to be
    // given in rising order.
    const auto at = [&](double seconds) { game.Wait(start + seconds - host::Time::Now()); };
    // How far the number is moved from its rest position; zero means that it stands still.
    const auto face = [](int row, int column) {
        return Cell(row, column).Face().text->Object().Parent()->AnchoredPosition();
    };
    const auto background = [](int row, int column) { return Cell(row, column).ImgGridBg().GetColor(); };

    game.Wait(2);
    game.TakeSounds();
    // 8 × 4 = 12 is false. The sound comes at once, but the vibration and the shake wait for the
    // tile to land.
    fill(8, 0, 0);
    EXPECT_EQ(game.TakeSounds(), (std::vector<std::string>{"wrong"}));
    at(0.18);
    EXPECT_EQ(vibrations, 0);
    EXPECT_EQ(face(0, 0), host::Vec2{});
    at(0.35);
    EXPECT_EQ(vibrations, 1);
    EXPECT_NE(face(0, 0).x, 0) << "the number shakes once the tile has landed";
    EXPECT_EQ(face(0, 0).y, 0);
    at(0.53);
    EXPECT_EQ(face(0, 0), host::Vec2{});
    // Filling in no tile empties the cell again, which puts the 8 back for the final move.
    game.Act([] { Cell(0, 0).FillInLetter(nullptr, /*invokeOutEvent=*/true); });
    game.Wait(1);
    game.TakeSounds();

    // The sweep along "3 × 4 = 12" reaches one cell further each tenth of a second, and each takes a fifth to turn.
    const host::Color given = background(0, 1);
    const host::Color correct = BoardStyle::Themed(ColorType::CorrectMain);
    fill(3, 0, 0);
    EXPECT_EQ(game.TakeSounds(), (std::vector<std::string>{"right", "right_roll"}));
    // The first cell turns from 0.1 to 0.3 s and the second from 0.2 to 0.4 s. Each moment checked
    // lies beside one of these edges, so a shift of the sweep shows.
    at(0.08);
    EXPECT_EQ(background(0, 1), given);
    at(0.18);
    EXPECT_NE(background(0, 1), given);
    EXPECT_EQ(background(0, 2), given);
    at(0.32);
    EXPECT_EQ(background(0, 1), correct);
    EXPECT_NE(background(0, 2), correct);
    at(0.52);
    EXPECT_EQ(background(0, 2), correct);
    EXPECT_EQ(background(1, 0), given) << "the other equation through the cell is not true yet";
    game.Wait(1);

    // Four cells to sweep make 0.6 s; the roll starts 0.2 s after the fill and that much later.
    fill(8, 4, 0);
    EXPECT_EQ(Status(), GameStatus::Finish);
    // Each pair of checks lies 0.06 s apart, which pins the check mark to about 1.6 s and the end
    // of the level to just before 3 s. The level is finished from the moment of the fill.
    at(1.57);
    EXPECT_FALSE(game.Has("RigoCheckCorrect"));
    at(1.63);
    EXPECT_TRUE(game.Has("RigoCheckCorrect"));
    at(2.94);
    EXPECT_EQ(Status(), GameStatus::Finish);
    at(3.0);
    EXPECT_EQ(Status(), GameStatus::End);
}

TEST_F(BoardInput, AResumedBoardComesBackAsItWasLeftAndWithoutTheOpening) {
    const LevelConfigData config = LevelFromText({"[7] + [7] = 14", ". . . . .", "[3] + [4] = [7]"});
    // When resuming, marks both cells of the top row as filled with 7 and the cell 2,0 as filled
    // with a 9. When not, the same level starts with nothing filled.
    const auto start = [&](bool resume) {
        auto level = std::make_shared<LevelGameData>(LevelGameData::InitConfigData(config, GameType::Relax));
        for (GridGameData& grid : level->gridDatas) {
            const bool isTopRow = grid.pos.x == 0;
            if (!resume || !grid.isInteractable || !(isTopRow || grid.pos == Position{2, 0})) continue;
            grid.isFill = true;
            grid.fillInLetter = LetterData(isTopRow ? 7 : 9);  // the tray has no 9
        }
        // Lets the sounds of the board before it die away and drops them, so that an opening heard
        // afterwards belongs to this start.
        game.Wait(2);
        game.TakeSounds();
        game.Act([&] { GameManager::Instance().CurGameController()->StartGame(level, resume, false); });
        game.Wait(0.1);
    };

    start(/*resume=*/true);
    EXPECT_FALSE(Heard("open_flip"));
    // Two of the three 7s went to the top row. The 9 found no tile, so its cell stays empty and
    // the 3 and the 4 remain.
    EXPECT_EQ(Tray(), "3 4 7");
    ASSERT_TRUE(Cell(0, 0).FillLetter() && Cell(0, 2).FillLetter());
    EXPECT_NE(Cell(0, 0).FillLetter(), Cell(0, 2).FillLetter()) << "each 7 in the tray goes to one cell";
    EXPECT_FALSE(Cell(2, 0).IsFill());
    const host::Color correct = BoardStyle::Themed(ColorType::CorrectMain);
    for (const int column : {0, 1, 2, 3, 4}) {
        EXPECT_EQ(Cell(0, column).CurrentStatus(), Correct);
        EXPECT_EQ(Cell(0, column).ImgGridBg().GetColor(), correct) << "painted at once, with no sweep to do it";
    }

    start(/*resume=*/false);
    EXPECT_TRUE(Heard("open_flip"));
    EXPECT_EQ(Tray(), "3 4 7 7 7");
}

// A line of given cells is first judged at the first move, far from the cells that the move's own feedback paints,
// and maybe while the opening animation still fades them in.
TEST_F(BoardInput, AFreshBoardAfterItsFirstMoveLooksAsItDoesResumed) {
    // clang-format off
    const LevelConfigData config = LevelFromText({"[3] × [4] = 12",
                                                  " .   .   .   .   -",
                                                  " .   .   .   .   2",
                                                  " .   .   .   .   =",
                                                  " .   .   .   .  10"});
    // clang-format on
    const auto start = [&](const std::shared_ptr<LevelGameData>& level, bool resume) {
        game.Act([&] { GameManager::Instance().CurGameController()->StartGame(level, resume, false); });
    };
    // Takes down the state and look of each cell, so that two boards can be compared cell by cell.
    const auto looks = [] {
        std::vector<std::tuple<Position, CrossGridCurrentStatus, host::Color, host::Color, bool>> all;
        for (const CellCrossGrid* cell : Grid().GetAllGrids()) {
            all.emplace_back(cell->GetPosition(), cell->CurrentStatus(), cell->ImgGridBg().GetColor(),
                             cell->Face().text->GetColor(), cell->Img3DGrid().IsRunning());
        }
        return all;
    };
    // The first move comes once after the opening is over and once in the middle of it.
    for (const double firstMoveAfter : {2.0, 0.1}) {
        SCOPED_TRACE(firstMoveAfter);
        start(std::make_shared<LevelGameData>(LevelGameData::InitConfigData(config, GameType::Relax)), false);
        game.Wait(firstMoveAfter);
        game.Act([] { playtest::OpenBoard().UseHint(); });
        game.Wait(2);
        const auto fresh = looks();
        // The column 12 - 2 = 10 consists of given cells alone and is true from the start, yet the
        // hint that makes the first move fills a cell elsewhere.
        for (int row = 0; row < 5; ++row) EXPECT_EQ(Cell(row, 4).CurrentStatus(), Correct);

        // Resumes from the progress that the game itself stored during play, so the comparison
        // also covers writing the level to JSON and reading it back.
        start(std::make_shared<LevelGameData>(LevelGameData::FromJson(StatusUtil::ClassicProcGameData.Get())), true);
        game.Wait(1);
        EXPECT_EQ(Cell(0, 0).Letter(), LetterData(3));
        const auto resumed = looks();
        ASSERT_EQ(fresh.size(), resumed.size());
        for (size_t i = 0; i < fresh.size(); ++i) {
            const Position cell = std::get<Position>(fresh[i]);
            EXPECT_TRUE(fresh[i] == resumed[i]) << "cell " << cell.x << "," << cell.y;
        }
    }
}

TEST_F(BoardInput, HurriedMovesLeaveEveryPieceLookingAsItShould) {
    // The false equation in the middle keeps the level from ever being solved.
    const LevelConfigData level =
        LevelFromText({"[2] + [2] = 4", "+ . . . +", "[3] + 90 = [1]", "= . . . =", "5 × [1] = [5]"});
    const auto looks = [] {
        std::vector<std::tuple<host::Color, host::Color, bool>> all;
        for (const CellCrossGrid* cell : Grid().GetAllGrids()) {
            all.emplace_back(cell->ImgGridBg().GetColor(), cell->Face().text->GetColor(),
                             cell->Img3DGrid().IsRunning());
        }
        return all;
    };
    // A fixed seed repeats the same moves on each run, so a failing round can be played again.
    std::mt19937 random(7);
    // Picks a player cell or a tray tile with equal chance. With 6 cells and 4 tiles, a pick of 2
    // is a cell, and a pick of 7 is the tile with index 1.
    const auto somewhere = [&] {
        const CrossViewBase::Cells cells = Grid().GetAllInteractiveGrid();
        const LetterViewBase::Tiles tiles = Grid().LetterView().SortAllGrids(true);
        const size_t pick = random() % (cells.size() + tiles.size());
        return pick < cells.size() ? cells[pick]->Object().ScreenPosition()
                                   : tiles[pick - cells.size()]->Object().ScreenPosition();
    };

    for (int round = 0; round < 25; ++round) {
        SCOPED_TRACE(round);
        const auto fresh = std::make_shared<LevelGameData>(LevelGameData::InitConfigData(level, GameType::Relax));
        game.Act([&] { GameManager::Instance().CurGameController()->StartGame(fresh, false, false); });
        for (int move = 0; move < 14; ++move) {
            // About one move in four has a hint just before it, and nothing waits for the
            // animations in between, so they overlap on purpose.
            if (random() % 4 == 0) game.Act([] { playtest::OpenBoard().UseHint(); });
            const host::Vec2 from = somewhere();
            game.Press(from);
            // Half of the releases are where the press was, which makes a tap; the others drag to
            // another random place, which may turn out to be the same one.
            game.Release(random() % 2 ? from : somewhere());
        }
        game.Wait(2);

        const auto shown = looks();
        // Judging all cells again must not alter any colour; if it does, an animation left a cell
        // in a look that its state does not call for.
        Grid().UpdateAllGridsCurrentStatus();
        EXPECT_TRUE(shown == looks());
        for (const CellCrossGrid* cell : Grid().GetAllGrids())
            EXPECT_EQ(cell->Face().text->IsRunning(), cell->Letter().has_value());
        const LetterViewBase::Tiles tray = Grid().LetterView().SortAllGrids(true);
        // The level has six tiles, and each is either in the tray or in a cell, so none was lost
        // or doubled.
        EXPECT_EQ(std::ssize(tray) + FilledCount(), 6);
        for (size_t slot = 0; slot < tray.size(); ++slot) {
            // The tiles fill the slots from the first on without a gap, and the face of each sits
            // exactly on its tile.
            EXPECT_EQ(tray[slot]->Object().LocalPosition(), Grid().LetterView().LetterPositionList()[slot]);
            EXPECT_EQ(tray[slot]->LetterRoot().ScreenRect(), tray[slot]->Object().ScreenRect());
        }
        // This list also holds the placed tiles, whose tray faces must be hidden. None may keep
        // the scale of a pick-up that was cut short.
        for (const CellLetterGrid* tile : Grid().LetterView().GetAllInteractiveGrids()) {
            EXPECT_NE(tile->LetterRoot().IsActiveSelf(), tile->IsFilled());
            EXPECT_EQ(tile->Object().Scale(), (host::Vec2{1, 1}));
        }
    }
}

TEST_F(BoardInput, SwappingTwoPlacedTilesSendsNoneToTheTray) {
    Place(8, 0, 0);
    Place(3, 4, 0);
    // Before the swap the column reads 8 + 5 = 3; after it, 3 + 5 = 8, with only the unused 4 in
    // the tray.
    game.Act([] { playtest::OpenBoard().InteractiveBase().OnCrossSwapLetterGrid(Cell(0, 0), Cell(4, 0)); });
    EXPECT_EQ(Cell(0, 0).CurrentStatus(), Correct);
    EXPECT_EQ(Tray(), "4");
}

TEST_F(BoardInput, AnUntouchedBoardWakesOnlyForTheClock) {
    Place(3, 0, 0);
    game.Tap("cell:0,2");
    // Lets the animations of the fill and the selection run out before frames are counted. Fewer
    // than 50 frames in 10 s is under five a second, so neither a placed tile nor the selection
    // mark may keep the game drawing.
    game.Wait(5);
    const uint64_t before = host::Time::FrameCount();
    game.Wait(10);
    EXPECT_LT(host::Time::FrameCount() - before, 50u);
}

class BoardSizes : public BoardTest, public ::testing::WithParamInterface<float> {
protected:
    BoardSizes() : BoardTest({.size = {1080, GetParam()}}) {}

    /// Player cells side by side in both directions, so that a drop that is slightly off lands in the wrong one.
    static LevelConfigData Crowded(int side) {
        LevelConfigData level{{.height = side, .width = side}};
        // Two blocks of four cells in opposite corners: on a board of side 5 they cover rows and
        // columns 0 to 1 and 3 to 4.
        for (const Position corner : {Position{0, 0}, Position{side - 2, side - 2}}) {
            for (const Position step : {Position{0, 0}, Position{0, 1}, Position{1, 0}, Position{1, 1}}) {
                // The list grows with each cell, so the numbers run from 880 to 887 and no two
                // cells share one.
                const LetterData number(880 + static_cast<int>(level.letterDatas.size()));
                level.gridDatas.push_back({corner + step, number, true});
                level.letterDatas.push_back(number);
            }
        }
        return level;
    }

    // The union equals the outer rectangle only if the inner one adds nothing to it.
    static bool Encloses(const host::Rect& outer, const host::Rect& inner) { return outer.Union(inner) == outer; }
};

TEST_P(BoardSizes, EveryBoardFitsAndTakesTapsAndDrags) {
    StartRelax();
    const host::Rect room = game.Find("GameViewRoot").ScreenRect();
    // The tile side and number of slots expected for each side of the board. They hold for all the
    // screen heights tested, so the tray depends on the board and not on the height.
    const struct {
        int side;
        float tileSide;
        size_t slots;
    } trays[] = {{5, 148, 12}, {7, 148, 12}, {9, 128, 14}, {11, 110, 24}, {12, 90, 30}, {13, 90, 30}};
    for (const auto& [side, tileSide, slots] : trays) {
        SCOPED_TRACE(side);
        Show(Crowded(side));
        EXPECT_EQ(Grid().LetterView().CellSize(), tileSide);
        EXPECT_EQ(Grid().LetterView().LetterPositionList().size(), slots);
        EXPECT_TRUE(Encloses(room, game.Find("ImgCrossDownBg").ScreenRect()));
        EXPECT_TRUE(Encloses(room, game.Find("LetterGridLayout").ScreenRect()));
        // The y axis points up, so the tray's top edge has to be below the board's bottom edge.
        EXPECT_LT(game.Find("LetterGridLayout").ScreenRect().max.y, game.Find("ImgCrossDownBg").ScreenRect().min.y);

        // The tray is sorted, so its first tile is the 880, which belongs in this very cell.
        game.Tap("cell:0,0");
        game.Tap("tile:0");
        game.Wait(0.5);
        EXPECT_EQ(game.TextOf("cell:0,0"), "880");
        EXPECT_LT(Cell(0, 0).Face().text->PreferredWidth(), Grid().CellSize() * 0.9f);
        for (const CellCrossGrid* cell : Grid().GetAllInteractiveGrid()) {
            // The first cell is already filled, and the last is left empty, so the board is never
            // full. The others each get their own number, and a drop one cell off would leave the
            // wrong one there.
            if (cell == &Cell(0, 0) || cell == &Cell(side - 1, side - 1)) continue;
            playtest::Place(game, cell->GridData().preferData, *cell);
            EXPECT_EQ(cell->Letter(), cell->GridData().preferData);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ScreenHeights, BoardSizes, ::testing::Values(1920.0f, 2140.0f, 2400.0f));

}  // namespace
}  // namespace sumlace
