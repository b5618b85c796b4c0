#pragma once

#include <memory>

#include "MainGame/Core/Base/VelkSingleton.h"
#include "MainGame/Game/Flow/GameControllerBase.h"

namespace sumlace {

class GameControllerFactory : public VelkSingleton<GameControllerFactory> {
public:
    /// Null for a value that is no mode.
    std::unique_ptr<GameControllerBase> CreateController(GameMode gameMode) const;
};

}  // namespace sumlace
