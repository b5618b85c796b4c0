/*
 * Pins down the calendar and time helpers with fixed expected values: date arithmetic, parsing,
 * day changes in local time, duration texts and the three forms of a daily date. Tests that depend
 * on the current time set the virtual offset or clock first and then ask TimeTool or Util.
 */
#include "Host/Runtime/Time.h"
#include "MainGame/Core/Util/TimeTool.h"
#include "MainGame/Core/Util/Util.h"
#include "Tests/MainGame/CoreTest.h"

namespace sumlace {
namespace {

using DateTest = CoreTest;

TEST(DateTimeTest, KnowsTheCalendar) {
    const DateTime leapDay(2024, 2, 29, 13, 5, 9);
    EXPECT_EQ(leapDay.DayOfWeek(), 4);
    EXPECT_EQ(leapDay.DayOfYear(), 60);
    // Adding months shortens the day to fit, here from 29 to 28 February, whereas constructing 29
    // February 2025 directly throws.
    EXPECT_EQ(leapDay.AddMonths(12), DateTime(2025, 2, 28, 13, 5, 9));
    EXPECT_EQ(leapDay.AddMonths(-2).ToString("d.M.yyyy HH:mm:ss"), "29.12.2023 13:05:09");
    EXPECT_EQ(leapDay.AddSeconds(-0.5).SecondsSince(leapDay), -0.5);
    EXPECT_THROW(DateTime(2025, 2, 29), std::out_of_range);

    EXPECT_EQ(Util::StringToDate(" 2024/2/29T13:05:09"), leapDay);
    // Text that cannot be read in full gives a default DateTime instead of an exception.
    for (const char* text : {"", "2024-5", "2024-13-1", "2024-5-1 24:00", "2024-5-1x"}) {
        EXPECT_EQ(Util::StringToDate(text), DateTime()) << text;
    }
}

TEST_F(DateTest, DaysChangeAtLocalMidnight) {
    // The clock starts at noon UTC, so this offset makes it 23:59 local time, and two minutes
    // later the date has changed. Restart applies the option.
    options.virtualUtcOffsetSeconds = 12 * 3600 - 60;
    Restart();
    const uint32_t before = TimeTool::GetUtcSecond();
    EXPECT_EQ(before, options.virtualUnixTime);
    EXPECT_EQ(TimeTool::GetDatetimeFromUtcsecond(before), DateTime(2025, 6, 15, 23, 59));

    Advance(120);
    EXPECT_EQ(TimeTool::GetCurDate(), "20250616");
    EXPECT_TRUE(TimeTool::IsSecondDay(TimeTool::GetUtcSecond(), before));
    EXPECT_FALSE(TimeTool::IsSecondDay(before + 59, before));
    // One day and 60 seconds after 23:59 is midnight two dates later, which no longer counts as
    // the second day.
    EXPECT_FALSE(TimeTool::IsSecondDay(before + TimeTool::DAY_SECOND + 60, before));
    EXPECT_FALSE(TimeTool::IsSameDay({2024, 1, 5}, {2025, 1, 5}));
}

TEST_F(DateTest, DurationsAndNames) {
    const std::pair<int, const char*> clocks[] = {
        {0, "00:00"}, {3599, "59:59"}, {3600, "01:00:00"}, {86399, "23:59:59"}, {90000, "24:00:00"}};
    for (const auto& [seconds, text] : clocks) EXPECT_EQ(Util::TimeToString(seconds), text);
    EXPECT_EQ(Util::CalTimeFromSeconds(3599), "0 h");
    // 93600 seconds are 86400 + 2 * 3600. Smaller units are dropped, not rounded: 3599 seconds are
    // 0 hours, and the 5 seconds left over in 93725 vanish.
    EXPECT_EQ(Util::CalTimeFromSeconds(93600), "1d 2h");
    EXPECT_EQ(Util::CalTimeFromSeconds(93600, true), "1 d 2 h");
    EXPECT_EQ(TimeTool::FormatSecondToDHM(93725, "{0}d{1}h{2}m"), "01d02h02m");

    EXPECT_EQ(Util::MonthToEnglish(9), "Sept");
    EXPECT_EQ(Util::MonthToString(12), "Dec");
    EXPECT_EQ(Util::MonthToString(13), "");
    EXPECT_EQ(Util::WeekToLanguageKey(7), "week_sun");
    EXPECT_EQ(Util::WeekToLanguageKey(0), "");
}

TEST_F(DateTest, TheFormsOfADailyDateAgree) {
    EXPECT_EQ(Util::DailyIntToString(20240506), "2024-05-06");
    EXPECT_EQ(Util::DailyDateToInt("2024-05-06"), 20240506);
    EXPECT_EQ(Util::DailyDateToString(Util::DailyIntToDate(20240506)), "2024-05-06");
    // The matches keep the order of the input; they are not sorted.
    EXPECT_EQ(TimeTool::GetDateByMonth({20240531, 20250501, 20240501}, 2024, 5), (std::vector{20240531, 20240501}));

    // Unreadable text is logged and becomes 0, which DailyIntToDate rejects with an exception, so
    // test for 0 before converting further.
    EXPECT_EQ(Util::DailyDateToInt("today"), 0);
    EXPECT_TRUE(Logged("Failed to parse number"));
    for (const int number : {0, 20240500, 20241301}) EXPECT_THROW(Util::DailyIntToDate(number), std::out_of_range);
}

TEST_F(DateTest, TheDailyTodayStaysWithinItsRange) {
    // Dates outside 1 May 2024 to 31 December 2025 are moved to the nearer end, and the time of
    // day is removed.
    const std::pair<DateTime, DateTime> cases[] = {
        {{2024, 4, 30, 9}, {2024, 5, 1}}, {{2025, 6, 15, 23}, {2025, 6, 15}}, {{2026, 3, 1}, {2025, 12, 31}}};
    for (const auto& [now, today] : cases) {
        host::Time::SetUnixTime(now.SecondsSince(DateTime(1970, 1, 1)));
        EXPECT_EQ(Util::GetDailyNowDate(), today) << now.ToString();
    }
}

}  // namespace
}  // namespace sumlace
