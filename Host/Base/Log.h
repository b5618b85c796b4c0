#pragma once

#include <exception>
#include <functional>
#include <string>

#include "Host/Base/Enum.h"
#include "Host/Base/Lifetime.h"

namespace host {

HOST_ENUM(LogType, Info, Warning, Error, Exception);

struct LogEntry {
    LogType type;
    std::string message;
    std::string origin;  ///< For an exception, what was running when it was thrown.
    bool isAssetError = false;
};

/// The engine log. Any thread may write to it.
namespace Log {

void Info(std::string message);
void Warning(std::string message);
void Error(std::string message);
void Exception(const std::exception& exception, std::string origin);

/// While the log is off, only errors and exceptions get through. It starts switched on.
void SetEnabled(bool enabled);
bool IsEnabled();

/// The listener runs on the writing thread.
void Listen(Lifetime owner, std::function<void(const LogEntry&)> listener);
void StopListening(const Lifetime& owner);

}  // namespace Log

/// Runs game code for the host: an exception out of it is logged, and the caller goes on.
template <class Action>
void Guarded(const char* origin, Action&& action) {
    try {
        action();
    } catch (const std::exception& exception) {
        Log::Exception(exception, origin);
    }
}

}  // namespace host
