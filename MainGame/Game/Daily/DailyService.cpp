#include "MainGame/Game/Daily/DailyService.h"

#include <algorithm>

#include "Host/Base/Strings.h"
#include "MainGame/Core/Util/Util.h"
#include "MainGame/Data/Database/SqliteService.h"
#include "MainGame/Data/Save/StatusUtil.h"
#include "MainGame/Game/Daily/TrophyService.h"
#include "MainGame/Game/Levels/LevelCounters.h"

namespace sumlace {

// A finished day goes into the save file first and into the calendar after it, another file. A kill in between
// leaves the day paid but open, and here it is recorded. It is forgotten here and not at the finish, which spares the
// finish a second write of the save file.
void DailyService::Init() {
    if (StatusUtil::DailyChallengeDateToRecord.Get().empty()) return;
    RecordPaidDay();
    StatusUtil::DailyChallengeDateToRecord.Set("");
}

void DailyService::SetDailyDateComplete(DateTime completeDate) {
    const int year = completeDate.Year(), month = completeDate.Month(), day = completeDate.Day();
    if (std::ranges::count(GetCompleteDaysList(year, month), day) > 0) return;

    const std::string entry = Util::Format("{0},{1};", month, day);
    if (std::optional<DailyData> row = GetDailyInfoDataByYear(year)) {
        // A last entry that was cut short mustn't swallow the new one.
        if (!row->CompletedDays.empty() && !row->CompletedDays.ends_with(';')) row->CompletedDays += ';';
        row->CompletedDays += entry;
        SqliteService::Instance().UpDateData(*row);
    } else {
        DailyData newRow{.Year = year, .CompletedDays = entry};
        SqliteService::Instance().InsertData(newRow);
    }
    TrophyService::Instance().CheckGetTrophy(year, month);
}

// A recorded day is left as it is, so this may run again. A day that isn't one is dropped.
void DailyService::RecordPaidDay() {
    const std::optional<DateTime> day = DateTime::Parse(StatusUtil::DailyChallengeDateToRecord.Get());
    if (day) SetDailyDateComplete(*day);
}

std::vector<int> DailyService::GetCompleteDaysList(int year, int month) const {
    const std::optional<DailyData> row = GetDailyInfoDataByYear(year);
    if (!row) return {};
    std::vector<int> days;
    for (const std::string_view entry : host::SplitViews(row->CompletedDays, ";")) {
        const std::vector<std::string_view> parts = host::SplitViews(entry, ",");
        if (parts.size() != 2 || host::ParseNumber<int>(parts[0]) != month) continue;
        const int day = host::ParseNumber<int>(parts[1]).value_or(0);
        // The trophy goes by the length of this list.
        if (DateTime::IsValidDate(year, month, day) && std::ranges::count(days, day) == 0) days.push_back(day);
    }
    return days;
}

std::optional<DailyData> DailyService::GetDailyInfoDataByYear(int year) const {
    return SqliteService::Instance().GetDailyInfoByYear(year);
}

int DailyService::GetCompleteLevelCount() const {
    return SqliteService::Instance().GetAllDailyInfoCount();
}

bool DailyService::IsShowDailyEntrance() const {
    return ReadTutorialCompleted() > 1;
}

DateTime DailyService::StringToDate(std::string_view s) const {
    return Util::StringToDate(s);
}

}  // namespace sumlace
