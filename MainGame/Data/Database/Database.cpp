/*
 * Runs SQL on one SQLite connection and turns each failure into an exception that carries the
 * path. Opening ends with an integrity check, itself made through Run. Run prepares a statement,
 * binds its values, steps through the rows and copies them out, so nothing it returns depends on
 * the statement. InTransaction wraps such calls in a begin and a commit, or a rollback.
 */
#include "MainGame/Data/Database/Database.h"

#include <stdexcept>

#include <sqlite3.h>

namespace sumlace {
namespace {

int Bind(sqlite3_stmt* statement, int mark, const Database::Value& value) {
    if (const auto* number = std::get_if<int64_t>(&value)) return sqlite3_bind_int64(statement, mark, *number);
    if (const auto* text = std::get_if<std::string>(&value)) {
        // SQLITE_STATIC makes SQLite keep the pointer without copying the text. That holds because
        // the values passed to Run outlive its statement.
        return sqlite3_bind_text(statement, mark, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
    }
    return sqlite3_bind_null(statement, mark);
}

Database::Value ReadColumn(sqlite3_stmt* statement, int column) {
    if (sqlite3_column_type(statement, column) == SQLITE_INTEGER) {
        return static_cast<int64_t>(sqlite3_column_int64(statement, column));
    }
    // The text must be fetched before its length, as fetching may convert the value and change its
    // size. A real number such as 1.5 comes back as the text "1.5", and a null as the empty
    // variant.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    if (!text) return {};
    return std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column)));
}

}  // namespace

Database::Database(std::string path) : _path(std::move(path)), _connection(nullptr, sqlite3_close) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(_path.c_str(), &connection);
    // Taken over before the result is checked: a failed open usually still yields a handle, which
    // has to be closed and which holds the error message.
    _connection.reset(connection);
    Check(result == SQLITE_OK);
    if (Run("pragma quick_check") != std::vector<Row>{{"ok"}}) Fail("the database is damaged");
}

std::vector<Database::Row> Database::Run(const std::string& sql, const Row& values) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(_connection.get(), sql.c_str(), -1, &statement, nullptr) == SQLITE_OK);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);
    // SQLite numbers the marks from 1. A value too many fails here, while a mark left without one
    // counts as null.
    for (int mark = 1; const Value& value : values) Check(Bind(statement, mark++, value) == SQLITE_OK);

    std::vector<Row> rows;
    for (int step; (step = sqlite3_step(statement)) != SQLITE_DONE;) {
        Check(step == SQLITE_ROW);
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            row.push_back(ReadColumn(statement, column));
        }
    }
    return rows;
}

int64_t Database::LastInsertedKey() const {
    return sqlite3_last_insert_rowid(_connection.get());
}

void Database::InTransaction(const std::function<void()>& work) {
    // Autocommit is off while a transaction is open. Joined work has no rollback of its own, so
    // its exception has to reach the outermost call for the changes to be undone.
    if (!sqlite3_get_autocommit(_connection.get())) return work();
    Run("begin");
    try {
        work();
        // Inside the try, so that a commit that fails is rolled back too.
        Run("commit");
    } catch (...) {
        // Some failures have rolled back already, so the outcome of this says nothing.
        sqlite3_exec(_connection.get(), "rollback", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::Check(bool succeeded) const {
    // SQLite's message describes the latest call on the connection, so a check has to follow
    // directly on the call that it judges.
    if (!succeeded) Fail(sqlite3_errmsg(_connection.get()));
}

void Database::Fail(const std::string& reason) const {
    throw std::runtime_error(_path + ": " + reason);
}

}  // namespace sumlace
