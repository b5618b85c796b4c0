#include "Platform/Server/MonthlyEvent.h"

#include <algorithm>

#include <fmt/core.h>

#include "Host/Base/Files.h"
#include "Host/Base/Json.h"
#include "Host/Graphics/Texture.h"
#include "Host/Runtime/Time.h"
#include "Platform/Server/ZipWriter.h"

namespace platform {
namespace fs = std::filesystem;
namespace chrono = std::chrono;
namespace {

struct Theme {
    /// Its folder in assets/Events. The game caches a badge by the first ten characters of this.
    const char* key;
    const char* name;
};

/// In turn, from January on.
constexpr Theme Themes[] = {
    {"aurora", "Northern Lights"}, {"lantern", "Lantern Night"}, {"blossom", "Blossom Garden"},
    {"balloon", "Balloon Voyage"}, {"dunes", "Golden Dunes"},    {"reef", "Coral Reef"},
};
static_assert(std::size(Themes) == MonthlyEvent::ThemeCount);

/// What each level pays. The last one gives the badge instead.
constexpr int CoinsOfLevel[] = {0, 0, 30, 0, 0, 50, 0, 0, 80, 0, 120, 0};
constexpr int LevelCount = std::ssize(CoinsOfLevel);
/// The level pool holds this many packs (docs/levels.md).
constexpr int PoolPackCount = 24;

enum RewardType { NoReward = -1, Coin = 0, Badge = 2 };

int Ordinal(chrono::year_month month) {
    return static_cast<int>((month - chrono::year(1970) / 1).count());
}

const Theme& ThemeOf(chrono::year_month month) {
    return Themes[Ordinal(month) % std::ssize(Themes)];
}

// The game counts wall-clock seconds from its local reading of the Unix epoch. Times on that clock let one event
// follow the other at the player's midnight, without a gap in summer time.
int64_t FirstSecond(chrono::year_month month) {
    const chrono::sys_seconds midnight = chrono::sys_days(month / 1);
    return midnight.time_since_epoch().count() - host::Time::UtcOffsetSeconds(0);
}

std::string LevelName(int number) {
    return fmt::format("Level{:06}", number);
}

std::string BadgeName(const Theme& theme) {
    return std::string(theme.key) + ".png";
}

host::Json LevelEntry(int index) {
    const int coins = CoinsOfLevel[index];
    const RewardType reward = index == LevelCount - 1 ? Badge : coins > 0 ? Coin : NoReward;
    return {{"Id", index}, {"LCAN", LevelName(index)}, {"RT", reward}, {"RP", coins > 0 ? std::to_string(coins) : ""}};
}

std::string DrawPng(const fs::path& assets, const Theme& theme, const char* drawing, int width, int height) {
    return host::Texture::FromSvgFile(assets / "Events" / theme.key / drawing, width, height).EncodePng();
}

// On the player's calendar.
chrono::year_month MonthOf(chrono::sys_seconds wallClock) {
    const chrono::year_month_day day(chrono::floor<chrono::days>(wallClock));
    return std::max(day.year() / day.month(), chrono::year(1970) / 1);
}

chrono::sys_seconds WallClock() {
    const auto now = static_cast<int64_t>(host::Time::UnixTime());
    return chrono::sys_seconds(chrono::seconds(now + host::Time::UtcOffsetSeconds(now)));
}

}  // namespace

MonthlyEvent MonthlyEvent::Current() {
    return MonthlyEvent(MonthOf(WallClock()));
}

std::optional<MonthlyEvent> MonthlyEvent::FromId(int id) {
    if (id < 1970'01 || id > 2105'12) return std::nullopt;
    const chrono::year_month month = chrono::year(id / 100) / (id % 100);
    return month.ok() ? std::optional(MonthlyEvent(month)) : std::nullopt;
}

// The list names the month of the moment, and the game fetches its pack right after, which may be just past midnight.
// A day either way takes in that, and a player who has just crossed into another zone.
bool MonthlyEvent::IsWithinReach() const {
    const chrono::sys_seconds now = WallClock();
    return MonthOf(now - chrono::days(1)) <= _month && _month <= MonthOf(now + chrono::days(1));
}

int MonthlyEvent::Id() const {
    return static_cast<int>(_month.year()) * 100 + static_cast<int>(static_cast<unsigned>(_month.month()));
}

std::string MonthlyEvent::Name() const {
    return ThemeOf(_month).name;
}

std::string MonthlyEvent::MakeConfig() const {
    host::Json levels = host::Json::array();
    for (int index = 0; index < LevelCount; ++index) levels.push_back(LevelEntry(index));
    const host::Json config = {
        {"Version", 1},
        {"EventId", Id()},
        {"EventName", Name()},
        {"EventStartTime", FirstSecond(_month)},
        {"EventEndTime", FirstSecond(_month + chrono::months(1)) - 1},
        {"EventLevelCount", LevelCount},
        {"ListEventLevelData", levels},
        // No host and port: the game keeps this address for good, and the port may be another at the next start.
        {"BadgeCopperAssetUrl", BadgePath + BadgeName(ThemeOf(_month))},
    };
    return host::DumpJson(config, 2);
}

std::string MonthlyEvent::MakePack(const fs::path& assets) const {
    ZipFiles files = {{"Data.txt", MakeConfig()},
                      {"EventBackground.png", DrawPng(assets, ThemeOf(_month), "background.svg", 1080, 1440)}};
    const int firstLevel = Ordinal(_month) % PoolPackCount * LevelCount;
    for (int index = 0; index < LevelCount; ++index) {
        const fs::path file = assets / "Level/Event" / (LevelName(firstLevel + index) + ".gz");
        const std::optional<std::string> level = host::ReadFile(file);
        if (!level) throw std::runtime_error(file.string() + " is missing");
        files["Level/" + LevelName(index)] = *level;
    }
    return WriteZip(files);
}

std::optional<std::string> MonthlyEvent::MakeBadge(const fs::path& assets, const std::string& fileName) {
    for (const Theme& theme : Themes) {
        if (BadgeName(theme) == fileName) return DrawPng(assets, theme, "badge.svg", 600, 600);
    }
    return std::nullopt;
}

bool MonthlyEvent::IsBadge(const std::string& fileName) {
    return std::ranges::any_of(Themes, [&](const Theme& theme) { return BadgeName(theme) == fileName; });
}

}  // namespace platform
