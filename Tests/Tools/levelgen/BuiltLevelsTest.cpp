/*
 * Reads the level folders beside the program and checks each level again, apart from the generator
 * that made it. A table of expectations drives the tests of each folder: a level is parsed into a
 * Puzzle, SolutionCounter proves by trial that it has one solution, and the solver has to grade it
 * as the file says. Checksums pin the texts of whole folders. Further tests compare levels across
 * folders, look at the first levels, the tutorial and the event packs, and run the generator
 * itself against the shipped files.
 */
#include <algorithm>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "Host/Base/Files.h"
#include "Host/Base/Md5.h"
#include "Host/Base/Strings.h"
#include "MainGame/Game/Rules/LevelCounts.h"
#include "MainGame/Game/Rules/LevelFileData.h"
#include "Tests/MainGame/Game/Rules/LevelText.h"
#include "Tools/levelgen/Arithmetic.h"
#include "Tools/levelgen/LevelFiles.h"
#include "Tools/levelgen/Solver.h"
#include "Tools/levelgen/Symbols.h"

// These tests examine the very files that the game ships.
namespace levelgen {
namespace {

using namespace sumlace;

std::filesystem::path Root() {
    return host::ProgramFolder() / "../assets/Level";
}

Folder FolderAt(const std::string& path) {
    const std::vector<Folder> folders = Catalogue();
    const auto folder = std::ranges::find(folders, path, &Folder::path);
    // A path that isn't in the catalogue gives the index one past the last folder, so at() throws.
    return folders.at(folder - folders.begin());
}

std::string TextOf(const Folder& folder, int index) {
    return UnpackLevelFile(host::ReadFile(Root() / folder.path / (LevelFileName(index) + ".gz")).value());
}

// Tries every tile in every cell, and shares no reasoning with the solver that vouched for the level.
class SolutionCounter {
public:
    explicit SolutionCounter(const Puzzle& puzzle) : _lines(puzzle.lines), _squares(puzzle.answers) {
        std::map<Token, int> tray;
        for (int square = 0; square < SquareCount; ++square) {
            // The board starts solved; each hole gives its answer to the tray and is left empty.
            // Equal tiles share one entry with a count, so swapping two of them isn't taken for a
            // second solution.
            if (puzzle.holes[square]) ++tray[std::exchange(_squares[square], Empty)];
        }
        _tray.assign(tray.begin(), tray.end());
        PlanOrder();
    }

    // Fills the cell of this step with each kind of tile left and adds up the solutions of the
    // steps after it. For "[2] + [6] = 8" the tray holds one 2 and one 6: 2 then 6 makes 8, 6 then
    // 2 does too, and 2 then 2 is never tried because none is left. The result is 2.
    int Count(size_t step = 0) {
        if (step == _steps.size()) return 1;
        const auto& [square, isSign, completedLines] = _steps[step];
        int solutions = 0;
        for (auto& [tile, left] : _tray) {
            if (left == 0 || IsSign(tile) != isSign) continue;
            // The tile isn't cleared afterwards. That does no harm, because a line is read only at
            // the step that fills its last hole, and by then every hole in it has been overwritten
            // on the current path.
            _squares[square] = tile;
            --left;
            const auto isTrue = [&](const Line& line) { return line.Read(_squares).IsTrue(); };
            if (std::ranges::all_of(completedLines, isTrue)) solutions += Count(step + 1);
            // Puts the tile back for the steps before this one, and leaves the tray whole for
            // another count.
            ++left;
        }
        return solutions;
    }

private:
    struct Step {
        int square;
        bool isSign;
        // The lines whose last hole is filled by this step; a cell where two lines cross can
        // complete both.
        std::vector<Line> completedLines;
    };

    // Always a cell of the fullest line, so that a wrong tile is found out soon.
    void PlanOrder() {
        Squares planned = _squares;
        const auto emptyCells = [&](const Line& line) {
            int count = 0;
            for (int place = 0; place < line.size; ++place) count += planned[line[place]] == Empty;
            return count;
        };
        std::vector<Line> open = _lines;
        // A line without holes has nothing to try and would never be completed by a step.
        std::erase_if(open, [&](const Line& line) { return emptyCells(line) == 0; });
        while (!open.empty()) {
            const Line line = std::ranges::min(open, {}, emptyCells);
            int place = 0;
            while (planned[line[place]] != Empty) ++place;
            // Any value but Empty will do: it only marks the cell as planned, in every line that
            // crosses there.
            planned[line[place]] = 1;
            // emptyCells serves as the predicate: lines that still have holes move to the front,
            // and the range returned is the rest, which this cell has just completed. They are
            // copied into the step before they are erased.
            const auto completed = std::ranges::partition(open, emptyCells);
            // Numbers stand at even places of a line and signs at odd ones.
            _steps.push_back({line[place], place % 2 == 1, {completed.begin(), completed.end()}});
            open.erase(completed.begin(), completed.end());
        }
    }

