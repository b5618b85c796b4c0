#pragma once

#include "MainGame/UI/Panel/Panel.h"

namespace sumlace {

struct PanelPopEventCheatData : UIPanelData {};

/// Shows a tester which event packs are on the device.
class PanelPopEventCheat : public Panel<PanelPopEventCheatData> {
public:
    void Bind(host::Binder& bind) override;

private:
    void OnInit() override;
    void OnOpen() override;

    host::Handle<TextCommon> _textAssetContent;
};

}  // namespace sumlace
