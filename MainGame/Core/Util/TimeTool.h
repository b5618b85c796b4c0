#pragma once

#include <vector>

#include "MainGame/Core/Util/DateTime.h"

/// The game's calendar clock. Its "UTC seconds" count local wall-clock time from the local reading of the Unix epoch,
/// so they run ahead of Unix time while daylight saving is in effect, and always convert back to the same local time.
namespace sumlace::TimeTool {

inline constexpr int DAY_HOUR = 24;
inline constexpr int DAY_MINUTE = 1440;
inline constexpr int DAY_SECOND = 86400;
inline constexpr int HOUR_MINUTE = 60;
inline constexpr int HOUR_SECOND = 3600;
inline constexpr int MINUTE_SECOND = 60;

uint32_t GetUtcSecond();
uint32_t GetUtcSecond(DateTime dateTime);
DateTime GetDatetimeFromUtcsecond(double seconds);
/// `format` is a pattern of DateTime::ToString.
std::string UtcsecondToMDYHMS(double seconds, std::string_view format);

bool IsSameDay(DateTime dt1, DateTime dt2);
/// Whether `nowUtcTime` lies on the day after `oldUtcTime`.
bool IsSecondDay(double nowUtcTime, double oldUtcTime);

/// Those yyyymmdd numbers that lie in the month. Throws std::invalid_argument for one of fewer than six digits.
std::vector<int> GetDateByMonth(const std::vector<int>& dates, int year, int month);
/// Today as "yyyymmdd".
std::string GetCurDate();

// Each fills "{0}", "{1}", ... of `timeText` with the parts that its name lists, two digits or more to a part.
std::string FormatSecondToDHM(int second, std::string_view timeText);
std::string FormatSecondToHM(int second, std::string_view timeText);
std::string FormatSecondToHMS(int second, std::string_view timeText);
std::string FormatSecondToMMSS(int second, std::string_view timeText);

}  // namespace sumlace::TimeTool
