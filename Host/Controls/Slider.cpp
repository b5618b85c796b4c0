/*
 * Keeps a value within a range and shows it by moving anchors. Load takes the numbers as they
 * come, and Bind then puts them in order through SetRange; the setters need the bound objects.
 */
#include "Host/Controls/Slider.h"

#include <algorithm>

#include "Host/Template/Templates.h"

namespace host {

HOST_COMPONENT(Slider);

void Slider::Load(Attributes& attributes) {
    Control::Load(attributes);
    attributes.Read("min", _min);
    attributes.Read("max", _max);
    attributes.Read("value", _value);
}

void Slider::Bind(Binder& bind) {
    bind("Fill", _fill);
    bind.Optional("Handle", _handle);
    SetRange(_min, _max);
}

void Slider::SetRange(float min, float max) {
    _min = min;
    _max = std::max(min, max);
    SetValue(_value);
}

void Slider::SetValue(float value) {
    const float before = _value;
    // In this order a NaN, such as 0 of 0 done, reads as the minimum.
    _value = std::min(_max, std::max(_min, value));
    // Shown even if the value is the same, since the range may have changed.
    ShowValue();
    if (_value != before) OnValueChanged(_value);
}

void Slider::ShowValue() {
    const float share = _max > _min ? (_value - _min) / (_max - _min) : 0;
    _fill->SetAnchors({0, _fill->AnchorMin().y}, {share, _fill->AnchorMax().y});
    if (_handle) _handle->SetAnchors({share, _handle->AnchorMin().y}, {share, _handle->AnchorMax().y});
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsInteractable()) return;
    const SceneObject& track = *(_handle ? _handle : _fill)->Parent();
    const float share = (track.ScreenToLocal(event.position).x - track.LocalRect().min.x) / track.Size().x;
    // A pointer 50 along a track of 200 gives 0.25, or 2 in a range from 0 to 8. SetValue clamps
    // what lies past the ends.
    SetValue(Lerp(_min, _max, share));
}

}  // namespace host
