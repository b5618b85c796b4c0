/*
 * Connects the popup's card, title row, title and close button to the template's parts by name.
 */
#include "MainGame/UI/Frame/PanelPopBase.h"

#include "Host/Template/Templates.h"

namespace sumlace {

HOST_COMPONENT(PanelPopBase);

void PanelPopBase::Bind(host::Binder& bind) {
    bind("ImgPopBehand", ImgPopBehand);
    bind("RTTitleBg", RTTitleBg);
    bind("TextTitle", TextTitle);
    bind("BtnClose", BtnClose);
}

}  // namespace sumlace
