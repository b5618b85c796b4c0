#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sumlace {

/// A reading of the local wall clock and calendar, without a time zone: every day has 24 hours.
class DateTime {
public:
    static constexpr int64_t TicksPerSecond = 10'000'000;

    /// The minimum date, 0001-01-01 00:00.
    constexpr DateTime() = default;
    /// Throws std::out_of_range for a date or time that doesn't exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static DateTime Now();
    static DateTime Today() { return Now().Date(); }
    /// The local time at that instant.
    static DateTime FromUnixTime(double unixTime);
    static DateTime FromTicks(int64_t ticks);
    /// Reads "2024-5-1" or "2024/05/01", with an optional " 13:05", " 13:05:09" or "T13:05:09.1234567".
    static std::optional<DateTime> Parse(std::string_view text);

    static bool IsValidDate(int year, int month, int day);
    static int DaysInMonth(int year, int month);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    /// 0 for Sunday to 6 for Saturday.
    int DayOfWeek() const;
    /// From 1.
    int DayOfYear() const;
    /// The same day at midnight.
    DateTime Date() const;
    /// Since the minimum date.
    int64_t Ticks() const { return _ticks; }

    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(int days) const;
    /// A day that the new month lacks becomes its last.
    DateTime AddMonths(int months) const;
    double SecondsSince(DateTime earlier) const;
    /// Calendar days, whatever the times of day.
    int DaysSince(DateTime earlier) const;

    /// In the pattern, yyyy, MM, dd, HH, mm and ss are padded numbers, a single M, d, H, m or s is unpadded, and a run
    /// of up to seven f is the fraction of the second. Everything else is copied.
    std::string ToString(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;

    auto operator<=>(const DateTime&) const = default;  // NOLINT(modernize-use-nullptr): misread by the check

private:
    int64_t _ticks = 0;
};

}  // namespace sumlace
