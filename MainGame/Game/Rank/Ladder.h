#pragma once

#include <vector>

#include "MainGame/Data/Save/StatusUtil.h"
#include "MainGame/Data/Tables/Table.h"
#include "MainGame/Data/Tables/TemplateRows.h"
#include "MainGame/Game/Rules/GameTypes.h"

namespace sumlace {

/// A place on a ladder: the rank level, and the stars earned in it.
struct LadderPosition {
    int rankLevel = 0;
    int stars = 0;

    bool operator==(const LadderPosition&) const = default;
};

/// The task table and the saved position of one ladder: all that Relax and Challenge differ in.
class Ladder {
public:
    /// Default gives Relax. A value that is no game type gives a ladder without tasks that stands at 0.
    explicit Ladder(GameType gameType);

    GameType Type() const { return _type; }
    bool Exists() const { return _tasks != nullptr; }

    LadderPosition Position() const;
    void SetPosition(LadderPosition position) const;
    bool IsComplete() const;

    int TopRankLevel() const;
    /// Where the ladder starts: the lowest rank level of its table.
    int FirstRankLevel() const;
    int StarsOf(int rankLevel) const;
    /// The tasks that earn the next star from there.
    std::vector<RankTaskTemplate> TasksAt(LadderPosition position) const;
    LadderPosition StarBefore(LadderPosition position) const;
    LadderPosition StarAfter(LadderPosition position) const;
    /// The last star whose game has been reached, or `start` before the first.
    LadderPosition PlaceByGames(LadderPosition start) const;

private:
    const Table<RankTaskTemplate>& Rows() const;

    GameType _type;
    const Table<RankTaskTemplate>* _tasks = nullptr;
    const StatusUtil::Key<int>* _rankLevel = nullptr;
    const StatusUtil::Key<int>* _stars = nullptr;
};

}  // namespace sumlace
