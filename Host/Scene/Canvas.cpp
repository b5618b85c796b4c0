/*
 * Holds a canvas's drawing options. The setters go through Frame::Change, while Load writes the
 * fields directly from the template's attributes.
 */
#include "Host/Scene/Canvas.h"

#include "Host/Runtime/Frame.h"
#include "Host/Template/Templates.h"

namespace host {

HOST_COMPONENT(Canvas);

void Canvas::SetSortingOrder(int order) {
    Frame::Change(_sortingOrder, order);
}

void Canvas::SetOverridesSorting(bool overrides) {
    Frame::Change(_overridesSorting, overrides);
}

void Canvas::SetKeepsClipping(bool keeps) {
    Frame::Change(_keepsClipping, keeps);
}

void Canvas::Load(Attributes& attributes) {
    attributes.Read("order", _sortingOrder);
    attributes.Read("overrideSorting", _overridesSorting);
    attributes.Read("keepClipping", _keepsClipping);
}

}  // namespace host
