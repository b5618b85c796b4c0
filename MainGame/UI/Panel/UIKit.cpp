#include "MainGame/UI/Panel/UIKit.h"

#include "Host/Scene/Canvas.h"
#include "Host/Scene/SceneObject.h"
#include "MainGame/UI/Panel/UIManager.h"

namespace sumlace::UIKit {
namespace {

// A panel whose object is destroyed has closed, although it stays on its layer until the frame ends.
UIPanel* ShownPanelFromTop(size_t depth) {
    std::vector<UIPanel*> shown = Root().ShownPanels();
    std::erase_if(shown, [](const UIPanel* panel) { return panel->Object().IsDestroyed(); });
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
    if (!object.Get<host::Canvas>()) object.Add<host::Canvas>().SetSortingOrder(SortingBase(level));
}

void InitPointHolder() {
    UIManager::Instance().InitPointHolder();
}

}  // namespace sumlace::UIKit
