/*
 * Turns a month whose days are all completed into a stored trophy, and reads the won ones back for
 * display. CheckGetTrophy counts the days that DailyService lists and saves through
 * SaveDailyTrophyToDB, which updates an existing row, so checking a month again adds no second
 * one.
 */
#include "MainGame/Game/Daily/TrophyService.h"

#include <algorithm>

#include <fmt/core.h>

#include "Host/Base/AssetError.h"
#include "Host/Base/Log.h"
#include "MainGame/Data/Database/SqliteService.h"
#include "MainGame/Game/Daily/DailyService.h"

namespace sumlace {
namespace {

// A drawing that fails with an AssetError is logged and gives an empty sprite, so GetTrophyTexture
// still calls back.
host::Sprite TrophySprite(int year, int month) {
    try {
        const host::Sprite ofThatYear = host::Sprite::TryLoad(fmt::format("img_trophy_{}_{:02}", year, month));
        return ofThatYear ? ofThatYear : host::Sprite::TryLoad(fmt::format("img_trophy_{}", month));
    } catch (const host::AssetError& error) {
        host::Log::Error(error.what());
        return {};
    }
}

}  // namespace

void TrophyService::CheckGetTrophy(int year, int month) {
    if (!DateTime::IsValidDate(year, month, 1)) return;
    const std::vector<int> days = DailyService::Instance().GetCompleteDaysList(year, month);
    // The length is enough because the list holds valid days without repeats: February 2024 needs
    // 29 entries.
    if (std::ssize(days) < DateTime::DaysInMonth(year, month)) return;
    // The Id for May 2024 is 202405.
    SaveDailyTrophyToDB({.Id = year * 100 + month, .Year = year, .Month = month, .IsReward = true});
}

// A row alone proves nothing, as SetTrophyLevelIndex can clear its flag.
bool TrophyService::IsWon(int year, int month) const {
    const std::optional<DailyTrophyData> row = SqliteService::Instance().GetDailyTrophyInfoDataByDate(year, month);
    return row && row->IsReward;
}

std::map<int, std::vector<DailyTrophyData>> TrophyService::GetDailyTrophyDataByShowRole() const {
    std::vector<DailyTrophyData> rows = SqliteService::Instance().GetAllTrophyDataInfo();
    // Sorted before grouping, since push_back keeps this order within each year.
    std::ranges::sort(rows, DailyTrophyDataComparer());
    std::map<int, std::vector<DailyTrophyData>> byYear;
    for (const DailyTrophyData& row : rows) {
        if (row.IsReward) byYear[row.Year].push_back(row);
    }
    return byYear;
}

void TrophyService::GetTrophyTexture(const DailyTrophyData& data,
                                     const std::function<void(const host::Sprite&)>& callback) const {
    if (callback) callback(TrophySprite(data.Year, data.Month));
}

void TrophyService::SaveDailyTrophyToDB(DailyTrophyData row) {
    SqliteService& database = SqliteService::Instance();
    const std::optional<DailyTrophyData> stored = database.GetDailyTrophyInfoDataByDate(row.Year, row.Month);
    if (!stored) return database.InsertData(row);
    // The update must carry the Id of the stored row, whatever Id the caller made up.
    row.Id = stored->Id;
    database.UpDateData(row);
}

void TrophyService::SetTrophyLevelIndex(int year, int month, bool isReward) {
    std::optional<DailyTrophyData> row = SqliteService::Instance().GetDailyTrophyInfoDataByDate(year, month);
    if (!row) return;
    row->IsReward = isReward;
    SqliteService::Instance().UpDateData(*row);
}

void TrophyService::DeleteAllTrophyData() {
    SqliteService::Instance().DeleteAllTrophyDataInfo();
}

}  // namespace sumlace
