/*
 * Sends the links to the terms and privacy pages, while the accept button sets a status flag and
 * closes the popup.
 */
#include "MainGame/Screens/Dialogs/PanelPopPersonalize.h"

#include "MainGame/Data/Config/GameConfig.h"
#include "MainGame/Data/Save/StatusUtil.h"
#include "MainGame/Screens/Common/WebPage.h"
#include "MainGame/UI/UI.h"

namespace sumlace {

SUMLACE_PANEL(PanelPopPersonalize);

void PanelPopPersonalize::Bind(host::Binder& bind) {
    Panel::Bind(bind);
    bind("BtnAccept", _btnAccept);
    bind("BtnTerm", _btnTerm);
    bind("BtnPrivacy", _btnPrivacy);
}

void PanelPopPersonalize::OnInit() {
    _btnAccept->OnClick.Add(this, &PanelPopPersonalize::OnBtnAcceptClick);
    _btnTerm->OnClick.Add(this, [] { OpenWebPage(GameConfig::URL_Terms()); });
    _btnPrivacy->OnClick.Add(this, [] { OpenWebPage(GameConfig::URL_Privacy()); });
}

void PanelPopPersonalize::OnBtnAcceptClick() {
    // Set before the panel is popped, so whatever runs as it closes already finds the flag true.
    StatusUtil::ShowPersonalize.Set(true);
    Controller().PopPanel(false);
}

}  // namespace sumlace
