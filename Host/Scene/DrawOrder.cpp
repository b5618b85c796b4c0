/*
 * Walks the active objects from the roots down and lists each running graphic with the transform,
 * clipping, alpha and sorting order gathered on the way. Each object gets its own copy of its
 * parent's state, changes it by its canvas, group and clip components, stamps it on its own
 * graphics and hands it to its children. A sort then applies the orders that canvases have set.
 */
#include "Host/Scene/DrawOrder.h"

#include <algorithm>

#include "Host/Graphics/Graphic.h"
#include "Host/Runtime/Screen.h"
#include "Host/Scene/Canvas.h"
#include "Host/Scene/CanvasGroup.h"
#include "Host/Scene/Scene.h"

namespace host {
namespace {

Rect WholeScreen() {
    return {{0, 0}, Screen::Size()};
}

void InheritCanvas(const Canvas& canvas, DrawItem& state) {
    if (!canvas.OverridesSorting()) return;
    state.sortingOrder = canvas.SortingOrder();
    if (!canvas.KeepsClipping()) state.clip = WholeScreen();
}

void InheritGroup(const CanvasGroup& group, DrawItem& state) {
    // Nested groups multiply: 0.5 inside 0.5 leaves 0.25.
    state.alpha *= group.Alpha();
    state.blocksRaycasts &= group.BlocksRaycasts();
}

void Collect(const SceneObject& object, DrawItem state, std::vector<DrawItem>& items) {
    if (!object.IsActiveInHierarchy()) return;
    state.toScreen = state.toScreen * object.LocalToParent();

    const size_t firstOwn = items.size();
    bool clips = false;
    for (const auto& component : object.Components()) {
        if (!component->IsRunning()) continue;
        switch (component->GetDrawRole()) {
            case Component::DrawRole::None: break;
            case Component::DrawRole::Graphic: items.push_back({static_cast<Graphic*>(component.get())}); break;
            case Component::DrawRole::Clip: clips = true; break;
            case Component::DrawRole::Canvas: InheritCanvas(static_cast<const Canvas&>(*component), state); break;
            case Component::DrawRole::Group: InheritGroup(static_cast<const CanvasGroup&>(*component), state); break;
        }
    }
    // Last, because a canvas on the same object sheds only the clipping from above.
    if (clips) state.clip = state.clip.Intersection(state.toScreen.Bounds(object.LocalRect()));
    // Only now is the state complete: a group listed after a graphic on the same object still
    // counts for it.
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
    // Stable, so that items of equal order keep their place in the hierarchy, children over
    // parents.
    std::ranges::stable_sort(items, {}, &DrawItem::sortingOrder);
    return items;
}

}  // namespace host
