#pragma once

#include "MainGame/UI/Panel/Panel.h"

namespace sumlace {

class KavuExampleAdapter;

struct PanelKavuData : UIPanelData {};

/// A sample screen with a list of sections and levels, to copy from.
class PanelKavu : public Panel<PanelKavuData> {
public:
    void Bind(host::Binder& bind) override;

private:
    void OnInit() override;
    void OnOpen() override;

    host::Handle<BtnBase> _btnBack;
    host::Handle<KavuExampleAdapter> _list;
};

}  // namespace sumlace
