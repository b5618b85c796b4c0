#pragma once

#include "MainGame/UI/Panel/Panel.h"

namespace sumlace {

// The last two are the halves of the collection page.
enum class PanelPopStatisticsStatus { LevelStatistics, GameCareer, BadgeBadge, BadgeTrophy };

struct PanelPopStatisticsData : UIPanelData {
    PanelPopStatisticsStatus defaultStatus = PanelPopStatisticsStatus::LevelStatistics;
};

// The player's statistics: results by difficulty, the career, and the collection of badges and trophies.
class PanelPopStatistics : public Panel<PanelPopStatisticsData> {};

}  // namespace sumlace
