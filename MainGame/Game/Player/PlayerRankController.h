#pragma once

#include "Host/Base/Lifetime.h"
#include "MainGame/Game/Player/PlayerData.h"

namespace sumlace {

struct GameLevelInfo;
struct GEvent_Game_Complete;
struct RankexpTemplate;

/// The player rank, which rises with the experience of completed levels.
class PlayerRankController : public host::Trackable {
public:
    void Init();
    void OnDispose() {}

    /// After a completion this still holds the values from before it, for the popup to count up from.
    const PlayerRankInfo& GetPlayerRankInfo() const { return _playerRankInfo; }
    /// Brings the record in line with the save file.
    void UpdatePlayerRankImmediate();
    PlayerRankInfo GetRankInfoAfterAddExp(int addExp) const;

    static int GetExpByGameLevelInfo(const GameLevelInfo& info);
    /// -1, and an error in the log, for a rank that the table lacks.
    static int CheckTargetExp(int playerRank);
    /// Null, and an error in the log, for a rank that the table lacks.
    static const RankexpTemplate* CheckReward(int playerRank);
    static PlayerRankTitle CheckRankTitle(int playerRank);

private:
    void OnGameComplete(const GEvent_Game_Complete&);

    PlayerRankInfo _playerRankInfo;
};

}  // namespace sumlace
