#include "Host/Scene/DrawOrder.h"

#include <algorithm>

#include "Host/Graphics/Graphic.h"
#include "Host/Runtime/Screen.h"
#include "Host/Scene/Canvas.h"
#include "Host/Scene/CanvasGroup.h"
#include "Host/Scene/RectClip.h"
#include "Host/Scene/Scene.h"

namespace host {
namespace {

Rect WholeScreen() {
    return {{0, 0}, Screen::Size()};
}

void Inherit(Component& component, DrawItem& state) {
    if (const auto* canvas = dynamic_cast<Canvas*>(&component)) {
        if (!canvas->OverridesSorting()) return;
        state.sortingOrder = canvas->SortingOrder();
        if (!canvas->KeepsClipping()) state.clip = WholeScreen();
    } else if (const auto* group = dynamic_cast<CanvasGroup*>(&component)) {
        state.alpha *= group->Alpha();
        state.blocksRaycasts &= group->BlocksRaycasts();
    }
}

void Collect(const SceneObject& object, DrawItem state, std::vector<DrawItem>& items) {
    if (!object.IsActiveInHierarchy()) return;
    state.toScreen = state.toScreen * object.LocalToParent();

    const size_t firstOwn = items.size();
    bool clips = false;
    for (const auto& component : object.Components()) {
        if (!component->IsRunning()) continue;
        if (auto* graphic = dynamic_cast<Graphic*>(component.get())) {
            items.push_back({graphic});
        } else if (dynamic_cast<RectClip*>(component.get())) {
            clips = true;
        } else {
            Inherit(*component, state);
        }
    }
    // Last, because a canvas on the same object sheds only the clipping from above.
    if (clips) state.clip = state.clip.Intersection(state.toScreen.Bounds(object.LocalRect()));
    for (size_t i = firstOwn; i < items.size(); ++i) {
        state.graphic = items[i].graphic;
        items[i] = state;
    }
    for (const SceneObject* child : object.Children()) Collect(*child, state, items);
}

}  // namespace

std::vector<DrawItem> CollectDrawOrder() {
    std::vector<DrawItem> items;
    for (const SceneObject* root : Scene::Roots()) {
        Collect(*root, {.clip = WholeScreen(), .alpha = 1, .blocksRaycasts = true}, items);
    }
    std::ranges::stable_sort(items, {}, &DrawItem::sortingOrder);
    return items;
}

}  // namespace host
