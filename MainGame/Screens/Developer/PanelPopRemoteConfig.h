#pragma once

#include "MainGame/UI/Panel/Panel.h"

namespace host {
class ScrollView;
class Text;
}  // namespace host

namespace sumlace {

struct PanelPopRemoteConfigData : UIPanelData {};

/// Shows a tester every remote-config key with the value in force.
class PanelPopRemoteConfig : public Panel<PanelPopRemoteConfigData> {
public:
    void Bind(host::Binder& bind) override;

private:
    void OnInit() override;
    void OnOpen() override;

    host::Handle<host::Text> _textNecessary;
    host::Handle<host::ScrollView> _scrollNecessary;
};

}  // namespace sumlace
