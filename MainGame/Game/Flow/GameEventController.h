#pragma once

#include "MainGame/Game/Flow/GameControllerBase.h"

namespace sumlace {

/// Plays the levels of an event, whose boards are never saved.
class GameEventController : public GameControllerBase {
public:
    GameMode GetGameMode() const override { return GameMode::Event; }

protected:
    void OnGameSaveDataEvent() override {}
};

}  // namespace sumlace
