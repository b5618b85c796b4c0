#include "MainGame/Screens/Settings/PanelPopSettingNew.h"

#include "MainGame/Core/Sound/SoundManager.h"
#include "MainGame/Data/Items/CoinService.h"
#include "MainGame/Data/Save/StatusUtil.h"
#include "MainGame/Screens/Settings/DeveloperButtons.h"
#include "MainGame/Screens/Settings/SettingsEntries.h"
#include "MainGame/UI/UI.h"
#include "MainGame/UI/Widgets/SwitchBase.h"

namespace sumlace {
namespace {

void ShowSaved(SwitchBase& widget, bool on) {
    const bool isDark = ThemeService::Instance().IsDark();
    widget.BgOffColor = UIConfig::ColorOf(isDark ? ColorType::DarkBgMain : ColorType::ItemViceDark);
    widget.InitData(on);
}

}  // namespace

SUMLACE_PANEL(PanelPopSettingNew);

void PanelPopSettingNew::Bind(host::Binder& bind) {
    Panel::Bind(bind);
    bind("BtnSound", _btnSound);
    bind("SwitchSound", _switchSound);
    bind("BtnVibrate", _btnVibrate);
    bind("SwitchVibrate", _switchVibrate);
    bind("BtnStatistics", _btnStatistics);
    bind("BtnLanguage", _btnLanguage);
    bind("BtnFeedback", _btnFeedback);
    bind("BtnAbout", _btnAbout);
    bind("DeveloperButtons", _developerButtons);
}

void PanelPopSettingNew::OnInit() {
    PopBase().BtnClose->OnClick.Add(this, &PanelPopSettingNew::OnBtnCloseClick);
    _switchSound->OnSwitchValueChange.Add(this, &PanelPopSettingNew::OnBtnSwitchSoundClick);
    _switchVibrate->OnSwitchValueChange.Add(this, &PanelPopSettingNew::OnBtnSwitchVibrateClick);
    // A tap anywhere on its row works a switch too.
    _btnSound->OnClick.Add(this, [this] { OnBtnSwitchSoundClick(!_switchSound->On()); });
    _btnVibrate->OnClick.Add(this, [this] { OnBtnSwitchVibrateClick(!_switchVibrate->On()); });

    _btnStatistics->OnClick.Add(this, [this] { SettingsEntries::OnBtnStatisticsClick(Controller()); });
    _btnLanguage->OnClick.Add(this, [this] { SettingsEntries::OnBtnLanguageClick(Controller()); });
    _btnFeedback->OnClick.Add(this, [this] { SettingsEntries::OnBtnFeedbackClick(Controller()); });
    _btnAbout->OnClick.Add(this, [this] { SettingsEntries::OnBtnAboutClick(Controller()); });
}

void PanelPopSettingNew::OnOpen() {
    _developerButtons->RefreshVisibility();
    ShowSaved(*_switchSound, StatusUtil::SoundOn.Get());
    ShowSaved(*_switchVibrate, StatusUtil::VibrateOn.Get());
}

// The banner keeps clear of the card, so it is placed once the opening has given the card all its rows.
void PanelPopSettingNew::OnShow() {
    CoinService::Instance().RefreshShowState();
}

void PanelPopSettingNew::OnClose() {
    CoinService::Instance().HideBanner();
}

void PanelPopSettingNew::OnBtnCloseClick() {
    SoundManager::PlaySound("click");
    Controller().PopPanel(false);
}

void PanelPopSettingNew::OnBtnSwitchSoundClick(bool value) {
    SettingsEntries::SwitchSound(value);
    _switchSound->SetOn(value);
}

void PanelPopSettingNew::OnBtnSwitchVibrateClick(bool value) {
    SettingsEntries::SwitchVibration(value);
    _switchVibrate->SetOn(value);
}

}  // namespace sumlace
