/*
 * Creates panels, keeps the table of open ones and ends them, and runs an invisible image that
 * blocks touches. Creation loads the panel, places it on its layer, lists it and then initialises
 * it. Leaving the table is what marks a panel as ended, so both ways of ending it start there.
 */
#include "MainGame/UI/Panel/UIManager.h"

#include "Host/Base/AppStatic.h"
#include "Host/Base/Log.h"
#include "Host/Graphics/Image.h"
#include "Host/Layout/Layout.h"
#include "Host/Runtime/Timers.h"
#include "Host/Scene/Scene.h"
#include "MainGame/UI/Panel/UIKit.h"
#include "MainGame/UI/Panel/UIPanel.h"

namespace sumlace {
namespace {

// Gives order 20000 * 1000 = 20000000, far over CanvasPanel, the highest named level, with 100000.
constexpr auto AboveEveryLevel = static_cast<UILevel>(20000);

// The parent is set before the size, because the panel fills its parent. The name stored in the
// info is the one that the stacks compare when they pop.
void Place(IPanel& panel, const PanelSearchKeys& keys) {
    PanelInfo info = keys;
    info.GameObjName = keys.PanelName();
    UIKit::Root().SetLevelOfPanel(info.Level, panel);
    UIKit::Config.SetDefaultSizeOfPanel(panel);
    panel.Transform().SetName(info.GameObjName);
    panel.SetInfo(std::move(info));
    host::Layout::Flush();  // so that the panel can measure its parts as it opens
}

}  // namespace

UIManager& UIManager::Instance() {
    return host::AppStatic<UIManager>();
}

UIManager::UIManager() {
    host::Log::Info("currentUIRoot:" + UIRoot::Instance().Name());
}

UIPanel& UIManager::CreateUI(const PanelSearchKeys& keys) {
    UIPanel& panel = UIKit::Config.LoadPanel(keys);
    Place(panel, keys);
    // Listed before Init, so that the panel can be found from its own hooks, and because RemoveUI
    // below destroys only a listed panel.
    _table.Add(panel);
    try {
        static_cast<IPanel&>(panel).Init(keys.Data);
    } catch (...) {
        RemoveUI(panel);  // no stack holds it yet, so nothing could ever close it
        throw;
    }
    return panel;
}

void UIManager::CloseUI(UIPanel& panel) {
    // Removing it first makes a second call do nothing, also one that comes from a close hook or
    // during the animation.
    if (_table.Remove(panel) && !panel.IsDestroyed()) static_cast<IPanel&>(panel).Close(/*destroy=*/true);
}

void UIManager::RemoveUI(UIPanel& panel) {
    // A panel whose close has started is no longer listed, so it is left to finish by itself.
    if (_table.Remove(panel)) panel.Object().Destroy();
}

void UIManager::InitPointHolder() {
    if (_pointHolder) return;
    _pointHolder = host::Scene::Create("PointHolder").Add<host::Image>();
    _pointHolder->SetAlpha(0);
    _pointHolder->SetEnabled(false);
    UIKit::AddOnRoot(*_pointHolder, AboveEveryLevel);
    _pointHolder->Object().FillParent();
}

bool UIManager::GetPointEnable() const {
    return !_pointHolder || !_pointHolder->IsEnabled();
}

void UIManager::SetPointEnable(bool enable) {
    InitPointHolder();
    _pointHolder->SetEnabled(!enable);
}

void UIManager::ClosePointEnable(float duration, std::function<void()> callback) {
    SetPointEnable(false);
    // Touches are let in again before the callback runs, so the callback can shut them out anew.
    host::Delay(this, duration, [this, callback = std::move(callback)] {
        SetPointEnable(true);
        if (callback) callback();
    });
}

}  // namespace sumlace
