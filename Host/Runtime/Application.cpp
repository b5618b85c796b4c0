/*
 * Answers questions about the running app and passes on its requests, nearly all of it through the
 * one shared AppState. Quitting only sets a flag and asks for a frame; whoever runs the frames
 * acts on it.
 */
#include "Host/Runtime/Application.h"

#include "Host/Base/AppStatic.h"
#include "Host/Base/Log.h"
#include "Host/Base/Strings.h"
#include "Host/Runtime/AppState.h"
#include "Host/Runtime/Frame.h"

namespace host::Application {

std::string ProductName() {
    return "Sumlace";
}

std::string Version() {
    return SUMLACE_VERSION;
}

std::string Identifier() {
    return "game.sumlace";
}

const std::filesystem::path& DataFolder() {
    return AppStatic<AppState>().options.dataFolder;
}

const std::string& Culture() {
    return AppStatic<AppState>().options.culture;
}

void OpenUrl(const std::string& url) {
    if (!IsWebAddress(url)) {
        Log::Warning("Refused to open an address that is not http or https");
    } else if (const auto& opener = AppStatic<AppState>().urlOpener) {
        // With no opener set, a valid address is silently ignored.
        opener(url);
    }
}

void SetUrlOpener(std::function<void(const std::string&)> opener) {
    AppStatic<AppState>().urlOpener = std::move(opener);
}

bool IsWebAddress(const std::string& url) {
    const std::string lower = ToLowerAscii(url);
    return lower.starts_with("http://") || lower.starts_with("https://");
}

void Quit() {
    AppStatic<AppState>().quitRequested = true;
    Frame::Request();
}

void QuitAndEraseData() {
    // The data lock must be held by now, as the optional is dereferenced unchecked.
    AppStatic<AppState>().dataLock->EmptyOnRelease();
    Quit();
}

bool IsQuitRequested() {
    return AppStatic<AppState>().quitRequested;
}

void AtShutdown(std::function<void()> action) {
    AppState& state = AppStatic<AppState>();
    // Threaded services register themselves when they are first used, which may be on different
    // threads.
    const std::lock_guard lock(state.shutdownMutex);
    state.shutdownActions.push_back(std::move(action));
}

DisplayOptions& Display() {
    return AppStatic<AppState>().display;
}

}  // namespace host::Application
