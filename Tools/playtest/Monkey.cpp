/*
 * Plays the game at random through a Driver. Play repeats Act, which draws an entry from a
 * weighted table; the entries that aim at a control collect the active objects with a given
 * handler and let PointOnAny choose one that a tap would reach. The draws share one seeded
 * generator behind Below, so an added, dropped or reordered draw changes what follows it for the
 * same seed. FindTheWayHome looks for dead ends, and its Failure leaves through Play with the
 * action's number.
 */
#include "Tools/playtest/Monkey.h"

#include <ostream>

#include <fmt/core.h>

#include "Host/Base/Strings.h"
#include "Host/Controls/Button.h"
#include "Host/Input/Input.h"
#include "Host/Runtime/Application.h"
#include "Host/Runtime/Screen.h"
#include "Host/Runtime/Time.h"
#include "Host/Scene/Scene.h"
#include "MainGame/Game/Flow/GameManager.h"
#include "MainGame/UI/Panel/UIKit.h"
#include "Tools/playtest/Driver.h"
#include "Tools/playtest/Targets.h"

namespace sumlace::playtest {
namespace {

using Objects = std::vector<const host::SceneObject*>;

template <class Handler>
void CollectActive(const std::vector<host::SceneObject*>& objects, Objects& found) {
    for (const host::SceneObject* object : objects) {
        if (!object->IsActiveInHierarchy()) continue;
        if (object->Get<Handler>()) found.push_back(object);
        CollectActive<Handler>(object->Children(), found);
    }
}

template <class Handler>
Objects AllActive() {
    Objects found;
    CollectActive<Handler>(host::Scene::Roots(), found);
    return found;
}

std::string ShownPanels() {
    std::vector<std::string> names;
    for (const UIPanel* panel : UIKit::Root().ShownPanels()) names.push_back(panel->Name());
    return host::Join(names, ", ");
}

}  // namespace

void Monkey::Play(int actions) {
    for (int action = 1; action <= actions; ++action) {
        try {
            Act();
            if (host::Application::IsQuitRequested()) _driver.Restart();
            // Inside the try, so a dead end found here is reported with the last action's number.
            // With zero actions it isn't looked for.
            if (action == actions) FindTheWayHome();
        } catch (const Failure& failure) {
            throw Failure(fmt::format("action {}, showing {}: {}", action, ShownPanels(), failure.what()));
        }
    }
}

void Monkey::Act() {
    struct Choice {
        size_t weight;
        void (Monkey::*act)();
        const char* name;
    };
    // The weights add up to 1000, so each is a chance in a thousand. The sum is taken below, so
    // they can be changed one by one.
    static constexpr Choice Choices[] = {
        {430, &Monkey::TapControl, "tap a control"},
        {50, &Monkey::DoubleTapControl, "double-tap a button"},
        {40, &Monkey::TapAnywhere, "tap anywhere"},
        {90, &Monkey::DragControl, "drag a control"},
        {30, &Monkey::DragAnywhere, "drag anywhere"},
        {15, &Monkey::InterruptDrag, "interrupt a drag"},
        {15, &Monkey::Scroll, "scroll"},
        {30, &Monkey::Type, "type"},
        {215, &Monkey::Pause, "pause"},
        {20, &Monkey::ToggleFocus, "leave the app and come back"},
        {60, &Monkey::SolveBoard, "solve the board"},
        {2, &Monkey::SkipDays, "skip days"},
        {3, &Monkey::Restart, "restart"},
    };
    size_t total = 0;
    for (const Choice& choice : Choices) total += choice.weight;
    size_t ticket = Below(total);
    // The ticket is below the total, so an entry is always found. A ticket of 450 is not below
    // 430, becomes 20, and that is below 50: a double tap.
    for (const Choice& choice : Choices) {
        if (ticket < choice.weight) {
            if (_trace) *_trace << choice.name << ", showing " << ShownPanels() << '\n';
            return (this->*choice.act)();
        }
        ticket -= choice.weight;
    }
}

void Monkey::TapControl() {
    // Half the taps go to buttons, which the cells and tiles of a board would otherwise outnumber.
    _driver.TapAt(PointOnAny(Below(2) == 0 ? AllActive<host::Button>() : AllActive<host::PressHandler>()));
}

void Monkey::DoubleTapControl() {
    const host::Vec2 point = PointOnAny(AllActive<host::Button>());
    _driver.TapAt(point);
    _driver.TapAt(point);
}

void Monkey::TapAnywhere() {
    _driver.TapAt(AnyPoint());
}

void Monkey::DragControl() {
    // Drawn in a statement of its own, because the order in which arguments are evaluated is
    // unspecified and could differ between compilers for the same seed.
    const host::Vec2 from = PointOnAny(AllActive<host::DragHandler>());
    _driver.DragBetween(from, PointOnAny(AllActive<host::PressHandler>()));
}

void Monkey::DragAnywhere() {
    const host::Vec2 from = AnyPoint();
    _driver.DragBetween(from, AnyPoint());
}

void Monkey::InterruptDrag() {
    _driver.Press(PointOnAny(AllActive<host::DragHandler>()));
    _driver.MoveTo(AnyPoint());
    Below(2) == 0 ? ToggleFocus() : Pause();
    _driver.Release(AnyPoint());
}

void Monkey::Scroll() {
    const host::Vec2 point = AnyPoint();
    // From -6 to 6, with 0 possible. The cast comes before the subtraction because Below is
    // unsigned and 2 - 6 would wrap around.
    const float notches = static_cast<float>(Below(13)) - 6;
    _driver.Act([=] { host::Input::Wheel(point, {0, notches}); });
}

void Monkey::Type() {
    static constexpr const char* Texts[] = {"7", "-1", "120", "99999999999", "a@b.co", "{0} <b>", "ก็😀", " "};
    if (host::Input::Focus()) _driver.Type(Texts[Below(std::size(Texts))]);
}

void Monkey::Pause() {
    // In virtual seconds; 0.5 stands twice and so comes up twice as often.
    static constexpr double Lengths[] = {0.05, 0.1, 0.2, 0.3, 0.5, 0.5, 1, 3};
    _driver.Wait(Lengths[Below(std::size(Lengths))]);
}

void Monkey::ToggleFocus() {
    const bool minimised = Below(2) == 0;
    // The first pass leaves and the second returns, each followed by a pause. The kind of leaving
    // is drawn once, before both.
    for (const bool away : {true, false}) {
        _driver.Act([&] {
            _driver.Runtime().SetFocus(!away);
            _driver.Runtime().SetPaused(away && minimised);
        });
        Pause();
    }
}

void Monkey::SolveBoard() {
    if (!GameManager::Instance().IsRunning() || !_driver.Has("PanelGame")) return;
    try {
        _driver.Solve();
    } catch (const GameException&) {
        // A GameException is a Failure too, so without this handler ahead of it the next one would
        // swallow errors of the game.
        throw;
    } catch (const Failure&) {
        // A popup or an ad may be in the way, or come up halfway.
    }
}

void Monkey::SkipDays() {
    constexpr double Day = 24 * 60 * 60;
    host::Time::SetUnixTime(host::Time::UnixTime() + Day * static_cast<double>(1 + Below(20)));
}

void Monkey::Restart() {
    // Quitting in the middle of things must be safe too, but mostly a restart is not allowed to hide a dead end.
    if (Below(3) != 0) FindTheWayHome();
    _driver.Restart();
}

// The way home may be long, as through the two guided levels of a player whose data was just erased: a solved level
// shows that it leads somewhere, and the patience starts again.
void Monkey::FindTheWayHome() {
    constexpr int Patience = 400;
    constexpr int LongestWay = 4 * Patience;
    if (_trace) *_trace << "find the way home, showing " << ShownPanels() << '\n';
    bool wasSolved = false;
    // Patience counts from the last solved level: one solved at step 350 lets the search run
    // through step 749, but step 1599 is the last in any case.
    for (int step = 0, lastProgress = 0; step - lastProgress < Patience && step < LongestWay; ++step) {
        if (host::Application::IsQuitRequested()) _driver.Restart();
        if (_driver.CanTap("PanelHome/BtnRelax")) return;
        const bool isSolved = GameManager::Instance().CurGameStatus() == GameStatus::Finish;
        // Only the change to Finish counts, so a result that stays on the screen doesn't prolong
        // the search.
        if (isSolved && !wasSolved) lastProgress = step;
        wasSolved = isSolved;

        const char* exits[] = {"BtnAdClose", "BtnClose", "BtnHome", "BtnBack"};
        const char* exit = exits[Below(std::size(exits))];
        if (_driver.CanTap(exit)) {
            if (_trace) *_trace << "  home by " << exit << '\n';
            _driver.Tap(exit);
        } else if (step % 4 == 3) {
            // On every fourth step, if the drawn exit can't be tapped, a solved board or a random
            // button may lead on.
            SolveBoard();
            _driver.TapAt(PointOnAny(AllActive<host::Button>()));
        }
        _driver.Wait(0.3);
    }
    throw Failure("there is no way back to the home screen");
}

host::Vec2 Monkey::AnyPoint() {
    const host::Vec2 size = host::Screen::Size();
    const auto x = static_cast<float>(Below(static_cast<size_t>(size.x)));
    return {x, static_cast<float>(Below(static_cast<size_t>(size.y)))};
}

host::Vec2 Monkey::PointOnAny(const Objects& objects) {
    for (Objects untried = objects; !untried.empty();) {
        // Draws without putting back: the chosen object moves to the end, where it is dropped if a
        // tap wouldn't reach it. The loop's condition keeps Below from dividing by zero.
        std::swap(untried[Below(untried.size())], untried.back());
        if (IsReachable(*untried.back())) {
            if (_trace) *_trace << "  on " << untried.back()->Path() << '\n';
            return untried.back()->ScreenRect().Center();
        }
        untried.pop_back();
    }
    // The list was empty or nothing on it could be reached; the caller still gets a point on the
    // screen.
    return AnyPoint();
}

}  // namespace sumlace::playtest
