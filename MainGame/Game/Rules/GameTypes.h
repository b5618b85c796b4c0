#pragma once

#include "Host/Base/Enum.h"

// The numbers of these values are stored in files and their names are folder names: neither may change.
namespace sumlace {

HOST_ENUM(GameMode, Classic, Tutorial, Event, Daily);

/// The difficulty.
HOST_ENUM(GameLevel, Easy, Normal, Hard, Expert, Hell);

/// The ladder that a Classic level is played on; Default for every other level.
HOST_ENUM(GameType, Default, Relax, Challenge);

/// The board size: Long from 11 cells on.
HOST_ENUM(GameLayout, Short, Long);

/// Finish lasts from the solved board to the end of its animation, End from then on.
HOST_ENUM(GameStatus, NotStart, Running, Pause, Finish, End);

}  // namespace sumlace
