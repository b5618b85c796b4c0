#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace sumlace {

/// The rows of one data table. A loop visits them in the order of the file, which many rules rely on.
template <class Row>
class Table {
public:
    auto begin() const { return _rows.begin(); }
    auto end() const { return _rows.end(); }
    size_t size() const { return _rows.size(); }
    bool empty() const { return _rows.empty(); }

    /// Null when no row has that id.
    const Row* Find(std::string_view id) const {
        const auto entry = _indexOfKey.find(id);
        return entry == _indexOfKey.end() ? nullptr : &_rows[entry->second];
    }
    const Row* Find(int id) const { return Find(KeyOf(id)); }

    /// Throws std::runtime_error when the row's id is taken.
    void Add(Row row) {
        const auto [entry, isNew] = _indexOfKey.emplace(KeyOf(row.id), _rows.size());
        if (!isNew) throw std::runtime_error("the id \"" + entry->first + "\" is used twice");
        _rows.push_back(std::move(row));
    }

private:
    static std::string KeyOf(int id) { return std::to_string(id); }
    static std::string KeyOf(const std::string& id) { return id; }

    std::vector<Row> _rows;
    std::map<std::string, size_t, std::less<>> _indexOfKey;
};

}  // namespace sumlace
