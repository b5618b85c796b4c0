#pragma once

#include <string>
#include <vector>

#include "MainGame/UI/Panel/Panel.h"
#include "MainGame/UI/Widgets/WidgetsFwd.h"

namespace sumlace {

/// Explains a way of playing the first time the player meets it. Its OK button appears only when there has been time
/// to read.
class PanelPopModeGuide : public Panel<UIPanelData> {
public:
    void Bind(host::Binder& bind) override;

private:
    /// The text keys of its lines.
    virtual std::vector<const char*> ContentKeys() const = 0;

    void OnInit() override;
    void SetBtnCloseState();
    void OnCloseClick();

    host::Handle<TextCommon> _txtContent;
    host::Handle<BtnCommon> _btnCommonClose;
};

/// The lives, before the first Daily game.
class PanelPopDailyModeGuide : public PanelPopModeGuide {
    std::vector<const char*> ContentKeys() const override;
};

/// The symbols, before the first level with hidden numbers.
class PanelPopSpecialModeGuide : public PanelPopModeGuide {
    std::vector<const char*> ContentKeys() const override;
};

using PanelPopDailyModeGuideData = UIPanelData;
using PanelPopSpecialModeGuideData = UIPanelData;

}  // namespace sumlace
