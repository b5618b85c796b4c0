#pragma once

#include <optional>
#include <vector>

#include "MainGame/Core/Base/VelkSingleton.h"
#include "MainGame/Data/Tables/TemplateRows.h"
#include "MainGame/Game/Rank/CellOwlBadgeRankData.h"
#include "MainGame/Game/Rank/TaskInfo.h"

namespace sumlace {

/// The two ladders, Relax and Challenge: rank levels made of stars, and stars earned by tasks (docs/progression.md).
/// Unless a comment says otherwise, GameType::Default means Relax.
class RankController : public VelkSingleton<RankController> {
public:
    // A finished level: the game flow counts it, and the completion popup shows the change and asks for the star.

    /// A level of the type Default counts for the tasks too, but takes no snapshot.
    void UpdateTaskProgress(GameType gameType, GameMode gameMode, GameLevel gameLevel);
    /// After UpdateTaskProgress and the level's counts: earns and saves the star that is due, if one is, and keeps
    /// the goals and the place before it for the popup, which shows the star as if it were earning it.
    void EarnStarAtFinish(GameType gameType);
    /// Also sets IsShowedComplete. Before the popup has taken the star of the finish, the goals that earned it.
    std::vector<GoalChangeData> GetGoalChangeDatas(GameType gameType);
    /// Says whether the finish earned a star that the popup has not yet taken; or else earns the next star if every
    /// task is met, and says whether it did.
    bool CanUpgrade(GameType gameType);
    /// Where the ladder stood before the star that the finish earned; where it stands when there is none.
    CellOwlBadgeRankData GetRankInfoBeforeStar(GameType gameType) const;
    bool HasStarOfFinish(GameType gameType) const;

    // Where a ladder stands

    CellOwlBadgeRankData GetRankInfo(GameType gameType) const;
    bool IsCompletedAllTask(GameType gameType) const;
    int GetCurRankLevel(GameType gameType) const;
    int GetCurRankLevelStarsCount(GameType gameType) const;
    /// The stars earned in any rank level, past, present or future.
    int GetRankStarsCount(GameType gameType, int rankLevel) const;
    std::vector<GoalData> GetTaskInfo(GameType gameType);

    // The tables

    std::string GetRankName(int rankLevel) const;
    int GetMaxRankLevel(GameType gameType) const;
    int GetMaxStarsCountByGameTypeAndRankLevel(GameType gameType, int rankLevel) const;
    /// The game that the star before this one asked to reach; 0 below rank level 3.
    int GetLastStarLevelCompleteLevelParam(GameType gameType, int curRankLevel, int curStarsCount) const;
    /// The rows of a star or, with `last`, of the star before it.
    std::vector<RankTaskTemplate> GetRelaxRankTaskTemplates(int curRankLevel, int curStarsCount, bool last) const;
    std::vector<RankTaskTemplate> GetChalllengeRankTaskTemplates(int curRankLevel, int curStarsCount, bool last) const;

    // The steps of an upgrade

    /// Whether the next star is due. Changes nothing that is saved.
    bool Upgrade(GameType gameType);
    void ResetTaskProgress(GameType gameType);
    /// Saves the next star; nothing for Default.
    void UpdateRankInfo(GameType gameType);
    void RefreshTaskInfo(GameType gameType);
    void SaveCache(GameType gameType);

    // The levels finished towards the current tasks

    void AddCompleteLevelCount(GameLevel gameLevel);
    void ResetCompleteLevelCount(GameLevel gameLevel);
    int GetCompleteLevelCount(GameLevel gameLevel) const;
    int GetCompleteLevelCount(GameMode gameMode) const;

    /// Places both ladders by their game counts, after an update from a version without ladders.
    void SyncRankData();

    // The tester's tools

    /// Catches up with a rank level and stars that were written into the save file.
    void CheatUpgrade(GameType gameType);
    void CheatSkipLevel(GameType gameType);
    void CheatCompleteAllTask(GameType gameType);

    /// The player has seen the goals since the last snapshot, so the next finished level takes a new one.
    bool IsShowedComplete = true;

private:
    struct Tasks {
        std::vector<TaskInfo> current;
        std::vector<GoalData> snapshot;
    };

    Tasks& TasksOf(GameType gameType) { return gameType == GameType::Challenge ? _challengeTasks : _relaxTasks; }

    struct StarOfFinish {
        GameType ladder;
        CellOwlBadgeRankData before;
        std::vector<GoalChangeData> goals;
    };

    Tasks _relaxTasks;
    Tasks _challengeTasks;
    std::optional<StarOfFinish> _starOfFinish;
};

}  // namespace sumlace
