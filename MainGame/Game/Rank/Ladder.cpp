#include "MainGame/Game/Rank/Ladder.h"

#include <algorithm>

#include "MainGame/Data/Tables/TemplateService.h"
#include "MainGame/Game/Levels/LevelCounters.h"
#include "MainGame/Game/Rank/TaskInfo.h"

namespace sumlace {

Ladder::Ladder(GameType gameType) : _type(gameType == GameType::Default ? GameType::Relax : gameType) {
    if (_type == GameType::Relax) {
        _tasks = &TemplateService::Instance().GetRelaxranktaskTemplate();
        _rankLevel = &StatusUtil::CurRelaxRankLevel;
        _stars = &StatusUtil::CurRelaxRankLevelStarsCount;
    } else if (_type == GameType::Challenge) {
        _tasks = &TemplateService::Instance().GetChallengeranktaskTemplate();
        _rankLevel = &StatusUtil::CurChallengeRankLevel;
        _stars = &StatusUtil::CurChallengeRankLevelStarsCount;
    }
}

const Table<RankTaskTemplate>& Ladder::Rows() const {
    static const Table<RankTaskTemplate> None;
    return Exists() ? *_tasks : None;
}

LadderPosition Ladder::Position() const {
    if (!Exists()) return {};
    // The file may hold anything. A rank outside the table has no tasks to lead on, and one with no tasks is met at
    // every solve, which wipes the task counters each time; counting down from below could also wrap around. So the
    // ladder stands at the table's edge. Only the top rank holds all its stars, which completes the ladder: below it,
    // the last star moves on to the next rank, and a rank standing with all of them would have no tasks either.
    const int top = TopRankLevel();
    const int rankLevel = std::clamp(_rankLevel->Get(), FirstRankLevel(), top);
    const int mostStars = rankLevel == top ? StarsOf(rankLevel) : StarsOf(rankLevel) - 1;
    return {rankLevel, std::clamp(_stars->Get(), 0, mostStars)};
}

void Ladder::SetPosition(LadderPosition position) const {
    if (!Exists()) return;
    _stars->Set(position.stars);
    _rankLevel->Set(position.rankLevel);
}

bool Ladder::IsComplete() const {
    const int top = TopRankLevel();
    return Position() == LadderPosition{top, StarsOf(top)};
}

int Ladder::TopRankLevel() const {
    int top = 0;
    for (const RankTaskTemplate& row : Rows()) top = std::max(top, row.RankLevel);
    return top;
}

int Ladder::FirstRankLevel() const {
    const auto first = std::ranges::min_element(Rows(), {}, &RankTaskTemplate::RankLevel);
    return first == Rows().end() ? 0 : first->RankLevel;
}

int Ladder::StarsOf(int rankLevel) const {
    int lastStar = 0;
    for (const RankTaskTemplate& row : Rows()) {
        if (row.RankLevel == rankLevel) lastStar = std::max(lastStar, row.RankStarLevel);
    }
    return lastStar + 1;
}

std::vector<RankTaskTemplate> Ladder::TasksAt(LadderPosition position) const {
    std::vector<RankTaskTemplate> tasks;
    for (const RankTaskTemplate& row : Rows()) {
        if (position == LadderPosition{row.RankLevel, row.RankStarLevel}) tasks.push_back(row);
    }
    return tasks;
}

LadderPosition Ladder::StarBefore(LadderPosition position) const {
    if (position.stars > 0) return {position.rankLevel, position.stars - 1};
    return {position.rankLevel - 1, StarsOf(position.rankLevel - 1) - 1};
}

LadderPosition Ladder::StarAfter(LadderPosition position) const {
    const int stars = StarsOf(position.rankLevel);
    if (position.stars >= stars) return position;
    if (position.stars + 1 == stars && position.rankLevel < TopRankLevel()) return {position.rankLevel + 1, 0};
    return {position.rankLevel, position.stars + 1};
}

LadderPosition Ladder::PlaceByGames(LadderPosition start) const {
    LadderPosition position = start;
    for (const RankTaskTemplate& row : Rows()) {
        const bool isTutorial = row.RankLevel == 1;
        if (isTutorial || static_cast<RankTaskType>(row.TaskType) != RankTaskType::ReachGame) continue;
        if (row.TaskCountParam > CompletedCounter(_type)->Get()) break;
        position = {row.RankLevel, row.RankStarLevel};
    }
    return position;
}

}  // namespace sumlace
