/*
 * Moves a content object inside a clipping viewport by drag, wheel and leftover speed. A drag
 * places the content directly, while a turn of the wheel adds to `_wheelDistance`; Update works
 * off that distance and the velocity, and asks for more frames while either lasts. Positions are
 * anchored positions, and Overshoot tells how far one lies outside AllowedRange. The moves
 * themselves raise nothing: ReportMovement announces them together, and Update calls it too, which
 * catches moves and size changes made by other code.
 */
#include "Host/Controls/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "Host/Input/HitArea.h"
#include "Host/Layout/Layout.h"
#include "Host/Runtime/Frame.h"
#include "Host/Runtime/Time.h"
#include "Host/Scene/RectClip.h"
#include "Host/Scene/Scene.h"
#include "Host/Template/Templates.h"

namespace host {

HOST_COMPONENT(ScrollView);

namespace {

/// Above the general drag threshold, so that an unsteady tap still presses a button inside the view.
constexpr float ScrollThreshold = 24;
constexpr float WheelStep = 180;
// In units per second. Decay alone would take long to reach zero, and Update would go on asking
// for frames meanwhile.
constexpr float RestSpeed = 20;
constexpr float RestDistance = 0.5f;
/// How much of a pull beyond the end the content follows at first.
constexpr float Stretchiness = 0.55f;

// Rates of exponential decay, per second.
constexpr float Friction = 2.5f;
constexpr float SpringRate = 14;
constexpr float WheelRate = 20;
constexpr float VelocityMemory = 25;

// The share that is left after the given time. Shares multiply, so two frames of 0.01 seconds
// leave as much as one of 0.02, whatever the frame rate.
float Remaining(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

/// Approaches, but never reaches, the size of the viewport.
float Stretch(float pull, float viewportSize) {
    // With a viewport of 200, a pull of 100 gives 11000 / 255, about 43. The sign of the pull is
    // kept.
    return pull * Stretchiness * viewportSize / (std::abs(pull) * Stretchiness + std::max(viewportSize, 1.f));
}

}  // namespace

void ScrollView::Load(Attributes& attributes) {
    attributes.Read("horizontal", _scrolls[Horizontal]);
    attributes.Read("vertical", _scrolls[Vertical]);
    attributes.Read("movement", _movement);
}

void ScrollView::Awake() {
    _content = Object().FindDescendant("Content");
    if (!_content) {
        // Made directly under this object, which thereby becomes the viewport.
        _content = Scene::Create("Content", &Object());
        _content->FillParent();
        _content->SetPivot({0, 1});
    }
    Viewport().GetOrAdd<RectClip>();
    Object().GetOrAdd<HitArea>();
}

void ScrollView::OnDisable() {
    // Once this is cleared, OnDrag ignores whatever is left of the gesture.
    _dragging = false;
    // The qualified call runs this class's part alone and not an override.
    ScrollView::StopMovement();
}

SceneObject& ScrollView::Content() const {
    return *_content;
}

SceneObject& ScrollView::Viewport() const {
    return *_content->Parent();
}

ScrollView::Range ScrollView::AllowedRange(Axis axis) const {
    const float viewport = Viewport().Size()[axis];
    const float content = Content().Size()[axis];
    const float pivot = Content().Pivot()[axis];
    const float anchor = Lerp(Content().AnchorMin()[axis], Content().AnchorMax()[axis], pivot) * viewport;
    // Content that is smaller than the viewport rests against the side that its pivot is on.
    const float extent = std::max(content, viewport);
    // For content of 500 with its pivot and anchors at the top of a viewport of 200, this is 500 -
    // 200 = 300 and the range is 0 to 300. Content of 100 counts as 200, and both ends are 0.
    const float lowEdgesMeet = extent * pivot - anchor;
    return {lowEdgesMeet - (extent - viewport), lowEdgesMeet};
}

float ScrollView::Overshoot(Axis axis, float position) const {
    if (_movement == ScrollMovement::Unrestricted) return 0;
    const Range range = AllowedRange(axis);
    // Signed: in a range from 0 to 300, a position of 320 gives 20 and one of -10 gives -10.
    return position - std::clamp(position, range.low, range.high);
}

Vec2 ScrollView::NormalizedPosition() const {
    Vec2 result;
    for (const Axis axis : {Horizontal, Vertical}) {
        const auto [low, high] = AllowedRange(axis);
        // Falls as the position rises: in a range from 0 to 300, 300 gives 0 and 0 gives 1. It
        // isn't clamped, so an elastic pull can lead outside 0 to 1.
        result[axis] = high > low ? (high - Content().AnchoredPosition()[axis]) / (high - low) : 0;
    }
    return result;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    Layout::Flush();
    StopMovement();
    for (const Axis axis : {Horizontal, Vertical}) {
        const auto [low, high] = AllowedRange(axis);
        if (high > low || _scrolls[axis]) MoveContent(axis, Lerp(high, low, position[axis]));
    }
    ReportMovement();
}

void ScrollView::Reveal(const Rect& screenRect) {
    const Rect wanted = Viewport().LocalToScreen().Inverse().Bounds(screenRect);
    const Rect shown = Viewport().LocalRect();
    for (const Axis axis : {Horizontal, Vertical}) {
        if (!_scrolls[axis]) continue;
        // With 0 to 200 shown and -30 to 20 wanted, the content moves by 30. An edge already in
        // sight adds nothing.
        const float position = Content().AnchoredPosition()[axis] + std::max(shown.min[axis] - wanted.min[axis], 0.f) +
                               std::min(shown.max[axis] - wanted.max[axis], 0.f);
        MoveContent(axis, position - Overshoot(axis, position));
    }
    ReportMovement();
}

void ScrollView::StopMovement() {
    _velocity = _wheelDistance = {};
}

void ScrollView::MoveContent(Axis axis, float position) {
    Vec2 moved = Content().AnchoredPosition();
    moved[axis] = position;
    Content().SetAnchoredPosition(moved);
}

void ScrollView::ShiftContent(Axis axis, float distance) {
    MoveContent(axis, Content().AnchoredPosition()[axis] + distance);
    // OnDrag places the content from this offset, so without the change its next event would take
    // the shift back.
    _grabOffset[axis] += distance;
}

void ScrollView::ReportMovement() {
    const auto measure = [this] {
        return Placement{Content().AnchoredPosition(), Content().Size(), Viewport().Size()};
    };
    if (measure() == _reported) return;
    OnScrolled();
    // Measured again because OnScrolled may itself move or resize the content, and stored before
    // the signal so that a handler which sets the same position doesn't raise it again.
    _reported = measure();
    OnValueChanged(NormalizedPosition());
}

void ScrollView::OnPointerDown(const PointerEvent&) {
    // The call is virtual, so a press also ends movement that a subclass has added, such as a
    // smooth scroll.
    if (_scrolls[Horizontal] || _scrolls[Vertical]) StopMovement();
}

bool ScrollView::AcceptsDrag(const PointerEvent& event) const {
    const Vec2 travel = event.position - event.pressPosition;
    // A tie counts as vertical. Travel of (20, -14) is about 24.4 long and mostly sideways, so a
    // view that scrolls vertically alone refuses it.
    const Axis mainAxis = std::abs(travel.x) > std::abs(travel.y) ? Horizontal : Vertical;
    return _scrolls[mainAxis] && travel.Length() >= ScrollThreshold;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    StopMovement();
    _dragging = true;
    _draggedThisFrame = {};
    // Takes hold where the pointer was before this event's delta, so that the delta still counts
    // as movement.
    _grabOffset = Content().AnchoredPosition() - Viewport().ScreenToLocal(event.position - event.delta);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!_dragging) return;
    const Vec2 pulledTo = Viewport().ScreenToLocal(event.position) + _grabOffset;
    for (const Axis axis : {Horizontal, Vertical}) {
        if (!_scrolls[axis]) continue;
        // The pull is measured from the pointer and not from where the content is now, so the
        // resistance doesn't compound from event to event.
        const float pull = Overshoot(axis, pulledTo[axis]);
        const float give = _movement == ScrollMovement::Elastic ? Stretch(pull, Viewport().Size()[axis]) : 0;
        const float position = pulledTo[axis] - pull + give;
        // Adds up what the content really moved, over several events if need be, until
        // TrackVelocity takes it.
        _draggedThisFrame[axis] += position - Content().AnchoredPosition()[axis];
        MoveContent(axis, position);
    }
    ReportMovement();
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    _dragging = false;
    // The velocity is kept; Update needs a frame to glide on with it or to spring back.
    Frame::Request();
}

bool ScrollView::OnScroll(Vec2 notches) {
    // Most mice have only the one wheel; turning it down moves on through a horizontal list.
    if (!_scrolls[Vertical] && notches.x == 0) notches.x = -notches.y;
    bool used = false;
    for (const Axis axis : {Horizontal, Vertical}) {
        const Range range = AllowedRange(axis);
        const bool hasRoom = range.high > range.low || _movement == ScrollMovement::Unrestricted;
        if (!_scrolls[axis] || !hasRoom || notches[axis] == 0) continue;
        // StopMovement clears this too, so it is set aside: quick notches add up while a glide
        // ends.
        const Vec2 distance = _wheelDistance;
        StopMovement();
        _wheelDistance = distance;
        _wheelDistance[axis] -= notches[axis] * WheelStep;
        used = true;
    }
    if (used) Frame::Request();
    return used;
}

void ScrollView::Update() {
    const float seconds = Time::UnscaledDelta();
    if (_dragging) {
        TrackVelocity(seconds);
    } else {
        // Runs without any velocity as well, since Glide also brings back content that lies beyond
        // an end.
        for (const Axis axis : {Horizontal, Vertical}) {
            if (!_scrolls[axis]) continue;
            FollowWheel(axis, seconds);
            Glide(axis, seconds);
        }
    }
    if (_velocity != Vec2{} || _wheelDistance != Vec2{}) Frame::Request();
    ReportMovement();
}

// Frames go on while the velocity fades, so content that is held still before the release doesn't glide.
void ScrollView::TrackVelocity(float seconds) {
    if (seconds <= 0) return;
    // The old velocity keeps the weight that remains, about two thirds over a sixtieth of a
    // second, which evens out jerky events.
    _velocity = Lerp(_draggedThisFrame / seconds, _velocity, Remaining(VelocityMemory, seconds));
    _draggedThisFrame = {};
    if (_velocity.Length() < RestSpeed) _velocity = {};
}

void ScrollView::FollowWheel(Axis axis, float seconds) {
    float& distance = _wheelDistance[axis];
    if (distance == 0) return;
    // The last bit is taken in one step, so that the distance ends at exactly zero.
    const float step = std::abs(distance) < RestDistance ? distance : distance * (1 - Remaining(WheelRate, seconds));
    const float position = Content().AnchoredPosition()[axis] + step;
    const float overshoot = Overshoot(axis, position);
    // Reaching an end drops the rest, so the wheel doesn't stretch the content.
    distance = overshoot == 0 ? distance - step : 0;
    MoveContent(axis, position - overshoot);
}

void ScrollView::Glide(Axis axis, float seconds) {
    float& velocity = _velocity[axis];
    const float position = Content().AnchoredPosition()[axis] + velocity * seconds;
    const float overshoot = Overshoot(axis, position);
    // Beyond an end the speed fades much faster, so that it doesn't fight the spring for long.
    velocity *= Remaining(overshoot == 0 ? Friction : 2 * SpringRate, seconds);
    if (std::abs(velocity) < RestSpeed) velocity = 0;

    const bool springs = _movement == ScrollMovement::Elastic && std::abs(overshoot) > RestDistance;
    // Asked for here because Update looks at velocity and wheel distance, and both may be zero
    // while the content is still out.
    if (springs) Frame::Request();
    // An overshoot of 40 shrinks to about 20 in 0.05 seconds when it springs; otherwise it is
    // removed at once.
    MoveContent(axis, position - overshoot * (springs ? 1 - Remaining(SpringRate, seconds) : 1));
}

}  // namespace host
