#pragma once

#include "Host/Controls/Button.h"

namespace host {

/// A check box: each click flips it, and its "Checkmark" object shows while it is on.
class Toggle : public Button {
public:
    Signal<bool> OnValueChanged;

    bool IsOn() const { return _on; }
    void SetOn(bool on);

    void OnPointerClick(const PointerEvent& event) override;
    void Load(Attributes& attributes) override;
    void Bind(Binder& bind) override;

private:
    bool _on = false;
    Handle<SceneObject> _checkmark;
};

}  // namespace host
