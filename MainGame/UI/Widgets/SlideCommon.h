#pragma once

#include <vector>

#include "Host/Base/Signal.h"
#include "Host/Input/PointerHandlers.h"
#include "Host/Scene/Component.h"

namespace sumlace {

class ISlideItem;

/// A strip that lights its items up to the pointer. It takes one rating and no input after that.
class SlideCommon : public host::Component, public host::PressHandler, public host::DragHandler {
public:
    /// With the number of lit items, which is at least 1.
    host::Signal<int> SlideFinishEvent;

    void OnPointerDown(const host::PointerEvent& event) override;
    void OnDrag(const host::PointerEvent& event) override;
    void OnPointerUp(const host::PointerEvent& event) override;
    void OnPointerCancel(const host::PointerEvent& event) override;

protected:
    void Awake() override { ResetItems(); }

private:
    std::vector<ISlideItem*> Items() const;
    void ResetItems();
    bool IsNearItems(host::Vec2 point) const;
    void LightUpTo(float screenX);

    bool _isDragging = false;
    bool _isFinish = false;
};

}  // namespace sumlace
