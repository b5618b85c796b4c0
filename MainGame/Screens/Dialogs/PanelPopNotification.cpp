/*
 * Offers coins for allowing notifications, in two steps on one button. The first click requests
 * the permission and relabels the button; from then on a click closes the dialog or goes to the
 * grant.
 */
#include "MainGame/Screens/Dialogs/PanelPopNotification.h"

#include "MainGame/Core/Native/PlatformUtil.h"
#include "MainGame/Core/Util/Format.h"
#include "MainGame/Data/Save/StatusUtil.h"
#include "MainGame/UI/UI.h"

namespace sumlace {
namespace {

constexpr int ShownCoins = 300;

}  // namespace

SUMLACE_PANEL(PanelPopNotification);

void PanelPopNotification::Bind(host::Binder& bind) {
    Panel::Bind(bind);
    bind("BtnNotification", _btnNotification);
    bind("TextCoin", _textCoin);
}

void PanelPopNotification::OnInit() {
    _textCoin->RefreshTextContent(Util::Format("+{0}", ShownCoins));
    _btnNotification->OnClick.Add(this, &PanelPopNotification::OnGrantClick);
    PopBase().BtnClose->OnClick.Add(this, [this] { CloseSelf(); });
}

void PanelPopNotification::OnGrantClick() {
    // The callback captures nothing from the panel, so a token may arrive after it has closed.
    PlatformUtil::RequestNotificationPermission([](const std::string& token) { StatusUtil::IOSPushToken.Set(token); });
    _btnNotification->TextTitle->RefreshLocalizationText(GLanguageKey::common_ok);
    PopBase().BtnClose->SetActive(false);
    // A system that shows no dialog never takes the focus away, and "OK" is now the only way out.
    CloseOnNextClick();
}

void PanelPopNotification::OnApplicationPause(bool pause) {
    if (!pause) CloseOnNextClick();
}

void PanelPopNotification::OnApplicationFocus(bool focus) {
    if (focus) CloseOnNextClick();
}

// Clearing first leaves a single handler, however often the click, pause and focus paths come
// here.
void PanelPopNotification::CloseOnNextClick() {
    _btnNotification->OnClick.Clear();
    _btnNotification->OnClick.Add(this, [this] {
        // Checked at the click and not when the handler is added, so a change made in between
        // counts.
        if (PlatformUtil::HaveNotificatoinLimits()) return GrantSuccess();
        CloseSelf();
    });
}

}  // namespace sumlace
