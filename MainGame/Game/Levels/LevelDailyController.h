#pragma once

#include "MainGame/Game/Levels/LevelBaseController.h"

namespace sumlace {

/// One level for each calendar date, the same for every player.
class LevelDailyController : public LevelBaseController {
public:
    /// The level of the day that the player chose last.
    static GameLevelInfoPtr GetGameLevelInfoByOpenDaily();
    static GameLevel GetDailyGameLevel() { return GameLevel::Normal; }
    /// The file of a date given as yyyymmdd.
    static int GetDailyFileIndex(int dateNumber);

    GameMode GetGameMode() const override { return GameMode::Daily; }
    GameLevelInfoPtr GetNextLevelInfo(const GameLevelInfoPtr& info, ChangeLevelWay changeLevelWay) override;
    void UpdatePlayerPrefs(const GameLevelInfo& info) override;

protected:
    std::optional<LevelConfigData> LoadLevelConfigData(GameLevelInfo& info) override;
};

}  // namespace sumlace
