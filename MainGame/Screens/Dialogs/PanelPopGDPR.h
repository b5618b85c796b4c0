#pragma once

#include "MainGame/UI/Panel/Panel.h"

namespace sumlace {

struct PanelPopGDPRData : UIPanelData {};

/// The game's own consent sheet. Nothing opens it while the ad plugin asks for consent itself.
class PanelPopGDPR : public Panel<PanelPopGDPRData> {
public:
    void Bind(host::Binder& bind) override;

private:
    void OnInit() override;
    void Accept();

    host::Handle<BtnCommon> _btnAccept;
    host::Handle<BtnBase> _btnMore;
};

}  // namespace sumlace
