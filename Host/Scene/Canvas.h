#pragma once

#include "Host/Scene/Component.h"

namespace host {

/// Takes its object and all below it out of the hierarchy's drawing order: canvases draw by ascending sorting order,
/// and in hierarchy order among equals. Whatever has no canvas above it has order 0.
class Canvas : public Component {
public:
    Canvas() : Component(DrawRole::Canvas) {}

    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order);
    /// When off, the canvas draws with its parent as if it weren't there.
    bool OverridesSorting() const { return _overridesSorting; }
    void SetOverridesSorting(bool overrides);
    /// Whether clipping from above the canvas still applies. Off unless set.
    bool KeepsClipping() const { return _keepsClipping; }
    void SetKeepsClipping(bool keeps);

    void Load(Attributes& attributes) override;

private:
    int _sortingOrder = 0;
    bool _overridesSorting = true;
    bool _keepsClipping = false;
};

}  // namespace host
