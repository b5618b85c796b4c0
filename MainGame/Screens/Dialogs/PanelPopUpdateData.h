/*
 * Wraps the Firebase service's update info as the data that the update popup opens with.
 */
#pragma once

#include "MainGame/Online/Firebase/FirebaseService.h"
#include "MainGame/UI/Panel/UIData.h"

namespace sumlace {

struct PanelPopUpdateData : UIPanelData {
    FirebaseService::FirebaseUpdateInfo FirebaseUpdateInfo;
};

}  // namespace sumlace
