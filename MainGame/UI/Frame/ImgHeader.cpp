/*
 * Connects the bar's back button and title to the template's parts by name.
 */
#include "MainGame/UI/Frame/ImgHeader.h"

#include "Host/Template/Templates.h"

namespace sumlace {

HOST_COMPONENT(ImgHeader);

void ImgHeader::Bind(host::Binder& bind) {
    bind("BtnBack", BtnBack);
    bind("TextTitle", TextTitle);
}

}  // namespace sumlace
