#pragma once

#include <cstdint>
#include <optional>
#include <string>

// One record for each table of the local database, one field for each column. `Id` is the key.
namespace sumlace {

/// An event whose badge the player can win.
struct EventBadgeData {
    int Id = 0;  ///< The event's id.
    std::optional<std::string> BadgeCopperNetUrl;
    std::optional<std::string> BadgeCopperLocalUrl;
    bool IsReward = false;
    uint32_t EventStartTime = 0;
    uint32_t EventEndTime = 0;
    int EventId = 0;

    bool operator==(const EventBadgeData&) const = default;
};

/// A month of the Daily challenge.
struct DailyTrophyData {
    int Id = 0;  ///< year * 100 + month
    int Year = 0;
    int Month = 0;
    bool IsReward = false;

    bool operator==(const DailyTrophyData&) const = default;
};

/// A year of the Daily challenge.
struct DailyData {
    int Id = 0;  ///< Assigned on insert.
    int Year = 2024;
    std::string CompletedDays;  ///< "month,day;" for each, in the order of completion.

    bool operator==(const DailyData&) const = default;
};

}  // namespace sumlace
