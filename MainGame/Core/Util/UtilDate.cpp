/*
 * Converts days, months, weekdays and durations between numbers, language keys and display text.
 * Names of months and weekdays are looked up by a number that counts from one, and the localized
 * ones then pass through the LanguageService. A Daily date travels as an int such as 20240501, as
 * text with dashes, or as a DateTime, and the helpers for it build on each other. The current
 * Daily date is today, held within the range from the settings.
 */
#include <algorithm>
#include <span>

#include "Host/Base/Log.h"
#include "Host/Base/Strings.h"
#include "MainGame/Core/Util/TimeTool.h"
#include "MainGame/Core/Util/Util.h"
#include "MainGame/Data/Config/GameConfig.h"
#include "MainGame/Data/Language/LanguageService.h"

namespace sumlace::Util {
namespace {

using namespace GLanguageKey;

constexpr const char* MonthKeys[] = {month_jan, month_feb, month_mar, month_apr, month_may, month_jun,
                                     month_jul, month_aug, month_sep, month_oct, month_nov, month_dec};
constexpr const char* EnglishMonths[] = {"Jan", "Feb", "Mar",  "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sept", "Oct", "Nov", "Dec"};
constexpr const char* WeekKeys[] = {week_mon, week_tue, week_wed, week_thu, week_fri, week_sat, week_sun};

// 1 gives the first name. A number outside the list, such as 0 or 13 for months, gives an empty
// string instead of reading past the array.
std::string CountedFromOne(std::span<const char* const> names, int number) {
    return number >= 1 && number <= std::ssize(names) ? names[number - 1] : "";
}

double SecondsSince2020() {
    return DateTime::Now().SecondsSince(DateTime(2020, 1, 1));
}

}  // namespace

// Whole seconds since the start of 2020, not since the Unix epoch; the cast drops the fraction.
// TimestampExact counts from the same moment, but in milliseconds.
int Timestamp() {
    return static_cast<int>(SecondsSince2020());
}

double TimestampExact() {
    return SecondsSince2020() * 1000;
}

std::string TimeToString(int second) {
    if (second < TimeTool::HOUR_SECOND) return TimeTool::FormatSecondToMMSS(second, "{0}:{1}");
    // The cap makes a span of more than a day read the same as exactly one day.
    return TimeTool::FormatSecondToHMS(std::min(second, TimeTool::DAY_SECOND), "{0}:{1}:{2}");
}

std::string CalTimeFromSeconds(int64_t time, bool hasSpace) {
    const int64_t days = time / TimeTool::DAY_SECOND;
    const int64_t hours = time % TimeTool::DAY_SECOND / TimeTool::HOUR_SECOND;
    // Below one day `hasSpace` has no effect: 5 hours give "5 h". A day and 5 hours give "1d 5h",
    // or "1 d 5 h" with spaces. Minutes are dropped.
    if (days < 1) return fmt::format("{} h", hours);
    return fmt::format("{0}{2}d {1}{2}h", days, hours, hasSpace ? " " : "");
}

std::string MonthToLanguageKey(int month) {
    return CountedFromOne(MonthKeys, month);
}

std::string MonthToString(int month) {
    return LanguageService::Instance().GetText(MonthToLanguageKey(month));
}

std::string MonthToEnglish(int month) {
    return CountedFromOne(EnglishMonths, month);
}

std::string WeekToLanguageKey(int week) {
    return CountedFromOne(WeekKeys, week);
}

std::string WeekToString(int week) {
    return LanguageService::Instance().GetText(WeekToLanguageKey(week));
}

std::string DailyDateToString(DateTime date) {
    return date.ToString("y-MM-dd");
}

// "2024-05-01" loses its dashes and becomes 20240501. Month and day need two digits each for
// DailyIntToString to restore the date. Text that isn't a number gives 0.
int DailyDateToInt(std::string_view date) {
    const std::optional<int> number = host::ParseNumber<int>(host::ReplaceAll(host::Trim(date), "-", ""));
    if (!number) {
        host::Log::Error("Failed to parse number");
        return 0;
    }
    host::Log::Info(fmt::format("Parsed number: {}", *number));
    return *number;
}

std::string DailyIntToString(int date) {
    // 20240501 becomes "2024-0501" and then "2024-05-01"; the second position counts the dash just
    // added. With fewer than six digits an insert lands past the end and throws std::out_of_range.
    return std::to_string(date).insert(4, "-").insert(7, "-");
}

// Callers see std::out_of_range both for a number that is too short, thrown by the string insert
// without a log line, and for one that forms no valid date. The 0 of a failed DailyDateToInt ends
// here as the first kind.
DateTime DailyIntToDate(int dateNumber) {
    if (const std::optional<DateTime> date = DateTime::Parse(DailyIntToString(dateNumber))) return *date;
    const std::string message = fmt::format("Try Pares Date Error {}", dateNumber);
    host::Log::Error(message);
    throw std::out_of_range(message);
}

DateTime StringToDate(std::string_view s) {
    // Unreadable text silently becomes the default DateTime, so a caller can't tell the failure
    // from that date.
    return DateTime::Parse(s).value_or(DateTime());
}

DateTime GetDailyNowDate() {
    const DateTime first = StringToDate(GameConfig::MIN_DAILY_DATE());
    const DateTime last = StringToDate(GameConfig::MAX_DAILY_DATE());
    // Relies on the check in GameConfig::Init that both ends are dates in order. With reversed
    // ends, the last date would win.
    return std::min(std::max(DateTime::Today(), first), last);
}

}  // namespace sumlace::Util
