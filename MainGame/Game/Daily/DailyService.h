#pragma once

#include "MainGame/Core/Base/VelkSingleton.h"
#include "MainGame/Core/Util/DateTime.h"

namespace sumlace {

/// The record of the days whose Daily challenge was completed.
class DailyService : public VelkSingleton<DailyService> {
public:
    void SetDailyDateComplete(DateTime completeDate);
};

}  // namespace sumlace
