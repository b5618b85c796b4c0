#pragma once

#include "MainGame/Game/Rank/GoalData.h"
#include "MainGame/Game/Rules/GameTypes.h"

namespace sumlace {

struct RankTaskTemplate;

/// The column `TaskType` of the two rank-task tables.
enum class RankTaskType { FinishLevels = 0, ReachGame = 1 };

/// One task of a ladder's current star, with its progress as last refreshed.
class TaskInfo {
public:
    TaskInfo(int index, sumlace::GameType gameType, const RankTaskTemplate& row);

    void RefreshData();
    /// "" for a row that describes no known task.
    std::string GetTitleDes() const;
    /// Refreshes first.
    GoalData GetGoalData();
    /// Refreshes only the first time, so that a level which the ladder has counted already isn't in the result yet.
    GoalData GetGoalDataCache();

    const std::string& Title() const { return _title; }
    int MaxValue() const { return _maxValue; }
    int NowValue() const { return _nowValue; }
    int Offset() const { return _offset; }
    RankTaskType TaskType() const { return _taskType; }
    GameMode TaskGameModeType() const { return _taskGameModeType; }
    int TaskLevelParam() const { return _taskLevelParam; }
    int TaskCountParam() const { return _taskCountParam; }

    int Index;
    sumlace::GameType GameType;

private:
    void RefreshReachTask();
    void RefreshFinishTask();
    const char* TitleKey() const;
    GoalData AsGoal() const { return {Index, _title, _maxValue, _nowValue, _offset}; }

    bool _isInit = false;
    std::string _title;
    int _maxValue = 0;
    int _nowValue = 0;
    int _offset = 0;
    RankTaskType _taskType;
    GameMode _taskGameModeType;
    int _taskLevelParam;
    int _taskCountParam;
};

}  // namespace sumlace
