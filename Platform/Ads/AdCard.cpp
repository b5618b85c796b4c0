/*
 * Opens a card from a template and ties its buttons to actions. OpenFullScreen builds on
 * OpenModal, which builds on Open, so each of them first closes the card that was there.
 */
#include "Platform/Ads/AdCard.h"

#include "Host/Controls/Button.h"
#include "Host/Input/Input.h"
#include "Host/Runtime/Cover.h"
#include "Host/Template/Templates.h"

namespace platform {

void AdCard::Open(const std::string& templateName) {
    // A card that is replaced this way does not run its onClosed; only a tap on BtnAdClose does.
    Close();
    _root = host::Templates::Instantiate(templateName);
}

void AdCard::OpenModal(const std::string& templateName, std::function<void()> onClosed) {
    Open(templateName);
    host::Input::SetFocus(nullptr);
    OnTap("BtnAdClose", [this, onClosed = std::move(onClosed)] {
        // Closing first lets onClosed find the card gone.
        Close();
        if (onClosed) onClosed();
    });
}

void AdCard::OpenFullScreen(const std::string& templateName, std::function<void()> onClosed) {
    OpenModal(templateName, std::move(onClosed));
    host::Cover::Begin(Root());
}

// The game hears of its return before the card reports its close, as it would on a phone.
void AdCard::Close() {
    if (!IsOpen()) return;
    host::Cover::End(*_root);
    _root->Destroy();
}

void AdCard::OnTap(std::string_view buttonName, std::function<void()> action) const {
    Widget<host::Button>(buttonName).OnClick.Add(Root(), std::move(action));
}

}  // namespace platform
