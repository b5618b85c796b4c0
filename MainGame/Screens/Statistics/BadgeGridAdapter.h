#pragma once

#include "Host/Controls/ListAdapter.h"
#include "MainGame/Screens/Statistics/CellBadgeBanner.h"

namespace sumlace {

/// The collection's list of badges, a row for each year.
class BadgeGridAdapter : public host::ListAdapter<BadgeGridAdapterData> {
private:
    void BindItem(host::SceneObject& view, const BadgeGridAdapterData& year) override;
};

}  // namespace sumlace
