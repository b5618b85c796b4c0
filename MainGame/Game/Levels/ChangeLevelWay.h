#pragma once

#include "Host/Base/Enum.h"

namespace sumlace {

/// How the level after the current one is asked for.
HOST_ENUM(ChangeLevelWay, NextLevel, JumpLevel, ChangeRelax, ChangeChallenge, ChangeToEvent, ChangeToClassic,
          ChangeToDaily);

}  // namespace sumlace
