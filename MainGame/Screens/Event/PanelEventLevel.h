#pragma once

#include "MainGame/UI/Panel/Panel.h"

namespace sumlace {

enum class PanelEventLevelOpenState { NoReward, RewardCoin, RewardGift };

struct PanelEventLevelData : UIPanelData {
    PanelEventLevelOpenState openState = PanelEventLevelOpenState::NoReward;
};

/// The path through the levels of the current event.
class PanelEventLevel : public Panel<PanelEventLevelData> {};

}  // namespace sumlace
