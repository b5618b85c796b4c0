#pragma once

#include "Host/Base/Enum.h"
#include "Host/Base/Signal.h"
#include "Host/Input/PointerHandlers.h"
#include "Host/Scene/Component.h"

namespace host {

/// What happens at the ends of the content: it springs back, it stops, or nothing does.
HOST_ENUM(ScrollMovement, Elastic, Clamped, Unrestricted);

/// Lets the player move its "Content" object by dragging and with the wheel. The content's parent is the viewport,
/// and clips it. Code may also move the content directly.
class ScrollView : public Component, public PressHandler, public DragHandler, public ScrollHandler {
public:
    /// With the normalised position, after the content has moved.
    Signal<Vec2> OnValueChanged;

    SceneObject& Content() const;
    SceneObject& Viewport() const;

    /// The axes along which the player can scroll; only the vertical one unless set.
    bool Scrolls(Axis axis) const { return _scrolls[axis]; }
    void SetScrolls(Axis axis, bool scrolls) { _scrolls[axis] = scrolls; }
    void SetMovement(ScrollMovement movement) { _movement = movement; }

    /// From (0, 0), which shows the content's lower left corner, to (1, 1), its upper right.
    Vec2 NormalizedPosition() const;
    /// Does outstanding layout first, and stops any gliding.
    void SetNormalizedPosition(Vec2 position);
    /// Scrolls no further than it takes to bring that part of the screen into the viewport.
    void Reveal(const Rect& screenRect);
    virtual void StopMovement();

    void OnPointerDown(const PointerEvent&) override;
    bool AcceptsDrag(const PointerEvent& event) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    bool OnScroll(Vec2 notches) override;
    void Load(Attributes& attributes) override;

protected:
    // An override calls its base first.
    void Awake() override;
    void Update() override;
    void OnDisable() override;

    /// The content or the viewport has moved or changed its size. Runs before OnValueChanged.
    virtual void OnScrolled() {}
    /// Moves the content without disturbing a drag or a glide.
    void ShiftContent(Axis axis, float distance);
    /// Raises OnScrolled and OnValueChanged if anything has moved since they were last raised.
    void ReportMovement();

private:
    /// The anchored positions of the content that leave no gap at either end.
    struct Range {
        float low;
        float high;
    };

    struct Placement {
        Vec2 position;
        Vec2 contentSize;
        Vec2 viewportSize;

        bool operator==(const Placement&) const = default;
    };

    Range AllowedRange(Axis axis) const;
    float Overshoot(Axis axis, float position) const;
    void MoveContent(Axis axis, float position);
    void TrackVelocity(float seconds);
    void Glide(Axis axis, float seconds);
    void FollowWheel(Axis axis, float seconds);

    Handle<SceneObject> _content;
    bool _scrolls[2] = {false, true};
    ScrollMovement _movement = ScrollMovement::Elastic;

    bool _dragging = false;
    Vec2 _grabOffset;  ///< From the pointer to the content, in the viewport's space.
    Vec2 _velocity;
    Vec2 _draggedThisFrame;
    Vec2 _wheelDistance;  ///< Still to go.
    Placement _reported;
};

}  // namespace host
