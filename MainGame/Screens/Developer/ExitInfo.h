#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sumlace {

/// One end of the app's process.
struct ExitHistory {
    int64_t timeStamp = 0;  ///< Unix time in milliseconds.
    int exitType = 0;       ///< The system's number for the reason.
    std::string exitDes;

    /// Whether the app froze, crashed or was killed, rather than quit.
    bool IsAbnormal() const;
};

/// The device helper's report on why the app's last processes ended.
struct ExitInfo {
    std::string mobileName;
    std::string mobileMomory;
    std::string mobileSystemVersion;
    std::vector<ExitHistory> exitHistorys;

    /// A text that is no such report gives an empty one. An exit without a readable time is left out.
    static ExitInfo Parse(std::string_view json);
};

}  // namespace sumlace
