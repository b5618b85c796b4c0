/*
 * Builds the app's shared state, runs its frames in a fixed order and takes everything down again.
 * Runtime holds no data itself: the clock, scheduler, covers, tweens and scene are AppStatic
 * objects that its methods look up. Work happens in RunFrame, and the Advance methods drive it on
 * the virtual clock by moving virtualReal before each frame.
 */
#include "Host/Runtime/Runtime.h"

#include <algorithm>

#include "Host/Base/AppStatic.h"
#include "Host/Base/Log.h"
#include "Host/Layout/Layout.h"
#include "Host/Runtime/AppState.h"
#include "Host/Runtime/Background.h"
#include "Host/Runtime/Clock.h"
#include "Host/Runtime/Covers.h"
#include "Host/Runtime/Resources.h"
#include "Host/Runtime/Scheduler.h"
#include "Host/Runtime/Settings.h"
#include "Host/Scene/SceneGraph.h"
#include "Host/Tween/TweenPlayer.h"

namespace host {
namespace {

void StartClock(const RuntimeOptions& options) {
    Clock& clock = AppStatic<Clock>();
    clock.isVirtual = options.virtualUnixTime.has_value();
    clock.virtualEpoch = options.virtualUnixTime.value_or(0);
    clock.virtualUtcOffset = options.virtualUtcOffsetSeconds;
}

// The layouts are made for heights from a phone's 16:9 to its 20:9.
int ScreenHeight() {
    const int height = Settings::Int("window.screen_height");
    if (height < 1920 || height > 2400) {
        throw std::runtime_error("the setting window.screen_height must be from 1920 to 2400");
    }
    return height;
}

// The options are stored before the clock and the data lock read them, and the settings are loaded
// before the height is looked up. A step that throws leaves the cleaning up to the constructor.
void Start(RuntimeOptions options) {
    // Made first so that they end last, after everything that may use them.
    Log::IsEnabled();
    AppState& state = AppStatic<AppState>();
    state.options = std::move(options);
    StartClock(state.options);
    AppStatic<Scheduler>();
    AppStatic<TweenPlayer>();
    AppStatic<Covers>();

    Settings::Load(Resources::Root() / "settings.toml", state.options.settingsFile);
    const int height = ScreenHeight();
    // With a height of 2000, a zero size becomes 1080 by 2000.
    if (state.options.screenSize == Vec2{}) state.options.screenSize = {1080, static_cast<float>(height)};
    state.dataLock.emplace(state.options.dataFolder);
    AppStatic<SceneGraph>();
}

// Hands the action out instead of running it, so that it runs with the mutex released. An empty
// function tells the caller's loop to end.
std::function<void()> TakeShutdownAction() {
    AppState& state = AppStatic<AppState>();
    const std::lock_guard lock(state.shutdownMutex);
    if (state.shutdownActions.empty()) return {};
    std::function<void()> action = std::move(state.shutdownActions.back());
    state.shutdownActions.pop_back();
    return action;
}

void RunShutdownActions() {
    while (const std::function<void()> action = TakeShutdownAction()) Guarded("shutdown", action);
}

}  // namespace

Runtime::Runtime(RuntimeOptions options) {
    try {
        Start(std::move(options));
    } catch (...) {
        // The destructor doesn't run when the constructor throws, so the statics made so far are
        // ended here.
        EndAppStatics();
        throw;
    }
}

// The pause and quit hooks still find the scene in place. Tweens and scheduler are emptied before
// the statics end, so that whatever their callbacks hold is released while the other statics
// exist.
Runtime::~Runtime() {
    SceneGraph& scene = AppStatic<SceneGraph>();
    SetPaused(true);
    scene.NotifyQuit();
    RunShutdownActions();
    scene.DestroyAll();
    RunShutdownActions();  // a destroy hook may have started a thread
    AppStatic<TweenPlayer>().Clear();
    AppStatic<Scheduler>().Clear();
    EndAppStatics();
}

void Runtime::RunFrame(const std::function<void()>& input) {
    Clock& clock = AppStatic<Clock>();
    Scheduler& scheduler = AppStatic<Scheduler>();
    SceneGraph& scene = AppStatic<SceneGraph>();

    if (clock.isVirtual) WaitForPendingWork();
    clock.BeginFrame();
    scheduler.BeginFrame();
    AppStatic<Covers>().Refresh();

    // BeginFrame has already taken over the queue, so what the input posts runs in the next frame.
    if (input) Guarded("input", input);
    scheduler.RunPosted();
    scene.RunStartHooks();
    scheduler.RunTimers();
    scene.RunUpdateHooks();
    AppStatic<TweenPlayer>().Update();
    scheduler.RunRoutines();
    scene.RunStartHooks();  // what was made in this frame is never drawn unstarted
    scene.FinishDestruction();
    Guarded("layout", Layout::Flush);
}

std::optional<double> Runtime::SecondsUntilNextFrame() const {
    return AppStatic<Scheduler>().SecondsUntilWork();
}

void Runtime::Advance(double seconds) {
    AdvanceUntil([] { return false; }, seconds);
}

// With 10 seconds to go and the next timer due in 3, the first frame runs at 3. If nothing waits
// after that, the second runs at 10 and is the last. The condition is looked at before each frame
// and once more after the last.
bool Runtime::AdvanceUntil(const std::function<bool()>& done, double maxSeconds) {
    Clock& clock = AppStatic<Clock>();
    const double end = clock.virtualReal + maxSeconds;
    for (bool timeIsUp = false;;) {
        WaitForPendingWork();
        if (done()) return true;
        if (timeIsUp) return false;
        // A wait of 0 still moves the clock by one frame, or the loop would never reach its end.
        const double step = std::max(SecondsUntilNextFrame().value_or(maxSeconds), Clock::FrameSeconds);
        timeIsUp = clock.virtualReal + step >= end - Clock::Tolerance;
        clock.virtualReal = timeIsUp ? end : clock.virtualReal + step;
        RunFrame();
    }
}

void Runtime::SetFocus(bool focused) {
    AppStatic<AppState>().windowFocused = focused;
    ApplyLifecycle();
}

void Runtime::SetPaused(bool paused) {
    AppStatic<AppState>().windowPaused = paused;
    ApplyLifecycle();
}

}  // namespace host
