/*
 * Ties the row's template parts to public handles and adds no behaviour, leaving text and clicks
 * to the row's user.
 */
#include "MainGame/Screens/Settings/CellSetting.h"

#include "Host/Controls/Button.h"
#include "Host/Graphics/Text.h"
#include "Host/Template/Templates.h"
#include "MainGame/UI/Widgets/SwitchBase.h"

namespace sumlace {

HOST_COMPONENT(CellSetting);

void CellSetting::Bind(host::Binder& bind) {
    bind("TextContent", TextContent);
    bind("BtnArrow", BtnArrow);
    bind("SwitchBase", Switch);
}

}  // namespace sumlace
