#pragma once

#include <string>

#include "Host/Base/Strings.h"
#include "MainGame/Core/Base/ItemTypes.h"

namespace sumlace {

/// What an event level or a player rank gives.
struct RewardData {
    sumlace::ItemType ItemType = sumlace::ItemType::None;
    /// How many coins or hints, as a pack writes it.
    std::string ItemParam;

    /// `ItemParam` as a number: 0 for a text that is none, and never negative.
    int Amount() const {
        const int amount = host::ParseNumber<int>(ItemParam).value_or(0);
        return amount > 0 ? amount : 0;
    }

    bool operator==(const RewardData&) const = default;
};

/// How one level of an event or of the Daily calendar is displayed.
struct RewardedLevelData {
    int index = -1;
    bool isFinish = false;
    bool isRewarded = false;
    ItemType rewardType = ItemType::None;
    int rewardParam = 0;
};
using EventLevelData = RewardedLevelData;
using DailyLevelData = RewardedLevelData;

}  // namespace sumlace
