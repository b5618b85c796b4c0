/*
 * Drives panel stacks through UIController and UIKit and compares the exact order of hooks and
 * callbacks with an expected string. ProbePanel writes its hooks, and the tests their callbacks,
 * into one shared HookLog; TakeCalls empties it, so each expectation covers what happened since
 * the last take. Open starts a new stack, Push adds a popup to the top one, and Stack combines
 * both and forgets the log. A closed panel's object lives on until a frame has run, which is why
 * many tests look both before and after EndFrame. Later tests cover timing, sorting orders, touch
 * blocking and layout.
 */
#include <algorithm>

#include "Host/Base/Strings.h"
#include "Host/Layout/LayoutElement.h"
#include "Host/Runtime/Time.h"
#include "Host/Scene/Canvas.h"
#include "Host/Scene/CanvasGroup.h"
#include "Host/Scene/DrawOrder.h"
#include "MainGame/Core/Base/GEvent.h"
#include "MainGame/UI/Panel/DefaultPanelLoader.h"
#include "MainGame/UI/Panel/UIManager.h"
#include "MainGame/UI/Toast/ImgToast.h"
#include "MainGame/UI/UI.h"
#include "MainGame/UI/Widgets/CoinBanner.h"
#include "Tests/MainGame/UI/UITest.h"

namespace sumlace {
namespace {

using Names = std::vector<std::string>;

struct HookLog {
    Names calls;
};

void Note(std::string call) {
    host::AppStatic<HookLog>().calls.push_back(std::move(call));
}

/// The calls since they were last taken, such as "A.open A.show".
std::string TakeCalls() {
    // The exchange reads and empties the log in one step; a bare call is therefore also the way to
    // forget what was logged so far.
    return host::Join(std::exchange(host::AppStatic<HookLog>().calls, {}), " ");
}

// The default of 7 lets a test tell a record that was reset from one that kept a pushed value such
// as 3.
struct ProbePanelData : UIPanelData {
    int number = 7;
};
// A record of a type that ProbePanel does not take; pushing it must give the panel its defaults.
struct OtherData : UIPanelData {};

/// Notes each of its hooks. The templates ProbeA, ProbeB and ProbeC give it three names.
class ProbePanel : public Panel<ProbePanelData> {
public:
    void Bind(host::Binder& bind) override {
        Panel::Bind(bind);
        // Makes BtnClose a required widget: a template that lacks it fails to open, with an error
        // naming both.
        bind("BtnClose", btnClose);
    }

    host::Handle<BtnBase> btnClose;

private:
    // std::size counts the terminating zero, so 6 - 1 = 5 characters go and "ProbeScreen" is
    // logged as "Screen". A name shorter than five characters would make substr throw.
    void Hook(const char* hook) const { Note(Name().substr(std::size("Probe") - 1) + "." + hook); }

    void OnInit() override { Hook("init"); }
    void OnLanguageChange() override { Hook("language"); }
    void OnOpen() override { Hook("open"); }
    void OnShow() override { Hook("show"); }
    void OnLossFocus() override { Hook("blur"); }
    void OnClose() override { Hook("close"); }
    void ClearUIComponents() override {
        // Clearing a panel that has no GameObjName leaves no entry in the log.
        if (!Info().GameObjName.empty()) Hook("clear");
    }
    void OnGetFocus() override {
        // The base goes first so that whatever it sets off is logged ahead of "focus"; the tab bar
        // test expects "tabs" just before "Screen.focus".
        Panel::OnGetFocus();
        Hook("focus");
    }
};

HOST_COMPONENT(ProbePanel);

using Probe = host::Handle<ProbePanel>;

class PanelTest : public UITest {
protected:
    static Probe Open(const std::string& name, UILevel level = UILevel::Panel, UIController::Action onShowed = {}) {
        return AsProbe(UIController::CreateControllerAndShowPanel(name, level, false, {}, {}, std::move(onShowed)));
    }

    // Goes to whichever stack is on top at the time of the call, not to a given one. It also logs
    // "closed" and "showed", which Open does not.
    static Probe Push(const std::string& name, bool animation = false, const UIData& data = {}) {
        return AsProbe(UIController::TopController().PushPanel(
            name, UILevel::PopUI, animation, data, [] { Note("closed"); }, [] { Note("showed"); }));
    }

