/*
 * Shows the closed box until the gift is opened and nothing afterwards, since the layout for the
 * open box stays hidden either way.
 */
#include "MainGame/Screens/Event/CellEventGift.h"

#include "Host/Scene/SceneObject.h"
#include "Host/Template/Templates.h"

namespace sumlace {

HOST_COMPONENT(CellEventGift);

void CellEventGift::Bind(host::Binder& bind) {
    bind("LayoutCloseGift", _layoutCloseGift);
    bind("LayoutOpenGift", _layoutOpenGift);
}

void CellEventGift::SetOpenState(bool isOpen) {
    _layoutCloseGift->SetActive(!isOpen);
    _layoutOpenGift->SetActive(false);
}

}  // namespace sumlace
