#pragma once

#include <vector>

#include "Host/Base/Enum.h"
#include "MainGame/UI/Panel/Panel.h"

namespace host {
class Button;
}

namespace sumlace {

/// The three places of the about popup whose taps make up the sequence that unlocks the developer tools.
HOST_ENUM(EggCode, TitleClick, IconClick, AppNameClick);

struct PanelPopAboutData : UIPanelData {};

/// The game's name and version, and the links to the legal pages, the consent dialog and the store.
class PanelPopAbout : public Panel<PanelPopAboutData> {
public:
    /// Returns whether this tap completed the sequence.
    bool InputEggPassword(EggCode code);

    void Bind(host::Binder& bind) override;

private:
    void OnInit() override;
    void OnOpen() override;
    void OnClose() override;
    void EggShow();

    void OnBtnCloseClick();
    void OnTextTermsClick();
    void OnTextPrivacyClick();
    void OnPrivacySettingsClick();
    void OnVersionUpgradeClick();

    std::vector<EggCode> _eggCodeCheatPassword;
    std::vector<EggCode> _eggCodeInput;

    host::Handle<host::Button> _btnTitle;
    host::Handle<host::Button> _imgIcon;
    host::Handle<host::Button> _btnContent;
    host::Handle<TextCommon> _textContent;
    host::Handle<BtnBase> _btnTerm;
    host::Handle<BtnBase> _btnPrivacy;
    host::Handle<BtnBase> _btnPrivacySetting;
    host::Handle<BtnCommon> _btnUpgrade;
};

}  // namespace sumlace
