/*
 * Shows a turning picture with the message its opener passes in: OnInit starts the spin, and
 * OnOpen sets the text.
 */
#include "MainGame/Screens/Game/PanelPopLoading.h"

#include "MainGame/UI/UI.h"

namespace sumlace {
namespace {

PanelPopLoadingData SampleData() {
    return {.LoadingText = LanguageService::Instance().GetText(GLanguageKey::feedback_uploading)};
}

}  // namespace

SUMLACE_PANEL(PanelPopLoading, SampleData);

void PanelPopLoading::Bind(host::Binder& bind) {
    Panel::Bind(bind);
    bind("ImgLoading", _imgLoading);
    bind("TextLoadingMessage", _textLoadingMessage);
}

void PanelPopLoading::OnInit() {
    // Linear easing keeps the speed even, so no jerk shows where one turn ends and the next
    // begins.
    host::Tweens::Rotate(*_imgLoading, -360, 1).SetEase(host::Ease::Linear).SetLoops(host::Tween::Forever);
}

void PanelPopLoading::OnOpen() {
    _textLoadingMessage->SetText(Data().LoadingText);
}

}  // namespace sumlace
