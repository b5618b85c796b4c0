#pragma once

#include "MainGame/UI/Panel/Panel.h"

namespace sumlace {

class DeveloperButtons;

struct PanelPopSettingNewData : UIPanelData {};

/// The settings: two switches, and the ways to the statistics, the language, the feedback form and the about popup.
class PanelPopSettingNew : public Panel<PanelPopSettingNewData> {
public:
    void Bind(host::Binder& bind) override;

private:
    void OnInit() override;
    void OnOpen() override;
    void OnShow() override;
    void OnClose() override;

    void OnBtnCloseClick();
    void OnBtnSwitchSoundClick(bool value);
    void OnBtnSwitchVibrateClick(bool value);

    host::Handle<BtnBase> _btnSound;
    host::Handle<SwitchBase> _switchSound;
    host::Handle<BtnBase> _btnVibrate;
    host::Handle<SwitchBase> _switchVibrate;
    host::Handle<BtnBase> _btnStatistics;
    host::Handle<BtnBase> _btnLanguage;
    host::Handle<BtnBase> _btnFeedback;
    host::Handle<BtnBase> _btnAbout;
    host::Handle<DeveloperButtons> _developerButtons;
};

}  // namespace sumlace
