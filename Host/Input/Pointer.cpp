/*
 * Turns raw pointer events into presses, clicks, drags and scrolls. HitTest finds the object under
 * the pointer, Receivers climbs from there to the nearest object with willing handlers, and the
 * shared Pointer state keeps those handlers until the release or a cancel. A press may become a
 * drag in OfferDrag, which can take it from the pressed object. Handlers may call back into these
 * functions, so state is mostly updated or moved out before they run.
 */
#include <utility>

#include "Host/Base/AppStatic.h"
#include "Host/Base/Log.h"
#include "Host/Graphics/Graphic.h"
#include "Host/Input/Input.h"
#include "Host/Input/PointerHandlers.h"
#include "Host/Scene/DrawOrder.h"
#include "Host/Scene/SceneObject.h"

namespace host::Input {
namespace {

/// The handlers of one kind on one object. Any of them may be gone by the time its turn comes.
template <class Handler>
class Receivers {
public:
    /// Those of the nearest object, from `start` upward, that has any for which `wants` holds.
    template <class Predicate>
    static Receivers Nearest(SceneObject* start, Predicate wants) {
        Receivers found;
        for (SceneObject* object = start; object && !found._object; object = object->Parent()) {
            // By index, as a predicate may add components.
            for (size_t i = 0; i < object->Components().size(); ++i) {
                Component* component = object->Components()[i].get();
                auto* handler = dynamic_cast<Handler*>(component);
                // Stopped handlers are passed over, so an object that has no others lets the event
                // go on to its parent.
                if (!handler || !component->IsRunning()) continue;
                Guarded("pointer handler", [&] {
                    if (!wants(*handler)) return;
                    found._object = object;
                    found._components.emplace_back(component);
                });
            }
        }
        return found;
    }
    static Receivers Nearest(SceneObject* start) {
        return Nearest(start, [](Handler&) { return true; });
    }

    SceneObject* Object() const { return _object; }

    using Method = void (Handler::*)(const PointerEvent&);

