#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Host/Base/Lifetime.h"

namespace host {

struct ProcessResult {
    int exitCode;
    std::string output;
};

/// Starts a program from the PATH, without a shell and without waiting for it. `onExit` runs on the main thread.
/// A program that somebody is waiting for ends with the app; any other lives on. Returns false when it can't start.
bool StartProcess(const std::vector<std::string>& command, Lifetime owner = Lifetime::App(),
                  std::function<void(const ProcessResult&)> onExit = {});

}  // namespace host
