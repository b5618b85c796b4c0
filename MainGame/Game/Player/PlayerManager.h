/*
 * Forwards each question about the player to one of three controllers held by value, keeping no
 * state of its own beyond them. Rank figures come from a loaded record that has to be refreshed to
 * follow the save, while statistics and career figures are put together anew at each call.
 */
#pragma once

#include <optional>

#include "MainGame/Core/Base/VelkSingleton.h"
#include "MainGame/Data/Items/RewardData.h"
#include "MainGame/Game/Player/PlayerLevelController.h"
#include "MainGame/Game/Player/PlayerLoginController.h"
#include "MainGame/Game/Player/PlayerRankController.h"

namespace sumlace {

/// The one entry to the player's rank, statistics and career. The three controllers document the details.
class PlayerManager : public VelkSingleton<PlayerManager> {
public:
    void Init();

    // Refers to the live record, which the next refresh overwrites. Copy it to compare the values
    // before and after a level.
    const PlayerRankInfo& GetPlayerRankData() const { return _playerRankController.GetPlayerRankInfo(); }
    void RefreshPlayerRankImmediate() { _playerRankController.UpdatePlayerRankImmediate(); }
    int GetTargetExpByRank(int rank) const { return PlayerRankController::CheckTargetExp(rank); }
    PlayerRankTitle GetRankTitle(int rank) const { return PlayerRankController::CheckRankTitle(rank); }
    int GetExpByGameLevelInfo(const GameLevelInfo& info) const {
        return PlayerRankController::GetExpByGameLevelInfo(info);
    }
    // The index is looked up as a player rank; one that the table lacks gives an empty result.
    std::optional<RewardData> GetPlayerRankRewardData(int levelIndex) const;

    PlayerLevelStatisticsData GetLevelStatisticsData() const {
        return _playerLevelController.GetPlayerLevelStatisticsData();
    }
    int GetCurrentAverageTime(GameLevel level) const { return _playerLevelController.GetCurrentAverageTime(level); }
    std::string GetGameCompleteRank(const GameLevelInfo& info, int playTime) const {
        return _playerLevelController.GetGameCompleteRank(info, playTime);
    }

    PlayerGameCareerData GetGameCareerData() const { return _playerLoginController.GetPlayerGameCareerData(); }
    // Call this before reading the career data if the hours are to include the slice still
    // running.
    void UpdateLoginTime() { _playerLoginController.UpdateLoginTime(); }

private:
    PlayerRankController _playerRankController;
    PlayerLevelController _playerLevelController;
    PlayerLoginController _playerLoginController;
};

}  // namespace sumlace
