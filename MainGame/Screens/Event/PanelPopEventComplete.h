#pragma once

#include <optional>

#include "MainGame/Data/Items/RewardData.h"
#include "MainGame/Screens/Complete/CellCompleteStatistics.h"
#include "MainGame/UI/Panel/Panel.h"

namespace sumlace {

struct PanelPopEventCompleteData : UIPanelData {
    int finishIndex = 0;
    std::optional<RewardData> rewardData;
    CellCompleteStatisticsData completeStatisticsData;
};

/// Celebrates a completed event level.
class PanelPopEventComplete : public Panel<PanelPopEventCompleteData> {};

}  // namespace sumlace
