#pragma once

#include <filesystem>
#include <string>

#include "Host/Base/Json.h"

namespace platform {

/// Remembers how the last runs ended, in the data folder. A run marks itself as under way and takes the mark back when
/// it shuts down, so a mark that is found at the start means a crash or a kill.
class ExitLog {
public:
    ExitLog();

    /// The machine and its exits, newest first, as the JSON text that the phone's helper gives.
    std::string Report() const;

private:
    void Record(int exitType, const char* description);
    void Save(bool running) const;

    std::filesystem::path _file;
    host::Json _exits = host::Json::array();
};

}  // namespace platform
