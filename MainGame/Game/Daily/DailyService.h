#pragma once

#include <vector>

#include "MainGame/Core/Base/VelkSingleton.h"
#include "MainGame/Core/Util/DateTime.h"
#include "MainGame/Data/Database/DatabaseRecords.h"

namespace sumlace {

/// The record of the days whose Daily challenge was completed.
class DailyService : public VelkSingleton<DailyService> {
public:
    /// Records the days that the save file has paid for but the calendar may lack, and forgets them once it holds them
    /// all, but for days after today. Gives a complete month that lacks its trophy the trophy.
    void Init();

    /// Adds the day to those that the save file has paid for and the calendar is still to record.
    static void OweDay(DateTime day);
    /// Records the day, and awards the month's trophy if it was the last one open, in one transaction.
    void SetDailyDateComplete(DateTime completeDate);
    /// Records every day up to today that the save file owes. A database that can't be written is logged, and then the
    /// days stay owed: says whether the calendar holds them.
    bool RecordOwedDays();
    /// Records the owed days once the save file holds them: a write that failed is tried again first.
    void CatchUp();
    /// In the order of completion. Only days that exist, each of them once.
    std::vector<int> GetCompleteDaysList(int year, int month) const;
    /// The days that the player has finished: those of the calendar, then those still owed to it. What the calendar
    /// and home show as done, so that a finish that a full disk keeps from the calendar is not offered and paid again.
    std::vector<int> GetFinishedDaysList(int year, int month) const;
    std::optional<DailyData> GetDailyInfoDataByYear(int year) const;
    /// The number of years with a completed day, not of days.
    int GetCompleteLevelCount() const;
    bool IsShowDailyEntrance() const;

    /// The minimum date for a text that is no date.
    DateTime StringToDate(std::string_view s) const;
    /// "2024-5-1"
    std::string DateToString(DateTime date) const { return date.ToString("yyyy-M-d"); }

private:
    void RecordDay(DateTime completeDate);
    void AwardTrophiesOfCompleteMonths();
};

}  // namespace sumlace