    /// A handler that was hidden or disabled gets `whenStopped` instead, if there is one.
    void Send(Method method, const PointerEvent& event, Method whenStopped = nullptr) const {
        // Iterates over a copy, as a handler may cause the stored Receivers to be replaced during
        // the loop.
        for (const auto components = _components; const Handle<Component>& component : components) {
            if (!component || component->IsDestroyed()) continue;
            const Method chosen = component->IsRunning() ? method : whenStopped;
            // Handler types don't derive from Component, so the handle tracks the component and
            // this cast crosses over to the handler.
            if (chosen) Guarded("pointer handler", [&] { (dynamic_cast<Handler&>(*component).*chosen)(event); });
        }
    }

private:
    Handle<SceneObject> _object;
    std::vector<Handle<Component>> _components;
};

struct Pointer {
    PointerEvent event;
    bool isDown = false;
    // Serves as the mark that a drag may still be offered.
    Handle<SceneObject> hit;  ///< By the press; empty once a drag has begun.
    Receivers<PressHandler> pressed;
    Receivers<DragHandler> dragged;
};

Pointer& State() {
    return AppStatic<Pointer>();
}

void CancelPress(const PointerEvent& event) {
    // The exchange empties the state before the call, so a handler that cancels again finds nobody
    // left to notify. Naming OnPointerCancel twice reaches stopped handlers too.
    std::exchange(State().pressed, {}).Send(&PressHandler::OnPointerCancel, event, &PressHandler::OnPointerCancel);
}

void EndDrag(const PointerEvent& event) {
    std::exchange(State().dragged, {}).Send(&DragHandler::OnEndDrag, event, &DragHandler::OnEndDrag);
}

void OfferDrag(const PointerEvent& event) {
    Pointer& pointer = State();
    // The distance is measured from the press, not from the last move. An offset of (6, 8) has
    // length 10 and is just enough.
    if (!pointer.hit || (event.position - event.pressPosition).Length() < DragThreshold) return;
    pointer.dragged =
        Receivers<DragHandler>::Nearest(pointer.hit, [&](DragHandler& handler) { return handler.AcceptsDrag(event); });
    // With no taker `hit` stays set, so the next move offers the drag again.
    if (!pointer.dragged.Object()) return;

    pointer.hit = nullptr;
    // When one object handles both, its press goes on and still ends in OnPointerUp, possibly with
    // a click. Otherwise the press is cancelled before the drag begins.
    if (pointer.dragged.Object() != pointer.pressed.Object()) CancelPress(event);
    pointer.dragged.Send(&DragHandler::OnBeginDrag, event);
}

}  // namespace

void PointerDown(Vec2 point) {
    CancelPointer();  // in case a release never reached us
    Pointer& pointer = State();
    const PointerEvent event{point, point};
    // Assigning the whole struct also empties `pressed` and `dragged`.
    pointer = {event, true, HitTest(point)};

    // A press on the focused object or below it keeps the focus; one elsewhere or on nothing
    // clears it. This comes before OnPointerDown, so a handler can take the focus there and keep
    // it.
    if (Focus() && !(pointer.hit && pointer.hit->IsWithin(Focus()->Object()))) SetFocus(nullptr);
    pointer.pressed = Receivers<PressHandler>::Nearest(pointer.hit);
    pointer.pressed.Send(&PressHandler::OnPointerDown, event);
}

void PointerMove(Vec2 point) {
    Pointer& pointer = State();
    if (point == pointer.event.position) return;
    // The old position is needed for the delta, so the stored event is replaced after this.
    const PointerEvent event{point, pointer.event.pressPosition, point - pointer.event.position};
    pointer.event = event;
    if (!pointer.isDown) return;

    OfferDrag(event);
    // Reaches nobody until a drag was accepted. On the move that starts one, OnDrag thus follows
    // OnBeginDrag.
    pointer.dragged.Send(&DragHandler::OnDrag, event);
}

void PointerUp(Vec2 point) {
    // Lets a drag catch up with the release point, and may even begin one if the pointer jumped
    // past the threshold.
    PointerMove(point);
    Pointer& pointer = State();
    // Read after the move, since a handler may have cancelled the press during it.
    if (!std::exchange(pointer.isDown, false)) return;

    const PointerEvent event{point, pointer.event.pressPosition};
    const auto pressed = std::exchange(pointer.pressed, {});
    // Decided before OnPointerUp, which might move or hide the object. Comparing the press
    // receivers rather than the hit graphics lets a click start on one child of a button and end
    // on another. After a drag took the press away, `pressed` is empty and there is no click.
    const bool isClick =
        pressed.Object() && Receivers<PressHandler>::Nearest(HitTest(point)).Object() == pressed.Object();
    pressed.Send(&PressHandler::OnPointerUp, event, &PressHandler::OnPointerCancel);
    // No substitute method here: a handler that OnPointerUp stopped gets no click.
    if (isClick) pressed.Send(&PressHandler::OnPointerClick, event);
    EndDrag(event);
}

void CancelPointer() {
    // Clearing the flag first makes a second or nested call do nothing.
    if (!std::exchange(State().isDown, false)) return;
    // A copy, because handlers may change the stored event while it is being sent.
    const PointerEvent event = State().event;
    CancelPress(event);
    EndDrag(event);
}

void Wheel(Vec2 point, Vec2 notches) {
    if (IsPointerDown()) return;
    // The predicate does the scrolling itself, so the returned receivers aren't needed. The climb
    // ends at the first object where a handler returns true.
    Receivers<ScrollHandler>::Nearest(HitTest(point),
                                      [&](ScrollHandler& handler) { return handler.OnScroll(notches); });
}

Vec2 PointerPosition() {
    return State().event.position;
}

bool IsPointerDown() {
    return State().isDown;
}

SceneObject* HitTest(Vec2 point) {
    const std::vector<DrawItem> items = CollectDrawOrder();
    // Goes backward because what is drawn last lies on top.
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        if (!item->blocksRaycasts || !item->graphic->IsRaycastTarget() || !item->clip.Contains(point)) continue;
        // Such a transform has no inverse, which the test below needs.
        if (item->toScreen.Determinant() == 0) continue;  // scaled to nothing
        SceneObject& object = item->graphic->Object();
        // Testing in the object's own space makes rotated and scaled graphics hit by their real
        // outline.
        if (object.LocalRect().Contains(item->toScreen.Inverse().Apply(point))) return &object;
    }
    return nullptr;
}

}  // namespace host::Input
