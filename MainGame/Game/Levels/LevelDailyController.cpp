/*
 * Deals the Daily level: the saved date becomes a yyyymmdd number, and that number alone decides
 * the file when the level is loaded. Completing one adds to the count of its difficulty and leaves
 * the ladders' counts as they are.
 */
#include "MainGame/Game/Levels/LevelDailyController.h"

#include <array>

#include "MainGame/Core/Util/Util.h"
#include "MainGame/Data/Config/GameConfig.h"
#include "MainGame/Game/Levels/FileManager.h"
#include "MainGame/Game/Levels/LevelClassicController.h"
#include "MainGame/Game/Levels/LevelCounters.h"
#include "MainGame/Game/Rules/LevelCounts.h"

namespace sumlace {
namespace {

static_assert(GameConfig::DailyLevelLoopCount == DailyLevelCount, "every date needs a file");

constexpr std::array PrimeList = {179, 223, 227, 263, 283, 347, 367, 383, 457, 467};

}  // namespace

GameLevelInfoPtr LevelDailyController::GetGameLevelInfoByOpenDaily() {
    auto info = std::make_shared<DailyGameLevelInfo>();
    info->gameLevelIndex = Util::DailyDateToInt(StatusUtil::LastDailyChallengeDate.Get());
    info->gameLevel = GetDailyGameLevel();
    return info;
}

// The quotient picks a prime and the remainder is multiplied by it, which scatters neighbouring
// dates over the files. Within a round no file repeats as long as the prime shares no factor with
// the file count. Month ends leave gaps, as 20240131 is followed by 20240201, 70 further on.
int LevelDailyController::GetDailyFileIndex(int dateNumber) {
    constexpr int files = GameConfig::DailyLevelLoopCount;
    const auto round = static_cast<size_t>(dateNumber / files);
    return PrimeList[round % PrimeList.size()] * (dateNumber % files) % files;
}

GameLevelInfoPtr LevelDailyController::GetNextLevelInfo(const GameLevelInfoPtr&, ChangeLevelWay changeLevelWay) {
    switch (changeLevelWay) {
        // There is no next Daily level, so Next goes back to Classic.
        case ChangeLevelWay::NextLevel:
        case ChangeLevelWay::ChangeToClassic: return LevelClassicController::GetGameLevelInfoByReturnToClassic();
        case ChangeLevelWay::ChangeToEvent: return LevelClassicController::GetGameLevelInfoByOpenEvent();
        case ChangeLevelWay::ChangeToDaily: return GetGameLevelInfoByOpenDaily();
        default: return nullptr;
    }
}

void LevelDailyController::UpdatePlayerPrefs(const GameLevelInfo& info) {
    CountCompletion(info.GetGameLevel());
}

std::optional<LevelConfigData> LevelDailyController::LoadLevelConfigData(GameLevelInfo& info) {
    return FileManager::Instance().LoadLevelConfig("Daily/" + GetFileName(GetDailyFileIndex(info.gameLevelIndex)));
}

}  // namespace sumlace
