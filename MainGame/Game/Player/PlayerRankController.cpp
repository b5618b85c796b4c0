/*
 * Keeps a loaded record of rank and experience beside the saved values. A completed level first
 * reloads the record, then writes the gain to the save alone, so the two differ until the next
 * refresh. Targets, rewards and titles are looked up in the template tables by rank.
 */
#include "MainGame/Game/Player/PlayerRankController.h"

#include <algorithm>

#include "Host/Base/Log.h"
#include "MainGame/Core/Base/GEvent.h"
#include "MainGame/Core/Util/Format.h"
#include "MainGame/Data/Config/GameConfig.h"
#include "MainGame/Data/Save/StatusUtil.h"
#include "MainGame/Data/Tables/TemplateService.h"
#include "MainGame/Game/Levels/LevelManager.h"

namespace sumlace {
namespace {

constexpr int MaxRank = 999;

}  // namespace

void PlayerRankController::Init() {
    UpdatePlayerRankImmediate();
    host::EventBus::Register(this, &PlayerRankController::OnGameComplete);
}

// An edited save may hold any rank; outside the table it would be looked up and fail at every solve.
void PlayerRankController::UpdatePlayerRankImmediate() {
    const int rank = std::clamp(StatusUtil::PlayerRank.Get(), 1, MaxRank);
    const int target = CheckTargetExp(rank);
    // Experience stays below the target: a saved 250 with a target of 100 loads as 99.
    _playerRankInfo = {rank, std::min(StatusUtil::PlayerExp.Get(), target - 1), target, CheckRankTitle(rank)};
}

void PlayerRankController::OnGameComplete(const GEvent_Game_Complete&) {
    // The gain depends on the current level, so the event must arrive before the manager moves on
    // to the next one.
    const GameLevelInfoPtr level = LevelManager::Instance().GetCurrentGameLevelInfo();
    if (!level) return;
    // Not every way out of the last completion has reloaded the record.
    UpdatePlayerRankImmediate();

    const PlayerRankInfo& before = _playerRankInfo;
    int exp = before.PlayerExp + GetExpByGameLevelInfo(*level);
    // One completion raises the rank by one at most: 95 plus 20 with a target of 100 saves the
    // next rank and 15. At the top the rank stays, but the target is still taken off.
    if (exp >= before.PlayerTargetExp) {
        StatusUtil::PlayerRank.Set(std::min(before.PlayerRank, MaxRank - 1) + 1);
        exp -= before.PlayerTargetExp;
    }
    StatusUtil::PlayerExp.Set(exp);
}

PlayerRankInfo PlayerRankController::GetRankInfoAfterAddExp(int addExp) const {
    PlayerRankInfo info = _playerRankInfo;
    info.PlayerExp += addExp;
    // Can pass several ranks: 90 plus 160 with targets of 100 and then 120 ends two ranks up with
    // 30. The check for a negative target stops at a rank without a row, where subtracting -1
    // would add experience forever.
    while (info.PlayerRank < MaxRank && info.PlayerTargetExp >= 0 && info.PlayerExp >= info.PlayerTargetExp) {
        info.PlayerExp -= info.PlayerTargetExp;
        info.PlayerTargetExp = CheckTargetExp(++info.PlayerRank);
    }
    info.PlayerRankTitle = CheckRankTitle(info.PlayerRank);
    return info;
}

int PlayerRankController::GetExpByGameLevelInfo(const GameLevelInfo& info) {
    // The difficulty's value is the index, so the list must follow the order of GameLevel.
    return GameConfig::GameCompleteExp.at(static_cast<size_t>(info.GetGameLevel()));
}

int PlayerRankController::CheckTargetExp(int playerRank) {
    const RankexpTemplate* row = CheckReward(playerRank);
    return row ? row->exp : -1;
}

const RankexpTemplate* PlayerRankController::CheckReward(int playerRank) {
    const RankexpTemplate* row = TemplateService::Instance().GetRankexpTemplate().Find(playerRank);
    if (!row) host::Log::Error(Util::Format("Error Player Rank:{0}", playerRank));
    return row;
}

PlayerRankTitle PlayerRankController::CheckRankTitle(int playerRank) {
    int titleId = 1;
    for (const RanktitleTemplate& row : TemplateService::Instance().GetRanktitleTemplate()) {
        // Stopping here relies on rows sorted by rising rank.
        if (row.rank > playerRank) break;
        titleId = row.id;
    }
    // Ids count from 1 and titles from 0, so id 2 gives LEVEL1, and a rank below the first row
    // gets LEVEL0.
    return static_cast<PlayerRankTitle>(titleId - 1);
}

}  // namespace sumlace
