/*
 * Converts between DateTime and the game's second count, and splits durations into parts for
 * display. Both directions of the conversion measure from LocalEpoch, so they must keep sharing it
 * to stay inverse to each other. The FormatSecond functions differ in which units they split off,
 * and leave the padding to FormatParts.
 */
#include "MainGame/Core/Util/TimeTool.h"

#include "MainGame/Core/Util/Format.h"

namespace sumlace::TimeTool {
namespace {

DateTime LocalEpoch() {
    return DateTime::FromUnixTime(0);
}

template <class... Parts>
std::string FormatParts(std::string_view timeText, Parts... parts) {
    // The parts are padded before Format sees them, because its placeholders hold an index and no
    // width.
    return Util::Format(timeText, fmt::format("{:02}", parts)...);
}

int MinuteOfHour(int second) {
    // For 3725 seconds: 3725 % 3600 = 125, and 125 / 60 = 2.
    return second % HOUR_SECOND / MINUTE_SECOND;
}

}  // namespace

uint32_t GetUtcSecond() {
    return GetUtcSecond(DateTime::Now());
}

uint32_t GetUtcSecond(DateTime dateTime) {
    // The fraction of a second is dropped. The result is unsigned, so it can hold moments from
    // LocalEpoch on.
    return static_cast<uint32_t>((dateTime.Ticks() - LocalEpoch().Ticks()) / DateTime::TicksPerSecond);
}

DateTime GetDatetimeFromUtcsecond(double seconds) {
    return LocalEpoch().AddSeconds(seconds);
}

std::string UtcsecondToMDYHMS(double seconds, std::string_view format) {
    return GetDatetimeFromUtcsecond(seconds).ToString(format);
}

bool IsSameDay(DateTime dt1, DateTime dt2) {
    return dt1.Date() == dt2.Date();
}

bool IsSecondDay(double nowUtcTime, double oldUtcTime) {
    return GetDatetimeFromUtcsecond(nowUtcTime).DaysSince(GetDatetimeFromUtcsecond(oldUtcTime)) == 1;
}

std::vector<int> GetDateByMonth(const std::vector<int>& dates, int year, int month) {
    const std::string wanted = fmt::format("{:04}{:02}", year, month);
    std::vector<int> matches;
    for (const int date : dates) {
        const std::string digits = std::to_string(date);
        // A shorter number can't hold a year and a month. One such entry fails the whole call,
        // even after matches were found.
        if (digits.size() < wanted.size()) throw std::invalid_argument(digits + " is no date");
        if (digits.starts_with(wanted)) matches.push_back(date);
    }
    return matches;
}

std::string GetCurDate() {
    return DateTime::Now().ToString("yyyyMMdd");
}

std::string FormatSecondToDHM(int second, std::string_view timeText) {
    return FormatParts(timeText, second / DAY_SECOND, second % DAY_SECOND / HOUR_SECOND, MinuteOfHour(second));
}

std::string FormatSecondToHM(int second, std::string_view timeText) {
    return FormatParts(timeText, second / HOUR_SECOND, MinuteOfHour(second));
}

std::string FormatSecondToHMS(int second, std::string_view timeText) {
    // Hours don't wrap at a day: 90000 seconds give 25, 00 and 00.
    return FormatParts(timeText, second / HOUR_SECOND, MinuteOfHour(second), second % MINUTE_SECOND);
}

std::string FormatSecondToMMSS(int second, std::string_view timeText) {
    return FormatParts(timeText, second / MINUTE_SECOND, second % MINUTE_SECOND);
}

}  // namespace sumlace::TimeTool
