/*
 * Holds the steps that the modes' controllers share: load the config through the controller's own
 * override, then turn it into a playable board. The next level may belong to another mode, so its
 * config is asked of that mode's controller.
 */
#include "MainGame/Game/Levels/LevelBaseController.h"

#include "MainGame/Game/Levels/LevelManager.h"
#include "MainGame/Game/Rules/LevelFileData.h"

namespace sumlace {

std::shared_ptr<LevelGameData> LevelBaseController::GetCurrentLevelGameData(GameLevelInfo& info) {
    const std::optional<LevelConfigData> config = GetCurrentLevelConfigData(info);
    if (!config) return nullptr;
    // Only these modes pass the descriptor's ladder on to the board; an event or Daily board is
    // built as Default whatever its descriptor says.
    const bool hasLadders = GetGameMode() == GameMode::Classic || GetGameMode() == GameMode::Tutorial;
    return std::make_shared<LevelGameData>(
        InitLevelConfigData(*config, hasLadders ? info.gameType : GameType::Default));
}

std::optional<LevelConfigData> LevelBaseController::GetCurrentLevelConfigData(GameLevelInfo& info) {
    return LoadLevelConfigData(info);
}

std::optional<LevelConfigData> LevelBaseController::GetNextLevelConfigData(const GameLevelInfoPtr& info,
                                                                           ChangeLevelWay changeLevelWay) {
    // The way may lead to another mode, whose files this controller doesn't know.
    const GameLevelInfoPtr next = GetNextLevelInfo(info, changeLevelWay);
    // Null is a way that leads nowhere, so it ends as no config, just like a missing file.
    if (!next) return std::nullopt;
    return LevelManager::Instance().GetLevelController(next->gameMode).GetCurrentLevelConfigData(*next);
}

LevelGameData LevelBaseController::InitLevelConfigData(const LevelConfigData& configData, GameType gameType) const {
    return LevelGameData::InitConfigData(configData, gameType);
}

std::string LevelBaseController::GetFileName(int index) const {
    return LevelFileName(index);
}

}  // namespace sumlace
