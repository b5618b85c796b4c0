#pragma once

#include "MainGame/UI/Panel/Panel.h"

namespace sumlace {

struct PanelPopPersonalizeData : UIPanelData {};

/// The privacy notice of the first launch. Accepting is the only way out.
class PanelPopPersonalize : public Panel<PanelPopPersonalizeData> {
public:
    void Bind(host::Binder& bind) override;

private:
    void OnInit() override;
    void OnBtnAcceptClick();

    host::Handle<BtnCommon> _btnAccept;
    host::Handle<BtnBase> _btnTerm;
    host::Handle<BtnBase> _btnPrivacy;
};

}  // namespace sumlace
