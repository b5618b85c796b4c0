/*
 * Checks how scene objects live and die, where they land on the screen and in which order they are
 * drawn. Spy writes each lifecycle hook it hears to the trace string, and Take empties the string
 * as it reads it, so a comparison covers only what happened since the last one. The layout tests
 * compare screen rectangles after changes of anchors, scale, parent or screen size.
 */
#include "Host/Input/HitArea.h"
#include "Host/Runtime/Timers.h"
#include "Host/Scene/Canvas.h"
#include "Host/Scene/CanvasGroup.h"
#include "Host/Scene/CanvasScaler.h"
#include "Host/Scene/DrawOrder.h"
#include "Host/Scene/RectClip.h"
#include "Host/Scene/Scene.h"
#include "Tests/Support/HostTest.h"

namespace host {
namespace {

class Spy : public Component {
public:
    explicit Spy(std::string& trace) : _trace(trace) {}

    // Lets a test act in the middle of OnDisable. It starts as an empty lambda because calling an
    // empty std::function would throw.
    std::function<void()> whenDisabled = [] {};

private:
    void Awake() override { _trace += "awake "; }
    void OnEnable() override { _trace += "enable "; }
    void Start() override { _trace += "start "; }
    void OnDisable() override {
        _trace += "disable ";
        whenDisabled();
    }
    void OnDestroy() override { _trace += "destroy "; }
    void OnApplicationPause(bool) override { _trace += "pause "; }
    void OnApplicationQuit() override { _trace += "quit "; }

    // The string must outlive the component, which still writes to it when it is destroyed.
    std::string& _trace;
};

class SceneTest : public HostTest {
protected:
    // Ends the app while trace still exists. Left to the base class, that would happen after trace
    // is gone, and the hooks of the remaining components would write to a dead string.
    ~SceneTest() override { runtime.reset(); }

    std::string Take() { return std::exchange(trace, {}); }

    std::string trace;
};

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01);
    EXPECT_NEAR(actual.y, expected.y, 0.01);
}

TEST_F(SceneTest, DestructionDisablesAtOnceAndFreesAtTheEndOfTheFrame) {
    SceneObject& parent = Scene::Create("Parent");
    const Handle<Spy> spy = Scene::Create("Child", &parent).Add<Spy>(trace);
    Advance(0.1);
    EXPECT_EQ(Take(), "awake enable start ");

    // Belongs to the component, so it is dropped with it and "late" never shows up.
    Delay(spy.Get(), 0, [this] { trace += "late "; });
    parent.Destroy();
    EXPECT_EQ(Take(), "disable ");
    // Until the frame ends the handle still works, though Find no longer sees the object.
    EXPECT_TRUE(spy);
    EXPECT_EQ(Scene::Find("Child"), nullptr);

    Advance(0.1);
    EXPECT_EQ(Take(), "destroy ");
    EXPECT_FALSE(spy);
    EXPECT_THROW(spy->Name(), std::logic_error);
    EXPECT_EQ(Scene::ObjectCount(), 0u);
}

TEST_F(SceneTest, ADisableHookCanSaveAChildFromDestruction) {
    SceneObject& pool = Scene::Create("Pool");
    SceneObject& board = Scene::Create("Board");
    const Handle<SceneObject> cell = Scene::Create("Cell", &board);
    // Runs inside board.Destroy(), so the cell has left the board by the time its children are
    // freed.
    board.Add<Spy>(trace).whenDisabled = [&] { cell->SetParent(&pool); };

    board.Destroy();
    Advance(0.1);
    ASSERT_TRUE(cell);
    EXPECT_TRUE(cell->IsActiveInHierarchy());
    EXPECT_FALSE(cell->IsDestroyed());
}

TEST_F(SceneTest, AHiddenComponentStartsWhenShownAndHearsTheShutdown) {
    SceneObject& object = Scene::Create("Object");
    object.SetActive(false);
    object.Add<Spy>(trace);
    Advance(0.1);
    // Awake doesn't wait for the object to be active; OnEnable and Start do.
    EXPECT_EQ(Take(), "awake ");
    object.SetActive(true);
    Advance(0.1);
    Restart();
    EXPECT_EQ(Take(), "enable start pause quit disable destroy ");
}

TEST_F(SceneTest, AnchorsFollowTheParentAndReparentingCanKeepThePlace) {
    SceneObject& parent = Scene::Create("Parent");
    SceneObject& child = Scene::Create("Child", &parent);
    child.FillParent({.left = 10, .top = 20, .right = 30, .bottom = 40});
    parent.SetSizeDelta({400, 200});
    parent.SetScale(2);
    // The parent is 400 by 200 at scale 2, centred on (540, 960), so it spans 140 to 940 and 760
    // to 1160. The insets double too: left 140 + 20 = 160, right 940 - 60 = 880, bottom 760 + 80 =
    // 840, top 1160 - 40 = 1120.
    EXPECT_EQ(child.ScreenRect(), (Rect{{160, 840}, {880, 1120}}));
    EXPECT_EQ(child.OffsetMax(), (Vec2{-30, -20}));

    SceneObject& other = Scene::Create("Other");
    other.SetRotation(90);
    other.SetAnchoredPosition({100, 0});
    child.SetParent(&other, /*keepScreenPlacement=*/true);
    ExpectNear(child.ScreenRect().min, {160, 840});
    ExpectNear(child.ScreenRect().max, {880, 1120});
    // The child is under other by now, so this would close a circle.
    EXPECT_THROW(other.SetParent(&child), std::logic_error);
}

TEST_F(SceneTest, TheScalerCoversTheScreen) {
    options.screenSize = {1080, 2400};
    Restart();
    SceneObject& root = Scene::Create("Root");
    root.Add<CanvasScaler>().SetReference({1080, 1920}, 1);
    // Matching the height gives a scale of 2400 / 1920 = 1.25, and 1080 / 1.25 = 864.
    ExpectNear(root.Size(), {864, 1920});
    ExpectNear(root.ScreenRect().max, {1080, 2400});
}

TEST_F(SceneTest, CanvasesSortAndGroupsAndClipsAreInherited) {
    const auto addGraphic = [](const char* name, SceneObject* parent) -> SceneObject& {
        return Scene::Create(name, parent).Add<HitArea>().Object();
    };
    SceneObject& root = addGraphic("Root", nullptr);
    root.Add<CanvasGroup>().SetAlpha(0.5f);
    root.Add<RectClip>();
    addGraphic("Above", &root).Add<Canvas>().SetSortingOrder(10);
    addGraphic("Plain", &root).Add<CanvasGroup>().SetAlpha(0.5f);
    addGraphic("Hidden", &root).SetActive(false);

    const std::vector<DrawItem> items = CollectDrawOrder();
    // Root, Plain and Above; the inactive Hidden is left out. Above was created before Plain, but
    // its sorting order of 10 puts it last.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[1].graphic->Name(), "Plain");
    // Root's 0.5 times Plain's own 0.5.
    EXPECT_EQ(items[1].alpha, 0.25f);
    EXPECT_EQ(items[1].clip, root.ScreenRect());
    EXPECT_EQ(items[2].graphic->Name(), "Above");
    EXPECT_EQ(items[2].clip.Width(), 1080);
}

}  // namespace
}  // namespace host
