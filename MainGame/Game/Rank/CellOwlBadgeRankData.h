#pragma once

#include "MainGame/Game/Rules/GameTypes.h"

namespace sumlace {

/// What a rank emblem shows.
struct CellOwlBadgeRankData {
    int PlayerRank = 0;  ///< The ladder's current rank level, from 1.
    int ShowRank = 0;    ///< The emblem to draw, from 0. The screen chooses it.
    int MaxRank = 0;
    int YellowStars = 0;
    int MaxStars = 0;
    GameType ShowType = GameType::Default;

    bool operator==(const CellOwlBadgeRankData&) const = default;
};

}  // namespace sumlace
