/*
 * Declares a button cell that keeps its own analytics item and signals it on a tap.
 */
#pragma once

#include "Host/Base/Signal.h"
#include "MainGame/Online/Analytics/GAnalyticKey.h"
#include "MainGame/UI/Panel/ViewController.h"
#include "MainGame/UI/Widgets/WidgetsFwd.h"

namespace sumlace {

/// One event in the analytics viewer.
class CellAnalytic : public ViewController {
public:
    // Listeners get a reference to the cell's own item, which the next SetData overwrites.
    host::Signal<const GAnalyticKey::AnalyticKeyItem&> ClickEvent;

    void SetData(GAnalyticKey::AnalyticKeyItem item, bool isRed);

    void Bind(host::Binder& bind) override;

private:
    void Awake() override;

    GAnalyticKey::AnalyticKeyItem _data;
    host::Handle<BtnBase> _btnAnalytic;
};

}  // namespace sumlace
