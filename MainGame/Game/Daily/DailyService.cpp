#include "MainGame/Game/Daily/DailyService.h"

#include <algorithm>

#include "Host/Base/Strings.h"
#include "MainGame/Core/Util/Util.h"
#include "MainGame/Data/Config/GameConfig.h"
#include "MainGame/Data/Database/SqliteService.h"
#include "MainGame/Data/Save/StatusUtil.h"
#include "MainGame/Game/Daily/TrophyService.h"
#include "MainGame/Game/Levels/LevelCounters.h"

namespace sumlace {
namespace {

/// 20250615 for 15 June 2025; nothing for a number that is no day with a Daily level, which no finish can have owed.
std::optional<DateTime> DayOfNumber(int64_t number) {
    if (number <= 0 || number > 99991231) return std::nullopt;
    const int year = static_cast<int>(number / 10000), month = static_cast<int>(number / 100 % 100);
    const int day = static_cast<int>(number % 100);
    if (!DateTime::IsValidDate(year, month, day)) return std::nullopt;
    const DateTime date(year, month, day);
    const bool hasLevel = date >= Util::StringToDate(GameConfig::MIN_DAILY_DATE()) &&
                          date <= Util::StringToDate(GameConfig::MAX_DAILY_DATE());
    return hasLevel ? std::optional(date) : std::nullopt;
}

// A day after today stays owed without reaching the calendar, where it could complete a month before its days have
// come. A finish can owe one only when the clock has been set back since.
bool IsToCome(DateTime day) {
    return day > Util::GetDailyNowDate();
}

// Each of them once, whatever an edited save repeats: the calendar reads the list at every drawing.
std::vector<int64_t> DaysToCome(std::vector<int64_t> owed) {
    std::erase_if(owed, [](int64_t number) {
        const std::optional<DateTime> day = DayOfNumber(number);
        return !day || !IsToCome(*day);
    });
    std::ranges::sort(owed);
    owed.erase(std::ranges::unique(owed).begin(), owed.end());
    return owed;
}

// Earlier games owed one day at a time, as a text. It joins the list once, in one write with its removal.
void MoveTheDayOwedByEarlierGames() {
    const std::string owed = StatusUtil::DailyChallengeDateToRecord.Get();
    if (owed.empty()) return;
    const StatusUtil::WriteTogether together;
    if (const std::optional<DateTime> day = DateTime::Parse(owed)) DailyService::OweDay(*day);
    StatusUtil::Delete(StatusUtil::DailyChallengeDateToRecord.name);
}

}  // namespace

// A finished day goes into the save file first and into the calendar after it, another file. A kill in between, or
// a database that can't be written, leaves the day paid but open, and here it is recorded. The list is forgotten here
// and not at the finish, which spares the finish a second write of the save file. A month that is complete gets its
// trophy here too, should the last start have lost it.
void DailyService::Init() {
    MoveTheDayOwedByEarlierGames();
    if (const std::vector<int64_t> owed = StatusUtil::DailyDaysToRecord.Get(); !owed.empty() && RecordOwedDays()) {
        const std::vector<int64_t> kept = DaysToCome(owed);
        if (kept != owed) StatusUtil::DailyDaysToRecord.Set(kept);
    }
    SqliteService::Instance().TryInTransaction("The trophies of complete months",
                                               [this] { AwardTrophiesOfCompleteMonths(); });
}

void DailyService::OweDay(DateTime day) {
    const int64_t number = int64_t{day.Year()} * 10000 + day.Month() * 100 + day.Day();
    std::vector<int64_t> owed = StatusUtil::DailyDaysToRecord.Get();
    if (std::ranges::count(owed, number) > 0) return;
    owed.push_back(number);
    StatusUtil::DailyDaysToRecord.Set(owed);
}

// The day and the trophy that it may complete are one write: a kill between two would leave the month without it.
void DailyService::SetDailyDateComplete(DateTime completeDate) {
    SqliteService::Instance().InTransaction([&] { RecordDay(completeDate); });
}

void DailyService::RecordDay(DateTime completeDate) {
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

// A recorded day is left as it is, so this may run again. A number that is no day is dropped with the list, and a day
// still to come is left owed.
bool DailyService::RecordOwedDays() {
    const std::vector<int64_t> owed = StatusUtil::DailyDaysToRecord.Get();
    return owed.empty() || SqliteService::Instance().TryInTransaction("The Daily days paid", [&] {
        for (const int64_t number : owed) {
            const std::optional<DateTime> day = DayOfNumber(number);
            if (day && !IsToCome(*day)) RecordDay(*day);
        }
    });
}

void DailyService::CatchUp() {
    if (!StatusUtil::DailyDaysToRecord.Get().empty() && StatusUtil::WriteNow()) RecordOwedDays();
}

void DailyService::AwardTrophiesOfCompleteMonths() {
    const TrophyService& trophies = TrophyService::Instance();
    for (const DailyData& row : SqliteService::Instance().SelectAllData<DailyData>()) {
        for (int month = 1; month <= 12; ++month) {
            if (!trophies.IsWon(row.Year, month)) TrophyService::Instance().CheckGetTrophy(row.Year, month);
        }
    }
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

std::vector<int> DailyService::GetFinishedDaysList(int year, int month) const {
    std::vector<int> days = GetCompleteDaysList(year, month);
    for (const int64_t number : StatusUtil::DailyDaysToRecord.Get()) {
        const std::optional<DateTime> day = DayOfNumber(number);
        if (day && day->Year() == year && day->Month() == month && std::ranges::count(days, day->Day()) == 0)
            days.push_back(day->Day());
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
