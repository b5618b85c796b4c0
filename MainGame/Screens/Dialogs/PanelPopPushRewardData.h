/*
 * Hands the push reward popup its text, its coin amount and the source passed along with the
 * payment.
 */
#pragma once

#include <string>

#include "MainGame/Core/Base/ItemTypes.h"
#include "MainGame/UI/Panel/UIData.h"

namespace sumlace {

struct PanelPopPushRewardData : UIPanelData {
    std::string strDes;
    int CoinValue = 0;
    sumlace::ItemWay ItemWay = sumlace::ItemWay::Push;
};

}  // namespace sumlace
