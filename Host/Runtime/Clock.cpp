/*
 * Real time comes from the steady clock or from a virtual value set elsewhere, and game time is
 * the real time since a marked pair, scaled. BeginFrame moves that pair on unless game time is
 * stopped.
 */
#include "Host/Runtime/Clock.h"

#include <chrono>

namespace host {
namespace {

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

Clock::Clock() : startedAt(SteadySeconds()) {}

double Clock::Real() const {
    return isVirtual ? virtualReal.load() : SteadySeconds() - startedAt;
}

double Clock::Game() const {
    return gameTimeStopped ? markedGame.load() : markedGame + (Real() - markedReal) * scale;
}

void Clock::BeginFrame() {
    constexpr double LongestFrame = 0.1;
    const double real = Real();
    const double elapsed = real - unscaled;
    if (!gameTimeStopped) {
        markedGame = markedGame + (real - markedReal) * scale;
        markedReal = real;
    }
    now = markedGame.load();
    unscaled = real;
    // Only this delta is limited: a gap of 0.5 s counts as 1/60 s, while 0.05 s stays as it is.
    unscaledDelta = static_cast<float>(elapsed > LongestFrame ? FrameSeconds : elapsed);
    ++frameCount;
}

void Clock::StopGameTime(bool stop) {
    if (stop == gameTimeStopped) return;
    if (stop) {
        markedGame = Game();
    } else {
        // The time spent stopped is skipped: stopped at game time 10 and restarted at real time
        // 50, it counts on from 10 and 50.
        markedReal = Real();
    }
    gameTimeStopped = stop;
}

}  // namespace host
