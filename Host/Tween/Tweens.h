#pragma once

#include <string_view>

#include "Host/Base/Color.h"
#include "Host/Base/Geometry.h"
#include "Host/Tween/Tween.h"

namespace host {

class CanvasGroup;
class Graphic;
class Image;
class SceneObject;

/// Starts tweens. Each is owned by its target and goes from the value that the target has when the tween begins.
namespace Tweens {

/// The general form: `begin` runs once when the tween starts, `apply` with the eased progress at every step.
Tween Custom(Lifetime owner, float seconds, std::function<void()> begin, std::function<void(float)> apply);
Tween Value(Lifetime owner, float from, float to, float seconds, std::function<void(float)> set);

Tween WorldMove(SceneObject& target, Vec2 to, float seconds);
Tween LocalMove(SceneObject& target, Vec2 to, float seconds);
Tween LocalMove(SceneObject& target, Axis axis, float to, float seconds);
Tween AnchoredMove(SceneObject& target, Vec2 to, float seconds);
Tween AnchoredMove(SceneObject& target, Axis axis, float to, float seconds);
Tween SizeDelta(SceneObject& target, Vec2 to, float seconds);
Tween Scale(SceneObject& target, float to, float seconds);
Tween Scale(SceneObject& target, Vec2 to, float seconds);
Tween Scale(SceneObject& target, Axis axis, float to, float seconds);
/// Turns the whole way from the current angle, even when that is more than a full turn.
Tween Rotate(SceneObject& target, float toDegrees, float seconds);
/// Jitters around the current position `vibrato` times a second, less and less, and ends where it began.
Tween ShakePosition(SceneObject& target, float seconds, Vec2 strength, int vibrato = 10, float randomDegrees = 90);

Tween Tint(Graphic& target, Color to, float seconds);
Tween Fade(Graphic& target, float to, float seconds);
Tween Fade(CanvasGroup& target, float to, float seconds);
Tween Fill(Image& target, float to, float seconds);

void KillById(std::string_view id);
void KillOwnedBy(const Lifetime& owner);

/// Logs tweens that end early because their owner went away.
void SetDebugMode(bool on);

}  // namespace Tweens
}  // namespace host
