#pragma once

#include <string>

#include "MainGame/Game/Rules/GameTypes.h"

namespace sumlace {

/// How a finished game went.
struct CellCompleteStatisticsData {
    GameLevel gameDifficulty = GameLevel::Easy;
    std::string gameRank;  ///< A percentage as text; empty when the time earned none.
    int gamePlayTime = 0;
    int averageTime = 0;
};

}  // namespace sumlace
