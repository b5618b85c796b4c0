#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "MainGame/Core/Base/VelkSingleton.h"
#include "MainGame/Data/Database/DatabaseRecords.h"

namespace sumlace {

class Database;

/// The progress that grows as lists: badges, trophies and completed Daily days. Every failure is a
/// std::runtime_error that names the file.
class SqliteService : public VelkSingleton<SqliteService> {
public:
    SqliteService();
    ~SqliteService();

    /// Opens or creates the file and its tables. A damaged file is refused and left as it was; a new one that can't be
    /// written is replaced by one in memory for this run.
    void Init();
    void SQLClose();
    /// All of `work`'s writes or none, also when it calls this again.
    void InTransaction(const std::function<void()>& work);
    /// The same for what the save file already holds and keeps as owed, so that a failure ends nothing: it is logged
    /// with `what` and says no. Says no also for a database that lasts only this run.
    bool TryInTransaction(std::string_view what, const std::function<void()>& work);

    // T is one of the records of DatabaseRecords.h. Lists come in the order of their keys.

    template <class T>
    void CreateDataTable();
    /// Stores an assigned key back into the record. A key that is taken is an error.
    template <class T>
    void InsertData(T& data);
    /// All or none.
    template <class T>
    void InsertDataAll(std::vector<T>& list);
    /// Does nothing when no row has the record's key.
    template <class T>
    void UpdateData(const T& data);
    template <class T>
    void UpDateData(const T& data) {
        UpdateData(data);
    }
    template <class T>
    void DeleteData(const T& data);
    template <class T>
    std::vector<T> SelectAllData();

    std::optional<EventBadgeData> GetEventBadgeInfoDataById(int eventId);
    std::vector<EventBadgeData> GetAllBadgeDataInfo();
    void DeleteAllBadgeDataInfo();
    void CoverBadgeDataInfo(std::vector<EventBadgeData> list);

    std::optional<DailyTrophyData> GetDailyTrophyInfoDataByDate(int year, int month);
    std::vector<DailyTrophyData> GetAllTrophyDataInfo();
    void DeleteAllTrophyDataInfo();
    void CoverTrophyDataInfo(std::vector<DailyTrophyData> list);

    std::optional<DailyData> GetDailyInfoByYear(int year);
    /// The number of years with a record, not of days.
    int GetAllDailyInfoCount();

private:
    Database& Connection();
    void CreateTables();

    std::unique_ptr<Database> _connection;
    bool _lasting = true;
};

}  // namespace sumlace
