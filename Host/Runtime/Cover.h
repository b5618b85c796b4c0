#pragma once

namespace host {
class SceneObject;
}

/// Another app's view in front of ours, as a full-screen ad is on a phone. Our app then loses its focus and pauses,
/// as it does behind another window, and stands still as a phone keeps it: game time stops, and its timers, delays,
/// tweens, routines, queued actions and per-frame hooks wait for the view to go. Only what the view's own objects and
/// components own runs on meanwhile, on real time. Main thread only.
namespace host::Cover {

void Begin(SceneObject& view);
/// A view that is destroyed without this ends its cover at the start of the next frame.
void End(const SceneObject& view);
bool IsActive();

}  // namespace host::Cover
