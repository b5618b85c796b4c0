#pragma once

#include "MainGame/UI/Panel/Panel.h"
#include "MainGame/UI/Widgets/WidgetsFwd.h"

namespace sumlace {

struct PanelPopRestartConfirmData : UIPanelData {};

/// Asks before a level is started over.
class PanelPopRestartConfirm : public Panel<PanelPopRestartConfirmData> {
public:
    void Bind(host::Binder& bind) override;

private:
    void OnInit() override;
    void OnBtnYesClick();

    host::Handle<BtnCommon> _btnYes;
    host::Handle<BtnCommon> _btnNo;
};

}  // namespace sumlace
