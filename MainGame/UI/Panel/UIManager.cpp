#include "MainGame/UI/Panel/UIManager.h"

#include "Host/Base/AppStatic.h"
#include "Host/Base/Log.h"
#include "Host/Graphics/Image.h"
#include "Host/Layout/Layout.h"
#include "Host/Runtime/Timers.h"
#include "Host/Scene/Scene.h"
#include "Host/Template/Templates.h"
#include "MainGame/UI/Panel/UIKit.h"
#include "MainGame/UI/Panel/UIPanel.h"

namespace sumlace {
namespace {

constexpr auto AboveEveryLevel = static_cast<UILevel>(20000);

}  // namespace

UIManager& UIManager::Instance() {
    return host::AppStatic<UIManager>();
}

UIManager::UIManager() {
    host::Log::Info("currentUIRoot:" + UIRoot::Instance().Name());
}

UIPanel& UIManager::CreateUI(const PanelSearchKeys& keys) {
    PanelInfo info = keys;
    if (info.GameObjName.empty() && info.PanelType) info.GameObjName = SimpleClassName(*info.PanelType);

    UIRoot& root = UIRoot::Instance();
    auto& panel = host::Templates::Instantiate<UIPanel>(info.GameObjName, &root.Object());
    root.SetLevelOfPanel(info.Level, panel);
    panel.Object().FillParent();
    panel.Object().SetScale(1);
    panel.Object().SetName(info.GameObjName);
    host::Layout::Flush();  // so that the panel can measure its parts as it opens

    _table.Add(panel);
    try {
        panel.Init(std::move(info));
    } catch (...) {
        RemoveUI(panel);  // no stack holds it yet, so nothing could ever close it
        throw;
    }
    return panel;
}

void UIManager::CloseUI(UIPanel& panel) {
    if (_table.Remove(panel) && !panel.IsDestroyed()) panel.Close();
}

void UIManager::RemoveUI(UIPanel& panel) {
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
    host::Delay(this, duration, [this, callback = std::move(callback)] {
        SetPointEnable(true);
        if (callback) callback();
    });
}

}  // namespace sumlace
