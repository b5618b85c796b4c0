/*
 * Ties the entry's button, title and icon to public handles, which the owning sheet fills and
 * listens to.
 */
#include "MainGame/Screens/Settings/CellSettingContent.h"

#include "Host/Template/Templates.h"
#include "MainGame/UI/Widgets/BtnBase.h"

namespace sumlace {

HOST_COMPONENT(CellSettingContent);

void CellSettingContent::Bind(host::Binder& bind) {
    bind("BtnSetting", BtnSetting);
    bind("TextTitle", TextTitle);
    bind("ImgIcon", ImgIcon);
}

}  // namespace sumlace
