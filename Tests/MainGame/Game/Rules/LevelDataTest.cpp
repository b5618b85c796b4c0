/*
 * Checks how levels are read, validated, turned into boards and saved. A stored level goes from
 * gzip through UnpackLevelFile and ParseLevel to a LevelConfigData, and InitConfigData makes the
 * LevelGameData that is played from it. That board has its own JSON form, which must come back
 * equal. Both readers have to answer bad input with a LevelError, so many tests feed the same
 * fault to each of them.
 */
#include <functional>

#include <gtest/gtest.h>

#include "Host/Base/Gzip.h"
#include "MainGame/Game/Rules/LevelFileData.h"
#include "MainGame/Game/Rules/LevelGameData.h"
#include "Tests/MainGame/Game/Rules/LevelText.h"

namespace sumlace {
namespace {

LevelGameData Play(const LevelConfigData& level) {
    return LevelGameData::InitConfigData(level, GameType::Challenge);
}

// Sets both fields because a letter counts as placed only while isFill is true; a letter without
// the flag is treated as a leftover.
void Fill(GridGameData& grid, int number) {
    grid.fillInLetter = LetterData(number);
    grid.isFill = true;
}

TEST(LevelFileTest, ReadsTheStoredFormat) {
    // The text leaves things out on purpose: a missing version reads as "1", a missing "T" as a
    // number, and an empty grid object as a default cell. The unknown key "x" is ignored. In a
    // position x is the row and y the column, so {1, 4} is the last cell of this board of 2 rows
    // and 5 columns.
    const LevelConfigData level = ParseLevel(R"({"width":5,"height":2,"index":7,"gameLevel":3,"gameMode":2,"x":[1],
        "hiddenLevel":4,"hiddenNumber":1,"gridDatas":[{"pos":{"x":1,"y":4},"P":{"T":1,"D":3},"I":true},{}],
        "letterDatas":[{"T":1,"D":3},{"T":2,"D":3},{"D":3}]})");

