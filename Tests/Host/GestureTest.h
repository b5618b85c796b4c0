/*
 * Turns gestures into input events and runs one frame after each, so that the scene reacts as it
 * would to a live pointer. The larger gestures are built from Press, MoveBy and Release, which
 * share the pointer position kept by Input.
 */
#pragma once

#include "Host/Input/Input.h"
#include "Host/Scene/Scene.h"
#include "Tests/Support/HostTest.h"

namespace host {

/// Plays the pointer and the keyboard, one event to a frame.
class GestureTest : public HostTest {
protected:
    static constexpr double OneFrame = 1.0 / 60;

    static SceneObject& Named(std::string_view path) { return *Handle(Scene::Find(path)); }
    template <class T>
    static T& Named(std::string_view path) {
        return *Handle(Named(path).Get<T>());
    }
    static Vec2 Middle(std::string_view path) { return Named(path).ScreenRect().Center(); }

    void Play(const std::function<void()>& event) {
        event();
        Advance(OneFrame);
    }
    void Press(Vec2 point) {
        Play([=] { Input::PointerDown(point); });
    }
    // More steps mean a slower pointer: 240 in 4 steps is 60 a frame, in 10 only 24. The steps
    // must not be zero.
    void MoveBy(Vec2 distance, int steps = 10) {
        const Vec2 step = distance / static_cast<float>(steps);
        for (int i = 0; i < steps; ++i) Play([=] { Input::PointerMove(Input::PointerPosition() + step); });
    }
    void Release() {
        Play([] { Input::PointerUp(Input::PointerPosition()); });
    }
    void Tap(Vec2 point) {
        Press(point);
        Release();
    }
    void Tap(std::string_view path) { Tap(Middle(path)); }
    /// Comes to rest before it lets go.
    void Drag(Vec2 from, Vec2 distance) {
        Press(from);
        MoveBy(distance);
        // Without the pause the release would still carry the speed of the drag, and a scroll view
        // would glide on.
        Advance(0.5);
        Release();
    }

    // True when the runtime asks for no further frame.
    bool IsIdle() const { return !runtime->SecondsUntilNextFrame(); }
};

}  // namespace host
