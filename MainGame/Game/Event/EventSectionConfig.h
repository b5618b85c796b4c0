#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "MainGame/Data/Items/RewardData.h"

namespace sumlace {

struct EventLevelConfig {
    /// Coins or hints without a positive number are no reward.
    RewardData Reward() const;

    int Id = 0;                    ///< The level's index, from 0.
    std::string LCAN;              ///< Its file in the pack's "Level" folder.
    ItemType RT = ItemType::None;  ///< Its reward.
    std::string RP;                ///< The number of coins or hints.
};

/// The "Data.txt" of an event pack (docs/services.md).
struct EventSectionConfig {
    /// Nothing for a text that is no JSON object or has a member of the wrong type.
    static std::optional<EventSectionConfig> Parse(std::string_view text);

    /// The first with that index, or null.
    const EventLevelConfig* FindLevel(int levelIndex) const;
    /// `EventLevelCount`, but no more than the list has.
    int PlayableLevelCount() const;

    int Version = 1;
    int EventId = 0;  ///< Not used: the id in the server's list counts.
    std::string EventName;
    uint32_t EventStartTime = 0;
    uint32_t EventEndTime = 0;  ///< The last second that belongs to the event.
    int EventLevelCount = 0;
    std::vector<EventLevelConfig> ListEventLevelData;
    std::string BadgeCopperAssetUrl;
};

}  // namespace sumlace
