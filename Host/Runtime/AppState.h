#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "Host/Runtime/Application.h"
#include "Host/Runtime/FolderLock.h"
#include "Host/Runtime/Runtime.h"

namespace host {

/// The state behind Application.h and Screen.h. The Runtime fills it in.
struct AppState {
    RuntimeOptions options;
    std::optional<FolderLock> dataLock;
    Application::DisplayOptions display;
    std::function<void(const std::string&)> urlOpener;
    bool quitRequested = false;
    /// As the window reports them.
    bool windowFocused = true;
    bool windowPaused = false;
    /// As the app's hooks last heard them, which covers change too.
    bool focused = true;
    bool paused = false;
    /// While the hooks hear of a change, what they change in turn is told by the same bounded loop.
    bool tellingLifecycle = false;

    std::mutex shutdownMutex;
    std::vector<std::function<void()>> shutdownActions;
};

}  // namespace host
