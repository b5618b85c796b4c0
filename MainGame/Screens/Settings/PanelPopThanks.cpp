#include "MainGame/Screens/Settings/PanelPopThanks.h"

#include "MainGame/Core/Sound/SoundManager.h"
#include "MainGame/UI/UI.h"

namespace sumlace {

SUMLACE_PANEL(PanelPopThanks);

void PanelPopThanks::Bind(host::Binder& bind) {
    Panel::Bind(bind);
    bind("BtnOk", _btnOk);
}

void PanelPopThanks::OnInit() {
    _btnOk->OnClick.Add(this, &PanelPopThanks::OnBtnOkClick);
}

void PanelPopThanks::OnBtnOkClick() {
    SoundManager::PlaySound("click");
    Controller().PopPanel(false);
}

}  // namespace sumlace
