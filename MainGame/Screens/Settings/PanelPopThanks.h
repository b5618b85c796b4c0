#pragma once

#include "MainGame/UI/Panel/Panel.h"

namespace sumlace {

struct PanelPopThanksData : UIPanelData {};

/// Thanks the player for what they wrote in the rate popup.
class PanelPopThanks : public Panel<PanelPopThanksData> {
public:
    void Bind(host::Binder& bind) override;

private:
    void OnInit() override;
    void OnBtnOkClick();

    host::Handle<BtnCommon> _btnOk;
};

}  // namespace sumlace
