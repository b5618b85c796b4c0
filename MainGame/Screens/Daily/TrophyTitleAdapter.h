#pragma once

#include "Host/Controls/ListAdapter.h"
#include "MainGame/Screens/Daily/CellDailyTrophyTitle.h"

namespace sumlace {

/// The strip of trophies above the calendar, with one page for each month.
class TrophyTitleAdapter : public host::ListAdapter<TrophyTitleAdapterData> {
private:
    void BindItem(host::SceneObject& view, const TrophyTitleAdapterData& month) override;
};

}  // namespace sumlace
