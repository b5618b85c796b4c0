/*
 * Sends log entries to listeners. The four writing functions each build a LogEntry and pass it to
 * Write, which filters it and calls the listeners on the writing thread. The switch and the
 * listener list are shared through AppStatic<State>, with the mutex guarding the list.
 */
#include "Host/Base/Log.h"

#include <mutex>

#include "Host/Base/AppStatic.h"
#include "Host/Base/AssetError.h"
#include "Host/Base/Signal.h"

namespace host::Log {
namespace {

struct State {
    std::atomic<bool> enabled = true;
    // Recursive, so that a listener may itself log or call Listen or StopListening on the thread
    // that already holds the lock.
    std::recursive_mutex mutex;
    Signal<const LogEntry&> listeners;
};

void Write(const LogEntry& entry) {
    State& state = AppStatic<State>();
    // Relies on the order in LogType: Info and Warning come before Error, so only they are
    // dropped.
    if (!state.enabled && entry.type < LogType::Error) return;
    const std::lock_guard lock(state.mutex);
    state.listeners(entry);
}

}  // namespace

void Info(std::string message) {
    Write({LogType::Info, std::move(message)});
}

void Warning(std::string message) {
    Write({LogType::Warning, std::move(message)});
}

void Error(std::string message) {
    Write({LogType::Error, std::move(message)});
}

void Exception(const std::exception& exception, std::string origin) {
    const bool isAssetError = dynamic_cast<const AssetError*>(&exception) != nullptr;
    Write({LogType::Exception, exception.what(), std::move(origin), isAssetError});
}

void SetEnabled(bool enabled) {
    AppStatic<State>().enabled = enabled;
}

bool IsEnabled() {
    return AppStatic<State>().enabled;
}

void Listen(Lifetime owner, std::function<void(const LogEntry&)> listener) {
    State& state = AppStatic<State>();
    const std::lock_guard lock(state.mutex);
    state.listeners.Add(std::move(owner), std::move(listener));
}

void StopListening(const Lifetime& owner) {
    State& state = AppStatic<State>();
    const std::lock_guard lock(state.mutex);
    state.listeners.RemoveOwnedBy(owner);
}

}  // namespace host::Log
