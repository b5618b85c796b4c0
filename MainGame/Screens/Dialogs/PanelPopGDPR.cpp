#include "MainGame/Screens/Dialogs/PanelPopGDPR.h"

#include "MainGame/Data/Save/StatusUtil.h"
#include "MainGame/UI/UI.h"

namespace sumlace {

SUMLACE_PANEL(PanelPopGDPR);

void PanelPopGDPR::Bind(host::Binder& bind) {
    Panel::Bind(bind);
    bind("BtnAccept", _btnAccept);
}

void PanelPopGDPR::OnInit() {
    _btnAccept->OnClick.Add(this, &PanelPopGDPR::Accept);
    PopBase().BtnClose->OnClick.Add(this, &PanelPopGDPR::Accept);
}

void PanelPopGDPR::Accept() {
    StatusUtil::GDPR.Set(true);
    StatusUtil::PopGDPR.Set(true);
    CloseSelf();
}

}  // namespace sumlace
