#pragma once

#include "Host/Base/Signal.h"
#include "Host/Controls/Control.h"

namespace host {

/// A value on a horizontal track; a progress bar when it isn't interactable. Its "Fill" object spans, and its optional
/// "Handle" object sits at, the matching share of that object's parent.
class Slider : public Control, public DragHandler {
public:
    Signal<float> OnValueChanged;

    float Value() const { return _value; }
    /// Clamped to the range, which is 0 to 1 unless set.
    void SetValue(float value);
    float MinValue() const { return _min; }
    float MaxValue() const { return _max; }
    void SetRange(float min, float max);

    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    bool AcceptsDrag(const PointerEvent&) const override { return IsInteractable(); }
    void OnDrag(const PointerEvent& event) override;
    void Load(Attributes& attributes) override;
    void Bind(Binder& bind) override;

private:
    void ShowValue();

    float _min = 0;
    float _max = 1;
    float _value = 0;
    Handle<SceneObject> _fill;
    Handle<SceneObject> _handle;
};

}  // namespace host
