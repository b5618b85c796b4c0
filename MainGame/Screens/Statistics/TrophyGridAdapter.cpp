/*
 * Passes each year to the banner of its row, which then rebuilds itself from that data.
 */
#include "MainGame/Screens/Statistics/TrophyGridAdapter.h"

#include "Host/Template/Templates.h"

namespace sumlace {

HOST_COMPONENT(TrophyGridAdapter);

void TrophyGridAdapter::BindItem(host::SceneObject& view, const TrophyGridAdapterData& year) {
    view.Get<CellTrophyBanner>()->SetData(year);
}

}  // namespace sumlace
