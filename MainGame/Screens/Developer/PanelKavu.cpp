/*
 * Shows a fixed sample list of three sections with levels 1 to 15, and closes on the back button.
 */
#include "MainGame/Screens/Developer/PanelKavu.h"

#include "MainGame/Screens/Developer/KavuExampleAdapter.h"
#include "MainGame/UI/UI.h"

namespace sumlace {

SUMLACE_PANEL(PanelKavu);

void PanelKavu::Bind(host::Binder& bind) {
    Panel::Bind(bind);
    bind("BtnBack", _btnBack);
    bind("KavuExampleAdapter", _list);
}

void PanelKavu::OnInit() {
    _btnBack->OnClick.Add(this, &PanelKavu::CloseSelf);
}

void PanelKavu::OnOpen() {
    using Section = KavuSectionData;
    using Levels = KavuLevelData;
    // Each heading is followed by its rows in display order. The 0 in the last row fills the place
    // after level 15 and hides that tile.
    _list->RefreshData({
        Section{1}, Levels{1, 2}, Levels{3, 4},                                    //
        Section{2}, Levels{5, 6}, Levels{7, 8},                                    //
        Section{3}, Levels{9, 10}, Levels{11, 12}, Levels{13, 14}, Levels{15, 0},  //
    });
}

}  // namespace sumlace
