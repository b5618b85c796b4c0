#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

/// The event of one calendar month. All of it follows from the month, so the server has nothing to remember.
class MonthlyEvent {
public:
    /// Below the server's root; a theme's badge is the file "<theme>.png" there.
    static constexpr char BadgePath[] = "/events/badges/";

    /// Of this month on the player's calendar.
    static MonthlyEvent Current();
    /// Nothing for a number that is no month between 1970 and 2105, the range of a pack's times.
    static std::optional<MonthlyEvent> FromId(int id);

    /// Whether the player's clock is within a day of this month. The server builds no pack for another.
    bool IsWithinReach() const;

    /// yyyymm
    int Id() const;
    std::string Name() const;

    /// The zip archive. Like the badge it is drawn from the `assets` folder, which is too slow for the main thread.
    std::string MakePack(const std::filesystem::path& assets) const;
    /// A PNG; nothing for a file name that is no theme's.
    static std::optional<std::string> MakeBadge(const std::filesystem::path& assets, const std::string& fileName);
    /// Whether the file name is a theme's badge.
    static bool IsBadge(const std::string& fileName);
    /// The themes take turns, and each has a badge of its own.
    static constexpr size_t ThemeCount = 6;

private:
    explicit MonthlyEvent(std::chrono::year_month month) : _month(month) {}

    std::string MakeConfig() const;

    std::chrono::year_month _month;
};

}  // namespace platform