    const LevelConfigData expected{{"1", 7, GameLevel::Expert, 4, GameMode::Event, 1, 2, 5},
                                   {{{1, 4}, LetterData(SignType::Multi), true}, {}},
                                   {LetterData(SignType::Multi), LetterData(3), LetterData(3)}};
    EXPECT_EQ(level, expected);
    // Writing, packing, unpacking and reading again must lose nothing, the filled-in defaults
    // included.
    EXPECT_EQ(ParseLevel(UnpackLevelFile(host::Gzip(level.ConvertToFileData().ToJson()))), expected);
}

TEST(LevelFileTest, RejectsWhatIsNotGzippedJsonOfThisForm) {
    const std::string good = LevelFromText({"1 + [2] = 3"}).ConvertToFileData().ToJson();
    EXPECT_THROW(UnpackLevelFile(good), LevelError);
    // Forty bytes cut the stream off before its end, so an incomplete file must not yield the part
    // that could be unpacked.
    EXPECT_THROW(UnpackLevelFile(host::Gzip(good).substr(0, 40)), LevelError);
    // Two mebibytes of blanks shrink to a few kilobytes, so a small file does not promise small
    // contents.
    EXPECT_THROW(UnpackLevelFile(host::Gzip(std::string(2 << 20, ' '))), LevelError);
    // 4294967301 is 2^32 + 5 and would pass as a width of 5 if it were cut to 32 bits. The other
    // texts are incomplete, or have a wrong type at the top, in a field or inside a cell.
    for (const char* text : {"", "{", "[]", "null", R"({"width":"5"})", R"({"width":4294967301})", R"({"width":5.5})",
                             R"({"version":1})", R"({"gridDatas":{}})", R"({"gridDatas":[7]})",
                             R"({"gridDatas":[{"I":1}]})", R"({"gridDatas":[{"pos":[0,0]}]})"}) {
        EXPECT_THROW(LevelFileData::FromJson(text), LevelError) << text;
        EXPECT_THROW(LevelGameData::FromJson(text), LevelError) << text;
    }
}

TEST(LevelFileTest, RejectsLevelsAndSavedBoardsThatCouldNotBeBuilt) {
    // Each fault spoils one thing in a valid board of 1 row and 5 columns. A height of 2000000000
    // times 5 columns exceeds an int, and -5 times -5 is a plausible 25, so the sides have to be
    // checked before their product. Row 1 and column 5 are the first positions past the edge.
    const std::function<void(LevelConfigData&)> faults[] = {
        [](auto& level) { level.width = 14; },
        [](auto& level) { level.height = 2000000000; },
        [](auto& level) { level.height = level.width = -5; },
        [](auto& level) {
            level.gridDatas[0].pos = {1, 0};
        },
        [](auto& level) {
            level.gridDatas[0].pos = {0, 5};
        },
        [](auto& level) {
            level.gridDatas[0].pos = {-1, 0};
        },
        [](auto& level) {
            level.gridDatas[0].pos = {0, -1};
        },
        [](auto& level) { level.letterDatas.clear(); },
        [](auto& level) { level.hiddenNumber = 4; },
        [](auto& level) { level.hiddenNumber = -1; },
        [](auto& level) { level.gameLevel = static_cast<GameLevel>(5); },
    };
    for (const auto& fault : faults) {
        // The loop variable must stay a reference: its distance from the start of the array is the
        // number of the fault shown on failure.
        SCOPED_TRACE(&fault - faults);
        LevelConfigData level = LevelFromText({"1 + [2] = 3"});
        fault(level);
        EXPECT_THROW(ParseLevel(level.ConvertToFileData().ToJson()), LevelError);
        // Play and ToJson have to let the fault through, since it is the reading of the saved
        // board that must refuse it.
        EXPECT_THROW(LevelGameData::FromJson(Play(level).ToJson()), LevelError);
    }
}

TEST(LevelFileTest, TheTrayMayBeFullButNoMore) {
    // Pairs of a height and the most tiles its tray may hold; the width stays at 5. Height 9 still
    // allows 14 tiles and refuses a fifteenth, while height 10 allows 24.
    for (const auto& [size, slots] : {std::pair{7, 12}, {8, 14}, {9, 14}, {10, 24}, {11, 24}, {12, 30}, {13, 30}}) {
        LevelConfigData level = LevelFromText({"1 + [2] = 3"});
        level.height = size;
        level.letterDatas.resize(slots);
        EXPECT_NO_THROW(level.Validate()) << size;
        level.letterDatas.emplace_back();
        EXPECT_THROW(level.Validate(), LevelError) << size;
    }
}

TEST(LevelGameDataTest, HidesTheMostFrequentNumbersAndTheSmallerAmongEquals) {
    // The three "×" have the code 3 and the three "=" the code 0; neither counts. Nor does a tile count twice.
    const LevelGameData level = Play(LevelFromText({"5000 [×] [7] × 3 × [5000] = 3 = [-4] = 9"}, 3));
    // 3 and 5000 both stand on the board twice, so the smaller comes first; -4, 7 and 9 follow
    // with one each. The tray also holds a 5000, which would put 5000 ahead if it were counted.
    EXPECT_EQ(LevelGameData::CalcNumberTime(level), (std::vector{3, 5000, -4, 7, 9}));
    // The first three of that order get the symbols 1 to 3, the most frequent number getting 1.
    EXPECT_EQ(level.hiddenNumberDic, (std::map<int, int>{{3, 1}, {5000, 2}, {-4, 3}}));

    EXPECT_TRUE(Play(LevelFromText({"2 + [2] = 4"})).hiddenNumberDic.empty());
    // Three are asked for but the line has a single distinct number, so hiddenNumber is an upper
    // bound, not a promise.
    EXPECT_EQ(Play(LevelFromText({"2 = [2]"}, 3)).hiddenNumberDic, (std::map<int, int>{{2, 1}}));
}

TEST(LevelGameDataTest, WritesTheSavedFormat) {
    LevelGameData level = Play(LevelFromText({"[4] = [4]"}));
    level.index = 12;
    level.gameLevel = GameLevel::Normal;
    Fill(level.gridDatas[0], 4);
    level.gridDatas[2].fillInLetter = LetterData(4);  // Left over from a tile that was taken out again.

    // The comparison is exact, so the names and order of the keys belong to the format. Cell 0
    // keeps its placed 4, while the leftover in cell 2 is written as 0 because its isFill is
    // false.
    EXPECT_EQ(level.ToJson(),
              R"({"version":"1","index":12,"gameLevel":1,"hiddenLevel":0,"gameMode":0,"gameType":2,"hiddenNumber":0,)"
              R"("height":1,"width":3,"gridDatas":[)"
              R"({"pos":{"x":0,"y":0},"preferData":{"type":0,"data":4},"isInteractable":true,)"
              R"("fillInLetter":{"type":0,"data":4},"isFill":true,"specialSign":0},)"
              R"({"pos":{"x":0,"y":1},"preferData":{"type":1,"data":0},"isInteractable":false,)"
              R"("fillInLetter":{"type":0,"data":0},"isFill":false,"specialSign":0},)"
              R"({"pos":{"x":0,"y":2},"preferData":{"type":0,"data":4},"isInteractable":true,)"
              R"("fillInLetter":{"type":0,"data":0},"isFill":false,"specialSign":0}],)"
              R"("letterDatas":[{"type":0,"data":4},{"type":0,"data":4}]})");
}

TEST(LevelGameDataTest, ASavedBoardComesBackWithItsTilesAndSymbols) {
    LevelGameData level = Play(LevelFromText({"3 + [3] + [5] = [11]"}, 2));
    level.gridDatas[0].specialSign = 1;
    // 11 is the wrong answer for this cell but a tile of the tray, so the board is legal and must
    // be restored as it is.
    Fill(level.gridDatas[2], 11);

    const LevelGameData resumed = LevelGameData::FromJson(level.ToJson());
    EXPECT_EQ(resumed, level);
    // Cell 0 is given and shows its own number, cell 2 shows the placed tile instead of its answer
    // 3, and the open cell 4 shows nothing.
    EXPECT_EQ(resumed.gridDatas[0].CurrentLetter(), LetterData(3));
    EXPECT_EQ(resumed.gridDatas[2].CurrentLetter(), LetterData(11));
    EXPECT_EQ(resumed.gridDatas[4].CurrentLetter(), std::nullopt);
}

TEST(LevelGameDataTest, RejectsASavedBoardWithImpossibleTilesOrSymbols) {
    // The tray holds one 2 and one 3. So a 9 cannot have been placed, cell 0 is given and takes no
    // tile, and two cells cannot both hold the 2.
    const std::function<void(std::vector<GridGameData>&)> faults[] = {
        [](auto& grids) { Fill(grids[2], 9); },
        [](auto& grids) { Fill(grids[0], 2); },
        [](auto& grids) {
            Fill(grids[2], 2);
            Fill(grids[4], 2);
        },
        [](auto& grids) { grids[0].specialSign = 4; },
    };
    for (const auto& fault : faults) {
        LevelGameData level = Play(LevelFromText({"1 + [2] = [3]"}));
        fault(level.gridDatas);
        EXPECT_THROW(LevelGameData::FromJson(level.ToJson()), LevelError) << &fault - faults;
    }
}

}  // namespace
}  // namespace sumlace
