#include "Host/Runtime/Clock.h"

#include <algorithm>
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
    return gameTimeStopped ? now.load() : now + (Real() - std::max<double>(unscaled, gameTimeRestarted)) * scale;
}

void Clock::BeginFrame() {
    constexpr double LongestFrame = 0.1;
    const double real = Real();
    const double elapsed = real - unscaled;
    if (!gameTimeStopped) now = now + (real - std::max<double>(unscaled, gameTimeRestarted)) * scale;
    unscaled = real;
    unscaledDelta = static_cast<float>(elapsed > LongestFrame ? FrameSeconds : elapsed);
    ++frameCount;
}

void Clock::StopGameTime(bool stop) {
    if (!stop) gameTimeRestarted = Real();
    gameTimeStopped = stop;
}

}  // namespace host
