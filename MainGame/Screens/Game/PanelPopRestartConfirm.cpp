/*
 * Yes announces a restart on the bus and closes the popup, No only closes it. The restart itself
 * is up to the event's listeners.
 */
#include "MainGame/Screens/Game/PanelPopRestartConfirm.h"

#include "MainGame/Core/Base/GEvent.h"
#include "MainGame/Game/Player/PlayerManager.h"
#include "MainGame/UI/UI.h"

namespace sumlace {

SUMLACE_PANEL(PanelPopRestartConfirm);

void PanelPopRestartConfirm::Bind(host::Binder& bind) {
    Panel::Bind(bind);
    bind("BtnYes", _btnYes);
    bind("BtnNo", _btnNo);
}

void PanelPopRestartConfirm::OnInit() {
    _btnYes->OnClick.Add(this, &PanelPopRestartConfirm::OnBtnYesClick);
    _btnNo->OnClick.Add(this, [this] { Controller().PopPanel(false); });
}

void PanelPopRestartConfirm::OnBtnYesClick() {
    // Updated before the event goes out, so that listeners to the restart already find the new
    // time.
    PlayerManager::Instance().UpdateLoginTime();
    host::EventBus::Send<GEvent_Game_Restart>();
    Controller().PopPanel(false);
}

}  // namespace sumlace
