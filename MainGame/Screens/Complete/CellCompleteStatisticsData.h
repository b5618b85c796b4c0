#pragma once

#include <string>

#include "MainGame/Game/Rules/GameTypes.h"

namespace sumlace {

/// How a finished level went. Times are in seconds.
struct CellCompleteStatisticsData {
    GameLevel gameDifficulty = GameLevel::Easy;
    /// The speed score, a whole number; empty for a time that is too slow to have one.
    std::string gameRank;
    int gamePlayTime = 0;
    int averageTime = 0;

    /// The score deserves the block's glow.
    bool IsExcellent() const;
};

}  // namespace sumlace
