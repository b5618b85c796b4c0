#pragma once

#include "MainGame/Core/Util/DateTime.h"
#include "MainGame/UI/Panel/Panel.h"

namespace sumlace {

struct PanelDailyLevelData : UIPanelData {
    DateTime InitTime;
    bool ChangeLevel = false;
    bool ShowFinishLevel = false;
    bool ShowFinishTrophy = false;
};

/// The calendar of the Daily challenge.
class PanelDailyLevel : public Panel<PanelDailyLevelData> {};

}  // namespace sumlace
