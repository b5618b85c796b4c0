/*
 * Finds and ends panels by way of two sources that differ while a panel closes. The table forgets
 * a panel as soon as its close starts, whereas the root still lists it among the shown ones until
 * its object is gone or inactive.
 */
#include "MainGame/UI/Panel/UIKit.h"

#include <algorithm>

#include "Host/Scene/Canvas.h"
#include "Host/Scene/SceneObject.h"
#include "MainGame/UI/Panel/UIManager.h"

namespace sumlace::UIKit {
namespace {

// With three panels shown, depth 1 gives index 3 - 1 - 1 = 1. The size is tested first, because
// the unsigned subtraction would wrap for a greater depth.
UIPanel* ShownPanelFromTop(size_t depth) {
    const std::vector<UIPanel*> shown = Root().ShownPanels();
    return depth < shown.size() ? shown[shown.size() - 1 - depth] : nullptr;
}

}  // namespace

UIRoot& Root() {
    return Config.Root();
}

const UIPanelTable& Table() {
    return UIManager::Instance().Table();
}

UIPanel* GetTopPanel() {
    return ShownPanelFromTop(0);
}

UIPanel* GetPanelUnderTop() {
    return ShownPanelFromTop(1);
}

UIPanel* GetTopOpenPanel() {
    const std::vector<UIPanel*> shown = Root().ShownPanels();
    const auto open = std::ranges::find_if(shown.rbegin(), shown.rend(),
                                           [](const UIPanel* panel) { return !panel->Object().IsDestroyed(); });
    return open == shown.rend() ? nullptr : *open;
}

// Does not touch the stack or the focus: the stack drops its entry later, once the handle is
// empty.
void ClosePanel(const std::string& panelName) {
    if (UIPanel* panel = Table().Find({.GameObjName = panelName})) UIManager::Instance().CloseUI(*panel);
}

void RemovePanel(const std::string& panelName) {
    if (UIPanel* panel = Table().Find({.GameObjName = panelName})) UIManager::Instance().RemoveUI(*panel);
}

void ForceResetSortingLayer() {
    Root().ForceResetAllSortingLayer(UILevel::Panel);
}

void AddOnRoot(host::Component& component, UILevel level) {
    host::SceneObject& object = component.Object();
    object.SetParent(&Root().Object());
    // A widget with its own canvas keeps its order. Otherwise PopUI, whose value is 2, gives 2000.
    if (!object.Get<host::Canvas>()) object.Add<host::Canvas>().SetSortingOrder(SortingBase(level));
}

void InitPointHolder() {
    UIManager::Instance().InitPointHolder();
}

}  // namespace sumlace::UIKit
