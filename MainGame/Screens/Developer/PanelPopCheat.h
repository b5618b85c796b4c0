#pragma once

#include "MainGame/UI/Panel/Panel.h"

namespace sumlace {

struct PanelPopCheatData : UIPanelData {};

// Lets a tester change saved progress, and leads to the other developer tools.
class PanelPopCheat : public Panel<PanelPopCheatData> {};

}  // namespace sumlace
