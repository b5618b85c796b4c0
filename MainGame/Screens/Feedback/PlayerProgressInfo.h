#pragma once

#include "MainGame/Online/Sdk/ParamValue.h"

namespace sumlace {

/// The figures that go with every piece of feedback, so that its reader knows how far the player has come.
ParamDic PlayerProgressInfo();

}  // namespace sumlace
