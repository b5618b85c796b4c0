#pragma once

#include "MainGame/Game/Levels/LevelBaseController.h"

namespace sumlace {

/// The levels in the downloaded pack of the current event.
class LevelEventController : public LevelBaseController {
public:
    GameMode GetGameMode() const override { return GameMode::Event; }
    /// The next level after the last one is that very descriptor again.
    GameLevelInfoPtr GetNextLevelInfo(const GameLevelInfoPtr& info, ChangeLevelWay changeLevelWay) override;
    void UpdatePlayerPrefs(const GameLevelInfo& info) override;

protected:
    std::optional<LevelConfigData> LoadLevelConfigData(GameLevelInfo& info) override;
    /// Throws std::logic_error: a pack names its own files.
    std::string GetFileName(int index) const override;
};

}  // namespace sumlace
