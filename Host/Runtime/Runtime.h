#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "Host/Base/Geometry.h"

namespace host {

struct RuntimeOptions {
    std::filesystem::path dataFolder;
    /// Searched before the program's own assets; tests put their fixtures here.
    std::filesystem::path extraAssets;
    /// The player's settings, read over the defaults. None when empty.
    std::filesystem::path settingsFile;
    /// Zero takes the size from the settings.
    Vec2 screenSize{1080, 1920};
    std::string culture = "en-US";
    /// When set, the clock starts at this Unix time and moves only through Runtime::Advance.
    std::optional<double> virtualUnixTime;
    int virtualUtcOffsetSeconds = 0;
};

/// One run of the app: the clock, the scene and all AppStatic state live as long as this object. There is at most
/// one at a time. It has no loop of its own; a window or a test decides when frames run.
class Runtime {
public:
    /// Throws when the settings are broken or another copy of the game is using the data folder.
    explicit Runtime(RuntimeOptions options);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    /// Runs the pause and quit hooks, stops background work, destroys the scene and ends the statics.
    ~Runtime();

    /// Reads the clock, then runs `input`, queued actions, start hooks, timers, per-frame hooks, tweens and routines,
    /// and at last destruction and layout. Drawing is the caller's business (see Frame::TakeRedraw).
    void RunFrame(const std::function<void()>& input = {});
    /// Real seconds until a frame has work to do: 0 while something moves, nothing while only input can bring any.
    std::optional<double> SecondsUntilNextFrame() const;

    /// Virtual clock only: lets time pass, frame by frame while something moves and in leaps while nothing does.
    /// Time stands still while background work is pending.
    void Advance(double seconds);
    /// The same, until `done` holds or the time is up. Returns whether it holds.
    bool AdvanceUntil(const std::function<bool()>& done, double maxSeconds = 30);

    void SetFocus(bool focused);
    /// As the window is minimised and restored. Meanwhile the app stands still as behind a cover, the cover too.
    void SetPaused(bool paused);
};

}  // namespace host
