/*
 * Keeps three kinds of records in SQLite tables, with the SQL generated from one list of columns
 * per record. The Schema of a record visits its fields in a fixed order, and since statements,
 * bound values and result rows all follow that order, they line up without further bookkeeping.
 * Init opens the file and creates the tables, or falls back to a database in memory. The other
 * methods reach the database through Connection, which throws before Init and after SQLClose.
 * Replacing a whole table happens in one transaction.
 */
#include "MainGame/Data/Database/SqliteService.h"

#include <filesystem>

#include <fmt/core.h>

#include "Host/Base/Log.h"
#include "MainGame/Data/Config/GameConfig.h"
#include "MainGame/Data/Database/Database.h"

namespace sumlace {
namespace {

/// How a record lies in its table. `Columns` calls `visit(name, field)` for each column after the key `Id`.
template <class Record>
struct Schema;

// These names are also the column names in files that players already have. Tables are created
// only where missing and are not altered, so a renamed or added column makes Init fail on an older
// file.
template <>
struct Schema<EventBadgeData> {
    static constexpr char Name[] = "EventBadgeData";
    static constexpr bool AssignsKeys = false;
    // `auto&` accepts const and mutable records alike, so the same list serves for writing fields
    // out and for filling them in.
    static void Columns(auto& record, auto visit) {
        visit("BadgeCopperNetUrl", record.BadgeCopperNetUrl);
        visit("BadgeCopperLocalUrl", record.BadgeCopperLocalUrl);
        visit("IsReward", record.IsReward);
        visit("EventStartTime", record.EventStartTime);
        visit("EventEndTime", record.EventEndTime);
        visit("EventId", record.EventId);
    }
};

template <>
struct Schema<DailyTrophyData> {
    static constexpr char Name[] = "DailyTrophyData";
    // The caller sets the key, so inserting a second record with the same Id fails on the primary
    // key.
    static constexpr bool AssignsKeys = false;
    static void Columns(auto& record, auto visit) {
        visit("Year", record.Year);
        visit("Month", record.Month);
        visit("IsReward", record.IsReward);
    }
};

template <>
struct Schema<DailyData> {
    static constexpr char Name[] = "DailyData";
    // Insert binds a null in place of the key, and SQLite chooses the next number.
    static constexpr bool AssignsKeys = true;
    static void Columns(auto& record, auto visit) {
        visit("Year", record.Year);
        visit("CompletedDays", record.CompletedDays);
    }
};

// uint32_t is tested first because it is integral as well. SQLite gives both integer names the
// same affinity and stores up to 64 bits under either. A bool is an "integer", and strings,
// optional or not, are "varchar".
template <class Field>
constexpr const char* SqlType = std::is_same_v<Field, uint32_t> ? "bigint"
                                : std::is_integral_v<Field>     ? "integer"
                                                                : "varchar";

template <class Field>
Database::Value ToValue(const Field& field) {
    if constexpr (std::is_integral_v<Field>) {
        return int64_t{field};
    } else {
        // A plain string converts to a temporary optional, which the reference keeps alive; an
        // optional field is bound as it is. A missing string becomes null, and an empty one stays
        // text.
        const std::optional<std::string>& text = field;
        return text ? Database::Value(*text) : Database::Value();
    }
}

template <class Field>
void FromValue(const Database::Value& value, Field& field) {
    using Stored = std::conditional_t<std::is_integral_v<Field>, int64_t, std::string>;
    // A value of another type, such as a null, leaves the field at its default. A null
    // CompletedDays therefore reads as an empty string.
    if (const Stored* stored = std::get_if<Stored>(&value)) field = static_cast<Field>(*stored);
}

/// The pattern once for each column after the key, filled with its name and its type, and joined by commas.
template <class Record>
std::string ListColumns(std::string_view pattern) {
    // For DailyData, "{} = ?" gives "Year = ?, CompletedDays = ?" and "{} {}" gives "Year integer,
    // CompletedDays varchar". The pattern "?" uses neither argument and yields just the marks. The
    // sample record is there to supply the field types; its values are ignored.
    std::string list;
    const Record sample;
    Schema<Record>::Columns(sample, [&]<class Field>(const char* name, const Field&) {
        list += (list.empty() ? "" : ", ") + fmt::format(fmt::runtime(pattern), name, SqlType<Field>);
    });
    return list;
}

/// The columns after the key, and then the key.
template <class Record>
Database::Row ValuesOf(const Record& record, Database::Value key) {
    Database::Row values;
    Schema<Record>::Columns(record, [&values](const char*, const auto& field) { values.push_back(ToValue(field)); });
    // The key goes last because its mark is last in both users: the final "?" of an insert, and
    // "where Id = ?" of an update.
    values.push_back(std::move(key));
    return values;
}

template <class Record>
std::vector<Record> Select(Database& database, const char* condition, const Database::Row& values = {}) {
    // A lookup of a month becomes "select Id, Year, Month, IsReward from DailyTrophyData where
    // Year = ? and Month = ? order by Id". The condition goes into the SQL as it stands, so data
    // belongs in `values`, one for each "?".
    const std::string sql = fmt::format("select Id, {} from {} where {} order by Id", ListColumns<Record>("{}"),
                                        Schema<Record>::Name, condition);
    std::vector<Record> records;
    for (const Database::Row& row : database.Run(sql, values)) {
        Record& record = records.emplace_back();
        auto value = row.begin();
        FromValue(*value, record.Id);
        // `value` starts at the Id, so it is advanced before each read. It is captured by
        // reference because Columns takes its visitor by value.
        Schema<Record>::Columns(record, [&value](const char*, auto& field) { FromValue(*++value, field); });
    }
    return records;
}

// Where several records match, the one with the lowest Id is returned, as Select sorts by it.
template <class Record>
std::optional<Record> SelectFirst(Database& database, const char* condition, const Database::Row& values) {
    const std::vector<Record> records = Select<Record>(database, condition, values);
    return records.empty() ? std::nullopt : std::optional(records.front());
}

template <class Record>
void Insert(Database& database, Record& record) {
    database.Run(fmt::format("insert into {} ({}, Id) values ({}, ?)", Schema<Record>::Name, ListColumns<Record>("{}"),
                             ListColumns<Record>("?")),
                 ValuesOf(record, Schema<Record>::AssignsKeys ? Database::Value() : ToValue(record.Id)));
    // Hands an assigned key back to the caller. For a key that the caller set, this is the same
    // number again, as an integer primary key is the row id itself.
    record.Id = static_cast<int>(database.LastInsertedKey());
}

/// In one transaction: a record that can't be inserted mustn't cost the player the old ones.
template <class Record>
void ReplaceAll(Database& database, std::vector<Record> records) {
    database.InTransaction([&] {
        database.Run(fmt::format("delete from {}", Schema<Record>::Name));
        // The records are this function's own copies, so the keys that Insert writes don't reach
        // the caller's list. An empty list just clears the table.
        for (Record& record : records) Insert(database, record);
    });
}

}  // namespace

SqliteService::SqliteService() = default;
SqliteService::~SqliteService() = default;

void SqliteService::Init() {
    std::filesystem::create_directories(GameConfig::DBPath());
    const std::string path = GameConfig::DBPath() + "/" + GameConfig::SqliteDataName;
    std::error_code missing;
    // Must be asked before the database is opened, since opening can create the file. A file of
    // zero length counts as new, as it holds no records.
    const bool isNew = std::filesystem::file_size(path, missing) == 0 || missing;
    // Outside the try, so a damaged file or one that can't be opened ends Init with an exception
    // and doesn't lead to the database in memory.
    _connection = std::make_unique<Database>(path);
    host::Log::Info("Final PATH: " + path);
    _lasting = true;
    try {
        CreateTables();
    } catch (const std::runtime_error& error) {
        // An existing file may hold the player's records, and an empty database in its place would
        // hide them.
        if (!isNew) throw;
        // A new file on a disk that is full or refuses writes. The game starts all the same, on a database that lasts
        // this run, and what it can't keep stays owed in the save file for a start with room.
        host::Log::Error(
            fmt::format("The database can't be created now, and keeps nothing this run: {}", error.what()));
        _connection = std::make_unique<Database>(":memory:");
        // From here on TryInTransaction returns false even when the work succeeds, which tells
        // callers that nothing was kept for good.
        _lasting = false;
        CreateTables();
    }
}

void SqliteService::CreateTables() {
    // One transaction, so a new file gets all three tables or none.
    _connection->InTransaction([this] {
        CreateDataTable<EventBadgeData>();
        CreateDataTable<DailyTrophyData>();
        CreateDataTable<DailyData>();
    });
}

void SqliteService::SQLClose() {
    // Closes the connection; until another Init, the methods that need it throw std::logic_error.
    _connection.reset();
}

void SqliteService::InTransaction(const std::function<void()>& work) {
    Connection().InTransaction(work);
}

// True means that the work was committed to a file, or has joined a transaction there. Exceptions
// derived from std::exception are logged and become false, including the one for a database that
// isn't open; others pass through.
bool SqliteService::TryInTransaction(std::string_view what, const std::function<void()>& work) {
    try {
        InTransaction(work);
        return _lasting;
    } catch (const std::exception& error) {
        host::Log::Error(fmt::format("{} can't be recorded now: {}", what, error.what()));
        return false;
    }
}

Database& SqliteService::Connection() {
    if (!_connection) throw std::logic_error("the database is not open");
    return *_connection;
}

template <class T>
void SqliteService::CreateDataTable() {
    // For DailyData this reads "create table if not exists DailyData (Id integer primary key
    // autoincrement not null, Year integer, CompletedDays varchar)". With autoincrement, SQLite
    // doesn't reuse the keys of deleted rows.
    Connection().Run(fmt::format("create table if not exists {} (Id integer primary key{} not null, {})",
                                 Schema<T>::Name, Schema<T>::AssignsKeys ? " autoincrement" : "",
                                 ListColumns<T>("{} {}")));
    // A table that was there already but lacks a column fails now, and not in the middle of a game.
    Select<T>(Connection(), "false");
}

template <class T>
void SqliteService::InsertData(T& data) {
    Insert(Connection(), data);
}

template <class T>
void SqliteService::InsertDataAll(std::vector<T>& list) {
    // A failure undoes all the rows, but keys already written into the earlier records of `list`
    // stay there.
    Connection().InTransaction([&] {
        for (T& record : list) InsertData(record);
    });
}

template <class T>
void SqliteService::UpdateData(const T& data) {
    // The values fill the "set" marks in column order, and the key fills the last. If no row has
    // this Id, nothing changes and no error is raised.
    Connection().Run(fmt::format("update {} set {} where Id = ?", Schema<T>::Name, ListColumns<T>("{} = ?")),
                     ValuesOf(data, ToValue(data.Id)));
}

template <class T>
void SqliteService::DeleteData(const T& data) {
    // Looks at the Id alone: the other fields needn't match the row, and an unknown Id is no
    // error.
    Connection().Run(fmt::format("delete from {} where Id = ?", Schema<T>::Name), {ToValue(data.Id)});
}

template <class T>
std::vector<T> SqliteService::SelectAllData() {
    return Select<T>(Connection(), "true");
}

std::optional<EventBadgeData> SqliteService::GetEventBadgeInfoDataById(int eventId) {
    // Searches the EventId column, not the key Id.
    return SelectFirst<EventBadgeData>(Connection(), "EventId = ?", {ToValue(eventId)});
}

std::vector<EventBadgeData> SqliteService::GetAllBadgeDataInfo() {
    return SelectAllData<EventBadgeData>();
}

void SqliteService::DeleteAllBadgeDataInfo() {
    CoverBadgeDataInfo({});
}

void SqliteService::CoverBadgeDataInfo(std::vector<EventBadgeData> list) {
    ReplaceAll(Connection(), std::move(list));
}

std::optional<DailyTrophyData> SqliteService::GetDailyTrophyInfoDataByDate(int year, int month) {
    // Searches by the two columns and doesn't depend on how the key is composed.
    return SelectFirst<DailyTrophyData>(Connection(), "Year = ? and Month = ?", {ToValue(year), ToValue(month)});
}

std::vector<DailyTrophyData> SqliteService::GetAllTrophyDataInfo() {
    return SelectAllData<DailyTrophyData>();
}

void SqliteService::DeleteAllTrophyDataInfo() {
    CoverTrophyDataInfo({});
}

void SqliteService::CoverTrophyDataInfo(std::vector<DailyTrophyData> list) {
    ReplaceAll(Connection(), std::move(list));
}

std::optional<DailyData> SqliteService::GetDailyInfoByYear(int year) {
    return SelectFirst<DailyData>(Connection(), "Year = ?", {ToValue(year)});
}

int SqliteService::GetAllDailyInfoCount() {
    // Loads every record to count them, so the cost grows with the table.
    return static_cast<int>(SelectAllData<DailyData>().size());
}

// NOLINTBEGIN(bugprone-macro-parentheses): T is a type, which can't stand in parentheses.
#define SUMLACE_DATABASE_RECORD(T)                               \
    template void SqliteService::CreateDataTable<T>();           \
    template void SqliteService::InsertData(T&);                 \
    template void SqliteService::InsertDataAll(std::vector<T>&); \
    template void SqliteService::UpdateData(const T&);           \
    template void SqliteService::DeleteData(const T&);           \
    template std::vector<T> SqliteService::SelectAllData<T>()
// NOLINTEND(bugprone-macro-parentheses)
SUMLACE_DATABASE_RECORD(EventBadgeData);
// The template bodies are in this file, so other files can link only to the types instantiated
// here. A new record needs a Schema, a line here and one in CreateTables.
SUMLACE_DATABASE_RECORD(DailyTrophyData);
SUMLACE_DATABASE_RECORD(DailyData);

}  // namespace sumlace
