/*
 * Takes the player through the tutorial by the count of completed levels, which doubles as the
 * index of the level that is due. The resume check and the step forward both build their level
 * through one helper, whose null past the last index marks the end.
 */
#include "MainGame/Game/Levels/LevelTutorialController.h"

#include "MainGame/Data/Config/GameConfig.h"
#include "MainGame/Data/Save/StatusUtil.h"
#include "MainGame/Game/Levels/FileManager.h"
#include "MainGame/Game/Levels/LevelCounters.h"

namespace sumlace {
namespace {

GameLevelInfoPtr TutorialLevel(int levelIndex) {
    if (levelIndex >= GameConfig::TutorialLevelCount) return nullptr;
    auto info = std::make_shared<TutorialGameLevelInfo>();
    info->gameLevelIndex = levelIndex;
    return info;
}

}  // namespace

GameLevelInfoPtr LevelTutorialController::CheckCacheGameLevelInfo() {
    return TutorialLevel(ReadTutorialCompleted());
}

GameLevelInfoPtr LevelTutorialController::GetNextLevelInfo(const GameLevelInfoPtr& info,
                                                           ChangeLevelWay changeLevelWay) {
    if (changeLevelWay != ChangeLevelWay::NextLevel)
        return LevelClassicController::GetNextLevelInfo(info, changeLevelWay);
    // With two tutorial levels, index 0 leads to 1, while index 1 asks for 2, gets null and goes
    // on to place 0 of Relax.
    const GameLevelInfoPtr next = TutorialLevel(info->gameLevelIndex + 1);
    return next ? next : GetGameLevelInfoByLadder(GameType::Relax, 0);
}

void LevelTutorialController::UpdatePlayerPrefs(const GameLevelInfo& info) {
    if (info.gameMode == GameMode::Tutorial) StatusUtil::ClassicGameIndex.Set(ReadTutorialCompleted() + 1);
}

std::optional<LevelConfigData> LevelTutorialController::LoadLevelConfigData(GameLevelInfo& info) {
    return FileManager::Instance().LoadLevelConfig("Tutorial/" + GetFileName(info.gameLevelIndex));
}

}  // namespace sumlace
