/*
 * Runs the guide popups: the base class joins the lines whose keys a subclass names in
 * ContentKeys, and holds back the close button until the reading time is over. A new guide needs
 * only its keys and a SUMLACE_PANEL line.
 */
#include "MainGame/Screens/Game/PanelPopModeGuide.h"

#include "Host/Scene/CanvasGroup.h"
#include "MainGame/Core/Sound/SoundManager.h"
#include "MainGame/UI/UI.h"

namespace sumlace {

SUMLACE_PANEL(PanelPopDailyModeGuide);
SUMLACE_PANEL(PanelPopSpecialModeGuide);

namespace {

constexpr float ReadingSeconds = 3;
constexpr float FadeSeconds = 0.5f;

}  // namespace

std::vector<const char*> PanelPopDailyModeGuide::ContentKeys() const {
    return {GLanguageKey::tutorial_special_des_one, GLanguageKey::tutorial_special_des_two,
            GLanguageKey::tutorial_special_des_three};
}

std::vector<const char*> PanelPopSpecialModeGuide::ContentKeys() const {
    return {GLanguageKey::tutorial_special_des_four, GLanguageKey::tutorial_special_des_five};
}

void PanelPopModeGuide::Bind(host::Binder& bind) {
    Panel::Bind(bind);
    bind("TxtContent", _txtContent);
    bind("BtnCommonClose", _btnCommonClose);
}

void PanelPopModeGuide::OnInit() {
    std::string content;
    // The break goes before each line but the first, so three keys give two breaks and none at the
    // end.
    for (const char* key : ContentKeys())
        content += (content.empty() ? "" : "\n") + LanguageService::Instance().GetText(key);
    _txtContent->RefreshTextContent(content);
    _btnCommonClose->OnClick.Add(this, &PanelPopModeGuide::OnCloseClick);
    SetBtnCloseState();
}

void PanelPopModeGuide::SetBtnCloseState() {
    auto& look = _btnCommonClose->Object().GetOrAdd<host::CanvasGroup>();
    look.SetAlpha(0);
    // Alpha only hides the button, so it is switched off separately. It comes back when the fade
    // completes, 3 + 0.5 = 3.5 seconds after this call.
    _btnCommonClose->Interactable(false);
    host::Tweens::Fade(look, 1, FadeSeconds).SetDelay(ReadingSeconds).OnComplete([this] {
        _btnCommonClose->Interactable(true);
    });
}

void PanelPopModeGuide::OnCloseClick() {
    SoundManager::PlaySound("click");
    Controller().PopPanel(false);
}

}  // namespace sumlace
