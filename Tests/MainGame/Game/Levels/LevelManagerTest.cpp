/*
 * Checks how a level is chosen, loaded, counted and followed by the next one, across the tutorial,
 * the Relax and Challenge ladders, daily levels and events. Two plain tests pin the arithmetic
 * from a number or date to a file; the rest drive LevelManager through the fixture. Saved counts
 * in StatusUtil are the shared state: CheckCacheLevelData() derives the current descriptor from
 * them, LoadLevelData() fills in what the file decides, UpdatePlayerPrefs() writes the counts
 * back, and GetNextGameLevelInfo() moves on. Tests that write counts directly must therefore have
 * the descriptor derived again before they read it.
 */
#include <climits>
#include <functional>
#include <set>

#include <fmt/core.h>

#include "Host/Base/Gzip.h"
#include "MainGame/Game/Daily/DailyService.h"
#include "MainGame/Game/Event/EventService.h"
#include "MainGame/Game/Levels/FileManager.h"
#include "MainGame/Game/Levels/LevelClassicController.h"
#include "MainGame/Game/Levels/LevelCounters.h"
#include "MainGame/Game/Levels/LevelDailyController.h"
#include "MainGame/Game/Levels/LevelManager.h"
#include "MainGame/Game/Rules/LevelFileData.h"
#include "Tests/MainGame/CoreTest.h"
#include "Tests/MainGame/Game/Rules/LevelText.h"

namespace sumlace {
namespace {

using enum GameLevel;
using enum GameLayout;
using enum GameType;
using enum ChangeLevelWay;

// A ladder repeats every six places, and the file number counts the earlier levels of the same
// difficulty and layout. Relax has Easy Short at places 0 and 3 of a round, so place 6 is its
// third and takes file 2; 5999 = 999 * 6 + 5 is Normal Long 999. From 6000 on that count no longer
// holds: Easy Short would be at file 2000, but 679 is expected. Default is read like Challenge,
// and a negative number throws.
TEST(LevelChoiceTest, ALadderAndANumberNameAFile) {
    const std::tuple<GameType, int, ClassicLevelChoice> cases[] = {
        {Relax, 0, {Easy, Short, 0}},
        {Relax, 1, {Easy, Long, 0}},
        {Relax, 2, {Normal, Short, 0}},
        {Relax, 3, {Easy, Short, 1}},
        {Relax, 5, {Normal, Long, 0}},
        {Relax, 6, {Easy, Short, 2}},
        {Relax, 5999, {Normal, Long, 999}},
        {Relax, 6000, {Easy, Short, 679}},
        {Relax, 6001, {Easy, Long, 1356}},
        {Relax, 6005, {Normal, Long, 999}},
        {Challenge, 0, {Hard, Short, 0}},
        {Challenge, 2, {Expert, Short, 0}},
        {Challenge, 4, {Hard, Short, 3}},
        {Challenge, 5, {Hell, Short, 0}},
        {Challenge, 6000, {Hard, Short, 2383}},
        {Default, 0, {Hard, Short, 0}},
        {Challenge, INT_MAX, {Hard, Short, 165}},
    };
    for (const auto& [ladder, number, expected] : cases) {
        EXPECT_EQ(LevelClassicController::GetLevelInfo(number, ladder), expected) << number;
    }
    EXPECT_THROW(LevelClassicController::GetLevelInfo(-1, Relax), std::out_of_range);
}

// Different dates may share a file, as the last days of 2024 and 2025 do, so a file number can't
// be turned back into a date.
TEST(LevelChoiceTest, ADateNamesADailyFile) {
    for (const auto& [date, file] : {std::pair{20240501, 223}, {20240502, 446}, {20241231, 437}, {20251231, 437}}) {
        EXPECT_EQ(LevelDailyController::GetDailyFileIndex(date), file) << date;
    }
}

// Gives mode, number, ladder and difficulty as one string, so that one comparison covers the whole
// choice and a failure shows all of it. A null descriptor becomes "none". The difficulty is what
// the descriptor holds at that moment, which may still change when the level is loaded.
std::string Describe(const GameLevelInfoPtr& info) {
    if (!info) return "none";
    return fmt::format("{} {} {} {}", host::EnumName(info->gameMode), info->gameLevelIndex,
                       host::EnumName(info->gameType), host::EnumName(info->GetGameLevel()));
}

class LevelManagerTest : public CoreTest {
protected:
    LevelManagerTest() { Levels().Init(); }

