/*
 * Decides how hard each generated level is to be. Catalogue lists the folders, each with its
 * number of levels and, but for the tutorial, a function that turns a level's index into a Recipe.
 * Those functions pick a board and a number style, let Base fill in size, lines and tiles, and
 * then set hurdles and extras; in most folders a rising index unlocks later options.
 * SometimesHidden and Event wrap the plain functions. The tutorial levels are written out by hand.
 * All randomness comes from the Random passed in, so an added draw changes those after it.
 */
#include "Tools/levelgen/Catalogue.h"

#include <algorithm>

#include "MainGame/Game/Rules/LevelCounts.h"
#include "Tools/levelgen/Puzzle.h"
#include "Tools/levelgen/Solver.h"

// All tuning is here. A folder starts gently and reaches its full range within the first few dozen levels, since
// that is as far as most players get.
namespace levelgen {
namespace {

using namespace sumlace;

// The two sums styles leave out the limits for tables and factors; Arithmetic.cpp takes a maxTable
// of 0 to mean plus and minus only.
constexpr NumberStyle SumsToTen{{1, 10}};
constexpr NumberStyle SumsToTwenty{{1, 20}};
// Numbers from 1 to 24, tables to 5 and factors to 9: 3 × 7 fits, while 5 × 9 goes beyond 24.
constexpr NumberStyle SmallTables{{1, 24}, 5, 9};
constexpr NumberStyle Tight{{2, 36}, 6, 12};
constexpr NumberStyle Medium{{2, 50}, 9, 12};
constexpr NumberStyle Wide{{2, 99}, 9, 16};
constexpr NumberStyle Large{{2, 180}, 12, 20};

struct Board {
    int height;
    int width;
    Range lines;
};

// A choice among the first `unlocked` options.
template <class Option, size_t Count>
Option Choose(const Option (&options)[Count], int unlocked, Random& random) {
    // `unlocked` must be at least 1. An option listed twice is twice as likely, and once all are
    // unlocked a higher value changes nothing.
    return options[random.Below(std::min<int>(unlocked, Count))];
}

// With one tile for each line, lines with one empty cell can carry a puzzle. Every tile beyond that takes a harder
// step.
Recipe Base(GameLevel gameLevel, const Board& board, Range extraTiles, Random& random) {
    Recipe recipe{gameLevel, board.height, board.width, random.In(board.lines)};
    // Eight lines and three extra tiles ask for eleven, but never more than the tray holds.
    recipe.tiles = std::min(recipe.lines + random.In(extraTiles), TraySlotCount(board.width));
    recipe.hurdles = 1;
    return recipe;
}

Recipe EasyShort(int index, Random& random) {
    constexpr Board first[] = {{5, 5, {3, 3}}, {5, 5, {4, 4}}, {5, 5, {4, 4}}, {5, 7, {5, 5}}};
    constexpr Board boards[] = {{7, 7, {6, 7}}, {5, 7, {5, 6}}, {7, 7, {6, 7}}, {5, 5, {4, 5}}, {7, 7, {7, 8}}};
    constexpr NumberStyle styles[] = {SmallTables, SmallTables, Tight, SumsToTwenty, Medium};
    // The first four boards are fixed. From index 4 on, index / 3 is at least 1, and all five
    // boards are open at index 15.
    const Board board = index < std::ssize(first) ? first[index] : Choose(boards, index / 3, random);
    Recipe recipe = Base(GameLevel::Easy, board, {0, 0}, random);
    // Index 4 to 11 stays with SmallTables, as the first two entries are the same; Tight can come
    // from 12 on.
    recipe.style = index < 2 ? SumsToTen : index < 4 ? SumsToTwenty : Choose(styles, index / 4, random);
    return recipe;
}

Recipe EasyLong(int index, Random& random) {
    constexpr Board first[] = {{5, 11, {6, 6}}, {7, 11, {8, 8}}, {7, 11, {9, 9}}, {9, 11, {10, 10}}};
    constexpr Board boards[] = {{9, 11, {10, 12}}, {11, 11, {12, 13}}, {11, 11, {13, 15}}};
    constexpr NumberStyle styles[] = {SmallTables, Tight, Tight, Medium};
    const Board board = index < std::ssize(first) ? first[index] : Choose(boards, index / 3, random);
    Recipe recipe = Base(GameLevel::Easy, board, {0, 0}, random);
    recipe.style = index < 1 ? SumsToTen : index < 3 ? SumsToTwenty : Choose(styles, index / 3, random);
    return recipe;
}

Recipe NormalShort(int index, Random& random) {
    constexpr Board boards[] = {{7, 7, {6, 7}}, {7, 9, {7, 8}}, {9, 9, {8, 9}}, {9, 9, {8, 10}}};
    constexpr NumberStyle styles[] = {Tight, Medium, Medium, Wide};
    const Board board = Choose(boards, 1 + index / 2, random);
    // The first two levels have one tile more than lines, later ones two or three more, as far as
    // the tray allows.
    Recipe recipe = Base(GameLevel::Normal, board, index < 2 ? Range{1, 1} : Range{2, 3}, random);
    recipe.style = index < 2 ? SumsToTwenty : Choose(styles, index / 2, random);
    recipe.hurdles = index < 4 ? 1 : 2;
    return recipe;
}

Recipe NormalLong(int index, Random& random) {
    constexpr Board boards[] = {{9, 11, {10, 12}}, {11, 11, {13, 15}}, {11, 13, {14, 16}}, {13, 13, {17, 19}}};
    constexpr NumberStyle styles[] = {Tight, Medium, Wide, Wide, Large};
    const Board board = Choose(boards, 1 + index / 2, random);
    Recipe recipe = Base(GameLevel::Normal, board, index < 2 ? Range{2, 2} : Range{3, 5}, random);
    // Index 1 gets Tight alone; Large opens at index 8.
    recipe.style = index < 1 ? SmallTables : Choose(styles, 1 + index / 2, random);
    recipe.hurdles = index < 2 ? 1 : 2;
    return recipe;
}

// The index is ignored, so daily levels don't grow harder from one to the next.
Recipe Daily(int, Random& random) {
    constexpr NumberStyle styles[] = {Medium, Wide, Wide, Large};
    Recipe recipe = Base(GameLevel::Normal, {9, 9, {8, 10}}, {3, 4}, random);
    recipe.style = random.Pick(styles);
    recipe.hurdles = 2;
    return recipe;
}

Recipe Hard(int index, Random& random) {
    constexpr NumberStyle styles[] = {Tight, Medium, Medium, Wide, Wide, Large};
    Recipe recipe = Base(GameLevel::Hard, {9, 9, {8, index < 4 ? 8 : 10}}, {3, index < 4 ? 3 : 5}, random);
    recipe.style = Choose(styles, 1 + index / 4, random);
    // Two hurdles are possible from index 8 on, in about 60 of 100 levels.
    recipe.hurdles = index >= 8 && random.Percent(60) ? 2 : 1;
    return recipe;
}

Recipe Expert(int index, Random& random) {
    constexpr Board boards[] = {{9, 11, {10, 11}}, {11, 11, {12, 13}}, {9, 9, {8, 8}}, {11, 11, {12, 14}}};
    constexpr NumberStyle styles[] = {Tight, Medium, Medium, Wide};
    const Board board = Choose(boards, 1 + index, random);
    Recipe recipe = Base(GameLevel::Expert, board, {6, 8}, random);
    recipe.style = Choose(styles, 1 + index / 2, random);
    // A board nine cells wide gets exactly two long lines, a wider one two or three.
    recipe.longLines = random.In({2, board.width == 9 ? 2 : 3});
    recipe.operatorTiles = random.In({2, 3});
    recipe.hurdles = ExpertCrossingHurdles;
    return recipe;
}

Recipe Hell(int index, Random& random) {
    constexpr Board boards[] = {{11, 11, {13, 15}}, {13, 13, {17, 19}}};
    constexpr NumberStyle styles[] = {Tight, Medium, Medium, Wide};
    // The empty range is only a filler, since the next line sets the tiles by the tray: as many as
    // it has slots, or up to two fewer.
    Recipe recipe = Base(GameLevel::Hell, Choose(boards, 1 + index / 2, random), {}, random);
    recipe.tiles = TraySlotCount(recipe.width) - random.In({0, 2});
    recipe.style = Choose(styles, 1 + index / 2, random);
    recipe.longLines = random.In({2, 4});
    recipe.operatorTiles = random.In({2, 4});
    // One hurdle up to index 2, two up to index 19, then two or three.
    recipe.hurdles = index < 3 ? 1 : random.In({2, index < 20 ? 2 : 3});
    return recipe;
}

// More symbols need more lines to be worked out from.
Recipe HideNumbers(Recipe recipe, int most, Random& random) {
    const int room = recipe.lines < 8 ? 1 : recipe.lines < 12 ? 2 : MaxHiddenNumbers;
    // With nine lines and a `most` of 3, the room for 2 leaves one or two hidden numbers. `most`
    // must be at least 1.
    recipe.hiddenNumbers = random.In({1, std::min(most, room)});
    return recipe;
}

// Every tenth level hides numbers, and the first of them only one.
template <Recipe (*Plain)(int, Random&)>
Recipe SometimesHidden(int index, Random& random) {
    const Recipe recipe = Plain(index, random);
    // Index 5 hides one number, 15 up to two and 25 up to three, if the lines have room for them.
    return index % 10 == 5 ? HideNumbers(recipe, 1 + index / 10, random) : recipe;
}

Recipe Event(int index, Random& random) {
    struct Stop {
        Recipe (*recipe)(int, Random&);
        int likeIndex;  // The Classic level that it resembles.
        // 0 hides nothing. The stops call the plain functions, without the rule for every tenth
        // level, so this value alone decides.
        int mostHidden;
    };
    constexpr Stop stops[EventPackLevelCount] = {{EasyShort, 5, 0},   {EasyShort, 50, 0},   {EasyLong, 50, 0},
                                                 {NormalShort, 3, 0}, {NormalShort, 50, 1}, {NormalLong, 50, 0},
                                                 {NormalLong, 50, 3}, {Hard, 0, 0},         {Hard, 50, 2},
                                                 {Hard, 50, 0},       {Expert, 1, 0},       {Hell, 0, 0}};
    const Stop& stop = stops[index % EventPackLevelCount];
    const Recipe recipe = stop.recipe(stop.likeIndex, random);
    return stop.mostHidden > 0 ? HideNumbers(recipe, stop.mostHidden, random) : recipe;
}

Folder Classic(GameLevel gameLevel, GameLayout layout, Recipe (*recipe)(int, Random&)) {
    return {"Classic/" + host::EnumName(gameLevel) + "/" + host::EnumName(layout), GameMode::Classic,
            ClassicLevelCount(gameLevel, layout), recipe};
}

void WriteLine(Puzzle& puzzle, const Line& line, const std::array<Token, 5>& tokens, int hole) {
    for (int place = 0; place < line.size; ++place) puzzle.answers[line[place]] = tokens[place];
    puzzle.holes.set(line[hole]);
}

}  // namespace

std::vector<Folder> Catalogue() {
    // The tutorial has no recipe function; its two levels come from TutorialLevel.
    return {{"Tutorial", GameMode::Tutorial, 2, nullptr},
            Classic(GameLevel::Easy, GameLayout::Short, EasyShort),
            Classic(GameLevel::Easy, GameLayout::Long, EasyLong),
            Classic(GameLevel::Normal, GameLayout::Short, SometimesHidden<NormalShort>),
            Classic(GameLevel::Normal, GameLayout::Long, SometimesHidden<NormalLong>),
            Classic(GameLevel::Hard, GameLayout::Short, SometimesHidden<Hard>),
            Classic(GameLevel::Expert, GameLayout::Short, SometimesHidden<Expert>),
            Classic(GameLevel::Hell, GameLayout::Short, SometimesHidden<Hell>),
            {"Daily", GameMode::Daily, DailyLevelCount, Daily},
            {"Event", GameMode::Event, EventPackCount * EventPackLevelCount, Event}};
}

// The guide points at the cell of value 2 in the first level and of value 3 in the second, and at the smallest tile.
// It goes by value alone, so the first level can't have a "-" (code 2) nor the second a "×" (code 3).
LevelConfigData TutorialLevel(int index) {
    Puzzle puzzle{.height = index == 0 ? 1 : 5, .width = 5};
    const Line top{0, 1, 5};
    if (index == 0) {
        WriteLine(puzzle, top, {1, Plus, 2, Equals, 3}, 2);
    } else {
        WriteLine(puzzle, top, {4, Plus, 3, Equals, 7}, 2);
        // Starts at the cell of the 7 above, which both lines share, and runs down. The holes are
        // the 3 and the 5, so the smallest tile is the 3 that the guide needs.
        WriteLine(puzzle, {4, RowStep, 5}, {7, Minus, 2, Equals, 5}, 4);
    }
    return puzzle.ToLevel();
}

}  // namespace levelgen
