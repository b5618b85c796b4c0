#pragma once

#include "Host/Controls/ListAdapter.h"
#include "MainGame/Screens/Statistics/CellTrophyBanner.h"

namespace sumlace {

/// The collection's list of trophies, a row for each year.
class TrophyGridAdapter : public host::ListAdapter<TrophyGridAdapterData> {
private:
    void BindItem(host::SceneObject& view, const TrophyGridAdapterData& year) override;
};

}  // namespace sumlace
