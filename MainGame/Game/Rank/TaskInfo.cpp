/*
 * Turns one row of a rank-task table into a goal with a title and progress. RefreshData reads the
 * saved counts, some of them through RankController, into the value fields and rebuilds the title,
 * and AsGoal packs the result. GetGoalData refreshes on every call and GetGoalDataCache only on
 * its first, which lets RankController set old numbers against new ones.
 */
#include "MainGame/Game/Rank/TaskInfo.h"

#include <utility>

#include "MainGame/Core/Util/Format.h"
#include "MainGame/Data/Language/LanguageService.h"
#include "MainGame/Game/Levels/LevelCounters.h"
#include "MainGame/Game/Rank/RankController.h"

namespace sumlace {
namespace {

using namespace GLanguageKey;

struct CountedTitle {
    const char* For(int count) const { return count > 1 ? several : one; }

    const char* one;
    const char* several;
};

constexpr CountedTitle DailyTitle = {task_complete_daily_level, task_complete_daily_levels};
// TitleKey indexes this with the row's level param, so the order must follow GameLevel.
constexpr CountedTitle TitleOfDifficulty[] = {
    {task_complete_easy_level, task_complete_easy_levels},
    {task_complete_normal_level, task_complete_normal_levels},
    {task_complete_difficult_level, task_complete_difficult_levels},
    {task_complete_expert_level, task_complete_expert_levels},
    {task_complete_hell_level, task_complete_hell_levels},
};

const char* ReachTitle(GameType ladder, int game) {
    switch (ladder) {
        case GameType::Relax: return game == 3 ? task_complete_third_relax : task_complete_relax_level;
        case GameType::Challenge: return game == 3 ? task_complete_third_challenge : task_complete_challenge_level;
        default: return nullptr;
    }
}

}  // namespace

TaskInfo::TaskInfo(int index, sumlace::GameType gameType, const RankTaskTemplate& row)
    : Index(index),
      GameType(gameType),
      _taskType(static_cast<RankTaskType>(row.TaskType)),
      _taskGameModeType(static_cast<GameMode>(row.TaskGameModeType)),
      _taskLevelParam(row.TaskLevelParam),
      _taskCountParam(row.TaskCountParam) {}

void TaskInfo::RefreshData() {
    // Before :: the name means the enum and not the member GameType. Where no :: follows, code in
    // this class has to write sumlace::GameType.
    if (GameType == GameType::Relax || GameType == GameType::Challenge) {
        if (_taskType == RankTaskType::ReachGame) RefreshReachTask();
        if (_taskType == RankTaskType::FinishLevels) RefreshFinishTask();
    }
    _title = GetTitleDes();
}

void TaskInfo::RefreshReachTask() {
    // One that names the other ladder stays at 0 of 0, and so holds no star back.
    if (_taskLevelParam != static_cast<int>(GameType)) return;
    const RankController& ranks = RankController::Instance();
    const bool isTutorial = _taskGameModeType == GameMode::Tutorial;
    _maxValue = _taskCountParam;
    _nowValue = isTutorial ? ReadTutorialCompleted() : CompletedCounter(GameType)->Get();
    // The offset is the game that the star before asked for. If that was game 10, this row asks
    // for 15 and 12 are finished, the goal holds 12 of 15 with offset 10. It depends on the
    // ladder's saved place, so the place must be up to date before a refresh.
    _offset = ranks.GetLastStarLevelCompleteLevelParam(GameType, ranks.GetCurRankLevel(GameType),
                                                       ranks.GetCurRankLevelStarsCount(GameType));
}

void TaskInfo::RefreshFinishTask() {
    const RankController& ranks = RankController::Instance();
    _maxValue = _taskCountParam;
    // Classic levels are counted per difficulty, so the level param picks the counter; for other
    // modes it is ignored. The count isn't capped: 7 finished levels for a task of 5 give 7 of 5.
    _nowValue = _taskGameModeType == GameMode::Classic
                    ? ranks.GetCompleteLevelCount(static_cast<GameLevel>(_taskLevelParam))
                    : ranks.GetCompleteLevelCount(_taskGameModeType);
}

const char* TaskInfo::TitleKey() const {
    const bool isReach = _taskType == RankTaskType::ReachGame;
    if (!isReach && _taskType != RankTaskType::FinishLevels) return nullptr;
    switch (_taskGameModeType) {
        case GameMode::Tutorial: return task_complete_tutorial_level;
        case GameMode::Daily: return isReach ? nullptr : DailyTitle.For(_taskCountParam);
        case GameMode::Classic:
            if (isReach) return ReachTitle(static_cast<sumlace::GameType>(_taskLevelParam), _taskCountParam);
            // The param is a plain int from the table row, so it is checked before it indexes the
            // array. The null key becomes an empty title in GetTitleDes.
            if (_taskLevelParam < 0 || _taskLevelParam >= std::ssize(TitleOfDifficulty)) return nullptr;
            return TitleOfDifficulty[_taskLevelParam].For(_taskCountParam);
        default: return nullptr;
    }
}

std::string TaskInfo::GetTitleDes() const {
    const char* key = TitleKey();
    return key ? Util::Format(LanguageService::Instance().GetText(key), _taskCountParam) : "";
}

GoalData TaskInfo::GetGoalData() {
    RefreshData();
    return AsGoal();
}

GoalData TaskInfo::GetGoalDataCache() {
    // The exchange sets the flag and returns its old value. RefreshData itself leaves the flag
    // alone, so the first call here refreshes even a task that has just been refreshed.
    if (!std::exchange(_isInit, true)) RefreshData();
    return AsGoal();
}

}  // namespace sumlace
