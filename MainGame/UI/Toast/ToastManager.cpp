#include "MainGame/UI/Toast/ToastManager.h"

#include <algorithm>
#include <cerrno>
#include <optional>

#include "Host/Layout/Layout.h"
#include "Host/Runtime/EventBus.h"
#include "Host/Runtime/Screen.h"
#include "Host/Scene/CanvasGroup.h"
#include "Host/Template/Templates.h"
#include "Host/Tween/Tweens.h"
#include "MainGame/Core/Base/GEvent.h"
#include "MainGame/Core/Util/Util.h"
#include "MainGame/Data/Language/GLanguageKey.h"
#include "MainGame/Data/Language/LanguageService.h"
#include "MainGame/UI/Panel/UIKit.h"
#include "MainGame/UI/Toast/ImgToast.h"

namespace sumlace {
namespace {

constexpr char FadeId[] = "Toast";
constexpr float FadeSeconds = 2;
/// Kept free between the toast and the card of a popup, and between the toast and the top of the screen.
constexpr float Clearance = 32;

}  // namespace

void ToastManager::Init() {
    host::EventBus::Register<GEvent_Save_Failed>(this, [this](const GEvent_Save_Failed& failure) {
        if (!IsOutOfRoom(failure.error)) return;
        // Not inside the write, which may come in the middle of building a screen or of leaving one.
        Util::Delay(this, 0, [this] { ShowToast(GLanguageKey::toast_save_disk_full); });
    });
}

bool ToastManager::IsOutOfRoom(std::error_code error) {
    const std::error_condition condition = error.default_error_condition();
    // A file too large for the process's limit is no full disk, and making room wouldn't help.
    return condition == std::errc::no_space_on_device ||
           condition == std::error_condition(EDQUOT, std::generic_category());
}

void ToastManager::ShowToast(std::string_view languageKey) {
    ImgToast& view = View();
    view.TextContent->SetText(LanguageService::Instance().GetText(languageKey));
    view.SetActive(true);
    Place(view);

    auto& group = view.Object().GetOrAdd<host::CanvasGroup>();
    host::Tweens::KillById(FadeId);
    group.SetAlpha(1);
    host::Tweens::Fade(group, 0, FadeSeconds).SetEase(host::Ease::InExpo).SetId(FadeId).OnComplete([&group] {
        group.SetActive(false);
    });
}

ImgToast& ToastManager::View() {
    if (!_toast) {
        _toast = host::Templates::Instantiate<ImgToast>("imgtoast");
        UIKit::AddOnRoot(*_toast, UILevel::Toast);
        _toast->Object().FillParent();
        _homePosition = _toast->ToastArea->AnchoredPosition();
    }
    return *_toast;
}

// The toast's place under a screen's header lies inside a tall popup's card, so over a popup it rises above the card,
// as far as the top of the screen lets it.
void ToastManager::Place(ImgToast& view) const {
    host::SceneObject& area = *view.ToastArea;
    area.SetAnchoredPosition(_homePosition);
    host::Layout::Flush();  // the bubble takes the height of the new text, and a card pushed in this frame its place
    const UIPanel* top = UIKit::GetTopOpenPanel();
    const std::optional<host::Rect> card = top ? top->CardRect() : std::nullopt;
    if (!card) return;
    const host::Rect bubble = view.ImgToastBg->Object().ScreenRect();
    const float rise =
        std::min(card->max.y + Clearance - bubble.min.y, host::Screen::Size().y - Clearance - bubble.max.y);
    if (rise > 0) area.SetAnchoredPosition(_homePosition + host::Vec2{0, rise});
}

}  // namespace sumlace
