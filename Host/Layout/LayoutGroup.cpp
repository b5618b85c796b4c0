#include "Host/Layout/LayoutGroup.h"

#include "Host/Layout/LayoutElement.h"
#include "Host/Template/Templates.h"

namespace host {

void LayoutGroup::Load(Attributes& attributes) {
    attributes.Read("padding", _padding);
    attributes.Read("align", _alignment);
}

std::vector<SceneObject*> LayoutGroup::Members() const {
    std::vector<SceneObject*> members;
    for (SceneObject* child : Object().Children()) {
        const auto* element = child->Get<LayoutElement>();
        const bool ignored = element && element->IsEnabled() && element->IsIgnored();
        if (child->IsActiveSelf() && !child->IsDestroyed() && !ignored) members.push_back(child);
    }
    return members;
}

float LayoutGroup::InnerSize(Axis axis) const {
    return Object().Size()[axis] - _padding.Total(axis);
}

float LayoutGroup::AlignedStart(Axis axis, float contentSize) const {
    return _padding.Leading(axis) + (InnerSize(axis) - contentSize) * LeadingShare(_alignment, axis);
}

}  // namespace host
