#include "Host/Runtime/Cover.h"

#include <algorithm>
#include <utility>

#include "Host/Base/AppStatic.h"
#include "Host/Input/Input.h"
#include "Host/Runtime/AppState.h"
#include "Host/Runtime/Clock.h"
#include "Host/Runtime/Covers.h"
#include "Host/Runtime/Frame.h"
#include "Host/Runtime/Scheduler.h"
#include "Host/Scene/SceneGraph.h"

namespace host {
namespace {

void CollectOwners(const SceneObject& object, std::vector<Lifetime>& owners) {
    owners.emplace_back(object);
    for (const auto& component : object.Components()) owners.emplace_back(*component);
    for (const SceneObject* child : object.Children()) CollectOwners(*child, owners);
}

void SetFocused(bool focused) {
    if (std::exchange(AppStatic<AppState>().focused, focused) == focused) return;
    AppStatic<SceneGraph>().NotifyFocus(focused);
    if (!focused) Input::CancelPointer();
}

void SetPaused(bool paused) {
    if (std::exchange(AppStatic<AppState>().paused, paused) == paused) return;
    AppStatic<SceneGraph>().NotifyPause(paused);
    if (paused) Input::CancelPointer();
}

// Going away, the app hears first of its focus and then of its pause; coming back, in the other order, as on a phone.
// Each change is told on its own and the state read again, as a hook may begin or end a cover meanwhile; hooks that
// keep changing it are cut off.
void TellLifecycle(const AppState& state) {
    constexpr int MostChanges = 8;
    for (int change = 0; change < MostChanges; ++change) {
        const bool covered = AppStatic<Covers>().IsActive();
        const bool focused = state.windowFocused && !covered;
        const bool paused = state.windowPaused || covered;
        if (state.focused && !focused) {
            SetFocused(false);
        } else if (state.paused != paused) {
            SetPaused(paused);
        } else if (!state.focused && focused) {
            SetFocused(true);
        } else {
            return;
        }
    }
}

}  // namespace

bool Covers::HoldsBack(const Lifetime& owner) const {
    if (AppStatic<AppState>().windowPaused) return true;
    return IsActive() && std::ranges::find(_owners, owner) == _owners.end();
}

void Covers::Add(SceneObject& view) {
    if (std::ranges::find(_views, &view, &Handle<SceneObject>::Get) != _views.end()) return;
    _views.emplace_back(view);
    Changed();
}

void Covers::Remove(const SceneObject& view) {
    if (std::erase_if(_views, [&view](const Handle<SceneObject>& shown) { return shown.Get() == &view; })) Changed();
}

void Covers::Refresh() {
    if (std::erase_if(_views, [](const Handle<SceneObject>& view) { return !view || view->IsDestroyed(); })) {
        Changed();
    } else {
        LearnOwners();
    }
}

void Covers::Changed() {
    LearnOwners();
    ApplyLifecycle();
}

// A view may have gained objects since the last frame, and each of them may own work.
void Covers::LearnOwners() {
    _owners.clear();
    for (const SceneObject* view : _views) CollectOwners(*view, _owners);
}

void ApplyLifecycle() {
    AppState& state = AppStatic<AppState>();
    // A minimised app stands still as a covered one does, and its real time with it: nobody sees it.
    AppStatic<Clock>().StopGameTime(state.windowPaused || AppStatic<Covers>().IsActive());
    AppStatic<Scheduler>().PauseRealTime(state.windowPaused);
    // What was held may go on now, and the hooks may hear nothing that would ask for the frame it needs.
    Frame::Request();
    if (std::exchange(state.tellingLifecycle, true)) return;
    TellLifecycle(state);
    state.tellingLifecycle = false;
}

namespace Cover {

void Begin(SceneObject& view) {
    AppStatic<Covers>().Add(view);
}

void End(const SceneObject& view) {
    AppStatic<Covers>().Remove(view);
}

bool IsActive() {
    return AppStatic<Covers>().IsActive();
}

}  // namespace Cover
}  // namespace host