    /// A stack of these panels, bottom first, whose opening is already forgotten.
    static UIController Stack(const Names& names) {
        // The names must not be empty, as front() needs an element. The pushes land on this stack
        // because Open has just made it the top one.
        UIController stack = Open(names.front())->Controller();
        for (size_t index = 1; index < names.size(); ++index) Push(names[index]);
        TakeCalls();
        return stack;
    }

    // The cast gives null for another kind of panel. The result becomes a handle, which turns
    // false once the object is gone, so tests may keep it past the panel's end.
    static Probe AsProbe(UIPanel* panel) { return dynamic_cast<ProbePanel*>(panel); }
    // The object must carry a Canvas of its own, since the result of Get is used unchecked.
    static int OrderOf(const host::SceneObject& object) { return object.Get<host::Canvas>()->SortingOrder(); }
    void EndFrame() { runtime->RunFrame(); }
};

TEST_F(PanelTest, HooksRunInOrderFromPushToDestruction) {
    const UIController stack = Stack({"ProbeA"});
    const Probe popup = Push("ProbeB");
    // The new panel is initialised before the old one loses focus, and the "showed" callback comes
    // before the show hook. Focus arrives last.
    EXPECT_EQ(TakeCalls(), "B.init A.blur B.language B.open showed B.show B.focus");

    stack.PopPanel(false);
    EXPECT_EQ(TakeCalls(), "B.blur closed B.close A.focus");
    // Closing cuts the link to the controller at once, while the object itself remains until the
    // frame ends.
    EXPECT_FALSE(popup->Controller());
    EXPECT_EQ(UIKit::GetTopPanel(), popup.Get()) << "it counts until its object is gone";
    EXPECT_EQ(UIKit::GetTopOpenPanel()->Name(), "ProbeA") << "but it is no longer open";

    EndFrame();
    // Sent after the popup is destroyed, so just A may answer; a "B.language" here would mean that
    // a dead panel still listens.
    host::EventBus::Send<GEvent_Language_Change>();
    EXPECT_EQ(TakeCalls(), "B.clear A.language");
    EXPECT_FALSE(popup);
    EXPECT_EQ(UIKit::GetTopPanel()->Name(), "ProbeA");
    EXPECT_EQ(UIKit::GetPanelUnderTop(), nullptr);
}

TEST_F(PanelTest, TheLoaderIsGivenBackBetweenTheCloseCallbacks) {
    // Replaces the popup's own loader so that the moment of unloading shows up in the same log as
    // the hooks.
    struct ProbeLoader : DefaultPanelLoader {
        void Unload() override { Note("unload"); }
    };
    // The returned handle can be dropped: the stack stays on top, and Push finds it there.
    Stack({"ProbeA"});
    const Probe popup = Push("ProbeB");
    ASSERT_TRUE(popup->Loader());
    static_cast<IPanel&>(*popup).SetLoader(std::make_unique<ProbeLoader>());
    TakeCalls();

    popup->CloseSelf();
    // The closed callback still runs with the loader in place; the close hook runs after it was
    // given back.
    EXPECT_EQ(TakeCalls(), "closed unload B.close");
    EXPECT_FALSE(popup->Loader());
}

TEST_F(PanelTest, AnOpenPanelIsReusedWithTheNewRecordOrTheDefaults) {
    const UIController stack = Stack({"ProbeA"});
    const Probe popup = Push("ProbeB", false, ProbePanelData{.number = 3});
    EXPECT_EQ(popup->Data().number, 3);
    TakeCalls();

    // OtherData does not fit the panel, so the number must fall back to 7 and not keep the 3 of
    // the first push.
    EXPECT_EQ(Push("ProbeB", false, OtherData{}).Get(), popup.Get());
    EXPECT_EQ(popup->Data().number, 7);
    // There is no "B.init", as the object is reused, and no "A.blur", as A had already lost focus
    // to B. B itself loses focus and gains it again.
    EXPECT_EQ(TakeCalls(), "B.blur B.language B.open showed B.show B.focus");
    EXPECT_EQ(stack.PanelNames(), (Names{"ProbeA", "ProbeB", "ProbeB"}));

    // The stack holds two entries of one panel, and a single pop has to remove both.
    stack.PopPanel(false);
    EXPECT_EQ(stack.PanelNames(), Names{"ProbeA"}) << "a popup that was pushed twice must still close";
}

TEST_F(PanelTest, PopsCloseTheTopAndRemoveWhatLiesBetween) {
    struct Case {
        // Takes no captures, so that a plain function pointer holds each action.
        void (*act)(const UIController&);
        Names left;
        // An empty string means that the action runs no hook and no callback.
        std::string calls;
    };
    // Starting from A, B, C, PopToRoot closes C with its hooks and drops B silently, so B appears
    // in no expected log. A name that is not in the stack empties it, and deleting the panel on
    // top changes nothing.
    const Case cases[] = {
        {[](const UIController& s) { s.PopTo("ProbeC", false); }, {"ProbeA", "ProbeB", "ProbeC"}, ""},
        {[](const UIController& s) { s.PopToRoot(false); }, {"ProbeA"}, "C.blur closed C.close A.focus"},
        {[](const UIController& s) { s.PopTo("Absent", false); }, {}, "C.blur closed C.close C.focus"},
        {[](const UIController& s) { s.DeletePanel("ProbeC"); }, {"ProbeA", "ProbeB", "ProbeC"}, ""},
        {[](const UIController& s) { s.DeletePanel("ProbeA"); }, {"ProbeB", "ProbeC"}, ""},
    };
    for (const Case& c : cases) {
        // Each case starts from a new application, so panels left by the one before cannot count
        // among the shown ones.
        Restart();
        const UIController stack = Stack({"ProbeA", "ProbeB", "ProbeC"});
        c.act(stack);
        EXPECT_EQ(TakeCalls(), c.calls);
        EXPECT_EQ(stack.PanelNames(), c.left);
        // A stack without entries must no longer be found as the top one.
        EXPECT_EQ(static_cast<bool>(UIController::TopController()), !c.left.empty());
        EndFrame();
        // Checked after a frame because removed panels are destroyed then. This catches a panel
        // that left the stack silently but stayed on screen.
        EXPECT_EQ(UIKit::Root().ShownPanels().size(), c.left.size());
    }
}

TEST_F(PanelTest, ANewScreenReplacesTheOldStackInsideTheCall) {
    const UIController old = Stack({"ProbeA", "ProbeB"});
    // The callback empties the old stack while the new one is still being opened. The lambda holds
    // its own copy of the controller handle.
    const Probe screen = Open("ProbeC", UILevel::Panel, [old] { old.PopAll(false); });
    EXPECT_EQ(UIController::TopController(), screen->Controller());
    // No frame has run, so the objects of A and B may still exist; the lookup by type must
    // nevertheless give the new screen.
    EXPECT_EQ(UIKit::GetPanel<ProbePanel>(), screen.Get());
    EXPECT_TRUE(old.PanelNames().empty());
}

// The first stack keeps its entry of the panel after the second stack has closed it; popping it there must neither
// close the panel twice nor touch it once it is gone.
TEST_F(PanelTest, APanelReusedByASecondStackClosesOnceAndIsSafeInBoth) {
    const UIController first = Stack({"ProbeA", "ProbeB"});
    const Probe popup = AsProbe(UIKit::GetTopPanel());
    const UIController second = Open("ProbeC")->Controller();
    TakeCalls();

    // Calls PushPanel directly, without the callbacks of Push, so the log below has neither
    // "showed" nor "closed" for this push.
    EXPECT_EQ(AsProbe(second.PushPanel("ProbeB", UILevel::PopUI, false)).Get(), popup.Get());
    EXPECT_EQ(TakeCalls(), "C.blur B.language B.open B.show B.focus");
    // The panel belongs to the stack that pushed it last, though both stacks list it.
    EXPECT_EQ(popup->Controller(), second);
    EXPECT_EQ(first.PanelNames(), (Names{"ProbeA", "ProbeB"}));
    EXPECT_EQ(second.PanelNames(), (Names{"ProbeC", "ProbeB"}));

    second.PopPanel(false);
    first.PopPanel(false);
    // The first three calls come from the second stack. Popping the stale entry of the first stack
    // blurs B again and focuses A, but adds no second "B.close".
    EXPECT_EQ(TakeCalls(), "B.blur B.close C.focus B.blur A.focus");
    EndFrame();
    EXPECT_EQ(TakeCalls(), "B.clear");
    EXPECT_FALSE(popup);
    EXPECT_EQ(first.PanelNames(), Names{"ProbeA"});
    EXPECT_EQ(second.PanelNames(), Names{"ProbeC"});
    // Each stack is down to its root panel, so one more pop apiece must leave no stack at all.
    first.PopPanel(false);
    second.PopPanel(false);
    EXPECT_FALSE(UIController::TopController());
}

TEST_F(PanelTest, CloseSelfLeavesTheStackWithoutMovingTheFocus) {
    const UIController stack = Stack({"ProbeA", "ProbeB"});
    UIKit::GetTopPanel()->CloseSelf();
    // Compared with a pop there is no "B.blur" before and no "A.focus" after.
    EXPECT_EQ(TakeCalls(), "closed B.close");
    // One pop empties the stack, which shows that B's entry left with CloseSelf; otherwise A would
    // remain.
    stack.PopPanel(false);
    EXPECT_FALSE(UIController::TopController());
}

TEST_F(PanelTest, AnOnClosedCallbackMayPushTheNextPopup) {
    const UIController stack = Stack({"ProbeA"});
    // The callback runs inside PopPanel, so the stack changes while it is popping. C must land
    // above A and not be popped along with B.
    Push("ProbeB")->OnClosed([] { Push("ProbeC"); });
    stack.PopPanel(false);
    EXPECT_EQ(stack.PanelNames(), (Names{"ProbeA", "ProbeC"}));
}

TEST_F(PanelTest, DroppedStacksAndPanelsThatAreGoneAreSafe) {
    const UIController stack = Stack({"ProbeA", "ProbeB"});
    // Both panels are taken away by name through UIKit, behind the back of the stack that lists
    // them.
    UIKit::RemovePanel("ProbeB");
    UIKit::ClosePanel("ProbeA");
    EndFrame();
    EXPECT_FALSE(UIController::TopController());

    // Compares a handle whose stack has gone with one that never had a stack; both must accept the
    // same calls.
    for (const UIController& gone : {stack, UIController()}) {
        gone.PopPanel(false).PopToRoot(false).PopAll(false).DeletePanel("ProbeA");
        // A push through such a handle still shows the panel and gives it a working controller,
        // which the next line uses to close it.
        const host::Handle<UIPanel> late = gone.PushPanel("ProbeC", UILevel::PopUI, false);
        late->Controller().PopPanel(false);
        EndFrame();
        EXPECT_FALSE(late);
    }
}

TEST_F(PanelTest, ABrokenTemplateIsNamedAndChangesNothing) {
    const UIController stack = Stack({"ProbeA"});
    const size_t objects = host::Scene::ObjectCount();
    // The first template does not exist, the second lacks a required widget. Each listed name must
    // occur in the error's text.
    for (const Names& named : {Names{"ProbeAbsent"}, Names{"ProbeLackingWidget", "BtnClose"}}) {
        try {
            Open(named.front());
            // Reached if Open did not throw; without it a template that opens would pass
            // unnoticed.
            ADD_FAILURE() << named.front() << " opened";
        } catch (const host::TemplateError& error) {
            for (const std::string& name : named) EXPECT_NE(std::string(error.what()).find(name), std::string::npos);
        }
        EXPECT_THROW(Push(named.front()), host::TemplateError);
    }
    // Half-built objects are destroyed at the end of the frame, so the object count can be
    // compared with the earlier one after this.
    EndFrame();
    EXPECT_EQ(TakeCalls(), "");
    EXPECT_EQ(UIController::TopController(), stack);
    EXPECT_EQ(stack.PanelNames(), Names{"ProbeA"});
    EXPECT_EQ(host::Scene::ObjectCount(), objects);
}

TEST_F(PanelTest, AnimationsTakeThreeTenthsOfRealTime) {
    Stack({"ProbeA"});
    // Game time stands still from here on, so an animation that ran on scaled time would not
    // finish.
    host::Time::SetScale(0);
    const Probe popup = Push("ProbeB", true);
    const host::Handle<host::SceneObject> content = popup->Base().ImgBaseUI;
    EXPECT_EQ(content->Get<host::CanvasGroup>()->Alpha(), 0);
    TakeCalls();
    Advance(0.25);
    EXPECT_EQ(TakeCalls(), "");
    Advance(0.1);
    // After 0.35 seconds just the callback is new: the show and focus hooks ran during the push
    // and did not wait for the fade.
    EXPECT_EQ(TakeCalls(), "showed");
    EXPECT_EQ(content->Scale(), (host::Vec2{1, 1}));
    EXPECT_EQ(content->Get<host::CanvasGroup>()->Alpha(), 1);

    popup->btnClose->OnClick.Add(this, [] { Note("clicked while fading"); });
    popup->CloseSelf();
    // The close button must not react during the fade, so "clicked while fading" may not turn up
    // in the log.
    Tap(Middle(*popup->btnClose));
    Advance(0.2);
    EXPECT_EQ(TakeCalls(), "");
    EXPECT_EQ(UIKit::GetTopOpenPanel(), popup.Get()) << "a popup is open while it fades out";
    const Probe second = Push("ProbeB");
    // A panel on its way out is not reused; the push makes a second object of the same name.
    EXPECT_NE(second.Get(), popup.Get());
    TakeCalls();
    Advance(0.15);
    // The fade has now had at least 0.35 seconds. The frames run by Advance also destroy the
    // object, hence "B.clear" without EndFrame.
    EXPECT_EQ(TakeCalls(), "closed B.close B.clear");
    EXPECT_TRUE(second && !popup);
}

// Reading where the card lies must not run the layout of the whole scene as a side effect; it tells the card as last
// laid out, and the frame's end or a flush brings it up to date.
TEST_F(PanelTest, TheCardIsToldAsLaidOutWithoutLayingOutAnything) {
    Stack({"ProbeA"});
    const Probe popup = Push("ProbeB");
    EndFrame();
    const std::optional<host::Rect> card = popup->CardRect();
    ASSERT_TRUE(card);

    // Adding the row leaves the layout out of date, which is the state in which CardRect is asked.
    host::SceneObject& row = host::Scene::Create("Row", popup->Object().FindDescendant("PopContent"));
    row.Add<host::LayoutElement>().SetPreferred(host::Vertical, 200);
    EXPECT_EQ(popup->CardRect(), card);
    EXPECT_NE(row.Size().y, 200) << "nothing was laid out";
    host::Layout::Flush();
    EXPECT_EQ(popup->CardRect()->Height(), card->Height() + 200);
}

TEST_F(PanelTest, EachPanelSortsAboveItsLayer) {
    EXPECT_EQ(Open("ProbeA", UILevel::Bg)->Layer(), 10);
    EXPECT_EQ(Open("ProbeB", UILevel::AlwayTop)->Layer(), 10010);

    // A template with its own Canvas order keeps it: 77 stays, and Layer gives 0. The next panel
    // goes 10 above it, at 87.
    const Probe own = Open("ProbeOwnCanvas");
    EXPECT_EQ(own->Layer(), 0);
    EXPECT_EQ(OrderOf(own->Object()), 77);
    EXPECT_EQ(Open("ProbeC")->Layer(), 87);

    const host::SceneObject& screen = Push("ProbeScreen")->Object();
    EXPECT_EQ(screen.Parent()->Name(), "RTPopUILayer");
    EXPECT_EQ(OrderOf(screen), 2010);
    // Nested canvases keep their distance from the panel, here 1 and 5 above 2010.
    EXPECT_EQ(OrderOf(*screen.FindDescendant("Sparks")), 2011);
    EXPECT_EQ(OrderOf(*screen.FindDescendant("Overlay")), 2015);
}

TEST_F(PanelTest, ThePanelLayerIsPulledBackOnceAClosedScreenIsGone) {
    const Probe first = Open("ProbeA");
    const Probe second = Open("ProbeB");
    first->CloseSelf();
    // A's object still exists, so B keeps 20 until the frame has run and another popup has come
    // and gone. Then its canvas drops to 10, while Layer goes on giving 20.
    EXPECT_EQ(OrderOf(second->Object()), 20);
    EndFrame();
    Push("ProbeC")->CloseSelf();
    EXPECT_EQ(OrderOf(second->Object()), 10);
    EXPECT_EQ(second->Layer(), 20);
}

// Root widgets hang beside the layers, so only their sorting orders put them between popups and the loading popup.
TEST_F(PanelTest, RootWidgetsDrawBetweenTheLayersOfTheirLevels) {
    Stack({"ProbeA"});
    const Probe popup = Push("ProbeB");
    auto& banner = host::Templates::Instantiate<CoinBanner>("coinbanner");
    UIKit::AddOnRoot(banner, UILevel::PopNavigationBar);
    ToastManager::Instance().ShowToast(GLanguageKey::toast_no_ad);
    const ImgToast& toast = *UIKit::Root().Object().GetInChildren<ImgToast>();
    const Probe loading = Open("ProbeC", UILevel::AlwayTop);
    EXPECT_EQ(OrderOf(popup->Object()), 2010);
    EXPECT_EQ(OrderOf(banner.Object()), 3000);
    EXPECT_EQ(OrderOf(toast.Object()), 5000);
    EXPECT_EQ(loading->Layer(), 10010);

    // Back to front, which of the four each drawn graphic belongs to.
    const host::SceneObject* const owners[] = {&popup->Object(), &banner.Object(), &toast.Object(), &loading->Object()};
    std::vector<size_t> drawn;
    // For each graphic the inner loop climbs from its object to the first of the four owners and
    // notes that owner's index. Graphics of none of them, such as those of ProbeA, add nothing.
    for (const host::DrawItem& item : host::CollectDrawOrder()) {
        for (const host::SceneObject* object = &item.graphic->Object(); object; object = object->Parent()) {
            const auto* owner = std::ranges::find(owners, object);
            if (owner == std::end(owners)) continue;
            drawn.push_back(static_cast<size_t>(owner - std::begin(owners)));
            break;
        }
    }
    // A sorted list such as 0 0 1 2 3 means that no owner's graphics mix with another's. The count
    // below makes sure that each owner drew something, as an absent one would pass unseen.
    EXPECT_TRUE(std::ranges::is_sorted(drawn));
    for (size_t owner = 0; owner < std::size(owners); ++owner) EXPECT_NE(std::ranges::count(drawn, owner), 0) << owner;
}

TEST_F(PanelTest, OnlyScreensAnnounceTheTabBar) {
    host::EventBus::Register<GEvent_TabBar_Change>(this, [](const auto& event) { Note(event.Show ? "tabs" : "none"); });
    Open("ProbeScreen");
    // Just the end is compared, since the calls of opening the panel come before it.
    EXPECT_TRUE(TakeCalls().ends_with("Screen.show tabs Screen.focus"));
    Push("ProbeA");
    EXPECT_TRUE(TakeCalls().ends_with("A.show A.focus"));
}

TEST_F(PanelTest, TheBlockerShutsOutTouchesForAWhile) {
    const Probe panel = Open("ProbeA", UILevel::CanvasPanel);
    panel->btnClose->OnClick.Add(this, [] { Note("click"); });
    TakeCalls();
    UIManager::Instance().ClosePointEnable(1, [] { Note("free"); });
    Tap(Middle(*panel->btnClose));
    Advance(1.1);
    Tap(Middle(*panel->btnClose));
    // The first tap is swallowed and not held back: one "click" follows "free", from the second
    // tap.
    EXPECT_EQ(TakeCalls(), "free click");
}

TEST_F(PanelTest, OnlyTestBuildsResizeTheBannerSpace) {
    // The test build ends 120 lower: the 300 sent, less the 180 that WidgetTest expects of
    // BannerAdjust, taken from 1540.
    for (const auto& [product, bodyHeight] : {std::pair{true, 1540.0f}, std::pair{false, 1420.0f}}) {
        Restart();
        TestManager::Instance().Product = product;
        const Probe screen = Open("ProbeScreen");
        EXPECT_EQ(screen->Base().ImgBaseBoardLayout->Size(), (host::Vec2{1080, 1540}));
        host::EventBus::Send(GEvent_Reset_Banner_Layout{.bannerLayout = 300});
        EndFrame();
        EXPECT_EQ(screen->Base().ImgBaseBoardLayout->Size().y, bodyHeight);
    }
}

}  // namespace
}  // namespace sumlace
