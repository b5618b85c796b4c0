/*
 * Pins down the solver's grades, its refusal of ambiguous boards, the check on hidden numbers, the
 * rules for a valid level and the printed form. Boards are drawn as text that contains their own
 * solution, and Board turns them into puzzles. Where a grade matters, some tests also solve with a
 * limited technique, to show that the easier steps fall short.
 */
#include <gtest/gtest.h>

#include "Tests/MainGame/Game/Rules/LevelText.h"
#include "Tools/levelgen/Printout.h"
#include "Tools/levelgen/Solver.h"
#include "Tools/levelgen/Symbols.h"

namespace levelgen {
namespace {

using namespace sumlace;

// Tokens are separated by spaces and a dot is an empty cell. Brackets mark a cell that the player
// fills; its content goes to the tray.
Puzzle Board(std::initializer_list<std::string_view> rows, int hiddenNumbers = 0) {
    return Puzzle::FromLevel(LevelFromText(rows, hiddenNumbers));
}

TEST(SolverTest, GradesByTheHardestStepNeeded) {
    // Each line in turn has one open cell: 8 - 2 gives 6, then 6 - 2 gives 4, then 5 - 4 gives 1.
    EXPECT_EQ(Solve(Board({"8 - [6] = 2", ". . -", ". . 2", ". . =", "[1] + [4] = 5"})).Grade(), GameLevel::Easy);
    EXPECT_EQ(Solve(Board({"[9] - [5] = 4"})).Grade(), GameLevel::Normal);

    // Both lines take their pair either way round, but only 6 suits the cell that they share.
    const Puzzle hard = Board({"[2] + [6] = 8", ". . +", ". . [1]", ". . =", ". . 7"});
    // Across fits 2 + 6 or 6 + 2, down fits 6 + 1 or 1 + 6, so the shared cell must be 6.
    EXPECT_EQ(Solve(hard).Grade(), GameLevel::Hard);
    EXPECT_FALSE(Solve(hard, Technique::Pair).isSolved);
}

TEST(SolverTest, FollowsATileToAContradiction) {
    const Puzzle puzzle =
        Board({"  .   .   .   .   .   .  16   .   .   .  18", "  .   .   .   .   .   .   -   .   .   .   ÷",
               "  .   .   .   .   .   .   6   +  [3]  =  [9]",
               "  .   .   .   .   .   .   =   .   +   .   =", "[33]  .   .   .  [7]  . [10]  -  [8]  =  [2]",
               "  ÷   .   .   .  [+]  .   .   .   =   .   .", " [3]  .  [4]  .  [2]  +  [3]  × [11]  = [35]",
               "  =   .   -   .   =   .   +   .   .   .   -", "[11]  +  [2]  ×  [9]  = [29]  .   .   .  [2]",
               "  .   .   =   .   .   .   =   .   .   .   =", "  .   .  [2] [+] 30   = [32]  .   .   .  33"});
    EXPECT_EQ(Solve(puzzle).Grade(), GameLevel::Hell);
    EXPECT_FALSE(Solve(puzzle, Technique::Crossing).isSolved);
}

TEST(SolverTest, NeverSolvesAnAmbiguousPuzzle) {
    // 6 + 2 = 8 would do as well.
    EXPECT_FALSE(Solve(Board({"[2] + [6] = 8"})).isSolved);
    // The two signs can change places, because 2 + 2 and 2 × 2 are both 4.
    EXPECT_FALSE(Solve(Board({"2 [+] 2 = 4", "[×]", "2", "=", "4"})).isSolved);
    EXPECT_TRUE(Solve(Board({"[4] + [4] = 8"})).isSolved) << "equal tiles count as one";
    EXPECT_TRUE(Solve(Board({"[3] [×] 2 = 6"})).isSolved);
}

TEST(SolverTest, UsesNoTileTwice) {
    // With a second 4 in the tray, 4 + 4 across and 4 + 6 down would do as well.
    EXPECT_EQ(Solve(Board({"[2] + [6] = 8", ". . +", ". . [4]", ". . =", ". . 10"})).Grade(), GameLevel::Hard);
}

TEST(SymbolsTest, EachSymbolNeedsALineThatGivesItAway) {
    EXPECT_TRUE(CanWorkOutSymbols(Board({"3 + 3 = 6", "+", "[4]", "=", "[7]"}, 1)));
    // The column gives 6 + 4 = 10 first; only then does A + A = 6 settle A as 3.
    EXPECT_TRUE(CanWorkOutSymbols(Board({"3 + 3 = [6]", ". . . . +", ". . . . 4", ". . . . =", ". . . . 10"}, 1)));
    EXPECT_FALSE(CanWorkOutSymbols(Board({"3 + 3 = [6]"}, 1)));
    EXPECT_FALSE(CanWorkOutSymbols(Board({"[3] + [3] = 6"}, 1))) << "on no given cell";
    // A ÷ A is 1 whatever A is, so the row holds for any number and gives nothing away.
    EXPECT_FALSE(CanWorkOutSymbols(Board({"3 ÷ 3 + 4 = 5", ". . . . +", ". . . . [2]", ". . . . =", ". . . . 6"}, 1)));
    EXPECT_FALSE(CanWorkOutSymbols(Board({"3 + 3 = 6", "+", "[4]", "=", "[7]"}, 2))) << "4 is only a tile";
}

// In turn: a false sum, a column of 1 and 5 without signs, a zero, and an equals sign as a tile.
TEST(PuzzleTest, RefusesALevelThatBreaksTheRules) {
    EXPECT_THROW(Board({"1 + [2] = 4"}), LevelError);
    EXPECT_THROW(Board({"1 + [2] = 3", "5"}), LevelError);
    EXPECT_THROW(Board({"0 + [2] = 2"}), LevelError);
    EXPECT_THROW(Board({"1 + 2 [=] 3"}), LevelError);
    LevelConfigData wrongTray = LevelFromText({"1 + [2] = 3"});
    // The tray is swapped after the text is read, so it no longer matches the open cell.
    wrongTray.letterDatas = {LetterData(3)};
    EXPECT_THROW(Puzzle::FromLevel(wrongTray), LevelError);
}

TEST(PrintoutTest, ShowsWhatThePlayerSeesBeforeTheSolution) {
    // The hidden 3 appears as A both on the board and in the tray, and as 3 only in the solution.
    EXPECT_EQ(ShowLevel(LevelFromText({"3 + 4 = 7", "×", "[3]", "=", "[9]"}, 1)), R"(Easy level 0, 5 × 5

 A   +   4   =   7
 ×
[ ]
 =
[ ]

Tray: 9 A
Grade: Normal (hurdles: 1 pair, 0 crossing, 0 trial)

Solution:
 3   +   4   =   7
 ×
 3
 =
 9
)");
}

}  // namespace
}  // namespace levelgen
