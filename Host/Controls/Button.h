#pragma once

#include "Host/Base/Signal.h"
#include "Host/Controls/Control.h"

namespace host {

/// Reports clicks. It has no look of its own: a subclass gives feedback by overriding OnPointerDown and OnPointerUp.
class Button : public Control {
public:
    Signal<> OnClick;

    void OnPointerClick(const PointerEvent& event) override;
    /// Counts as a release, so that feedback for the press is undone.
    void OnPointerCancel(const PointerEvent& event) override { OnPointerUp(event); }
};

}  // namespace host
