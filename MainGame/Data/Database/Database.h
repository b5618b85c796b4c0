#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace sumlace {

/// A connection to an SQLite file. Values only ever reach a statement by being bound to its "?" marks.
/// Every failure is a std::runtime_error that names the file.
class Database {
public:
    using Value = std::variant<std::monostate, int64_t, std::string>;
    using Row = std::vector<Value>;

    /// Creates a missing file. A damaged one is refused before anything is written to it.
    explicit Database(std::string path);

    /// Runs one statement and returns the rows that it gives.
    std::vector<Row> Run(const std::string& sql, const Row& values = {});
    int64_t LastInsertedKey() const;
    /// Undoes the statements of `work` if it throws. Inside another transaction, `work` joins it, and all of it is
    /// undone together.
    void InTransaction(const std::function<void()>& work);

private:
    void Check(bool succeeded) const;
    [[noreturn]] void Fail(const std::string& reason) const;

    std::string _path;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

}  // namespace sumlace
