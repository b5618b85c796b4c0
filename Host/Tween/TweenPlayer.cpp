#include "Host/Tween/TweenPlayer.h"

#include <utility>

#include "Host/Base/AppStatic.h"
#include "Host/Base/Log.h"
#include "Host/Runtime/Clock.h"
#include "Host/Runtime/Covers.h"
#include "Host/Runtime/Frame.h"
#include "Host/Runtime/Scheduler.h"
#include "Host/Runtime/Time.h"

namespace host {
namespace {

// Each node keeps its own last reading: the frame that starts a tween may follow seconds of sleep.
void Advance(TweenNode& node) {
    const double game = Time::Now() - std::exchange(node.lastGameTime, Time::Now());
    const double real = Time::Unscaled() - std::exchange(node.lastRealTime, Time::Unscaled());
    node.elapsed += node.unscaled ? real : game;
    try {
        node.PlayTo(node.elapsed);
    } catch (const std::exception& exception) {
        node.Kill();
        Log::Exception(exception, "a tween");
    }
}

}  // namespace

std::shared_ptr<TweenNode> TweenPlayer::Create(Lifetime owner) {
    const auto& node = _nodes.emplace_back(std::make_shared<TweenNode>(std::move(owner)));
    Resume(*node);
    return node;
}

void TweenPlayer::Resume(TweenNode& node) {
    node.paused = false;
    node.lastGameTime = Time::Now();
    node.lastRealTime = Time::Unscaled();
    Frame::Request();
}

void TweenPlayer::Update() {
    const Covers& covers = AppStatic<Covers>();
    // Tweens that a callback starts are added behind these and wait for the next frame.
    for (size_t i = 0, count = _nodes.size(); i < count; ++i) {
        TweenNode& node = *_nodes[i];
        if (node.nested || node.paused || !node.IsLive()) continue;
        if (covers.HoldsBack(node.owner)) {
            node.covered = true;
            continue;
        }
        // The time behind a cover is not played on the way back.
        if (std::exchange(node.covered, false)) Resume(node);
        Advance(node);
        // A clip that holds a pose between its keys needs no frames until the next key.
        const double quiet = node.QuietSecondsAfter(node.elapsed);
        if (quiet < Clock::FrameSeconds) {
            Frame::Request();
        } else {
            AppStatic<Scheduler>().WakeAfter(quiet, /*realTime=*/node.unscaled);
        }
    }
    std::erase_if(_nodes, [this](const auto& node) { return IsOver(*node); });
}

bool TweenPlayer::IsOver(const TweenNode& node) const {
    if (node.nested || node.IsFinished() || node.WasKilled()) return true;
    if (debugMode && !node.IsLive()) Log::Info("A tween ended with its owner " + node.id);
    return !node.IsLive();
}

void TweenPlayer::KillIf(const std::function<bool(const TweenNode&)>& matches) {
    for (const auto& node : _nodes) {
        if (!node->nested && matches(*node)) node->Kill();
    }
}

}  // namespace host
