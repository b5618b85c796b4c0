/*
 * Turns a press and drag along a strip into a rating: a press near the items starts it, moves
 * relight them, and the release raises SlideFinishEvent. _isDragging holds from an accepted press
 * to its release or cancel, and the other handlers do nothing without it. _isFinish is set on
 * release and then blocks further presses.
 */
#include "MainGame/UI/Widgets/SlideCommon.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Host/Template/Templates.h"
#include "MainGame/UI/Widgets/ISlideItem.h"

namespace sumlace {

HOST_COMPONENT(SlideCommon);

namespace {

/// How far from the items a press may still start a rating, in screen pixels.
constexpr host::Vec2 Reach{200, 100};

}  // namespace

void SlideCommon::OnPointerDown(const host::PointerEvent& event) {
    if (_isFinish || _isDragging || !IsNearItems(event.position)) return;
    _isDragging = true;
    LightUpTo(event.position.x);
}

void SlideCommon::OnDrag(const host::PointerEvent& event) {
    if (_isDragging) LightUpTo(event.position.x);
}

void SlideCommon::OnPointerUp(const host::PointerEvent& event) {
    if (!std::exchange(_isDragging, false)) return;
    LightUpTo(event.position.x);
    // Set before the event, so its listeners find the rating already closed.
    _isFinish = true;
    SlideFinishEvent(static_cast<int>(std::ranges::count_if(Items(), &ISlideItem::IsTrigger)));
}

void SlideCommon::OnPointerCancel(const host::PointerEvent&) {
    // A cancel unlights the items but doesn't finish the rating, so a new press can start one.
    if (std::exchange(_isDragging, false)) ResetItems();
}

std::vector<ISlideItem*> SlideCommon::Items() const {
    return Object().GetAllInChildren<ISlideItem>();
}

void SlideCommon::ResetItems() {
    for (ISlideItem* item : Items()) item->InitTrigger();
}

bool SlideCommon::IsNearItems(host::Vec2 point) const {
    const std::vector<ISlideItem*> items = Items();
    if (items.empty()) return false;
    const host::Vec2 first = items.front()->TriggerRect().ScreenPosition();
    const host::Vec2 last = items.back()->TriggerRect().ScreenPosition();
    // Needs the items in order from left to right. With pivots from x 300 to 700, presses from 100
    // to 900 count; the height is measured from the first item.
    return point.x >= first.x - Reach.x && point.x <= last.x + Reach.x && std::abs(point.y - first.y) <= Reach.y;
}

void SlideCommon::LightUpTo(float screenX) {
    const std::vector<ISlideItem*> items = Items();
    for (ISlideItem* item : items) {
        // The first item is lit wherever the pointer is, which keeps the rating at 1 or more. With
        // pivots at 100, 200 and 300, a pointer at 250 lights two.
        if (item == items.front() || screenX >= item->TriggerRect().ScreenPosition().x) {
            item->TriggerOn();
        } else {
            item->TriggerOff();
        }
    }
}

}  // namespace sumlace
