/*
 * Flips a state on click and shows it with a checkmark; Bind shows the loaded state without
 * raising OnValueChanged.
 */
#include "Host/Controls/Toggle.h"

#include "Host/Template/Templates.h"

namespace host {

HOST_COMPONENT(Toggle);

void Toggle::Load(Attributes& attributes) {
    Button::Load(attributes);
    attributes.Read("on", _on);
}

void Toggle::Bind(Binder& bind) {
    bind("Checkmark", _checkmark);
    _checkmark->SetActive(_on);
}

void Toggle::SetOn(bool on) {
    if (_on == on) return;
    _on = on;
    _checkmark->SetActive(on);
    OnValueChanged(on);
}

void Toggle::OnPointerClick(const PointerEvent& event) {
    // Comes before the base call, so the button's click handling runs with the new state.
    if (IsInteractable()) SetOn(!_on);
    Button::OnPointerClick(event);
}

}  // namespace host
