/*
 * Rebuilds its lists from the analytics service's item table at each opening. An item goes to the
 * logged or the unlogged list by its flag, and a necessary one gets a second line in a list of its
 * own. Clicking a line fills the data list with that item's parameters.
 */
#include "MainGame/Screens/Developer/PanelPopAnalytic.h"

#include "Host/Controls/ScrollView.h"
#include "MainGame/Online/Analytics/AnalyticService.h"
#include "MainGame/Screens/Developer/CellAnalytic.h"
#include "MainGame/Screens/Developer/CellDictionary.h"
#include "MainGame/Screens/Developer/DeveloperWidgets.h"
#include "MainGame/UI/UI.h"

namespace sumlace {

using GAnalyticKey::AnalyticKeyItem;

SUMLACE_PANEL(PanelPopAnalytic);

void PanelPopAnalytic::Bind(host::Binder& bind) {
    Panel::Bind(bind);
    bind("ScrollNecessary", _scrollNecessary);
    bind("ScrollUnLog", _scrollUnLog);
    bind("ScrollLogged", _scrollLogged);
    bind("ScrollData", _scrollData);
    bind("BtnClear", _btnClear);
}

void PanelPopAnalytic::OnInit() {
    PopBase().BtnClose->OnClick.Add(this, &PanelPopAnalytic::CloseSelf);
    _btnClear->OnClick.Add(this, &PanelPopAnalytic::OnBtnClearClick);
}

void PanelPopAnalytic::OnOpen() {
    for (const auto& scroll : {_scrollNecessary, _scrollUnLog, _scrollLogged, _scrollData}) RemoveLines(*scroll);
    for (const AnalyticKeyItem& item : AnalyticService::Instance().AllAnalyticItemDic()) {
        // A necessary item not yet logged gives two lines: a plain one under unlogged and a red
        // one under necessary. Once logged, both lines are plain.
        AddCell(item.Logged ? *_scrollLogged : *_scrollUnLog, item, /*redColor=*/false);
        if (item.Necessary) AddCell(*_scrollNecessary, item, /*redColor=*/!item.Logged);
    }
}

void PanelPopAnalytic::AddCell(host::ScrollView& scroll, const AnalyticKeyItem& item, bool redColor) {
    auto& line = host::Templates::Instantiate<CellAnalytic>("cellanalytic", &scroll.Content());
    line.Object().SetName(item.Name);
    line.SetData(item, redColor);
    line.ClickEvent.Add(this, &PanelPopAnalytic::OnNewAnalyticClick);
}

void PanelPopAnalytic::OnNewAnalyticClick(const AnalyticKeyItem& item) {
    RemoveLines(*_scrollData);
    // The previous item's lines are already gone here, so an item without parameters leaves the
    // list empty.
    if (!item.Dic) return;
    for (const auto& [key, value] : *item.Dic) CellDictionary::AddTo(*_scrollData, key, value.ToText());
}

void PanelPopAnalytic::OnBtnClearClick() {
    AnalyticService::Instance().DeleteAnalyticItemDic();
    // Closing spares a redraw of lists whose items were just deleted.
    CloseSelf();
}

}  // namespace sumlace
