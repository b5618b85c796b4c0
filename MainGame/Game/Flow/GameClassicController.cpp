/*
 * Adds saving and the Relax game type to the base controller's start and reset.
 */
#include "MainGame/Game/Flow/GameClassicController.h"

#include "MainGame/Data/Save/StatusUtil.h"

namespace sumlace {

void GameClassicController::StartGame(Level levelGameData, bool needReset, bool startSaveData) {
    GameControllerBase::StartGame(std::move(levelGameData), needReset, /*startSaveData=*/false);
    // Must follow the base call, which sets this status to Default and would overwrite it.
    StatusUtil::ClassicGameType.Set(static_cast<int>(GameType::Relax));
    if (!needReset && startSaveData) RequestSaveAfterStart();
}

void GameClassicController::ResetGameView(Level levelGameData) {
    GameControllerBase::ResetGameView(std::move(levelGameData));
    RequestSaveAfterStart();
}

}  // namespace sumlace
