/*
 * Checks what stands still and what runs on while a view covers the app or the app is paused, and
 * what the app is told of it. Listener writes down focus and pause events and counts updates, and
 * Mark gives callbacks that add a letter to a second string, so the order of timers and posted
 * actions can be read off. Progress is a snapshot of game time, updates and routine steps, taken
 * before a phase and compared after it. The last test drives the clock behind game time directly,
 * without a runtime.
 */
#include <algorithm>

#include "Host/Runtime/Clock.h"
#include "Host/Runtime/Cover.h"
#include "Host/Runtime/Routine.h"
#include "Host/Runtime/Time.h"
#include "Host/Scene/Scene.h"
#include "Host/Tween/Tweens.h"
#include "Tests/Support/HostTest.h"

namespace host {
namespace {

/// Hears what the app hears of its life, and counts the frames it is given.
class Listener : public Component {
public:
    explicit Listener(std::string& trace) : _trace(trace) {}

    int updates = 0;

private:
    void Update() override { ++updates; }
    void OnApplicationFocus(bool focus) override { _trace += focus ? "focus " : "blur "; }
    void OnApplicationPause(bool pause) override { _trace += pause ? "pause " : "resume "; }

    std::string& _trace;
};

class CoverTest : public HostTest {
protected:
    // Components and callbacks refer to strings and counters of this class, which are destroyed
    // before the base class gets to its runtime. It is therefore taken down here.
    ~CoverTest() override { runtime.reset(); }

    std::string Take() { return std::exchange(heard, {}); }
    std::function<void()> Mark(char letter) {
        return [this, letter] { marks += letter; };
    }
    // Never ends by itself; every step is one frame in which routines were run.
    Routine CountFrames() {
        for (;;) {
            co_await NextFrame();
            ++routineSteps;
        }
    }

    /// Work of every kind that the owner owns: a delay in game time ('g'), one in real time ('r'), a tween in real
    /// time; and the test's routine.
    void StartWork(SceneObject& owner, float& tween) {
        Delay(owner, 1, Mark('g'));
        DelayRealTime(owner, 1, Mark('r'));
        Tweens::Value(owner, 0, 1, 2, [&tween](float value) { tween = value; }).SetEase(Ease::Linear).SetUnscaledTime();
        StartRoutine(this, CountFrames());
    }

    /// How far game time, the per-frame hooks and the routine have got.
    struct Progress {
        double gameTime;
        int updates;
        int steps;
    };
    Progress ProgressOf(const Listener& hooks) const { return {Time::Now(), hooks.updates, routineSteps}; }
    // Compares exactly, without a tolerance: time that is held must not move at all.
    void ExpectStill(const Listener& hooks, const Progress& then) const {
        EXPECT_EQ(Time::Now(), then.gameTime);
        EXPECT_EQ(Time::Delta(), 0);
        EXPECT_EQ(hooks.updates, then.updates);
        EXPECT_EQ(routineSteps, then.steps);
    }
    void ExpectGoneOn(const Listener& hooks, const Progress& then, double seconds) const {
        EXPECT_NEAR(Time::Now() - then.gameTime, seconds, 0.02);
        EXPECT_GT(hooks.updates, then.updates);
        EXPECT_GT(routineSteps, then.steps);
    }

