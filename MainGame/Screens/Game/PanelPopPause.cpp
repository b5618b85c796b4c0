/*
 * The popup's one button pops it and then sends the resume event, and the popup itself never
 * touches the game's state.
 */
#include "MainGame/Screens/Game/PanelPopPause.h"

#include "MainGame/Core/Base/GEvent.h"
#include "MainGame/UI/UI.h"

namespace sumlace {

SUMLACE_PANEL(PanelPopPause);

void PanelPopPause::Bind(host::Binder& bind) {
    Panel::Bind(bind);
    bind("BtnClose", _btnClose);
}

void PanelPopPause::OnInit() {
    _btnClose->OnClick.Add(this, &PanelPopPause::OnBtnCloseClick);
}

void PanelPopPause::OnBtnCloseClick() {
    Controller().PopPanel(false);
    host::EventBus::Send<GEvent_Game_Resume>();
}

}  // namespace sumlace
