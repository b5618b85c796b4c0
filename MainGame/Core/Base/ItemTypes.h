#pragma once

#include "Host/Base/Enum.h"

namespace sumlace {

HOST_ENUM(ItemType, None = -1, Coin, Hint, Badge);

/// Where a gain came from.
HOST_ENUM(ItemWay, WatchRV, UseHint, Upgrade, Cheat, EventReward, Push);

}  // namespace sumlace
