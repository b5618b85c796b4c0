#include "Host/Layout/LayoutElement.h"

#include "Host/Template/Templates.h"

namespace host {

HOST_COMPONENT(LayoutElement);

void LayoutElement::Load(Attributes& attributes) {
    for (const Axis axis : {Horizontal, Vertical}) {
        const std::string extent = axis == Horizontal ? "Width" : "Height";
        attributes.Read("min" + extent, _wishes[axis].min);
        attributes.Read("preferred" + extent, _wishes[axis].preferred);
        attributes.Read("flexible" + extent, _wishes[axis].flexible);
    }
    attributes.Read("ignore", _ignored);
}

void LayoutElement::SetMin(Axis axis, float size) {
    _wishes[axis].min = size;
    MarkDirty();
}

void LayoutElement::SetPreferred(Axis axis, float size) {
    _wishes[axis].preferred = size;
    MarkDirty();
}

void LayoutElement::SetFlexible(Axis axis, float weight) {
    _wishes[axis].flexible = weight;
    MarkDirty();
}

void LayoutElement::SetIgnored(bool ignored) {
    _ignored = ignored;
    MarkDirty();
}

void LayoutElement::MarkDirty() {
    Layout::MarkDirty(Object());
    // The parent's group may not have been listening to this object, or may have just stopped to.
    if (Object().Parent()) Layout::MarkDirty(*Object().Parent());
}

}  // namespace host
