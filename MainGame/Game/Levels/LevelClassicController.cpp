#include "MainGame/Game/Levels/LevelClassicController.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <fmt/core.h>

#include "MainGame/Data/Config/GameConfig.h"
#include "MainGame/Game/Levels/FileManager.h"
#include "MainGame/Game/Levels/LevelCounters.h"
#include "MainGame/Game/Levels/LevelDailyController.h"
#include "MainGame/Game/Levels/LevelManager.h"
#include "MainGame/Game/Rules/LevelCounts.h"

namespace sumlace {
namespace {

using enum GameLevel;
using enum GameLayout;

struct LevelFolder {
    GameLevel gameLevel;
    GameLayout gameLayout;

    bool operator==(const LevelFolder&) const = default;
};

constexpr int PatternLength = 6;
using Pattern = std::array<LevelFolder, PatternLength>;

constexpr Pattern RELAX_LEVEL_PATTERN = {
    {{Easy, Short}, {Easy, Long}, {Normal, Short}, {Easy, Short}, {Easy, Long}, {Normal, Long}}};
constexpr Pattern CHALLENGE_LEVEL_PATTERN = {
    {{Hard, Short}, {Hard, Short}, {Expert, Short}, {Hard, Short}, {Hard, Short}, {Hell, Short}}};

constexpr std::array RANDOM_PRIMER = {383, 571, 677, 269, 347, 499, 673, 761, 809, 877};

const Pattern& PatternOf(GameType gameType) {
    return gameType == GameType::Relax ? RELAX_LEVEL_PATTERN : CHALLENGE_LEVEL_PATTERN;
}

int ReusedFile(int levelIndex, int fileCount) {
    const int beyond = levelIndex - fileCount + 1;
    const int round = beyond / fileCount;
    return (RANDOM_PRIMER[round % RANDOM_PRIMER.size()] * (beyond % fileCount) + round) % fileCount;
}

void ChooseFile(ClassicGameLevelInfo& info) {
    const ClassicLevelChoice choice = LevelClassicController::GetLevelInfo(info.gameLevelIndex, info.gameType);
    info.gameLevel = choice.gameLevel;
    info.gameLayout = choice.gameLayout;
    info.fileIndex = choice.fileIndex;
}

template <class Kind>
GameLevelInfoPtr MakeInfo(GameLevel gameLevel, int levelIndex, GameType gameType = GameType::Default) {
    auto info = std::make_shared<Kind>();
    info->gameLevel = gameLevel;
    info->gameLevelIndex = levelIndex;
    info->gameType = gameType;
    return info;
}

/// The place that follows one on a ladder. A count beyond what the game reckons with would read back as the place just
/// solved, so at the top the ladder goes back a round of its pattern and deals that round's levels again in turn: Next,
/// the count and home then agree on the level that is dealt.
int PlaceAfter(int place) {
    return place < MaxCompletedCount ? place + 1 : MaxCompletedCount + 1 - PatternLength;
}

// A damaged save file must not keep the game from starting.
int NextPlaceOn(GameType gameType) {
    return std::max(LevelManager::Instance().GetGameIndexByGameType(gameType), 0);
}

/// The places that the chooser may deal on a ladder, one round of its pattern from the count, and the first that fits.
/// Near the top of the count a place beyond it is taken a round back, where the pattern deals the same difficulty, as
/// Next goes back at the top: the board then says the level that is dealt, and the count doesn't step back after it.
template <class Fits>
std::optional<int> FirstPlaceInReach(GameType ladder, Fits fits) {
    const int first = NextPlaceOn(ladder);
    for (int place = first; place - first < PatternLength; ++place) {
        const int dealt = place > MaxCompletedCount ? place - PatternLength : place;
        if (fits(dealt)) return dealt;
    }
    return std::nullopt;
}

}  // namespace

ClassicLevelChoice LevelClassicController::GetLevelInfo(int levelIndex, GameType gameType) {
    const int earlier = CalculateSpecificLevel(levelIndex, gameType);
    const auto [gameLevel, gameLayout] = PatternOf(gameType)[levelIndex % PatternLength];
    const int fileCount = ClassicLevelCount(gameLevel, gameLayout);
    return {gameLevel, gameLayout, earlier < fileCount ? earlier : ReusedFile(levelIndex, fileCount)};
}

int LevelClassicController::CalculateSpecificLevel(int levelIndex, GameType gameType) {
    if (levelIndex < 0) throw std::out_of_range("计算出错");
    const Pattern& pattern = PatternOf(gameType);
    const auto place = pattern.begin() + levelIndex % PatternLength;
    const auto perRound = std::count(pattern.begin(), pattern.end(), *place);
    return static_cast<int>(levelIndex / PatternLength * perRound + std::count(pattern.begin(), place, *place));
}

GameLevelInfoPtr LevelClassicController::GetGameLevelInfoByLadder(GameType gameType, int levelIndex) {
    auto info = std::make_shared<ClassicGameLevelInfo>();
    info->gameType = gameType;
    info->gameLevelIndex = levelIndex;
    ChooseFile(*info);
    return info;
}

GameLevelInfoPtr LevelClassicController::GetGameLevelInfoByDifficulty(GameLevel gameLevel) {
    for (const GameType ladder : {GameType::Relax, GameType::Challenge}) {
        const std::optional<int> place =
            FirstPlaceInReach(ladder, [&](int at) { return GetLevelInfo(at, ladder).gameLevel == gameLevel; });
        if (place) return GetGameLevelInfoByLadder(ladder, *place);
    }
    return nullptr;
}

// The file number and the difficulty rule out all but one or two places, so at most two levels are loaded.
std::optional<int> LevelClassicController::PlaceOfBoard(const LevelGameData& board) {
    const GameType ladder = board.gameType;
    if (!CompletedCounter(ladder)) return std::nullopt;
    return FirstPlaceInReach(ladder, [&](int place) {
        const ClassicLevelChoice choice = GetLevelInfo(place, ladder);
        if (choice.gameLevel != board.gameLevel || choice.fileIndex != board.index) return false;
        const GameLevelInfoPtr info = GetGameLevelInfoByLadder(ladder, place);
        const std::shared_ptr<LevelGameData> level = LevelManager::Instance().LoadLevelData(*info);
        return level && LevelManager::IsBoardOfLevel(board, *level);
    });
}

GameLevelInfoPtr LevelClassicController::GetGameLevelInfoByChangeGameLevel(GameLevel gameLevel) {
    const int completed = LevelManager::Instance().GetGameIndexByGameLevel(gameLevel);
    return completed < GameConfig::TutorialLevelCount ? MakeInfo<TutorialGameLevelInfo>(gameLevel, completed)
                                                      : MakeInfo<ClassicGameLevelInfo>(gameLevel, completed);
}

GameLevelInfoPtr LevelClassicController::GetGameLevelInfoByReturnToClassic() {
    return GetGameLevelInfoByChangeGameLevel(static_cast<GameLevel>(StatusUtil::ClassicGameLevel.Get()));
}

GameLevelInfoPtr LevelClassicController::GetGameLevelInfoByOpenEvent() {
    return MakeInfo<EventGameLevelInfo>(Easy, ReadCompleted(StatusUtil::EventGameIndex));
}

GameLevelInfoPtr LevelClassicController::CheckCacheGameLevelInfo() {
    const auto ladder = static_cast<GameType>(StatusUtil::ClassicGameType.Get());
    return GetGameLevelInfoByLadder(ladder, NextPlaceOn(ladder));
}

GameLevelInfoPtr LevelClassicController::GetNextLevelInfo(const GameLevelInfoPtr& info, ChangeLevelWay changeLevelWay) {
    switch (changeLevelWay) {
        case ChangeLevelWay::NextLevel:
            return MakeInfo<ClassicGameLevelInfo>(info->GetGameLevel(), PlaceAfter(info->gameLevelIndex),
                                                  info->gameType);
        case ChangeLevelWay::ChangeRelax: return GetGameLevelInfoByChangeGameLevel(Easy);
        case ChangeLevelWay::ChangeChallenge: return GetGameLevelInfoByChangeGameLevel(Normal);
        case ChangeLevelWay::ChangeToEvent: return GetGameLevelInfoByOpenEvent();
        case ChangeLevelWay::ChangeToDaily: return LevelDailyController::GetGameLevelInfoByOpenDaily();
        default: return nullptr;
    }
}

// A ladder's count is where its next level stands. A chosen difficulty may have been dealt from a few places ahead,
// and the places passed over stay behind: counting one more would offer the solved level again.
void LevelClassicController::UpdatePlayerPrefs(const GameLevelInfo& info) {
    CountCompletion(info.GetGameLevel());
    const auto* ladder = CompletedCounter(info.gameType);
    if (!ladder) return;
    const int count = ReadCompleted(*ladder);
    ladder->Set(info.gameLevelIndex < count ? count : PlaceAfter(info.gameLevelIndex));
}

std::optional<LevelConfigData> LevelClassicController::LoadLevelConfigData(GameLevelInfo& info) {
    auto* classic = info.As<ClassicGameLevelInfo>();
    if (!classic) return std::nullopt;
    ChooseFile(*classic);
    return FileManager::Instance().LoadLevelConfig(
        fmt::format("{}/{}/{}/{}", host::EnumName(classic->gameMode), host::EnumName(classic->gameLevel),
                    host::EnumName(classic->gameLayout), GetFileName(classic->fileIndex)));
}

}  // namespace sumlace
