#pragma once

#include <string>

#include "MainGame/Game/Rules/GameTypes.h"
#include "MainGame/UI/Panel/Panel.h"

namespace sumlace {

struct PanelPopGameCompleteData : UIPanelData {
    GameLevel gameDifficulty = GameLevel::Easy;
    std::string gameRank;
    int gamePlayTime = 0;
    int averageTime = 0;
};

/// Celebrates a completed Classic or tutorial level.
class PanelPopGameComplete : public Panel<PanelPopGameCompleteData> {};

}  // namespace sumlace
