/*
 * Counts finished levels towards the tasks of a ladder's current star, decides when that star is
 * due, and moves the ladder on. At a finish, UpdateTaskProgress takes a snapshot of the goals
 * before it counts; EarnStarAtFinish then saves a due star at once, but holds the old place and
 * goals in _starOfFinish. The popup reads those through GetRankInfoBeforeStar and
 * GetGoalChangeDatas, until CanUpgrade hands the star over and drops them. TaskInfo calls back
 * into this singleton for counts and for the ladder's place.
 */
#include "MainGame/Game/Rank/RankController.h"

#include <algorithm>

#include "Host/Base/Log.h"
#include "MainGame/Core/Launch/LaunchManager.h"
#include "MainGame/Core/Util/Format.h"
#include "MainGame/Data/Config/GameConfig.h"
#include "MainGame/Data/Language/LanguageService.h"
#include "MainGame/Game/Levels/LevelCounters.h"
#include "MainGame/Game/Rank/Ladder.h"

namespace sumlace {
namespace {

/// Of a star's tasks, the one that names the game to reach.
constexpr size_t ReachTaskIndex = 2;

struct TaskCounter {
    GameLevel level;
    GameType ladder;  ///< Whose stars use it up.
    const StatusUtil::Key<int>& count;
};

constexpr TaskCounter TaskCounters[] = {
    {GameLevel::Easy, GameType::Relax, StatusUtil::TaskCompleteEasyLevelCount},
    {GameLevel::Normal, GameType::Relax, StatusUtil::TaskCompleteNormalLevelCount},
    {GameLevel::Hard, GameType::Challenge, StatusUtil::TaskCompleteHardLevelCount},
    {GameLevel::Expert, GameType::Challenge, StatusUtil::TaskCompleteExpertLevelCount},
    {GameLevel::Hell, GameType::Challenge, StatusUtil::TaskCompleteHellLevelCount},
};

const StatusUtil::Key<int>* CounterOf(GameLevel level) {
    const auto* counter = std::ranges::find(TaskCounters, level, &TaskCounter::level);
    return counter == std::end(TaskCounters) ? nullptr : &counter->count;
}

// The daily counter has no ladder of its own, so it is set for either. With Relax and 0, Easy,
// Normal and daily become 0, while Hard, Expert and Hell keep their counts. Default matches no
// row, so ResetTaskProgress resolves the type first.
void SetTaskCounters(GameType ladder, int count) {
    for (const TaskCounter& counter : TaskCounters) {
        if (counter.ladder == ladder) counter.count.Set(count);
    }
    StatusUtil::TaskCompleteDailyLevelCount.Set(count);
}

std::vector<RankTaskTemplate> TaskRows(GameType gameType, LadderPosition position, bool last) {
    const Ladder ladder(gameType);
    return ladder.TasksAt(last ? ladder.StarBefore(position) : position);
}

}  // namespace

// The snapshot must come before the counting, since it is the "before" half of what
// GetGoalChangeDatas returns. Until that method sets IsShowedComplete again, further finishes keep
// the older snapshot, so the change shown can span several levels. On a finished ladder the level
// isn't counted at all.
void RankController::UpdateTaskProgress(GameType gameType, GameMode gameMode, GameLevel gameLevel) {
    if (gameType != GameType::Default) {
        if (IsCompletedAllTask(gameType)) return;
        if (IsShowedComplete) {
            // SaveCache copies the current tasks, so with none built yet the snapshot would be
            // empty.
            if (TasksOf(gameType).current.empty()) RefreshTaskInfo(gameType);
            SaveCache(gameType);
            IsShowedComplete = false;
        }
    }
    AddCompleteLevelCount(gameLevel);
    if (gameMode == GameMode::Daily) StatusUtil::TaskCompleteDailyLevelCount.Add(1);
}

void RankController::EarnStarAtFinish(GameType gameType) {
    // A star still held from an earlier finish on this ladder has to go first, or
    // GetGoalChangeDatas would return its goals and CanUpgrade would hand it over instead of
    // earning the new one.
    _starOfFinish.reset();
    const GameType ladder = Ladder(gameType).Type();
    if (!Upgrade(ladder)) return;
    // Place and goals are read before CanUpgrade moves the ladder and zeroes the counters. The
    // star is stored only after that call, because a stored one would make CanUpgrade return at
    // once without saving anything.
    StarOfFinish star{.ladder = ladder, .before = GetRankInfo(ladder), .goals = GetGoalChangeDatas(ladder)};
    CanUpgrade(ladder);
    _starOfFinish = std::move(star);
}

bool RankController::HasStarOfFinish(GameType gameType) const {
    return _starOfFinish && _starOfFinish->ladder == Ladder(gameType).Type();
}

CellOwlBadgeRankData RankController::GetRankInfoBeforeStar(GameType gameType) const {
    return HasStarOfFinish(gameType) ? _starOfFinish->before : GetRankInfo(gameType);
}

std::vector<GoalChangeData> RankController::GetGoalChangeDatas(GameType gameType) {
    IsShowedComplete = true;
    if (HasStarOfFinish(gameType)) return _starOfFinish->goals;
    const std::vector<GoalData>& snapshot = TasksOf(gameType).snapshot;
    std::vector<GoalChangeData> changes;
    for (const GoalData& goal : GetTaskInfo(gameType)) {
        // changes.size() is the index of the goal being added, so goals and snapshot are paired by
        // position. With two goals in the snapshot and three now, the third is paired with itself
        // and shows no change.
        changes.push_back({changes.size() < snapshot.size() ? snapshot[changes.size()] : goal, goal});
        // The language may have changed since the snapshot.
        changes.back().last.title = goal.title;
    }
    return changes;
}

bool RankController::CanUpgrade(GameType gameType) {
    // This star was saved at the finish, so it is only handed over and the ladder stays where it
    // is. The tasks of the star after it are tested by the next call.
    if (HasStarOfFinish(gameType)) {
        _starOfFinish.reset();
        return true;
    }
    const GameType ladder = Ladder(gameType).Type();
    if (!Upgrade(ladder)) return false;
    // RefreshTaskInfo reads the rows at the saved place and the saved counters, so both must have
    // changed before it runs. SaveCache comes last, or the snapshot would still hold the goals of
    // the star just earned.
    ResetTaskProgress(ladder);
    UpdateRankInfo(ladder);
    if (!IsCompletedAllTask(ladder)) {
        RefreshTaskInfo(ladder);
        SaveCache(ladder);
    }
    return true;
}

CellOwlBadgeRankData RankController::GetRankInfo(GameType gameType) const {
    const Ladder ladder(gameType);
    const LadderPosition position = ladder.Position();
    return {.PlayerRank = position.rankLevel,
            .MaxRank = ladder.TopRankLevel(),
            .YellowStars = position.stars,
            .MaxStars = ladder.StarsOf(position.rankLevel),
            .ShowType = ladder.Type()};
}

bool RankController::IsCompletedAllTask(GameType gameType) const {
    return Ladder(gameType).IsComplete();
}

int RankController::GetCurRankLevel(GameType gameType) const {
    return Ladder(gameType).Position().rankLevel;
}

int RankController::GetCurRankLevelStarsCount(GameType gameType) const {
    return Ladder(gameType).Position().stars;
}

int RankController::GetRankStarsCount(GameType gameType, int rankLevel) const {
    const Ladder ladder(gameType);
    const LadderPosition position = ladder.Position();
    // Lower rank levels are full and higher ones empty. Standing at rank level 3 with 2 stars,
    // level 2 gives all its stars, level 3 gives 2 and level 4 gives 0.
    if (rankLevel == position.rankLevel) return position.stars;
    return rankLevel < position.rankLevel ? ladder.StarsOf(rankLevel) : 0;
}

std::vector<GoalData> RankController::GetTaskInfo(GameType gameType) {
    if (!Ladder(gameType).Exists()) return {};
    std::vector<TaskInfo>& tasks = TasksOf(gameType).current;
    if (tasks.empty()) RefreshTaskInfo(gameType);
    std::vector<GoalData> goals;
    goals.reserve(tasks.size());
    for (TaskInfo& task : tasks) goals.push_back(task.GetGoalData());
    return goals;
}

std::string RankController::GetRankName(int rankLevel) const {
    return LanguageService::Instance().GetText(Util::Format("rank_level_{0}", rankLevel));
}

int RankController::GetMaxRankLevel(GameType gameType) const {
    return Ladder(gameType).TopRankLevel();
}

int RankController::GetMaxStarsCountByGameTypeAndRankLevel(GameType gameType, int rankLevel) const {
    return Ladder(gameType).StarsOf(rankLevel);
}

int RankController::GetLastStarLevelCompleteLevelParam(GameType gameType, int curRankLevel, int curStarsCount) const {
    if (curRankLevel < 3) return 0;
    const std::vector<RankTaskTemplate> rows = TaskRows(gameType, {curRankLevel, curStarsCount}, /*last=*/true);
    return rows.size() > ReachTaskIndex ? rows[ReachTaskIndex].TaskCountParam : 0;
}

std::vector<RankTaskTemplate> RankController::GetRelaxRankTaskTemplates(int curRankLevel, int curStarsCount,
                                                                        bool last) const {
    return TaskRows(GameType::Relax, {curRankLevel, curStarsCount}, last);
}

std::vector<RankTaskTemplate> RankController::GetChalllengeRankTaskTemplates(int curRankLevel, int curStarsCount,
                                                                             bool last) const {
    return TaskRows(GameType::Challenge, {curRankLevel, curStarsCount}, last);
}

// A finished ladder is ruled out first. GetTaskInfo refreshes the kept tasks in place, so this
// call can change the numbers that a later SaveCache copies. An empty task list counts as met,
// since all_of holds for it.
bool RankController::Upgrade(GameType gameType) {
    return !IsCompletedAllTask(gameType) && std::ranges::all_of(GetTaskInfo(gameType), &GoalData::IsMet);
}

void RankController::ResetTaskProgress(GameType gameType) {
    SetTaskCounters(Ladder(gameType).Type(), 0);
}

void RankController::UpdateRankInfo(GameType gameType) {
    if (gameType == GameType::Default) return;
    const Ladder ladder(gameType);
    ladder.SetPosition(ladder.StarAfter(ladder.Position()));
}

void RankController::RefreshTaskInfo(GameType gameType) {
    const Ladder ladder(gameType);
    if (!ladder.Exists()) return host::Log::Error("GetRankTaskInfoByGameType param is error");
    std::vector<TaskInfo>& tasks = TasksOf(gameType).current;
    tasks.clear();
    for (const RankTaskTemplate& row : ladder.TasksAt(ladder.Position())) {
        // The size is read before the task is added, so the indexes run 0, 1, 2 in row order.
        // ReachTaskIndex and the pairing with the snapshot both rely on that order.
        tasks.emplace_back(static_cast<int>(tasks.size()), ladder.Type(), row).RefreshData();
    }
}

void RankController::SaveCache(GameType gameType) {
    Tasks& tasks = TasksOf(gameType);
    tasks.snapshot.clear();
    for (TaskInfo& task : tasks.current) tasks.snapshot.push_back(task.GetGoalDataCache());
}

void RankController::AddCompleteLevelCount(GameLevel gameLevel) {
    if (const auto* counter = CounterOf(gameLevel)) counter->Add(1);
}

void RankController::ResetCompleteLevelCount(GameLevel gameLevel) {
    if (const auto* counter = CounterOf(gameLevel)) counter->Set(0);
}

int RankController::GetCompleteLevelCount(GameLevel gameLevel) const {
    const auto* counter = CounterOf(gameLevel);
    return counter ? counter->Get() : 0;
}

int RankController::GetCompleteLevelCount(GameMode gameMode) const {
    // Classic gives 0 here because its levels are counted per difficulty and read through the
    // other overload.
    switch (gameMode) {
        case GameMode::Tutorial: return ReadTutorialCompleted();
        case GameMode::Daily: return StatusUtil::TaskCompleteDailyLevelCount.Get();
        default: return 0;
    }
}

void RankController::SyncRankData() {
    if (!LaunchManager::Instance().IsNeedSyncClassicLevelData) return;
    const bool isInTutorial = ReadTutorialCompleted() < GameConfig::TutorialLevelCount;
    const Ladder relax(GameType::Relax);
    const Ladder challenge(GameType::Challenge);
    relax.SetPosition(relax.PlaceByGames({isInTutorial ? 1 : 2, 0}));
    challenge.SetPosition(challenge.PlaceByGames({2, 0}));
}

void RankController::CheatUpgrade(GameType gameType) {
    ResetTaskProgress(gameType);
    RefreshTaskInfo(gameType);
    SaveCache(gameType);
    IsShowedComplete = true;
    CheatSkipLevel(gameType);
}

void RankController::CheatSkipLevel(GameType gameType) {
    const GameType ladder = gameType == GameType::Relax ? GameType::Relax : GameType::Challenge;
    const auto [rankLevel, stars] = Ladder(ladder).Position();
    // Sets the count of finished games to the game that the star before asked for, which is also
    // the offset of a reach task. Below rank level 3 that is 0.
    CompletedCounter(ladder)->Set(GetLastStarLevelCompleteLevelParam(ladder, rankLevel, stars));
}

void RankController::CheatCompleteAllTask(GameType gameType) {
    const auto* games = CompletedCounter(gameType);
    if (!games) return;
    SetTaskCounters(gameType, 99999);
    const std::vector<GoalData> goals = GetTaskInfo(gameType);
    // The target of the reach task is its maxValue, so with a target of 15 the count of finished
    // games becomes 15. No star is earned here; that is left to CanUpgrade.
    if (goals.size() > ReachTaskIndex) games->Set(goals[ReachTaskIndex].maxValue);
}

}  // namespace sumlace
