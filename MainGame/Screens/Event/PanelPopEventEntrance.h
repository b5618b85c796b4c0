#pragma once

#include "MainGame/UI/Panel/Panel.h"

namespace sumlace {

struct PanelPopEventEntranceData : UIPanelData {};

/// The invitation to a new event.
class PanelPopEventEntrance : public Panel<PanelPopEventEntranceData> {};

}  // namespace sumlace
