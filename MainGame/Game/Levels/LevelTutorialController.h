#pragma once

#include "MainGame/Game/Levels/LevelClassicController.h"

namespace sumlace {

/// The two tutorial levels, which lead on to the Relax ladder.
class LevelTutorialController : public LevelClassicController {
public:
    /// The tutorial level that is due; null once the tutorial is done.
    static GameLevelInfoPtr CheckCacheGameLevelInfo();

    GameMode GetGameMode() const override { return GameMode::Tutorial; }
    GameLevelInfoPtr GetNextLevelInfo(const GameLevelInfoPtr& info, ChangeLevelWay changeLevelWay) override;
    void UpdatePlayerPrefs(const GameLevelInfo& info) override;

protected:
    std::optional<LevelConfigData> LoadLevelConfigData(GameLevelInfo& info) override;
};

}  // namespace sumlace
