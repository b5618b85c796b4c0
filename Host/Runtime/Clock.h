#pragma once

#include <atomic>
#include <cstdint>
#include <optional>

namespace host {

/// The state behind Time.h. Only the Runtime moves it.
struct Clock {
    static constexpr double FrameSeconds = 1.0 / 60;
    /// Durations arrive as floats and frames are summed, so "due" allows for rounding.
    static constexpr double Tolerance = 1e-6;

    Clock();

    double Real() const;
    /// Game time at this very moment, which is ahead of `now` while the loop sleeps.
    double Game() const;
    void BeginFrame();
    /// Stops game time, or lets it go on from this very moment.
    void StopGameTime(bool stop);

    const double startedAt;
    std::atomic<bool> isVirtual = false;
    std::atomic<double> virtualReal = 0;
    std::atomic<double> virtualEpoch = 0;
    std::atomic<int> virtualUtcOffset = 0;

    std::atomic<double> now = 0;
    std::atomic<double> unscaled = 0;
    std::atomic<float> unscaledDelta = 0;
    std::atomic<float> scale = 1;
    /// While another app's view covers ours, game time stands still whatever the scale.
    std::atomic<bool> gameTimeStopped = false;
    /// Game time counts on from this pair: the game time at the frame's start or at the last stop, and the real time
    /// at the frame's start or at the last restart. A stop and a restart thus both take effect at the very moment.
    std::atomic<double> markedGame = 0;
    std::atomic<double> markedReal = 0;
    std::atomic<uint64_t> frameCount = 0;
};

}  // namespace host
