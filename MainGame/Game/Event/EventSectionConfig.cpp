/*
 * Turns the text of an event pack's configuration into an EventSectionConfig and answers lookups
 * on the result. Parse hands the text to ReadConfig, which reads the levels one by one through
 * ReadLevel. The helpers report bad data by throwing std::runtime_error, and Parse turns that into
 * nothing, so a single bad level or time rejects the whole configuration.
 */
#include "MainGame/Game/Event/EventSectionConfig.h"

#include <algorithm>
#include <limits>

#include "Host/Base/Json.h"
#include "MainGame/Online/Net/JsonFields.h"

namespace sumlace {
namespace {

// Read into 64 bits first, so that a number out of range is seen and not wrapped: 4294967296 is
// refused, where a plain cast would make it 0.
uint32_t ReadTime(const host::Json& object, const char* name) {
    int64_t seconds = 0;
    ReadMember(object, name, seconds);
    if (seconds < 0 || seconds > std::numeric_limits<uint32_t>::max()) throw std::runtime_error("no time");
    return static_cast<uint32_t>(seconds);
}

/// By number or by name. A kind of reward that this version doesn't know is none.
ItemType ReadRewardType(const host::Json& level) {
    std::string text;
    ReadMember(level, "RT", text);
    for (const ItemType type : {ItemType::Coin, ItemType::Hint, ItemType::Badge}) {
        if (text == std::to_string(static_cast<int>(type)) || text == host::EnumName(type)) return type;
    }
    return ItemType::None;
}

EventLevelConfig ReadLevel(const host::Json& json) {
    if (!json.is_object()) throw std::runtime_error("no level");
    EventLevelConfig level{.RT = ReadRewardType(json)};
    ReadMember(json, "Id", level.Id);
    ReadMember(json, "LCAN", level.LCAN);
    ReadMember(json, "RP", level.RP);
    return level;
}

EventSectionConfig ReadConfig(const host::Json& json) {
    EventSectionConfig config;
    ReadMember(json, "Version", config.Version);
    ReadMember(json, "EventId", config.EventId);
    ReadMember(json, "EventName", config.EventName);
    config.EventStartTime = ReadTime(json, "EventStartTime");
    config.EventEndTime = ReadTime(json, "EventEndTime");
    ReadMember(json, "EventLevelCount", config.EventLevelCount);
    if (const host::Json* levels = ArrayMember(json, "ListEventLevelData")) {
        for (const host::Json& level : *levels) config.ListEventLevelData.push_back(ReadLevel(level));
    }
    ReadMember(json, "BadgeCopperAssetUrl", config.BadgeCopperAssetUrl);
    return config;
}

}  // namespace

RewardData EventLevelConfig::Reward() const {
    const RewardData reward{RT, RP};
    // A badge needs no amount, so only coins and hints are checked. IsFlawless relies on the
    // changed type: a coin level with an amount of 0 no longer matches its RT, which marks the
    // pack as flawed.
    const bool isCounted = RT == ItemType::Coin || RT == ItemType::Hint;
    return isCounted && reward.Amount() == 0 ? RewardData() : reward;
}

std::optional<EventSectionConfig> EventSectionConfig::Parse(std::string_view text) {
    try {
        return ReadConfig(ReadJsonObject(text));
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

const EventLevelConfig* EventSectionConfig::FindLevel(int levelIndex) const {
    // The pointer leads into ListEventLevelData, so it is good only until that list changes or the
    // configuration is replaced.
    const auto level = std::ranges::find(ListEventLevelData, levelIndex, &EventLevelConfig::Id);
    return level == ListEventLevelData.end() ? nullptr : &*level;
}

int EventSectionConfig::PlayableLevelCount() const {
    // With 10 levels listed, a count of 12 gives 10 and a count of -3 gives 0.
    return std::clamp(EventLevelCount, 0, static_cast<int>(ListEventLevelData.size()));
}

}  // namespace sumlace
