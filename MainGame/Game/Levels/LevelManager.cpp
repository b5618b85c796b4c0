/*
 * Keeps the level being played together with its mode's controller, and passes loading, moving on
 * and counting to that controller. Init must come first: it registers the controllers, reads the
 * saved board and makes the level of the saved progress current. Saved counts are read through a
 * clamp, and a board that can't be used is dropped from the save.
 */
#include "MainGame/Game/Levels/LevelManager.h"

#include <algorithm>

#include <fmt/core.h>

#include "Host/Base/Log.h"
#include "MainGame/Core/Launch/LaunchManager.h"
#include "MainGame/Core/Util/Util.h"
#include "MainGame/Data/Config/GameConfig.h"
#include "MainGame/Game/Daily/DailyService.h"
#include "MainGame/Game/Levels/LevelClassicController.h"
#include "MainGame/Game/Levels/LevelCounters.h"
#include "MainGame/Game/Levels/LevelDailyController.h"
#include "MainGame/Game/Levels/LevelEventController.h"
#include "MainGame/Game/Levels/LevelTutorialController.h"

namespace sumlace {
namespace {

// The tutorial goes first; the ladder saved last is asked only when the tutorial has no level to
// give.
GameLevelInfoPtr LevelOfSavedProgress() {
    const GameLevelInfoPtr tutorial = LevelTutorialController::CheckCacheGameLevelInfo();
    return tutorial ? tutorial : LevelClassicController::CheckCacheGameLevelInfo();
}

// The last tile finishes a level instead of being saved, so only an edit leaves a saved board with every answer in
// place. It would open solved and never finish; played afresh, the level counts when it is solved.
bool HoldsEveryAnswer(const LevelGameData& board) {
    // Cells that the player can't fill don't count against the board, and neither does a filled
    // one with the right letter.
    return std::ranges::all_of(board.gridDatas, [](const GridGameData& cell) {
        return !cell.isInteractable || (cell.isFill && cell.fillInLetter == cell.preferData);
    });
}

int RelaxDifficultiesCompleted() {
    return ReadCompleted(StatusUtil::ClassicGameEasyCount) + ReadCompleted(StatusUtil::ClassicGameNormalCount);
}

// Each count is clamped to 100,000,000, so this sum stays within 300,000,000 and the total of all
// five difficulties within 500,000,000, which an int holds.
int ChallengeDifficultiesCompleted() {
    return ReadCompleted(StatusUtil::ClassicGameHardCount) + ReadCompleted(StatusUtil::ClassicGameExpertCount) +
           ReadCompleted(StatusUtil::ClassicGameHellCount);
}

}  // namespace

void LevelManager::Init() {
    // The controllers come first because making a level current looks its controller up.
    InitLevelControllers();
    CheckCacheLevelData();
}

void LevelManager::InitLevelControllers() {
    _levelControllerDic.emplace(GameMode::Classic, std::make_unique<LevelClassicController>());
    _levelControllerDic.emplace(GameMode::Tutorial, std::make_unique<LevelTutorialController>());
    _levelControllerDic.emplace(GameMode::Event, std::make_unique<LevelEventController>());
    _levelControllerDic.emplace(GameMode::Daily, std::make_unique<LevelDailyController>());
    for (const auto& [mode, controller] : _levelControllerDic) controller->Init();
}

// Throws std::out_of_range for a mode that has no controller registered.
LevelBaseController& LevelManager::GetLevelController(GameMode gameMode) const {
    return *_levelControllerDic.at(gameMode);
}

void LevelManager::CheckCacheLevelData() {
    UpdateCacheLevelData();
    SetCurrentGameLevelInfo(LevelOfSavedProgress());
}

void LevelManager::UpdateCacheLevelData() {
    // Cleared before anything can return or fail, so a board from an earlier read never outlives
    // its text.
    _cacheLevelGameData = nullptr;
    const std::string text = StatusUtil::ClassicProcGameData.Get();
    if (text.empty()) return;
    try {
        auto board = std::make_shared<LevelGameData>(LevelGameData::FromJson(text));
        // Thrown into the handler below, so a solved board is logged and erased just like a broken
        // one.
        if (HoldsEveryAnswer(*board)) throw LevelError("it is already solved");
        _cacheLevelGameData = std::move(board);
    } catch (const LevelError& error) {
        // Reported once: the text is of no use any more, and an error brings up the error window.
        host::Log::Error(fmt::format("The saved board is dropped: {}", error.what()));
        StatusUtil::ClassicProcGameData.Set("");
    }
}

// Parses the save anew on each call, so the result follows the text as it is now and is a new
// object each time.
std::shared_ptr<LevelGameData> LevelManager::ReadSavedBoard() {
    UpdateCacheLevelData();
    return _cacheLevelGameData;
}

bool LevelManager::CheckCacheDataAvailable() {
    UpdateCacheLevelData();
    // Compares file numbers only; IsBoardOfLevel is the stricter test.
    return _cacheLevelGameData && _cacheLevelGameData->index == LevelOfSavedProgress()->GetFileIndex();
}

void LevelManager::SetCurrentGameLevelInfo(GameLevelInfoPtr info) {
    // A null descriptor leaves the current level and controller as they were, so the two always
    // match.
    if (!info) return;
    // Must precede the move, which empties the pointer that the mode is read from.
    _curLevelController = &GetLevelController(info->gameMode);
    _currentGameLevelInfo = std::move(info);
}

GameLevelInfoPtr LevelManager::GetNextGameLevelInfo(ChangeLevelWay changeLevelWay, bool updateCurrent) {
    // The current controller decides, even when the way leads to another mode. A null result is
    // returned but doesn't replace the current level.
    GameLevelInfoPtr next = _curLevelController->GetNextLevelInfo(_currentGameLevelInfo, changeLevelWay);
    if (updateCurrent) SetCurrentGameLevelInfo(next);
    return next;
}

// A missing, empty or broken level ends as a logged error and null, so callers need only one
// check. Loading also fills in the descriptor that is passed in.
std::shared_ptr<LevelGameData> LevelManager::LoadLevelData(GameLevelInfo& info) {
    try {
        std::shared_ptr<LevelGameData> level = GetLevelController(info.gameMode).GetCurrentLevelGameData(info);
        if (!level || level->gridDatas.empty()) throw LevelError("there is no such level");
        return level;
    } catch (const std::exception& error) {
        // Catches more than LevelError: a negative Classic number, for one, throws
        // std::out_of_range.
        host::Log::Error(fmt::format("{} level {} can't be loaded: {}", host::EnumName(info.gameMode),
                                     info.gameLevelIndex, error.what()));
        return nullptr;
    }
}

// The file number alone doesn't tell: each folder of a ladder has a file of that number.
bool LevelManager::IsBoardOfLevel(const LevelGameData& savedBoard, const LevelGameData& level) {
    return savedBoard.gameType == level.gameType && savedBoard.ConvertToConfigData() == level.ConvertToConfigData();
}

void LevelManager::UpdatePlayerPrefs() {
    // Taken before the controller counts the level; afterwards the old counts could not be worked
    // out, as a ladder may move by several places at once.
    _ladderCountsBeforeLastCompletion = {GetGameIndexByGameType(GameType::Relax),
                                         GetGameIndexByGameType(GameType::Challenge)};
    _curLevelController->UpdatePlayerPrefs(*_currentGameLevelInfo);
}

// After place 12 is solved with the count at 12, this still gives 12 while GetGameIndexByGameType
// gives 13. Until a level is completed there is nothing remembered, and the current count serves.
int LevelManager::GetGameIndexBeforeLastCompletion(GameType gameType) const {
    if (!_ladderCountsBeforeLastCompletion || gameType == GameType::Default) return GetGameIndexByGameType(gameType);
    const auto [relax, challenge] = *_ladderCountsBeforeLastCompletion;
    return gameType == GameType::Relax ? relax : challenge;
}

void LevelManager::ForceUpdateDailyPlayerPrefs() {
    // The number is read as a yyyymmdd date, so the current level must be a Daily one.
    const std::string date = Util::DailyIntToString(_currentGameLevelInfo->gameLevelIndex);
    StatusUtil::LastDailyChallengeDate.Set(date);
    DailyService::OweDay(Util::DailyIntToDate(_currentGameLevelInfo->gameLevelIndex));
}

int LevelManager::GetGameIndexByGameType(GameType gameType) const {
    const auto* counter = CompletedCounter(gameType);
    return counter ? ReadCompleted(*counter) : 0;
}

// A board dealt by difficulty may lie ahead of the count: with the count at 12 and the board of
// place 15 saved, this gives 15. Without a matching board it gives 12.
int LevelManager::GetPlaceToPlay(GameType ladder) {
    const std::shared_ptr<LevelGameData> board = ReadSavedBoard();
    const std::optional<int> place =
        board && board->gameType == ladder ? LevelClassicController::PlaceOfBoard(*board) : std::nullopt;
    return place.value_or(GetGameIndexByGameType(ladder));
}

int LevelManager::GetGameIndexByGameLevel(GameLevel gameLevel) const {
    const auto* counter = CompletedCounter(gameLevel);
    return counter ? ReadCompleted(*counter) : -1;
}

// Event and Daily levels are in the total too, as their controllers add to the same difficulty
// counts.
int LevelManager::GetTotalGameCompleteCount() const {
    return RelaxDifficultiesCompleted() + ChallengeDifficultiesCompleted();
}

GameLevelInfoPtr LevelManager::CheatJumpLevel(int levelIndex, GameType gameType) {
    if (levelIndex < 1) return nullptr;
    // The number is 1-based, as the player sees it: a jump to 25 stores 24 completed and opens
    // place 24.
    const int completed = levelIndex - 1;
    const auto savedDifficulty = static_cast<GameLevel>(StatusUtil::ClassicGameLevel.Get());
    for (const auto* counter : {CompletedCounter(savedDifficulty), CompletedCounter(gameType)}) {
        // Default is no ladder and has no counter, so such a jump changes only the difficulty's
        // count.
        if (counter) counter->Set(completed);
    }
    const bool intoTutorial = gameType == GameType::Default && levelIndex <= GameConfig::TutorialLevelCount;
    GameLevelInfoPtr info = intoTutorial ? LevelTutorialController::CheckCacheGameLevelInfo()
                                         : LevelClassicController::GetGameLevelInfoByLadder(gameType, completed);
    SetCurrentGameLevelInfo(info);
    return info;
}

// Rebuilds the ladder counts from the difficulties, overwriting what they held: 7 Easy and 3
// Normal give Relax 10, and the three harder ones add up to Challenge.
void LevelManager::SyncClassicLevelData() {
    if (!LaunchManager::Instance().IsNeedSyncClassicLevelData) return;
    StatusUtil::RelaxGameCount.Set(RelaxDifficultiesCompleted());
    StatusUtil::ChallengeGameCount.Set(ChallengeDifficultiesCompleted());
}

}  // namespace sumlace
