#pragma once

#include <functional>
#include <vector>

#include "Host/Base/Enum.h"
#include "Host/Base/Handle.h"

namespace host {
class SceneObject;
}

namespace sumlace {
class CoinItem;
}

/// Ready-made animations for rewards. Speeds are in degrees a second.
namespace sumlace::YAnim {

enum class Diraction { up, down, right, left, clockwise, anticlockwise };
HOST_ENUM(AnimName, SelfRotateLoop2D, FlipCard2D);

/// Turns the object without end. Only the two directions of rotation are accepted.
void SelfRotateLoop2D(host::SceneObject& target, Diraction direction, float rotateSpeed,
                      std::function<void()> onSingleLoop = {});
/// Flips the object `loopTime` times, or without end for 0. `onFlipSide` runs each time it is seen edge-on.
void FlipCard2D(host::SceneObject& target, const std::function<void()>& onFlipSide, float speed, int loopTime,
                std::function<void()> onComplete = {});
void DisableAnimation(const host::SceneObject& target, AnimName animation);

/// Bursts coins out of the middle of the screen and flies them into the coin banner, which then counts up to the saved
/// total. It adds no coins itself. A second burst replaces a callback that is still waiting.
/// The burst outlives any panel, so the callback must hold handles and not `this`.
void PlayCoinCollectAnim(int coinCount, std::function<void()> coinCollectCallback = {});
/// The burst itself, which leaves a waiting callback as it is.
void InitAutoAnimation(int coinCount);
/// Flies coin `cIndex` of `count` into the banner. The first makes it count, and the last puts all of `cList` back.
void CompleteAnim(CoinItem& coin, const std::vector<host::Handle<CoinItem>>& cList, int cIndex, int count);

}  // namespace sumlace::YAnim
