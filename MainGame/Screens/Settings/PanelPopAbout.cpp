/*
 * Shows the app's name and version with links to the legal pages and the store. It also listens
 * for a configured sequence of taps on the title, icon and app name. Opening the panel reads that
 * sequence afresh and drops earlier taps, and InputEggPassword compares each tap with the next
 * expected one. A full match switches TestManager to test mode.
 */
#include "MainGame/Screens/Settings/PanelPopAbout.h"

#include "Host/Base/Log.h"
#include "Host/Base/Strings.h"
#include "Host/Runtime/Application.h"
#include "Host/Runtime/Settings.h"
#include "MainGame/Ads/Policy/AdManager.h"
#include "MainGame/Core/Launch/TestManager.h"
#include "MainGame/Core/Sound/SoundManager.h"
#include "MainGame/Core/Util/Format.h"
#include "MainGame/Data/Config/GameConfig.h"
#include "MainGame/Data/Items/CoinService.h"
#include "MainGame/Data/Save/StatusUtil.h"
#include "MainGame/Screens/Common/WebPage.h"
#include "MainGame/UI/UI.h"

namespace sumlace {
namespace {

/// Empty, so that nothing unlocks, when the setting is empty or has a word that names no tap.
std::vector<EggCode> ReadUnlockSequence() {
    std::vector<EggCode> sequence;
    for (const std::string& word : host::Split(host::Settings::String("build.unlock_taps"), " ")) {
        // Splitting at single spaces yields empty words where two spaces meet, and these are
        // skipped.
        if (word.empty()) continue;
        const std::optional<EggCode> tap = host::ParseEnum<EggCode>(word);
        if (!tap) {
            host::Log::Warning("The setting build.unlock_taps has a word that names no tap");
            // Drops the words read so far too, since a shortened sequence would be easier to enter
            // than the one configured.
            return {};
        }
        sequence.push_back(*tap);
    }
    return sequence;
}

}  // namespace

SUMLACE_PANEL(PanelPopAbout);

void PanelPopAbout::Bind(host::Binder& bind) {
    Panel::Bind(bind);
    bind("TextTitle", _btnTitle);
    bind("RTApp/ImgIcon", _imgIcon);
    // The same node is bound twice, once for its clicks and once for its text.
    bind("TextContent", _btnContent);
    bind("TextContent", _textContent);
    bind("BtnTerm", _btnTerm);
    bind("BtnPrivacy", _btnPrivacy);
    bind("BtnPrivacySetting", _btnPrivacySetting);
    bind("BtnUpgrade", _btnUpgrade);
}

void PanelPopAbout::OnInit() {
    PopBase().BtnClose->OnClick.Add(this, &PanelPopAbout::OnBtnCloseClick);
    _btnTerm->OnClick.Add(this, &PanelPopAbout::OnTextTermsClick);
    _btnPrivacy->OnClick.Add(this, &PanelPopAbout::OnTextPrivacyClick);
    _btnPrivacySetting->OnClick.Add(this, &PanelPopAbout::OnPrivacySettingsClick);
    _btnUpgrade->OnClick.Add(this, &PanelPopAbout::OnVersionUpgradeClick);
    _btnTitle->OnClick.Add(this, [this] { InputEggPassword(EggCode::TitleClick); });
    _imgIcon->OnClick.Add(this, [this] { InputEggPassword(EggCode::IconClick); });
    _btnContent->OnClick.Add(this, [this] { InputEggPassword(EggCode::AppNameClick); });
}

void PanelPopAbout::OnOpen() {
    using namespace host::Application;
    CoinService::Instance().RefreshShowState();
    _textContent->RefreshTextContent(Util::Format("{0} v{1}", ProductName(), Version()));
    // The button needs both conditions: GDPR applies to the player and the saved PopGDPR flag is
    // set.
    _btnPrivacySetting->SetActive(AdManager::Instance().IsSubjectToGdpr() && StatusUtil::PopGDPR.Get());
    _eggCodeCheatPassword = ReadUnlockSequence();
    _eggCodeInput.clear();
}

void PanelPopAbout::OnClose() {
    CoinService::Instance().RefreshShowState(/*refresh=*/true, /*under=*/true);
}

// Returns true only for the tap that completes the sequence. For TitleClick, IconClick the first
// tap is stored at position 0 and returns false; the second makes both lists equal, calls EggShow
// and returns true.
bool PanelPopAbout::InputEggPassword(EggCode code) {
    const size_t position = _eggCodeInput.size();
    // Covers an empty sequence, where 0 >= 0 ends every tap here, and a finished one, which
    // ignores more taps until the panel opens again.
    if (position >= _eggCodeCheatPassword.size()) return false;
    if (code != _eggCodeCheatPassword[position]) {
        // The wrong tap is discarded along with the rest and doesn't start a new attempt: title,
        // title, icon fails for the sequence title, icon.
        _eggCodeInput.clear();
        return false;
    }
    _eggCodeInput.push_back(code);
    if (_eggCodeInput != _eggCodeCheatPassword) return false;
    EggShow();
    return true;
}

void PanelPopAbout::EggShow() {
    // This is the flag DeveloperButtons::RefreshVisibility reads, so its block appears the next
    // time that runs.
    TestManager::Instance().Product = false;
    TestManager::Instance().SetShowLog(true);
    ToastManager::Instance().ShowToast("作弊器已开启");
}

void PanelPopAbout::OnBtnCloseClick() {
    Controller().PopPanel(false);
    SoundManager::PlaySound("click");
}

void PanelPopAbout::OnTextTermsClick() {
    OpenWebPage(GameConfig::URL_Terms());
}

void PanelPopAbout::OnTextPrivacyClick() {
    OpenWebPage(GameConfig::URL_Privacy());
}

void PanelPopAbout::OnPrivacySettingsClick() {
    SoundManager::PlaySound("click");
    AdManager::Instance().ShouldShowConsentDialog(/*force=*/true);
}

void PanelPopAbout::OnVersionUpgradeClick() {
    SoundManager::PlaySound("click");
    OpenWebPage(GameConfig::URL_Store());
}

}  // namespace sumlace
