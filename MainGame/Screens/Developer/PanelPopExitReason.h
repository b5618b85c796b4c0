#pragma once

#include "MainGame/Screens/Developer/ExitInfo.h"
#include "MainGame/UI/Panel/Panel.h"

namespace host {
class ScrollView;
}

namespace sumlace {

struct PanelPopExitReasonData : UIPanelData {};

/// Shows a tester why the app's last processes ended, and reports each abnormal end to analytics once.
class PanelPopExitReason : public Panel<PanelPopExitReasonData> {
public:
    void Bind(host::Binder& bind) override;

private:
    void OnInit() override;
    void OnOpen() override;
    void UploadEX();

    ExitInfo _exitInfo;
    host::Handle<host::ScrollView> _scrollAll;
    host::Handle<host::ScrollView> _scrollEx;
    host::Handle<host::ScrollView> _scrollLogged;
    host::Handle<BtnCommon> _btnClear;  ///< Sends the report.
};

}  // namespace sumlace
