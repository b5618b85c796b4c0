#pragma once

#include "MainGame/UI/Panel/Panel.h"

namespace sumlace {

struct PanelPopSettingNewData : UIPanelData {};

/// The settings.
class PanelPopSettingNew : public Panel<PanelPopSettingNewData> {};

}  // namespace sumlace
