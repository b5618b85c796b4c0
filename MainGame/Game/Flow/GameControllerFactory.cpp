/*
 * Turns a game mode into a new controller that the caller owns, with its hooks still empty and no
 * level started.
 */
#include "MainGame/Game/Flow/GameControllerFactory.h"

#include "MainGame/Game/Flow/GameClassicController.h"
#include "MainGame/Game/Flow/GameDailyController.h"
#include "MainGame/Game/Flow/GameEventController.h"
#include "MainGame/Game/Flow/GameTutorialController.h"

namespace sumlace {

std::unique_ptr<GameControllerBase> GameControllerFactory::CreateController(GameMode gameMode) const {
    switch (gameMode) {
        case GameMode::Classic: return std::make_unique<GameClassicController>();
        case GameMode::Tutorial: return std::make_unique<GameTutorialController>();
        case GameMode::Event: return std::make_unique<GameEventController>();
        case GameMode::Daily: return std::make_unique<GameDailyController>();
    }
    // Not a default case, so that compilers can warn when a new mode has no case here.
    return nullptr;
}

}  // namespace sumlace
