/*
 * Fills the views of the path's list and finds the node of a level among them.
 */
#include "MainGame/Screens/Event/EventLevelAdapter.h"

#include "Host/Scene/SceneObject.h"
#include "Host/Template/Templates.h"

namespace sumlace {

HOST_COMPONENT(EventLevelAdapter);

CellEventLevel* EventLevelAdapter::NodeOf(int levelIndex) const {
    // Items run from the last level down: of 10 levels, level 10 is item 0 and level 3 is item 7.
    const host::SceneObject* view = ViewOf(ItemCount() - levelIndex);
    return view ? view->Get<CellEventLevel>() : nullptr;
}

void EventLevelAdapter::BindItem(host::SceneObject& view, const EventLevelAdapterData& node) {
    view.Get<CellEventLevel>()->SetData(node);
}

}  // namespace sumlace
