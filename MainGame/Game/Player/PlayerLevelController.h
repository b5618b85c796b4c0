#pragma once

#include "MainGame/Game/Player/PlayerData.h"

namespace sumlace {

struct GameLevelInfo;

/// The statistics of each difficulty, and the score of a single game.
class PlayerLevelController {
public:
    void Init() {}

    PlayerLevelStatisticsData GetPlayerLevelStatisticsData() const;
    /// In seconds.
    int GetCurrentAverageTime(GameLevel gameLevel) const;
    /// The score of the tightest time limit that the play time keeps; "" when it keeps none.
    std::string GetGameCompleteRank(const GameLevelInfo& gameLevelInfo, int playTime) const;
    std::string CheckRatingData(int completeCount, GameLevel gameLevel) const;
};

}  // namespace sumlace