    static LevelManager& Levels() { return LevelManager::Instance(); }
    static GameLevelInfoPtr Current() { return Levels().GetCurrentGameLevelInfo(); }
    static std::shared_ptr<LevelGameData> LoadCurrent() { return Levels().LoadLevelData(*Current()); }

    static LevelConfigData File(const std::string& path) {
        return FileManager::Instance().LoadLevelConfig(path).value();
    }

    // Puts the player at a place on a ladder by writing the saved values and then having the
    // manager read them. The tutorial count of 2 marks both tutorial levels as done; with less,
    // the tutorial would come before the ladder. Any ladder but Relax writes the Challenge count.
    static void StandAt(GameType ladder, int count) {
        StatusUtil::ClassicGameIndex.Set(2);
        StatusUtil::ClassicGameType.Set(static_cast<int>(ladder));
        (ladder == Relax ? StatusUtil::RelaxGameCount : StatusUtil::ChallengeGameCount).Set(count);
        Levels().CheckCacheLevelData();
    }

    // Plays the current level as the game would: load, count, go on. Loading must come first,
    // because it sets the difficulty under which UpdatePlayerPrefs() then counts the level. The
    // flag true makes the next level the current one, so a caller that needs the solved descriptor
    // has to keep it beforehand. A failed ASSERT here leaves only this helper, not the test that
    // called it.
    static void CompleteAndGoOn() {
        ASSERT_TRUE(LoadCurrent());
        Levels().UpdatePlayerPrefs();
        Levels().GetNextGameLevelInfo(NextLevel, true);
    }

