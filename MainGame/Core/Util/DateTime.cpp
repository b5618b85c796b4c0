/*
 * Does calendar arithmetic on a single count of ticks from 0001-01-01 00:00. The constructor,
 * Parse and FromUnixTime turn readings into ticks, and the getters recover the fields by division
 * and remainder, with std::chrono for the calendar part. Additions and differences are therefore
 * integer sums, and each addition returns a new value. The divisions truncate toward zero, so the
 * getters and Date rely on a count that isn't negative.
 */
#include "MainGame/Core/Util/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>

#include <fmt/core.h>

#include "Host/Base/Strings.h"
#include "Host/Runtime/Time.h"

namespace sumlace {
namespace {

constexpr int64_t TicksPerMinute = 60 * DateTime::TicksPerSecond;
constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
constexpr int64_t TicksPerDay = 24 * TicksPerHour;
constexpr size_t FractionDigits = 7;
constexpr std::chrono::sys_days FirstDay = std::chrono::year{1} / 1 / 1;

std::chrono::year_month_day CalendarDay(int64_t ticks) {
    return FirstDay + std::chrono::days(ticks / TicksPerDay);
}

bool IsValidTime(int hour, int minute, int second) {
    return hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
}

/// Empty unless every piece is a number.
std::vector<int> SplitNumbers(std::string_view text, std::string_view separator) {
    std::vector<int> numbers;
    for (const std::string_view piece : host::SplitViews(text, separator)) {
        const std::optional<int> number = host::ParseNumber<int>(piece);
        // One bad piece discards the whole list, so callers need no check beyond the size.
        if (!number) return {};
        numbers.push_back(*number);
    }
    return numbers;
}

/// The ticks since midnight.
std::optional<int64_t> ParseTimeOfDay(std::string_view text) {
    // Without a point, npos is cut to the text's length: all of it is the time, and the fraction
    // below is empty.
    const size_t point = std::min(text.find('.'), text.size());
    std::vector<int> time = SplitNumbers(text.substr(0, point), ":");
    if (time.size() == 2) time.push_back(0);
    if (time.size() != 3 || !IsValidTime(time[0], time[1], time[2])) return std::nullopt;

    std::string digits(text.substr(std::min(point + 1, text.size())));
    // Padding or cutting to seven digits makes the fraction a count of ticks: "5" becomes
    // "5000000", half a second.
    digits.resize(FractionDigits, '0');
    const std::optional<uint32_t> fraction = host::ParseNumber<uint32_t>(digits);
    if (!fraction) return std::nullopt;
    return time[0] * TicksPerHour + time[1] * TicksPerMinute + time[2] * DateTime::TicksPerSecond + *fraction;
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    if (!IsValidDate(year, month, day) || !IsValidTime(hour, minute, second)) {
        throw std::out_of_range(
            fmt::format("{}-{:02}-{:02} {:02}:{:02}:{:02} doesn't exist", year, month, day, hour, minute, second));
    }
    // Whole days since the first day, plus the time of day: 0001-01-02 01:00 gives 864,000,000,000
    // + 36,000,000,000 = 900,000,000,000 ticks.
    const std::chrono::sys_days date = std::chrono::year{year} / month / day;
    _ticks = (date - FirstDay).count() * TicksPerDay + hour * TicksPerHour + minute * TicksPerMinute +
             second * TicksPerSecond;
}

DateTime DateTime::Now() {
    return FromUnixTime(host::Time::UnixTime());
}

DateTime DateTime::FromUnixTime(double unixTime) {
    // The offset is looked up for the given instant, not for today, so summer and winter times
    // each get their own.
    return DateTime(1970, 1, 1).AddSeconds(unixTime + host::Time::UtcOffsetSeconds(static_cast<int64_t>(unixTime)));
}

DateTime DateTime::FromTicks(int64_t ticks) {
    DateTime dateTime;
    dateTime._ticks = ticks;
    return dateTime;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    text = host::Trim(text);
    const size_t dateEnd = text.find_first_of(" T");
    // Slashes become dashes first, so one split handles both. Without a space or "T", dateEnd is
    // npos and the whole text is the date.
    const std::vector<int> date = SplitNumbers(host::ReplaceAll(text.substr(0, dateEnd), "/", "-"), "-");
    if (date.size() != 3 || !IsValidDate(date[0], date[1], date[2])) return std::nullopt;

    const std::optional<int64_t> time = dateEnd == text.npos ? 0 : ParseTimeOfDay(text.substr(dateEnd + 1));
    if (!time) return std::nullopt;
    return FromTicks(DateTime(date[0], date[1], date[2])._ticks + *time);
}

bool DateTime::IsValidDate(int year, int month, int day) {
    // The order matters: DaysInMonth is asked only once the month is known to lie in 1 to 12.
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month);
}

int DateTime::DaysInMonth(int year, int month) {
    return static_cast<int>(static_cast<unsigned>((std::chrono::year{year} / month / std::chrono::last).day()));
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDay(_ticks).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(_ticks).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(_ticks).day()));
}

