#pragma once

#include "MainGame/Online/Analytics/GAnalyticKey.h"
#include "MainGame/UI/Panel/Panel.h"

namespace host {
class ScrollView;
}

namespace sumlace {

struct PanelPopAnalyticData : UIPanelData {};

/// Shows a tester which of the expected analytics events have been logged, and with which parameters.
class PanelPopAnalytic : public Panel<PanelPopAnalyticData> {
public:
    void Bind(host::Binder& bind) override;

private:
    void OnInit() override;
    void OnOpen() override;

    void AddCell(host::ScrollView& scroll, const GAnalyticKey::AnalyticKeyItem& item, bool redColor);
    void OnNewAnalyticClick(const GAnalyticKey::AnalyticKeyItem& item);
    void OnBtnClearClick();

    host::Handle<host::ScrollView> _scrollNecessary;
    host::Handle<host::ScrollView> _scrollUnLog;
    host::Handle<host::ScrollView> _scrollLogged;
    host::Handle<host::ScrollView> _scrollData;
    host::Handle<BtnCommon> _btnClear;
};

}  // namespace sumlace
