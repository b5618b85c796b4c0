/*
 * Raises OnClick for a pointer click while the button is interactable.
 */
#include "Host/Controls/Button.h"

#include "Host/Template/Templates.h"

namespace host {

HOST_COMPONENT(Button);

void Button::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) OnClick();
}

}  // namespace host