    // The counts come in the order Easy, Normal, Hard, Expert, Hell, which the expected lists
    // below rely on.
    static std::vector<int> DifficultyCounts() {
        std::vector<int> counts;
        for (const GameLevel level : {Easy, Normal, Hard, Expert, Hell})
            counts.push_back(Levels().GetGameIndexByGameLevel(level));
        return counts;
    }
};

TEST_F(LevelManagerTest, ANewPlayerIsLedThroughTheTutorialToTheRelaxLadder) {
    EXPECT_EQ(Describe(Current()), "Tutorial 0 Default Easy");
    // The file index isn't the level number here: tutorial level 0 has index 2, while level 1
    // below loads file 1.
    EXPECT_EQ(Current()->GetFileIndex(), 2);
    EXPECT_FALSE(Levels().CheckCacheDataAvailable());
    CompleteAndGoOn();
    EXPECT_EQ(Describe(Current()), "Tutorial 1 Default Easy");
    EXPECT_EQ(LoadCurrent()->ConvertToConfigData(), File("Tutorial/Level000001"));
    CompleteAndGoOn();

    EXPECT_EQ(Describe(Current()), "Classic 0 Relax Easy");
    EXPECT_EQ(LoadCurrent()->ConvertToConfigData(), File("Classic/Easy/Short/Level000000"));
    EXPECT_EQ(LoadCurrent()->gameType, Relax);
    EXPECT_EQ(StatusUtil::ClassicGameIndex.Get(), 2);
    // Tutorial levels advance only their own counter, so two solved ones leave the total at 0.
    EXPECT_EQ(Levels().GetTotalGameCompleteCount(), 0);
}

// After one solved level the player stands on the last tutorial level, so its successor belongs to
// the Classic mode. The tutorial controller must still return that Classic file and not look for a
// third tutorial one. JumpLevel has no successor, hence the empty result.
TEST_F(LevelManagerTest, LookingAheadLoadsTheFileOfTheNextLevelsOwnMode) {
    CompleteAndGoOn();
    LevelBaseController& tutorial = Levels().GetLevelController(GameMode::Tutorial);
    EXPECT_EQ(tutorial.GetNextLevelConfigData(Current(), NextLevel), File("Classic/Easy/Short/Level000000"));
    EXPECT_FALSE(tutorial.GetNextLevelConfigData(Current(), JumpLevel));
}

TEST_F(LevelManagerTest, ARoundOfEachLadderCountsForTheLadderAndTheDifficultiesPlayed) {
    for (const GameType ladder : {Relax, Challenge}) {
        StandAt(ladder, 0);
        for (int i = 0; i < 6; ++i) CompleteAndGoOn();
        EXPECT_EQ(Levels().GetGameIndexByGameType(ladder), 6);
    }
    // One Relax round holds four Easy and two Normal levels, one Challenge round four Hard, one
    // Expert and one Hell.
    EXPECT_EQ(DifficultyCounts(), (std::vector{4, 2, 4, 1, 1}));
    EXPECT_EQ(Levels().GetTotalGameCompleteCount(), 12);
    // The difficulties are numbered 0 to 4, so 5 is the first value that names none of them.
    EXPECT_EQ(Levels().GetGameIndexByGameLevel(static_cast<GameLevel>(5)), -1);
}

TEST_F(LevelManagerTest, LoadingBringsTheDescriptorInLineWithItsLadderAndNumber) {
    StandAt(Relax, 7);
    // A reference into the manager's own descriptor, not a copy: the load further down changes the
    // values seen through it.
    const auto& info = *Current()->As<ClassicGameLevelInfo>();
    EXPECT_EQ((ClassicLevelChoice{info.gameLevel, info.gameLayout, info.fileIndex}),
              (ClassicLevelChoice{Easy, Long, 2}));

    // Changing ladder and number leaves difficulty, layout and file index stale until the load
    // works them out again. Place 23 = 3 * 6 + 5 is the Hell place of the fourth Challenge round,
    // so file 3.
    Current()->gameType = Challenge;
    Current()->gameLevelIndex = 23;
    EXPECT_EQ(LoadCurrent()->ConvertToConfigData(), File("Classic/Hell/Short/Level000003"));
    EXPECT_EQ((ClassicLevelChoice{info.gameLevel, info.gameLayout, info.fileIndex}),
              (ClassicLevelChoice{Hell, Short, 3}));
}

// Each row lists what the seven ways give from one starting level. The first row expects Expert at
// Challenge place 3 although the ladder has a Hard level there: an unloaded descriptor still
// carries the difficulty of place 2. Easy and Normal take their numbers from their own counts, and
// a count of 1 still leads to a tutorial level, while 5 leads to a Classic one.
TEST_F(LevelManagerTest, EachWayLeadsWhereItShouldFromEachMode) {
    StatusUtil::ClassicGameEasyCount.Set(5);
    StatusUtil::ClassicGameNormalCount.Set(1);
    StatusUtil::EventGameIndex.Set(3);
    StatusUtil::LastDailyChallengeDate.Set("2024-05-01");
    const std::string easy = "Classic 5 Default Easy";
    const std::string normal = "Tutorial 1 Default Normal";
    const std::string event = "Event 3 Default Easy";
    const std::string daily = "Daily 20240501 Default Normal";
    const std::string none = "none";
    // In the order of ChangeLevelWay.
    const std::pair<GameLevelInfoPtr, std::vector<std::string>> cases[] = {
        {LevelClassicController::GetGameLevelInfoByLadder(Challenge, 2),
         {"Classic 3 Challenge Expert", none, easy, normal, event, none, daily}},
        {Current(), {"Tutorial 1 Default Easy", none, easy, normal, event, none, daily}},
        {std::make_shared<DailyGameLevelInfo>(), {easy, none, none, none, event, easy, daily}},
        // With no event loaded, the next event level is the same one.
        {std::make_shared<EventGameLevelInfo>(),
         {"Event 0 Default Easy", none, none, none, "Event 0 Default Easy", easy, daily}},
    };
    for (const auto& [from, expected] : cases) {
        Levels().SetCurrentGameLevelInfo(from);
        std::vector<std::string> reached;
        reached.reserve(7);
        for (int way = 0; way < 7; ++way) {
            // The flag false only asks; the current level has to stay the same, or the later ways
            // would start from the wrong place.
            reached.push_back(Describe(Levels().GetNextGameLevelInfo(static_cast<ChangeLevelWay>(way), false)));
        }
        EXPECT_EQ(reached, expected);
        // Even with the flag true, a way that leads nowhere must not replace the current level
        // with null.
        Levels().GetNextGameLevelInfo(JumpLevel, true);
        EXPECT_EQ(Current(), from);
    }
}

TEST_F(LevelManagerTest, ALevelOnNoLadderCountsOnlyForTheDifficultyThatWasLoaded) {
    StatusUtil::ClassicGameHardCount.Set(2);
    // The descriptor claims Hard and has number 2 but no ladder. Place 2 holds an Expert level, so
    // after loading it is Expert that gains one, while Hard keeps its 2 and neither ladder moves.
    Levels().SetCurrentGameLevelInfo(LevelClassicController::GetGameLevelInfoByChangeGameLevel(Hard));
    CompleteAndGoOn();
    EXPECT_EQ(DifficultyCounts(), (std::vector{0, 0, 2, 1, 0}));
    EXPECT_EQ(StatusUtil::RelaxGameCount.Get() + StatusUtil::ChallengeGameCount.Get(), 0);
}

// The search starts at the ladder's count itself and goes forward. Relax at 3 already stands on an
// Easy place, and its next Normal one is 5. Challenge at 9 = 6 + 3 stands on Hard; the next Hell
// is 6 + 5 = 11, and Expert comes only in the round after, at 12 + 2 = 14.
TEST_F(LevelManagerTest, ChoosingADifficultyFindsItsNextPlaceOnTheLadderThatHasIt) {
    StatusUtil::RelaxGameCount.Set(3);
    StatusUtil::ChallengeGameCount.Set(9);
    const std::pair<GameLevel, const char*> cases[] = {{Easy, "Classic 3 Relax Easy"},
                                                       {Normal, "Classic 5 Relax Normal"},
                                                       {Hard, "Classic 9 Challenge Hard"},
                                                       {Expert, "Classic 14 Challenge Expert"},
                                                       {Hell, "Classic 11 Challenge Hell"}};
    for (const auto& [level, expected] : cases) {
        EXPECT_EQ(Describe(LevelClassicController::GetGameLevelInfoByDifficulty(level)), expected);
    }
}

// Up to five places may lie between the count and a chosen level. Once it is solved, its ladder and the Next button
// go on after it; the other ladder stays where it was.
TEST_F(LevelManagerTest, ASolvedChosenLevelMovesOnlyItsLadderPastIt) {
    for (const GameLevel level : {Easy, Normal, Hard, Expert, Hell}) {
        SCOPED_TRACE(host::EnumName(level));
        StatusUtil::RelaxGameCount.Set(3);
        StatusUtil::ChallengeGameCount.Set(9);
        Levels().SetCurrentGameLevelInfo(LevelClassicController::GetGameLevelInfoByDifficulty(level));
        // Read before the level is completed, because Current() is another level afterwards.
        const int place = Current()->gameLevelIndex;
        const bool isRelax = Current()->gameType == Relax;
        CompleteAndGoOn();
        EXPECT_EQ(Levels().GetGameIndexByGameType(Relax), isRelax ? place + 1 : 3);
        EXPECT_EQ(Levels().GetGameIndexByGameType(Challenge), isRelax ? 9 : place + 1);
        EXPECT_EQ(Current()->gameLevelIndex, place + 1);
    }
    // The ladder counts are reset on each pass but the difficulty counts are not, so they add up
    // to one solved level of each.
    EXPECT_EQ(DifficultyCounts(), (std::vector{1, 1, 1, 1, 1}));
}

// The date picks the file, 223 for 1 May 2024, while GetFileIndex() stays 0 and is no guide to it.
// The level counts as Normal even when its descriptor is set to Hell, and the ladder count does
// not move.
TEST_F(LevelManagerTest, ADailyLevelIsTheFileOfItsDateAndCountsAsNormal) {
    StatusUtil::LastDailyChallengeDate.Set("2024-05-01");
    StandAt(Relax, 0);
    Levels().GetNextGameLevelInfo(ChangeToDaily, true);
    EXPECT_EQ(LoadCurrent()->ConvertToConfigData(), File("Daily/Level000223"));
    EXPECT_EQ(Current()->GetFileIndex(), 0);
    Current()->SetGameLevel(Hell);
    Levels().UpdatePlayerPrefs();
    EXPECT_EQ(DifficultyCounts(), (std::vector{0, 1, 0, 0, 0}));
    EXPECT_EQ(StatusUtil::RelaxGameCount.Get(), 0);

    // The saved date is moved away from the level being played. After both calls it is 1 May again
    // and that day is the completed one, so the day comes from the level and not from the saved
    // date.
    StatusUtil::LastDailyChallengeDate.Set("2024-05-09");
    Levels().ForceUpdateDailyPlayerPrefs();
    DailyService::Instance().RecordOwedDays();
    EXPECT_EQ(StatusUtil::LastDailyChallengeDate.Get(), "2024-05-01");
    EXPECT_EQ(DailyService::Instance().GetCompleteDaysList(2024, 5), std::vector{1});
}

TEST_F(LevelManagerTest, AnEventIsPlayedFromItsPackUpToItsLastLevel) {
    // Builds a two-level pack by hand: Data.txt lists the names a and b, and the Level folder
    // holds a gzipped file under each. The event runs from second 0 to UINT_MAX, so the clock
    // doesn't matter. The list must be stored before CheckAvailableEvent() looks for a running
    // event.
    const std::filesystem::path pack = EventService::GetEventAssetPackagePath(5);
    host::WriteFileAtomically(
        pack / "Data.txt", R"({"EventLevelCount":2,"ListEventLevelData":[{"Id":0,"LCAN":"a"},{"Id":1,"LCAN":"b"}]})");
    for (const auto& [name, source] : {std::pair{"a", "Event/Level000007"}, {"b", "Event/Level000011"}}) {
        host::WriteFileAtomically(pack / "Level" / name,
                                  host::Gzip(FileManager::Instance().LoadConfigDataString(source)));
    }
    StatusUtil::ListEventInfo.Set({{5, 0, UINT_MAX, pack.string()}});
    EventService::Instance().CheckAvailableEvent();

    Levels().GetNextGameLevelInfo(ChangeToEvent, true);
    CompleteAndGoOn();
    const GameLevelInfoPtr last = Current();
    CompleteAndGoOn();

    // Past the last level there is nothing to go on to, so the same descriptor stays current at
    // number 1, while the saved index becomes 2 because both levels were solved. The difficulties
    // Hard and Hell come from the two files.
    EXPECT_EQ(Current(), last);
    EXPECT_EQ(Describe(last), "Event 1 Default Hell");
    EXPECT_EQ(last->As<EventGameLevelInfo>()->gameLayout, Long);
    EXPECT_EQ(StatusUtil::EventGameIndex.Get(), 2);
    EXPECT_EQ(DifficultyCounts(), (std::vector{0, 0, 1, 0, 1}));

    // A file that was good and then spoilt must give null and one logged error, not an exception.
    host::WriteFileAtomically(pack / "Level/b", "no gzip");
    EXPECT_EQ(LoadCurrent(), nullptr);
    EXPECT_EQ(TakeLog(host::LogType::Error).size(), 1u);
}

TEST_F(LevelManagerTest, ASavedBoardBelongsOnlyToTheLevelItWasSavedFrom) {
    StandAt(Relax, 0);
    LevelGameData board = *LoadCurrent();
    // One filled cell makes the board differ from a freshly loaded level, so the comparison after
    // the restart shows that the player's progress was kept.
    const auto cell = std::ranges::find_if(board.gridDatas, &GridGameData::isInteractable);
    cell->fillInLetter = board.letterDatas.back();
    cell->isFill = true;
    StatusUtil::ClassicProcGameData.Set(board.ToJson());
    Restart();
    Levels().Init();

    ASSERT_TRUE(Levels().CheckCacheDataAvailable());
    EXPECT_EQ(*Levels().GetCacheLevelGameData(), board);
    EXPECT_TRUE(LevelManager::IsBoardOfLevel(board, *LoadCurrent()));
    // Places 0 and 1 are both Easy with file 0, one Short and one Long, so difficulty and file
    // number alone would take the board for the wrong level.
    StandAt(Relax, 1);  // Also a file 0 of an Easy folder.
    EXPECT_FALSE(LevelManager::IsBoardOfLevel(board, *LoadCurrent()));
    StandAt(Relax, 3);
    EXPECT_FALSE(Levels().CheckCacheDataAvailable());

    StatusUtil::ClassicProcGameData.Set("");
    StandAt(Relax, 0);
    EXPECT_EQ(Levels().GetCacheLevelGameData(), nullptr);
}

// The chooser deals up to five places past a ladder's count, and a board saved there is found again; nowhere else.
TEST_F(LevelManagerTest, ASavedBoardIsFoundAtItsPlaceAsFarAheadAsTheChooserDeals) {
    // Loads the fresh board of any place without making that level the current one, so the counts
    // set below stay the reference for the search.
    const auto boardOf = [](GameType ladder, int place) {
        return *Levels().LoadLevelData(*LevelClassicController::GetGameLevelInfoByLadder(ladder, place));
    };
    StandAt(Relax, 60);
    StatusUtil::ChallengeGameCount.Set(28);
    // With Relax at 60 the search covers places 60 to 65: 65 is found, 66 is too far and 59 is
    // already behind. Challenge at 28 covers 28 to 33, so its place 62 isn't found although it
    // would lie within the range of Relax.
    const std::pair<LevelGameData, std::optional<int>> cases[] = {
        {boardOf(Relax, 60), 60},
        {boardOf(Relax, 62), 62},
        {boardOf(Relax, 65), 65},
        {boardOf(Relax, 66), std::nullopt},
        {boardOf(Relax, 59), std::nullopt},
        {boardOf(Challenge, 30), 30},
        {boardOf(Challenge, 62), std::nullopt},
    };
    for (const auto& [board, place] : cases) {
        SCOPED_TRACE(testing::Message() << host::EnumName(board.gameType) << " file " << board.index);
        EXPECT_EQ(LevelClassicController::PlaceOfBoard(board), place);
        StatusUtil::ClassicProcGameData.Set(board.ToJson());
        // A board that is found sends its own ladder to its place, otherwise the count decides;
        // the other ladder keeps to its count either way.
        EXPECT_EQ(Levels().GetPlaceToPlay(board.gameType), place.value_or(board.gameType == Relax ? 60 : 28));
        EXPECT_EQ(Levels().GetPlaceToPlay(board.gameType == Relax ? Challenge : Relax),
                  board.gameType == Relax ? 28 : 60);
    }
    // The same board without a ladder has no place, even though its file stands at the current
    // count.
    LevelGameData onNoLadder = boardOf(Relax, 60);
    onNoLadder.gameType = GameType::Default;
    EXPECT_EQ(LevelClassicController::PlaceOfBoard(onNoLadder), std::nullopt);
}

TEST_F(LevelManagerTest, ABadSavedBoardIsReportedOnceAndCountsAsNone) {
    StandAt(Relax, 0);
    LevelGameData tooWide = *LoadCurrent();
    tooWide.width = 5000;
    LevelGameData solved = *LoadCurrent();
    // Gives each cell the player can fill its right letter. A finished board has nothing left to
    // play, so it is refused just like a damaged one.
    for (GridGameData& cell : solved.gridDatas) {
        cell.isFill = cell.isInteractable;
        if (cell.isInteractable) cell.fillInLetter = cell.preferData;
    }
    for (const std::string& text : {std::string("{\"index\":0,"), tooWide.ToJson(), solved.ToJson()}) {
        StatusUtil::ClassicProcGameData.Set(text);
        Levels().CheckCacheLevelData();
        EXPECT_FALSE(Levels().CheckCacheDataAvailable());
        EXPECT_EQ(Levels().GetCacheLevelGameData(), nullptr);
        // Exactly one error for the check and the two questions after it: asking again about a
        // refused board must not log again.
        EXPECT_EQ(TakeLog(host::LogType::Error).size(), 1u);
    }
}

// LoadLevelData() answers a number that no mode can load with null and a single log entry, where
// GetLevelInfo() alone would throw. A negative saved count never gets that far: it is taken as 0
// when the descriptor is derived.
TEST_F(LevelManagerTest, ALevelThatCannotBeLoadedIsLoggedAndGivesNothing) {
    const GameLevelInfoPtr cases[] = {std::make_shared<ClassicGameLevelInfo>(),
                                      std::make_shared<TutorialGameLevelInfo>(), std::make_shared<DailyGameLevelInfo>(),
                                      std::make_shared<EventGameLevelInfo>()};
    for (const GameLevelInfoPtr& info : cases) {
        info->gameLevelIndex = -7;
        EXPECT_EQ(Levels().LoadLevelData(*info), nullptr) << Describe(info);
        EXPECT_EQ(TakeLog(host::LogType::Error).size(), 1u);
    }
    StandAt(Relax, -7);
    EXPECT_EQ(Describe(Current()), "Classic 0 Relax Easy");
}

TEST_F(LevelManagerTest, AnEventFileIsALevelOrMissingOrAnError) {
    const std::filesystem::path path = folder.Path() / "level";
    // Has to be checked before the first write to this path: a missing file gives a default level,
    // while a file that exists but can't be read as a level throws.
    EXPECT_EQ(FileManager::Instance().LoadEventLevelConfig(path), LevelConfigData());

    const LevelConfigData level = LevelFromText({"1 + [2] = 3"});
    const std::string text = level.ConvertToFileData().ToJson();
    host::WriteFileAtomically(path, host::Gzip(text));
    EXPECT_EQ(FileManager::Instance().LoadEventLevelConfig(path), level);

    // Each input fails at another step: plain text and no bytes at all are not gzip, the third
    // unpacks to something that isn't JSON, and the last is JSON but no valid level.
    for (const std::string& bytes : {text, std::string(), host::Gzip("no JSON"), host::Gzip(R"({"width":99})")}) {
        host::WriteFileAtomically(path, bytes);
        EXPECT_THROW(FileManager::Instance().LoadEventLevelConfig(path), LevelError);
    }
}

// The tester's numbers start at 1, so 12 means place 11, and 0 names no level. A refused jump
// returns null and leaves the current level alone. A jump on Challenge sets the Easy count to 11
// as well, but not the Relax count.
TEST_F(LevelManagerTest, TheTesterJumpsAlongALadderButNotBackIntoAFinishedTutorial) {
    EXPECT_EQ(Describe(Levels().CheatJumpLevel(1, Default)), "Tutorial 0 Default Easy");
    EXPECT_EQ(Describe(Levels().CheatJumpLevel(12, Challenge)), "Classic 11 Challenge Hell");
    EXPECT_EQ(StatusUtil::ChallengeGameCount.Get(), 11);
    EXPECT_EQ(StatusUtil::ClassicGameEasyCount.Get(), 11);
    EXPECT_EQ(StatusUtil::RelaxGameCount.Get(), 0);

    StatusUtil::ClassicGameIndex.Set(2);
    EXPECT_EQ(Levels().CheatJumpLevel(2, Default), nullptr);
    EXPECT_EQ(Levels().CheatJumpLevel(0, Relax), nullptr);
    EXPECT_EQ(Describe(Current()), "Classic 11 Challenge Hell");
}

// Without the flag the counts stay as they are. With it, Relax becomes Easy plus Normal, 3 + 2 =
// 5, and Challenge becomes Hard plus Expert plus Hell, 4 + 1 + 2 = 7.
TEST_F(LevelManagerTest, TheLadderCountsAreDerivedOnlyAfterAnUpdateFromAnOldVersion) {
    StatusUtil::ClassicGameEasyCount.Set(3);
    StatusUtil::ClassicGameNormalCount.Set(2);
    StatusUtil::ClassicGameHardCount.Set(4);
    StatusUtil::ClassicGameExpertCount.Set(1);
    StatusUtil::ClassicGameHellCount.Set(2);
    Levels().SyncClassicLevelData();
    EXPECT_EQ(StatusUtil::RelaxGameCount.Get(), 0);

    LaunchManager::Instance().IsNeedSyncClassicLevelData = true;
    Levels().SyncClassicLevelData();
    EXPECT_EQ(StatusUtil::RelaxGameCount.Get(), 5);
    EXPECT_EQ(StatusUtil::ChallengeGameCount.Get(), 7);
}

// An edited save file may hold any number; the game reckons with counts from 0 to a number nobody reaches.
TEST_F(LevelManagerTest, CountsOutsideTheirRangeAreTakenAtItsEdge) {
    for (const GameLevel level : {Easy, Normal, Hard, Expert, Hell}) CompletedCounter(level)->Set(2147483647);
    StandAt(Relax, 2147483647);
    EXPECT_EQ(Levels().GetTotalGameCompleteCount(), 5 * MaxCompletedCount);
    EXPECT_EQ(Current()->gameLevelIndex, MaxCompletedCount);
    // Going on from the top steps back one round of six, to MaxCompletedCount - 5. That place has
    // the same position in its round as the one past the top would have, so the order of
    // difficulties goes on unbroken.
    EXPECT_EQ(Levels().GetNextGameLevelInfo(NextLevel, false)->gameLevelIndex, MaxCompletedCount + 1 - 6)
        << "Next deals what the count will say";

    StatusUtil::ClassicGameHardCount.Set(-5);
    StandAt(Challenge, -5);
    EXPECT_EQ(Levels().GetGameIndexByGameLevel(Hard), 0);
    EXPECT_EQ(Current()->gameLevelIndex, 0);

    // At the top the ladder goes round its last six places, never dealing one level for ever.
    StandAt(Relax, MaxCompletedCount);
    std::set<int> dealt;
    // Twelve solved levels go round the six places twice. The descriptor is derived from the saved
    // count each time instead of through the Next way, so the count itself has to step back too.
    for (int solved = 0; solved < 12; ++solved) {
        dealt.insert(Current()->gameLevelIndex);
        Levels().UpdatePlayerPrefs();
        EXPECT_LE(StatusUtil::RelaxGameCount.Get(), MaxCompletedCount);
        Levels().CheckCacheLevelData();
    }
    EXPECT_EQ(dealt.size(), 6u);
}

// The tutorial counter edited to what is no count from 0 up: a veteran keeps the ladders and the saved board, and a
// new player begins the tutorial, which then counts on from its first level.
TEST_F(LevelManagerTest, ADamagedTutorialCountIsDoneWhereTheSaveShowsLadderProgress) {
    // Saves under the counter's name directly, since its own Set() takes an int and could store
    // neither text, a fraction, null nor a number beyond the int range.
    const auto writes = [](auto value) {
        return [value] { StatusUtil::Save(StatusUtil::ClassicGameIndex.name, value); };
    };
    const std::pair<const char*, std::function<void()>> damaged[] = {
        {"-1", writes(-1)},
        {"-100", writes(-100)},
        {"abc", writes(std::string("abc"))},
        {"1.5", writes(1.5)},
        {"null", writes(std::optional<std::string>())},
        {"99999999999", writes(int64_t{99'999'999'999})},
    };
    StandAt(Relax, 7);
    const std::string board = LoadCurrent()->ToJson();
    for (const auto& [text, damage] : damaged) {
        SCOPED_TRACE(text);
        StatusUtil::RelaxGameCount.Set(7);
        StatusUtil::ClassicProcGameData.Set(board);
        // Comes after the other values are set and just before they are read. StandAt() may not
        // follow it, because it would overwrite the damaged counter with 2.
        damage();
        Levels().CheckCacheLevelData();
        EXPECT_EQ(ReadTutorialCompleted(), GameConfig::TutorialLevelCount);
        EXPECT_EQ(Describe(Current()), "Classic 7 Relax Easy");
        EXPECT_TRUE(Levels().CheckCacheDataAvailable());
        EXPECT_EQ(StatusUtil::ClassicProcGameData.Get(), board);

        StatusUtil::RelaxGameCount.Set(0);
        StatusUtil::ClassicProcGameData.Set("");
        // Damaged afresh, so that the new player's case starts from the same bad value whatever
        // the first half left behind.
        damage();
        Levels().CheckCacheLevelData();
        EXPECT_EQ(Describe(Current()), "Tutorial 0 Default Easy");
        CompleteAndGoOn();
        EXPECT_EQ(Describe(Current()), "Tutorial 1 Default Easy");
        EXPECT_EQ(ReadTutorialCompleted(), 1);
    }
}

}  // namespace
}  // namespace sumlace
