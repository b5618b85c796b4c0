#pragma once

#include "MainGame/UI/Panel/Panel.h"

namespace sumlace {

struct PanelPopLevelChooseData : UIPanelData {
    bool showCloseBtn = true;
    bool showPlayerChoose = false;
    bool closeToGame = true;
};

/// The difficulty chooser.
class PanelPopLevelChoose : public Panel<PanelPopLevelChooseData> {};

}  // namespace sumlace
