#pragma once

#include "MainGame/Game/Flow/GameControllerBase.h"

namespace sumlace {

/// Plays the two ladders, and keeps the unfinished board in the save file.
class GameClassicController : public GameControllerBase {
public:
    GameMode GetGameMode() const override { return GameMode::Classic; }
    void StartGame(Level levelGameData, bool needReset, bool startSaveData) override;
    void ResetGameView(Level levelGameData) override;
    void ExecuteSaveGameDataProgress() override { SaveBoard(); }
};

}  // namespace sumlace
