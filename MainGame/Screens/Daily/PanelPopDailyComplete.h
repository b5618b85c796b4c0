#pragma once

#include "MainGame/Screens/Complete/CellCompleteStatistics.h"
#include "MainGame/UI/Panel/Panel.h"

namespace sumlace {

struct PanelPopDailyCompleteData : UIPanelData {
    std::string Month;
    std::string Day;
    CellCompleteStatisticsData completeStatisticsData;
};

/// Celebrates a completed Daily level.
class PanelPopDailyComplete : public Panel<PanelPopDailyCompleteData> {};

}  // namespace sumlace