    std::string heard;
    std::string marks;
    int routineSteps = 0;
};

TEST_F(CoverTest, TheAppHearsItGoOnceAndComeBackAsTheWindowAllows) {
    Scene::Create("Game").Add<Listener>(heard);
    SceneObject& view = Scene::Create("Ad");
    Advance(0.1);

    Cover::Begin(view);
    // Both events come within Begin, before another frame has run.
    EXPECT_EQ(Take(), "blur pause ");
    runtime->SetFocus(false);
    runtime->SetFocus(true);
    runtime->SetFocus(false);
    EXPECT_EQ(Take(), "") << "already away";
    Cover::End(view);
    EXPECT_EQ(Take(), "resume ") << "back in front, but another window has the focus";
    runtime->SetFocus(true);
    EXPECT_EQ(Take(), "focus ");

    Cover::Begin(view);
    view.Destroy();
    // The cover of a destroyed view is lifted by the next frame, without a call to End.
    Advance(0.1);
    EXPECT_EQ(Take(), "blur pause resume focus ") << "a view that is gone covers nothing";
    EXPECT_FALSE(Cover::IsActive());
}

TEST_F(CoverTest, OnlyWhatTheViewOwnsRunsBehindIt) {
    SceneObject& game = Scene::Create("Game");
    const Listener& gameHooks = game.Add<Listener>(heard);
    SceneObject& view = Scene::Create("Ad");
    SceneObject& ring = Scene::Create("Ring", &view);
    const Listener& viewHooks = ring.Add<Listener>(heard);
    float gameTween = 0;
    float viewTween = 0;
    Advance(0.1);

    StartWork(game, gameTween);
    Cover::Begin(view);
    // Posted for the test and not for the view, so it has to wait until the cover is gone.
    PostToMainThread(this, Mark('p'));
    DelayRealTime(ring, 1, Mark('v'));
    Tweens::Value(ring, 0, 1, 2, [&](float value) { viewTween = value; }).SetEase(Ease::Linear).SetUnscaledTime();
    const Progress then = ProgressOf(gameHooks);

    Advance(5);
    EXPECT_EQ(marks, "v");
    EXPECT_EQ(viewTween, 1);
    EXPECT_GT(viewHooks.updates, 100);
    EXPECT_EQ(gameTween, 0);
    ExpectStill(gameHooks, then);

    Cover::End(view);
    Advance(0.5);
    // The delay in real time ran out behind the view and fires as soon as it may. The one in game
    // time has used only half of its second, so 'g' comes after another 0.5.
    EXPECT_EQ(marks, "vpr") << "what fell due behind the view comes first, queued actions before timers";
    // Half a second of a tween of two seconds is 0.25. Unlike the delay, the tween made up nothing
    // for the time it was held.
    EXPECT_NEAR(gameTween, 0.25, 0.02) << "the tween goes on from where it stood";
    ExpectGoneOn(gameHooks, then, 0.5);
    Advance(0.5);
    EXPECT_EQ(marks, "vprg");
}

TEST_F(CoverTest, WhatWasHeldWakesTheLoopWhenItMayGoOnThoughTheAppHearsNothing) {
    Scene::Create("Game").Add<Listener>(heard);
    SceneObject& view = Scene::Create("Ad");
    Advance(0.1);
    Cover::Begin(view);
    runtime->SetFocus(false);
    runtime->SetPaused(true);
    PostToMainThread(this, Mark('p'));
    PostToMainThread(view, Mark('v'));
    Advance(1);
    EXPECT_EQ(marks, "");
    EXPECT_EQ(Take(), "blur pause ");

    runtime->SetPaused(false);
    EXPECT_EQ(Take(), "") << "still covered";
    // The loop is asked for a frame at once. The app is told nothing here, so no event would
    // otherwise wake it for the view's action.
    EXPECT_EQ(runtime->SecondsUntilNextFrame(), 0);
    runtime->RunFrame();
    EXPECT_EQ(marks, "v");
    Cover::End(view);
    runtime->RunFrame();
    EXPECT_EQ(marks, "vp");
}

TEST_F(CoverTest, AMinimisedAppStandsStillTheViewOverItToo) {
    SceneObject& game = Scene::Create("Game");
    const Listener& gameHooks = game.Add<Listener>(heard);
    SceneObject& view = Scene::Create("Ad");
    const Listener& viewHooks = view.Add<Listener>(heard);
    float gameTween = 0;
    float viewTween = 0;
    Advance(0.1);
    StartWork(game, gameTween);

    runtime->SetPaused(true);
    PostToMainThread(this, Mark('p'));
    const Progress then = ProgressOf(gameHooks);
    Advance(20);
    EXPECT_EQ(marks, "");
    EXPECT_EQ(gameTween, 0);
    ExpectStill(gameHooks, then);
    runtime->SetPaused(false);
    Advance(0.5);
    // A pause stops even the timers on real time, which a cover lets run out: after 20 seconds 'r'
    // still has its full second to go.
    EXPECT_EQ(marks, "p") << "each timer has what it had left";
    EXPECT_NEAR(gameTween, 0.25, 0.02);
    ExpectGoneOn(gameHooks, then, 0.5);
    Advance(0.6);
    EXPECT_EQ(marks, "pgr");

    Cover::Begin(view);
    DelayRealTime(view, 1, Mark('v'));
    Tweens::Value(view, 0, 1, 2, [&](float value) { viewTween = value; }).SetEase(Ease::Linear).SetUnscaledTime();
    Advance(0.5);
    runtime->SetPaused(true);
    const int viewUpdates = viewHooks.updates;
    Advance(20);
    EXPECT_EQ(marks, "pgr");
    EXPECT_NEAR(viewTween, 0.25, 0.02);
    EXPECT_EQ(viewHooks.updates, viewUpdates);
    runtime->SetPaused(false);
    // The view's timer has now run for 0.5 + 0.4 = 0.9 of its second and the tween stands at 0.9 /
    // 2 = 0.45. The next 0.2 takes the timer over the line.
    Advance(0.4);
    EXPECT_EQ(marks, "pgr");
    EXPECT_NEAR(viewTween, 0.45, 0.02);
    Advance(0.2);
    EXPECT_EQ(marks, "pgrv");
    Cover::End(view);

    // Another window's focus alone, with ours in sight, stops nothing.
    const Progress focused = ProgressOf(gameHooks);
    runtime->SetFocus(false);
    Advance(20);
    ExpectGoneOn(gameHooks, focused, 20);
}

/// Shows an ad of its own the first time the app comes back, as an app-open ad does.
class ReturnAd : public Component {
public:
    explicit ReturnAd(SceneObject& view) : _view(view) {}

private:
    void OnApplicationPause(bool pause) override {
        // The handle is emptied before Begin runs, so an event raised from within Begin finds
        // nothing left to show.
        if (!pause && _view) Cover::Begin(*std::exchange(_view, {}));
    }
    Handle<SceneObject> _view;
};

TEST_F(CoverTest, AHookThatBeginsACoverOnTheWayBackIsNotToldItHasTheFocus) {
    SceneObject& game = Scene::Create("Game");
    game.Add<Listener>(heard);
    SceneObject& view = Scene::Create("Ad");
    Advance(0.1);
    runtime->SetPaused(true);
    // Added once the app is already paused, so that the first event it hears is the return.
    game.Add<ReturnAd>(view);
    Advance(0.1);
    EXPECT_EQ(Take(), "pause ");

    runtime->SetPaused(false);
    // The cover begins within the resume hook. The app was never told that it had lost the focus,
    // so "blur " is due, and no "focus " comes in between.
    EXPECT_EQ(Take(), "resume blur pause ");
    EXPECT_TRUE(Cover::IsActive());
    Cover::End(view);
    EXPECT_EQ(Take(), "resume focus ");
}

/// Ends the cover whenever the app pauses and begins it again whenever the app comes back.
class FlickeringAd : public Component {
public:
    explicit FlickeringAd(SceneObject& view) : _view(view) {}

private:
    void OnApplicationPause(bool pause) override {
        if (!_view) return;
        // Each call raises the opposite event, which leads straight back here, so the two would go
        // on without end if nothing stopped them.
        pause ? Cover::End(*_view) : Cover::Begin(*_view);
    }
    Handle<SceneObject> _view;
};

TEST_F(CoverTest, HooksThatKeepChangingTheCoverAreHeardAFewTimesOnly) {
    SceneObject& game = Scene::Create("Game");
    game.Add<Listener>(heard);
    SceneObject& view = Scene::Create("Ad");
    game.Add<FlickeringAd>(view);
    Advance(0.1);

    Cover::Begin(view);
    const std::string told = Take();
    // Each event leaves one space, so this counts the events: at most two full rounds of the four.
    EXPECT_LE(std::ranges::count(told, ' '), 8);
    Advance(0.1);
}

TEST_F(CoverTest, ACoverBegunByATimerHoldsTheTimersDueInTheSameFrame) {
    SceneObject& game = Scene::Create("Game");
    SceneObject& view = Scene::Create("Ad");
    Advance(0.1);

    Delay(game, 1, [&] {
        marks += 'a';
        // 'b' and 'r' are due in this very frame, yet must wait, because whether a timer may run
        // is settled for each one as its turn comes.
        Cover::Begin(view);
    });
    Delay(game, 1, Mark('b'));
    DelayRealTime(game, 1, Mark('r'));
    Advance(3);
    EXPECT_EQ(marks, "a");

    Cover::End(view);
    Advance(0.1);
    EXPECT_EQ(marks, "arb") << "the timer on real time has been due the longest";
}

/// What happens to a virtual clock at a real time: a frame begins ('f'), game time stops ('s') or goes on ('g').
struct ClockStep {
    double real;
    char event;
};
struct GameClockCase {
    const char* name;
    std::vector<ClockStep> steps;
    double gameTime;
};

// Plays each list of steps on a virtual clock and reads game time before and after every step. It
// may never fall, and the value kept for the frame may never be ahead of it. In the last case the
// second stop changes nothing: only the time from 0.75 to 1.5 counts.
TEST(GameClockTest, GameTimeIsMonotonicAndCountsExactlyTheTimeItRan) {
    const GameClockCase cases[] = {
        {"a stop keeps the part of the frame already run", {{0, 'f'}, {0.5, 's'}, {1, 'f'}}, 0.5},
        {"a restart counts from its moment", {{0, 'f'}, {0, 's'}, {0.5, 'f'}, {0.75, 'g'}, {1, 'f'}}, 0.25},
        {"both within frames", {{0, 'f'}, {0.25, 's'}, {0.5, 'f'}, {0.75, 'g'}, {1, 'f'}}, 0.5},
        {"both within one frame", {{0, 'f'}, {0.25, 's'}, {0.75, 'g'}, {1, 'f'}}, 0.5},
        {"a stop at once and a second stop", {{0, 's'}, {0.5, 'f'}, {0.6, 's'}, {0.75, 'g'}, {1.5, 'f'}}, 0.75},
    };
    for (const auto& [name, steps, gameTime] : cases) {
        SCOPED_TRACE(name);
        Clock clock;
        clock.isVirtual = true;
        double before = 0;
        for (const auto [real, event] : steps) {
            // Real time moves first, so what passed since the last step counts under the state
            // that held until now.
            clock.virtualReal = real;
            EXPECT_GE(clock.Game(), before) << "at " << real;
            before = clock.Game();
            if (event == 'f') clock.BeginFrame();
            if (event == 's' || event == 'g') clock.StopGameTime(event == 's');
            EXPECT_GE(clock.Game(), before) << event << " at " << real;
            EXPECT_LE(clock.now, clock.Game());
            before = clock.Game();
        }
        // Every list ends with a frame, so the frame's value and the running one must agree here.
        EXPECT_DOUBLE_EQ(clock.now, gameTime);
        EXPECT_DOUBLE_EQ(clock.Game(), gameTime);
    }
}

}  // namespace
}  // namespace host
