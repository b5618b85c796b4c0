/*
 * Walks through the levels of the current event's pack, with the level count and the file paths
 * taken from EventService. A new descriptor carries only its number; difficulty and layout are
 * filled in from the file at loading, and the completion is later counted under that difficulty.
 */
#include "MainGame/Game/Levels/LevelEventController.h"

#include <stdexcept>

#include "MainGame/Game/Event/EventService.h"
#include "MainGame/Game/Levels/FileManager.h"
#include "MainGame/Game/Levels/LevelClassicController.h"
#include "MainGame/Game/Levels/LevelCounters.h"
#include "MainGame/Game/Levels/LevelDailyController.h"

namespace sumlace {
namespace {

GameLevelInfoPtr EventLevel(int levelIndex) {
    auto info = std::make_shared<EventGameLevelInfo>();
    info->gameLevelIndex = levelIndex;
    return info;
}

}  // namespace

GameLevelInfoPtr LevelEventController::GetNextLevelInfo(const GameLevelInfoPtr& info, ChangeLevelWay changeLevelWay) {
    switch (changeLevelWay) {
        case ChangeLevelWay::NextLevel: {
            const int next = info->gameLevelIndex + 1;
            // In a pack of 10 levels, number 8 leads to 9, but 9 would lead to 10 and so gets its
            // own descriptor back.
            return next < EventService::Instance().GetCurEventLevelCount() ? EventLevel(next) : info;
        }
        case ChangeLevelWay::ChangeToEvent: return EventLevel(info->gameLevelIndex);
        case ChangeLevelWay::ChangeToClassic: return LevelClassicController::GetGameLevelInfoByReturnToClassic();
        case ChangeLevelWay::ChangeToDaily: return LevelDailyController::GetGameLevelInfoByOpenDaily();
        default: return nullptr;
    }
}

void LevelEventController::UpdatePlayerPrefs(const GameLevelInfo& info) {
    // Set from the level's number and not added to, so completing level 4 twice stores 5 both
    // times.
    StatusUtil::EventGameIndex.Set(info.gameLevelIndex + 1);
    CountCompletion(info.GetGameLevel());
}

std::optional<LevelConfigData> LevelEventController::LoadLevelConfigData(GameLevelInfo& info) {
    LevelConfigData config = FileManager::Instance().LoadEventLevelConfig(
        EventService::Instance().GetEventLevelConfigPath(info.gameLevelIndex));
    auto* event = info.As<EventGameLevelInfo>();
    // A missing file arrives here as a config without cells, which has no difficulty to tell. It
    // is still returned, and LevelManager::LoadLevelData rejects it by its empty grid.
    if (event && !config.gridDatas.empty()) {
        event->gameLevel = config.gameLevel;
        event->gameLayout = config.Layout();
    }
    return config;
}

std::string LevelEventController::GetFileName(int) const {
    throw std::logic_error("an event pack names its own level files");
}

}  // namespace sumlace