    std::vector<Line> _lines;
    Squares _squares;
    // Each kind of tile with the number of them still unused.
    std::vector<std::pair<Token, int>> _tray;
    std::vector<Step> _steps;
};

TEST(SolutionCounterTest, NoticesASecondSolution) {
    EXPECT_EQ(SolutionCounter(Puzzle::FromLevel(LevelFromText({"[2] + [6] = 8"}))).Count(), 2);
}

// Floods the board from one cell through its neighbours. pos.x is the row and pos.y the column, so
// the distinct values of x are held against the height. The level must have at least one cell.
bool IsConnectedAndFillsItsBoard(const LevelConfigData& level) {
    std::set<std::pair<int, int>> unreached;
    for (const GridConfigData& grid : level.gridDatas) unreached.emplace(grid.pos.x, grid.pos.y);
    std::set<int> rows, columns;
    for (std::vector next{*unreached.begin()}; !next.empty();) {
        // A copy, because pop_back destroys the element.
        const auto [x, y] = next.back();
        next.pop_back();
        // Skips positions off the board and those reached before, which is also what ends the
        // loop.
        if (unreached.erase({x, y}) == 0) continue;
        rows.insert(x);
        columns.insert(y);
        next.insert(next.end(), {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}});
    }
    return unreached.empty() && std::ssize(rows) == level.height && std::ssize(columns) == level.width;
}

// A line is dull if a tightly binding sign has a 1 on either side, as in 7 × 1.
bool HasDullLine(const Puzzle& puzzle) {
    return std::ranges::any_of(puzzle.lines, [&](const Line& line) {
        const auto tokens = line.Read(puzzle.answers).tokens;
        for (int place = 1; place < line.size; place += 2) {
            if (BindsTightly(tokens[place]) && (tokens[place - 1] == 1 || tokens[place + 1] == 1)) return true;
        }
        return false;
    });
}

void ExpectSound(const LevelConfigData& level, const Puzzle& puzzle) {
    EXPECT_TRUE(level.width % 2 == 1 && level.height <= level.width);
    const auto isOfThreeDigits = [](const GridConfigData& grid) {
        return grid.preferData.IsSign() || (grid.preferData.data >= 1 && grid.preferData.data <= 999);
    };
    EXPECT_TRUE(std::ranges::all_of(level.gridDatas, isOfThreeDigits));
    EXPECT_TRUE(IsConnectedAndFillsItsBoard(level));
    EXPECT_FALSE(HasDullLine(puzzle));
    EXPECT_EQ(SolutionCounter(puzzle).Count(), 1);
    EXPECT_EQ(Solve(puzzle).Grade(), level.gameLevel);
    if (level.hiddenNumber == 0) return;
    EXPECT_TRUE(CanWorkOutSymbols(puzzle));
    // Signs are tokens too, so they are exempt from the limit that keeps numbers below 200.
    EXPECT_TRUE(std::ranges::none_of(puzzle.answers, [](Token token) { return token >= 200 && !IsSign(token); }));
}

void ExpectTheMarksOfItsDifficulty(const LevelConfigData& level, const Puzzle& puzzle) {
    const auto needsPrecedence = [&](const Line& line) { return NeedsPrecedence(line.Read(puzzle.answers)); };
    const bool isAdvanced = level.gameLevel >= GameLevel::Expert;
    // Equality works both ways: from Expert up some line must need precedence, and below it none
    // may. The same holds for signs in the tray.
    EXPECT_EQ(std::ranges::any_of(puzzle.lines, needsPrecedence), isAdvanced);
    EXPECT_EQ(std::ranges::any_of(level.letterDatas, &LetterData::IsSign), isAdvanced);
    // Applies to Hell alone, whose tray may leave at most two slots free.
    EXPECT_TRUE(level.gameLevel != GameLevel::Hell || std::ssize(level.letterDatas) >= TraySlotCount(level.width) - 2);
}

struct Expectation {
    const char* path;
    int count;
    Range width;
    // Empty for a folder that mixes difficulties; each level is then compared with its own.
    std::optional<GameLevel> gameLevel;
    int withSymbols;
    // Saved boards and the Daily challenge rely on the levels staying as they are. Change a checksum only on purpose.
    const char* checksum;
};

// GoogleTest finds this by its name and prints the path for a failed case instead of the bytes of
// the struct.
void PrintTo(const Expectation& expectation, std::ostream* out) {
    *out << expectation.path;
}

const Expectation Expectations[] = {
    {"Tutorial", 2, {5, 5}, GameLevel::Easy, 0, "c3e58de6c5b6bf9251f77ccd9a52b97c"},
    {"Classic/Easy/Short", 2000, {5, 7}, GameLevel::Easy, 0, "8f5b3447a1b01a51c114000580a56a0e"},
    {"Classic/Easy/Long", 2000, {11, 11}, GameLevel::Easy, 0, "019baf63246156914894eabd82fb7a10"},
    {"Classic/Normal/Short", 1000, {7, 9}, GameLevel::Normal, 100, "937d55d4ce09e634402193ad730c7f8b"},
    {"Classic/Normal/Long", 1000, {11, 13}, GameLevel::Normal, 100, "f81210a6ea854401f1ecefd444b82185"},
    {"Classic/Hard/Short", 4000, {9, 9}, GameLevel::Hard, 400, "b6f0ef0fd36413b1faac376391141260"},
    {"Classic/Expert/Short", 1000, {9, 11}, GameLevel::Expert, 100, "b27a93346ce65b55c787e513b127dba3"},
    {"Classic/Hell/Short", 1000, {11, 13}, GameLevel::Hell, 100, "ede7b04f8f9732a8c1c8dfce27fb5fb9"},
    {"Daily", 500, {9, 9}, GameLevel::Normal, 0, "0540e01aedf7afd2b4d7eb13bb259e02"},
    {"Event", 288, {5, 13}, std::nullopt, 72, "a28d78acb53b86b35a23a65b79d51f6e"},
};

class BuiltFolderTest : public testing::TestWithParam<Expectation> {};

TEST_P(BuiltFolderTest, EveryLevelIsSoundAndOfItsDifficulty) {
    const Expectation& expected = GetParam();
    const Levels levels = ReadFolder(Root(), FolderAt(expected.path));
    ASSERT_EQ(std::ssize(levels), expected.count);
    // Ends after the first bad level, whose index the trace gives.
    for (int index = 0; index < expected.count && !HasFailure(); ++index) {
        SCOPED_TRACE(index);
        const LevelConfigData& level = levels[index];
        EXPECT_EQ(level.index, index);
        EXPECT_EQ(level.gameLevel, expected.gameLevel.value_or(level.gameLevel));
        EXPECT_TRUE(expected.width.Contains(level.width));
        const Puzzle puzzle = Puzzle::FromLevel(level);  // Checks the equations and the tray.
        ExpectSound(level, puzzle);
        ExpectTheMarksOfItsDifficulty(level, puzzle);
    }
    // hiddenNumber counts as true when it isn't zero, so this is the number of levels with
    // symbols.
    EXPECT_EQ(std::ranges::count_if(levels, &LevelConfigData::hiddenNumber), expected.withSymbols);
}

// Of the text, because another zlib may pack the same text differently.
TEST_P(BuiltFolderTest, HasItsChecksum) {
    const Folder folder = FolderAt(GetParam().path);
    std::string text;
    // Joined in order of index, so two levels that change places alter the checksum as well.
    for (int index = 0; index < folder.count; ++index) text += TextOf(folder, index);
    EXPECT_EQ(host::Md5Hex(text), GetParam().checksum);
}

// Test names can't contain slashes, so "Classic/Easy/Short" becomes ClassicEasyShort.
INSTANTIATE_TEST_SUITE_P(, BuiltFolderTest, testing::ValuesIn(Expectations),
                         [](const auto& info) { return host::ReplaceAll(info.param.path, "/", ""); });

TEST(BuiltLevelsTest, NoTwoAreAlike) {
    std::set<std::string> boards;
    for (const Folder& folder : Catalogue()) {
        for (int index = 0; index < folder.count; ++index) {
            const std::string text = TextOf(folder, index);
            // Compares the text from the grid on, since what stands before it may differ between
            // two equal boards. The set spans all folders, so a board may not return in another
            // folder either.
            ASSERT_TRUE(boards.insert(text.substr(text.find("gridDatas"))).second) << folder.path << " " << index;
        }
    }
}

TEST(BuiltLevelsTest, TheFirstLevelsAreSmallAndOnlyAddAndSubtract) {
    for (const char* path : {"Classic/Easy/Short", "Classic/Easy/Long"}) {
        for (int index = 0; index < 3; ++index) {
            const Puzzle puzzle = Puzzle::FromLevel(ParseLevel(TextOf(FolderAt(path), index)));
            EXPECT_LE(puzzle.holes.count(), 9u);
            for (const Token token : puzzle.answers) EXPECT_TRUE(IsSign(token) ? !BindsTightly(token) : token <= 20);
        }
    }
}

TEST(BuiltLevelsTest, TheTutorialGuidePointsAtTheRightCellAndTile) {
    const Levels levels = ReadFolder(Root(), FolderAt("Tutorial"));
    EXPECT_EQ(levels[0].letterDatas.size(), 1u);
    for (const auto& [index, value] : {std::pair{0, 2}, {1, 3}}) {
        const auto hasValue = [value = value](const GridConfigData& grid) { return grid.preferData.data == value; };
        // The guided value has to be on the board exactly once, in a cell the player fills, and be
        // the smallest tile of the tray: 2 in the first level, 3 in the second.
        ASSERT_EQ(std::ranges::count_if(levels[index].gridDatas, hasValue), 1);
        EXPECT_TRUE(std::ranges::find_if(levels[index].gridDatas, hasValue)->isInteractable);
        EXPECT_EQ(std::ranges::min(levels[index].letterDatas), LetterData(value));
    }
}

TEST(BuiltLevelsTest, EachEventPackRisesFromEasyToHell) {
    const Levels levels = ReadFolder(Root(), FolderAt("Event"));
    // The folder must hold a whole number of packs, or the last step would jump past the end.
    for (auto pack = levels.begin(); pack != levels.end(); pack += EventPackLevelCount) {
        EXPECT_TRUE(std::ranges::is_sorted(pack, pack + EventPackLevelCount, {}, &LevelConfigData::gameLevel));
        EXPECT_EQ(pack->gameLevel, GameLevel::Easy);
        EXPECT_EQ(pack[EventPackLevelCount - 1].gameLevel, GameLevel::Hell);
    }
}

TEST(GeneratorTest, MakesTheBuiltLevelsWithAnyNumberOfThreads) {
    std::vector<Folder> folders = Catalogue();
    std::vector<Levels> built;
    for (Folder& folder : folders) {
        // Cuts the folder that Generate gets as well. The first 12 levels must come out as in the
        // full folder, so a level may depend neither on the folder's count nor on the thread that
        // draws it.
        folder.count = std::min(folder.count, 12);
        built.push_back(ReadFolder(Root(), folder));
    }
    EXPECT_EQ(Generate(folders, 1), built);
    EXPECT_EQ(Generate(folders, 5), built);
}

TEST(GeneratorTest, RedrawsTwinsAndGivesUpOnWhatCannotBeMade) {
    // Two sums up to 5 that cross can be written in only so many ways.
    const auto tiny = [](int, Random&) { return Recipe{GameLevel::Easy, 5, 5, 2, 0, {{1, 5}}, 2}; };
    const std::vector<Levels> made = Generate({{"Tiny", GameMode::Event, 150, tiny}}, 2);
    std::set<Squares> boards;
    for (const LevelConfigData& level : made[0]) boards.insert(Puzzle::FromLevel(level).answers);
    // A set keeps equal boards once, so 150 entries mean that no two levels have the same answers.
    EXPECT_EQ(boards.size(), 150u);

    const auto crowded = [](int, Random&) { return Recipe{GameLevel::Easy, 5, 5, 7, 0, {{1, 20}}, 5}; };
    // The failure has to arrive in the calling thread as an exception, even with two threads at
    // work.
    EXPECT_THROW(Generate({{"Crowded", GameMode::Event, 1, crowded}}, 2), std::runtime_error);
}

}  // namespace
}  // namespace levelgen
