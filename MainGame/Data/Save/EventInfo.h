#pragma once

#include <cstdint>
#include <string>

namespace sumlace {

/// A downloaded event, as the save file lists it.
struct EventInfo {
    int id = 0;
    uint32_t EventStartTime = 0;
    uint32_t EventEndTime = 0;
    /// The folder that its pack was unpacked into.
    std::string AssetPackagePath;

    bool operator==(const EventInfo&) const = default;
};

}  // namespace sumlace
