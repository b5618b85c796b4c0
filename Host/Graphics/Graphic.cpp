/*
 * Passes colour changes through Frame::Change, while Load writes the template's values straight
 * into the fields.
 */
#include "Host/Graphics/Graphic.h"

#include "Host/Runtime/Frame.h"
#include "Host/Template/Attributes.h"

namespace host {

void Graphic::SetColor(Color color) {
    Frame::Change(_color, color);
}

void Graphic::Load(Attributes& attributes) {
    attributes.Read("color", _color);
    attributes.Read("raycast", _raycastTarget);
}

}  // namespace host
