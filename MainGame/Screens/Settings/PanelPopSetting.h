#pragma once

#include "MainGame/UI/Panel/Panel.h"

namespace host {
class CanvasGroup;
}

namespace sumlace {

class CellSettingContent;
class DeveloperButtons;

struct PanelPopSettingData : UIPanelData {};

/// The settings as a full-screen sheet. The game opens PanelPopSettingNew in its place.
class PanelPopSetting : public Panel<PanelPopSettingData> {
public:
    /// Closes without a sound.
    void ForceClose();
    /// Slides the sheet in from below.
    void ShowAni();
    /// Slides it out, and closes it.
    void HideAni();

    void Bind(host::Binder& bind) override;

private:
    void OnInit() override;
    void OnOpen() override;
    void OnClose() override;
    void RefreshSwitch();
    host::Sequence StartSlide();

    void OnBtnCloseClick();
    void OnBtnSoundClick();
    void OnBtnVibrateClick();

    host::Handle<CellSettingContent> _cellSound;
    host::Handle<CellSettingContent> _cellVibrate;
    host::Handle<CellSettingContent> _cellStatistics;
    host::Handle<CellSettingContent> _cellLanguage;
    host::Handle<CellSettingContent> _cellFeedback;
    host::Handle<CellSettingContent> _cellRateUs;
    host::Handle<CellSettingContent> _cellAbout;
    host::Handle<BtnCommon> _btnContinue;
    host::Handle<BtnBase> _imgGameLogo;
    host::Handle<TextCommon> _textVersionCode;
    host::Handle<DeveloperButtons> _developerButtons;
    host::Handle<host::CanvasGroup> _elementHolder;
    host::Tween _slide;
};

}  // namespace sumlace
