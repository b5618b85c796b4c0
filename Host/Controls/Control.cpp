/*
 * Reads the interactable flag from the template and makes sure that the object has a HitArea when
 * it awakes.
 */
#include "Host/Controls/Control.h"

#include "Host/Input/HitArea.h"
#include "Host/Template/Templates.h"

namespace host {

void Control::Load(Attributes& attributes) {
    attributes.Read("interactable", _interactable);
}

void Control::Awake() {
    Object().GetOrAdd<HitArea>();
}

}  // namespace host
