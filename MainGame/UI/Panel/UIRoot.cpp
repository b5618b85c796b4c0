/*
 * Holds the layers that panels hang on and gives each panel its sorting order. A layer is made
 * when its level is first used, and a new panel goes one step above the highest canvas on it.
 * Lookups of the top panel rest on the order of the layers and their children, not on the sorting
 * orders.
 */
#include "MainGame/UI/Panel/UIRoot.h"

#include <algorithm>

#include "Host/Base/AppStatic.h"
#include "Host/Scene/Canvas.h"
#include "Host/Scene/Scene.h"
#include "Host/Template/Templates.h"
#include "MainGame/UI/Panel/UIPanel.h"

namespace sumlace {

HOST_COMPONENT(UIRoot);

namespace {

/// The room between two panels of a layer, which their effects may use.
constexpr int OrderStep = 10;

// Looks at direct children only, so the canvases of a panel's inner parts don't push the next
// panel higher.
std::vector<host::Canvas*> CanvasesOn(const host::SceneObject& layer) {
    std::vector<host::Canvas*> canvases;
    for (const host::SceneObject* child : layer.Children()) {
        if (auto* canvas = child->Get<host::Canvas>()) canvases.push_back(canvas);
    }
    return canvases;
}

}  // namespace

UIRoot& UIRoot::Instance() {
    // The handle is empty at first and again after the root was destroyed; then a root in the
    // scene is preferred to a new one.
    auto& instance = host::AppStatic<host::Handle<UIRoot>>();
    if (!instance) instance = host::Scene::FindComponent<UIRoot>();
    if (!instance) instance = host::Templates::Instantiate<UIRoot>("UIRoot");
    return *instance;
}

void UIRoot::Bind(host::Binder& bind) {
    bind(".", _canvasScaler);
    bind("UILayerRoot", _uiLayerRoot);
}

void UIRoot::SetResolution(float width, float height, float matchWidthOrHeight) {
    _canvasScaler->SetReference({width, height}, matchWidthOrHeight);
}

host::Vec2 UIRoot::GetResolution() const {
    return _canvasScaler->ReferenceResolution();
}

float UIRoot::GetMatchOrWidthOrHeight() const {
    return _canvasScaler->Match();
}

void UIRoot::SetLevelOfPanel(UILevel level, IPanel& panel) {
    host::SceneObject& layer = LayerOf(level);
    int highest = std::max(0, SortingBase(level));
    // Measured before the panel joins the layer, so that its own canvas does not count. On an
    // empty PopUI layer the base is 2000, so the first panel gets 2010 and the next 2020. The
    // start is never below 0: Bg has base -2000, yet its first panel gets 10.
    for (const host::Canvas* canvas : CanvasesOn(layer)) highest = std::max(highest, canvas->SortingOrder());

    panel.Transform().SetParent(&layer);
    if (panel.Transform().Get<host::Canvas>()) return;
    panel.SetLayer(highest + OrderStep);
    panel.Transform().Add<host::Canvas>().SetSortingOrder(panel.Layer());
}

// Shifts all canvases of the layer alike, so their order and gaps stay: 30 and 50 become 10 and
// 30. This stops the orders from climbing as panels come and go. The lowest lands on 10 whatever
// the level, which fits a level with base 0 such as Panel.
void UIRoot::ForceResetAllSortingLayer(UILevel level) {
    // Uses find, because the index operator would add an entry for a level that has no layer yet.
    const auto layer = _layers.find(level);
    if (layer == _layers.end()) return;
    const std::vector<host::Canvas*> canvases = CanvasesOn(*layer->second);
    if (canvases.empty()) return;

    const int lowest = std::ranges::min(canvases, {}, &host::Canvas::SortingOrder)->SortingOrder();
    for (host::Canvas* canvas : canvases) canvas->SetSortingOrder(canvas->SortingOrder() + OrderStep - lowest);
}

// Back to front, layer by layer. A panel that is fading out is still active and so still included.
std::vector<UIPanel*> UIRoot::ShownPanels() const {
    std::vector<UIPanel*> panels;
    for (const host::SceneObject* layer : _uiLayerRoot->Children()) {
        for (const host::SceneObject* child : layer->Children()) {
            auto* panel = child->Get<UIPanel>();
            if (panel && child->IsActiveSelf()) panels.push_back(panel);
        }
    }
    return panels;
}

host::SceneObject& UIRoot::LayerOf(UILevel level) {
    host::Handle<host::SceneObject>& layer = _layers[level];
    // True at first use and also after the layer object was destroyed, so a lost layer is made
    // anew.
    if (!layer) {
        layer = host::Templates::Instantiate("UILevelLayer", _uiLayerRoot);
        layer->SetName("RT" + host::EnumName(level) + "Layer");
    }
    return *layer;
}

}  // namespace sumlace
