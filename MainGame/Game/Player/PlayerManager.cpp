/*
 * Starts the three controllers and turns the reward columns of a rank's row into a reward, with
 * the count as text.
 */
#include "MainGame/Game/Player/PlayerManager.h"

#include "MainGame/Data/Tables/TemplateRows.h"

namespace sumlace {

void PlayerManager::Init() {
    _playerRankController.Init();
    _playerLevelController.Init();
    _playerLoginController.Init();
}

std::optional<RewardData> PlayerManager::GetPlayerRankRewardData(int levelIndex) const {
    const RankexpTemplate* row = PlayerRankController::CheckReward(levelIndex);
    if (!row) return std::nullopt;
    return RewardData{static_cast<ItemType>(row->rewardType), std::to_string(row->rewardCount)};
}

}  // namespace sumlace
