#include "MainGame/Screens/Statistics/BadgeGridAdapter.h"

#include "Host/Template/Templates.h"

namespace sumlace {

HOST_COMPONENT(BadgeGridAdapter);

void BadgeGridAdapter::BindItem(host::SceneObject& view, const BadgeGridAdapterData& year) {
    view.Get<CellBadgeBanner>()->SetData(year);
}

}  // namespace sumlace