int DateTime::Hour() const {
    return static_cast<int>(_ticks / TicksPerHour % 24);
}

int DateTime::Minute() const {
    return static_cast<int>(_ticks / TicksPerMinute % 60);
}

int DateTime::Second() const {
    return static_cast<int>(_ticks / TicksPerSecond % 60);
}

int DateTime::DayOfWeek() const {
    return static_cast<int>(std::chrono::weekday(CalendarDay(_ticks)).c_encoding());
}

int DateTime::DayOfYear() const {
    // January 1 is 0 days from itself, hence the 1: February 1 gives 31 + 1 = 32.
    return DaysSince(DateTime(Year(), 1, 1)) + 1;
}

DateTime DateTime::Date() const {
    return FromTicks(_ticks - _ticks % TicksPerDay);
}

DateTime DateTime::AddSeconds(double seconds) const {
    // Whole seconds go in apart from the fraction: a double is too coarse for decades of ticks.
    const double whole = std::floor(seconds);
    // Because of the floor, the fraction is never negative: -1.25 splits into -2 and 0.75, giving
    // -20,000,000 + 7,500,000 = -12,500,000 ticks.
    return FromTicks(_ticks + static_cast<int64_t>(whole) * TicksPerSecond +
                     std::llround((seconds - whole) * TicksPerSecond));
}

DateTime DateTime::AddDays(int days) const {
    return FromTicks(_ticks + days * TicksPerDay);
}

DateTime DateTime::AddMonths(int months) const {
    // Counting months from zero makes the year carry by itself: November 2024 plus 3 is 24298 + 3
    // = 24301, which divides into year 2025 and remainder 1, February.
    const int monthCount = Year() * 12 + Month() - 1 + months;
    const int year = monthCount / 12;
    const int month = monthCount % 12 + 1;
    // Only the distance in days is added, so the time of day survives. A resulting year above 9999
    // makes the constructor throw.
    return AddDays(DateTime(year, month, std::min(Day(), DaysInMonth(year, month))).DaysSince(*this));
}

double DateTime::SecondsSince(DateTime earlier) const {
    // Whole seconds and leftover ticks are converted apart to keep precision over long spans. Both
    // carry the sign of the difference.
    const auto [whole, fraction] = std::div(_ticks - earlier._ticks, TicksPerSecond);
    return static_cast<double>(whole) + static_cast<double>(fraction) / TicksPerSecond;
}

int DateTime::DaysSince(DateTime earlier) const {
    // Each side is cut to its day before subtracting, so 23:59 and 00:01 the next morning are 1
    // apart.
    return static_cast<int>(_ticks / TicksPerDay - earlier._ticks / TicksPerDay);
}

std::string DateTime::ToString(std::string_view pattern) const {
    // A letter's position here is the index of its value in the array below, so the two must keep
    // the same order.
    constexpr std::string_view Letters = "yMdHms";
    const int values[] = {Year(), Month(), Day(), Hour(), Minute(), Second()};

    std::string text;
    while (!pattern.empty()) {
        const size_t run = std::min(pattern.find_first_not_of(pattern[0]), pattern.size());
        if (const size_t field = Letters.find(pattern[0]); field != Letters.npos) {
            // The run length is a minimum width: May is "5" for M and "05" for MM, and a longer
            // number is printed in full.
            text += fmt::format("{:0{}}", values[field], run);
        } else if (pattern[0] == 'f') {
            // Padded to seven digits before the cut, so leading zeros stay and the fraction is
            // truncated, not rounded: 1,239,999 ticks give "123" for fff.
            text += fmt::format("{:0{}}", _ticks % TicksPerSecond, FractionDigits).substr(0, run);
        } else {
            text += pattern.substr(0, run);
        }
        pattern.remove_prefix(run);
    }
    return text;
}

}  // namespace sumlace
