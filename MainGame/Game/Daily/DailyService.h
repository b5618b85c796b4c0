#pragma once

#include <vector>

#include "MainGame/Core/Base/VelkSingleton.h"
#include "MainGame/Core/Util/DateTime.h"
#include "MainGame/Data/Database/DatabaseRecords.h"

namespace sumlace {

/// The record of the days whose Daily challenge was completed.
class DailyService : public VelkSingleton<DailyService> {
public:
    /// Records a day that the save file has paid for but the calendar may lack, and forgets it.
    void Init();

    /// Records the day, and awards the month's trophy if it was the last one open.
    void SetDailyDateComplete(DateTime completeDate);
    /// Records the day that the save file has paid for last (LevelManager::ForceUpdateDailyPlayerPrefs).
    void RecordPaidDay();
    /// In the order of completion. Only days that exist, each of them once.
    std::vector<int> GetCompleteDaysList(int year, int month) const;
    std::optional<DailyData> GetDailyInfoDataByYear(int year) const;
    /// The number of years with a completed day, not of days.
    int GetCompleteLevelCount() const;
    bool IsShowDailyEntrance() const;

    /// The minimum date for a text that is no date.
    DateTime StringToDate(std::string_view s) const;
    /// "2024-5-1"
    std::string DateToString(DateTime date) const { return date.ToString("yyyy-M-d"); }
};

}  // namespace sumlace
