#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "MainGame/Game/Rules/GameTypes.h"

// The player's own progress, as the screens show it.
namespace sumlace {

HOST_ENUM(PlayerRankTitle, LEVEL0, LEVEL1, LEVEL2, LEVEL3, LEVEL4, LEVEL5, LEVEL6, LEVEL7, LEVEL8, LEVEL9);
HOST_ENUM(GameCareerType, LoginDay, PlayTime, ConLoginDay, CompleteGame);

struct PlayerRankInfo {
    int PlayerRank = 0;
    int PlayerExp = 0;        ///< Gathered within the rank.
    int PlayerTargetExp = 0;  ///< Needed to leave the rank.
    sumlace::PlayerRankTitle PlayerRankTitle = sumlace::PlayerRankTitle::LEVEL0;

    bool operator==(const PlayerRankInfo&) const = default;
};

struct GameLevelStatisticsData {
    GameLevel gameLevel = GameLevel::Easy;
    int totalCompleteCount = 0;
    std::string rating;        ///< "" before the first level.
    uint32_t averageTime = 0;  ///< Seconds.
};

struct PlayerLevelStatisticsData {
    std::map<GameLevel, GameLevelStatisticsData> playerLevelStatisticsData;
};

/// Each figure comes with the score and the flag sprite of the best milestone it has reached; "" before the first.
struct PlayerGameCareerData {
    int loginDay = 0;
    std::string loginDayTop, loginDayFlag;
    int playTime = 0;  ///< Whole hours.
    std::string playTimeTop, playTimeFlag;
    int conLoginDay = 0;
    std::string conLoginDayTop, conLoginDayFlag;
    int completeGame = 0;
    std::string completeGameTop, completeGameFlag;
};

}  // namespace sumlace
