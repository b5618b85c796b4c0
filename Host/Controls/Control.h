#pragma once

#include "Host/Input/PointerHandlers.h"
#include "Host/Scene/Component.h"

namespace host {

/// Base of what the player operates. It can be pressed anywhere in its rectangle, with or without a graphic there.
class Control : public Component, public PressHandler {
public:
    /// A control that isn't interactable still stops the pointer, but does nothing.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    void Load(Attributes& attributes) override;

protected:
    /// An override calls its base first.
    void Awake() override;

private:
    bool _interactable = true;
};

}  // namespace host
