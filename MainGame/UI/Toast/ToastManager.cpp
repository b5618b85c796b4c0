#include "MainGame/UI/Toast/ToastManager.h"

#include "Host/Scene/CanvasGroup.h"
#include "Host/Template/Templates.h"
#include "Host/Tween/Tweens.h"
#include "MainGame/Data/Language/LanguageService.h"
#include "MainGame/UI/Panel/UIKit.h"
#include "MainGame/UI/Toast/ImgToast.h"

namespace sumlace {
namespace {

constexpr char FadeId[] = "Toast";
constexpr float FadeSeconds = 2;

}  // namespace

void ToastManager::ShowToast(std::string_view languageKey) {
    ImgToast& view = View();
    view.TextContent->SetText(LanguageService::Instance().GetText(languageKey));
    view.SetActive(true);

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
    }
    return *_toast;
}

}  // namespace sumlace
