/*
 * Fills a page of the trophy strip by passing its month to the trophy cell on that page's view.
 */
#include "MainGame/Screens/Daily/TrophyTitleAdapter.h"

#include "Host/Scene/SceneObject.h"
#include "Host/Template/Templates.h"

namespace sumlace {

HOST_COMPONENT(TrophyTitleAdapter);

void TrophyTitleAdapter::BindItem(host::SceneObject& view, const TrophyTitleAdapterData& month) {
    view.Get<CellDailyTrophyTitle>()->SetDate(month);
}

}  // namespace sumlace
