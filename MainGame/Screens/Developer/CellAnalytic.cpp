/*
 * Shows an analytics event as a button, and hands the event to ClickEvent's listeners when tapped.
 */
#include "MainGame/Screens/Developer/CellAnalytic.h"

#include "Host/Template/Templates.h"
#include "MainGame/UI/Widgets/BtnBase.h"

namespace sumlace {

HOST_COMPONENT(CellAnalytic);

void CellAnalytic::Bind(host::Binder& bind) {
    bind("BtnAnalytic", _btnAnalytic);
}

void CellAnalytic::Awake() {
    // The item is read at the tap, so a cell given new data reports the new item.
    _btnAnalytic->OnClick.Add(this, [this] { ClickEvent(_data); });
}

void CellAnalytic::SetData(GAnalyticKey::AnalyticKeyItem item, bool isRed) {
    _data = std::move(item);
    _btnAnalytic->TextTitle->RefreshTextContent(_data.Name);
    _btnAnalytic->TextTitle->RefreshColor(isRed ? ColorType::WrongMain : ColorType::ItemMainDark);
}

}  // namespace sumlace
