#pragma once

#include <memory>
#include <optional>
#include <string>

#include "MainGame/Game/Levels/ChangeLevelWay.h"
#include "MainGame/Game/Levels/GameLevelInfo.h"
#include "MainGame/Game/Rules/LevelGameData.h"

namespace sumlace {

/// The catalogue of one mode: which file a descriptor stands for, which level comes next, and what a completed level
/// counts for. Loading gives nothing for a missing file and throws LevelError for a broken one.
class LevelBaseController {
public:
    virtual ~LevelBaseController() = default;

    virtual void Init() {}
    virtual GameMode GetGameMode() const = 0;

    std::shared_ptr<LevelGameData> GetCurrentLevelGameData(GameLevelInfo& info);
    std::optional<LevelConfigData> GetCurrentLevelConfigData(GameLevelInfo& info);
    std::optional<LevelConfigData> GetNextLevelConfigData(const GameLevelInfoPtr& info, ChangeLevelWay changeLevelWay);

    /// Null for a way that doesn't lead anywhere from this mode.
    virtual GameLevelInfoPtr GetNextLevelInfo(const GameLevelInfoPtr& info, ChangeLevelWay changeLevelWay) = 0;

    /// Counts the level as completed.
    virtual void UpdatePlayerPrefs(const GameLevelInfo& info) = 0;

protected:
    /// Also fills in what the descriptor tells about the file.
    virtual std::optional<LevelConfigData> LoadLevelConfigData(GameLevelInfo& info) = 0;
    virtual LevelGameData InitLevelConfigData(const LevelConfigData& configData, GameType gameType) const;
    virtual std::string GetFileName(int index) const;
};

}  // namespace sumlace
