/*
 * Plays presses, moves and releases on a small scene and checks which object is hit and which
 * handlers are called. The handlers append a word for each event to the fixture's one string, so a
 * test compares both the events and their order. Heard() empties that string, so each comparison
 * covers only what came since the last one.
 */
#include <utility>

#include "Host/Input/HitArea.h"
#include "Host/Input/PointerHandlers.h"
#include "Host/Scene/Canvas.h"
#include "Host/Scene/CanvasGroup.h"
#include "Host/Scene/RectClip.h"
#include "Tests/Host/GestureTest.h"

namespace host {
namespace {

constexpr Vec2 Centre{540, 960};

struct Presses : Component, PressHandler {
    explicit Presses(std::string& heard) : heard(heard) {}
    void OnPointerDown(const PointerEvent&) override {
        // The word is written before the hook runs, so "down " is heard even when the hook throws
        // or destroys this object.
        heard += "down ";
        if (whenPressed) whenPressed();
    }
    void OnPointerUp(const PointerEvent&) override { heard += "up "; }
    void OnPointerClick(const PointerEvent&) override { heard += "click "; }
    void OnPointerCancel(const PointerEvent&) override { heard += "cancel "; }

    std::string& heard;
    std::function<void()> whenPressed;
};

struct Drags : Component, DragHandler {
    explicit Drags(std::string& heard) : heard(heard) {}
    void OnBeginDrag(const PointerEvent&) override { heard += "begin "; }
    void OnDrag(const PointerEvent&) override { heard += "drag "; }
    void OnEndDrag(const PointerEvent&) override { heard += "end "; }

    std::string& heard;
};

class PointerTest : public GestureTest {
protected:
    static SceneObject& Area(float size, SceneObject* parent = nullptr) {
        SceneObject& object = Scene::Create("Area", parent);
        object.SetSize({size, size});
        object.Add<HitArea>();
        return object;
    }
    std::string Heard() { return std::exchange(heard, ""); }

    std::string heard;
};

TEST_F(PointerTest, HitsFollowTheDrawingOrderClipsGroupsAndTransforms) {
    SceneObject& back = Area(400);
    SceneObject& front = Area(200);
    SceneObject& child = Area(600, &front);
    // The areas reach 200, 100 and 300 from the centre. A point 150 to the right misses front but
    // lies in its child, which is drawn last. Once front clips, the child ends at 100 too and back
    // is hit.
    EXPECT_EQ(Input::HitTest(Centre + Vec2{150, 0}), &child);
    front.Add<RectClip>();
    EXPECT_EQ(Input::HitTest(Centre + Vec2{150, 0}), &back);

    front.SetScale(0);
    EXPECT_EQ(Input::HitTest(Centre), &back);
    front.SetScale(1);
    auto& group = front.Add<CanvasGroup>();
    group.SetBlocksRaycasts(false);
    EXPECT_EQ(Input::HitTest(Centre), &back);
    group.SetBlocksRaycasts(true);
    // A canvas with a higher sorting order lifts back over front, although front comes later in
    // the scene.
    back.Add<Canvas>().SetSortingOrder(1);
    EXPECT_EQ(Input::HitTest(Centre), &back);

    back.SetRotation(45);
    // Turned by 45 degrees, the square reaches 200 * 1.41 = 283 along the axis, so 260 hits. Its
    // edge is now 200 away on the diagonal, where (190, 190) lies 269 out and misses.
    EXPECT_EQ(Input::HitTest(Centre + Vec2{260, 0}), &back);
    EXPECT_EQ(Input::HitTest(Centre + Vec2{190, 190}), nullptr);
}

TEST_F(PointerTest, APressBubblesUpAndClicksOnlyWhenReleasedOverTheSameHandler) {
    SceneObject& button = Area(200);
    button.Add<Presses>(heard);
    Area(50, &button);

    // The press lands on the small area, which has no handler, and goes up to the button. 80 to
    // the right is off the small area but still on the button, so it clicks; 300 is off both.
    Press(Centre);
    MoveBy({80, 0});
    Release();
    EXPECT_EQ(Heard(), "down up click ");
    Drag(Centre, {300, 0});
    EXPECT_EQ(Heard(), "down up ");
}

TEST_F(PointerTest, ADragBeginsAtTheThresholdAndCancelsOnlyAnotherObjectsPress) {
    SceneObject& outer = Area(800);
    outer.Add<Drags>(heard);
    SceneObject& inner = Area(200, &outer);
    inner.Add<Presses>(heard);
    const auto nudgeTwice = [this] {
        Press(Centre);
        // The first move stops one short of the threshold and the second lands exactly on it,
        // which is enough to begin the drag.
        MoveBy({Input::DragThreshold - 1, 0}, 1);
        MoveBy({1, 0}, 1);
        Release();
        return Heard();
    };

    EXPECT_EQ(nudgeTwice(), "down cancel begin drag end ");
    inner.Add<Drags>(heard);
    // Press and drag now belong to the same object, so the press survives the drag: it gets its up
    // and click before the drag ends.
    EXPECT_EQ(nudgeTwice(), "down begin drag up click end ");
}

TEST_F(PointerTest, LosingTheFocusCancelsAPress) {
    Area(200).Add<Presses>(heard);
    Press(Centre);
    runtime->SetFocus(false);
    Release();
    EXPECT_EQ(Heard(), "down cancel ");
}

TEST_F(PointerTest, AHandlerMayThrowOrHideOrDestroyItsObject) {
    SceneObject& button = Area(200);
    auto& presses = button.Add<Presses>(heard);

    presses.whenPressed = [] { throw std::runtime_error("broken"); };
    Tap(Centre);
    EXPECT_EQ(Heard(), "down up click ");
    EXPECT_EQ(TakeLog(LogType::Exception).size(), 1u);

    presses.whenPressed = [&] { button.SetActive(false); };
    Tap(Centre);
    EXPECT_EQ(Heard(), "down cancel ");

    button.SetActive(true);
    button.Add<Drags>(heard);
    presses.whenPressed = [&] { button.Destroy(); };
    Drag(Centre, {50, 0});
    // Nothing follows "down ", neither a cancel nor a drag, because both handlers went with the
    // object.
    EXPECT_EQ(Heard(), "down ");
}

}  // namespace
}  // namespace host
