#pragma once

#include <string>

#include "MainGame/Core/Base/VelkSingleton.h"

namespace sumlace {

/// The timed events: their downloaded packs, and which of them is the current one.
class EventService : public VelkSingleton<EventService> {
public:
    /// -1 while no event is loaded.
    int GetCurEventLevelCount() const;
    /// The file of a level of the current event; empty when there is none.
    std::string GetEventLevelConfigPath(int levelIndex) const;
};

}  // namespace sumlace
