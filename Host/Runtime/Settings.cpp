/*
 * Reads TOML files into one flat map of typed values and serves them under a mutex. Load takes the
 * defaults first, which fix the keys and their types; the player's file and Override can then only
 * replace values through Assign. Mistakes in a file become a std::runtime_error with the line, and
 * mistakes in the calling code a std::logic_error.
 */
#include "Host/Runtime/Settings.h"

#include <functional>
#include <map>
#include <mutex>

#include <fmt/core.h>
#include <toml++/toml.h>

#include "Host/Base/AppStatic.h"
#include "Host/Base/Files.h"

namespace host::Settings {
namespace {

struct Store {
    std::mutex mutex;
    std::map<std::string, Value, std::less<>> values;

    // The caller holds the mutex, for as long as it uses the reference.
    Value& At(std::string_view key) {
        const auto found = values.find(key);
        if (found == values.end()) throw std::logic_error(fmt::format("there is no setting \"{}\"", key));
        return found->second;
    }
};

using Visitor = std::function<void(const std::string& key, Value value, const toml::source_region& where)>;

[[noreturn]] void Fail(const toml::source_region& where, std::string_view problem) {
    throw std::runtime_error(
        fmt::format("{}:{}: {}", where.path ? *where.path : "settings", where.begin.line, problem));
}

Value ToValue(const toml::node& node, const std::string& key) {
    if (const auto* flag = node.as_boolean()) return flag->get();
    if (const auto* number = node.as_floating_point()) return number->get();
    if (const auto* text = node.as_string()) return text->get();
    // Yields nothing for a number that doesn't fit an int, so 3000000000 ends in Fail instead of
    // being cut short in Int.
    if (const std::optional<int> whole = node.value<int>()) return int64_t{*whole};
    Fail(node.source(), fmt::format("\"{}\" has a value that no setting can take", key));
}

// Sections are flattened by recursion: screen_height under [window] arrives as
// "window.screen_height".
void Visit(const toml::table& table, const std::string& prefix, const Visitor& visit) {
    for (const auto& [name, node] : table) {
        const std::string key = prefix + std::string(name.str());
        if (const toml::table* section = node.as_table()) {
            Visit(*section, key + ".", visit);
        } else {
            visit(key, ToValue(node, key), node.source());
        }
    }
}

void VisitFile(const std::filesystem::path& path, const Visitor& visit) {
    const std::optional<std::string> text = ReadFile(path);
    if (!text) throw std::runtime_error("can't read the settings file " + path.string());
    try {
        // The path is passed along so that the source regions can name the file in later errors.
        Visit(toml::parse(*text, path.string()), "", visit);
    } catch (const toml::parse_error& error) {
        Fail(error.source(), error.description());
    }
}

// A whole number is accepted for a double setting, so 3 becomes 3.0, but 3.0 is refused for a
// whole one. On a mismatch the setting keeps its value.
bool Assign(Value& setting, Value value) {
    const int64_t* whole = std::get_if<int64_t>(&value);
    if (whole && std::holds_alternative<double>(setting)) value = static_cast<double>(*whole);
    if (value.index() != setting.index()) return false;
    setting = std::move(value);
    return true;
}

[[noreturn]] void FailType(std::string_view key) {
    throw std::logic_error(fmt::format("the setting \"{}\" has another type", key));
}

// The type must match exactly: a default written as 3 is an int64_t, and Number throws for it
// unless it is written as 3.0. The value is copied while the lock is held.
template <class T>
T Get(std::string_view key) {
    Store& store = AppStatic<Store>();
    const std::lock_guard lock(store.mutex);
    const T* value = std::get_if<T>(&store.At(key));
    if (!value) FailType(key);
    return *value;
}

}  // namespace

std::string String(std::string_view key) {
    return Get<std::string>(key);
}

bool Bool(std::string_view key) {
    return Get<bool>(key);
}

int Int(std::string_view key) {
    return static_cast<int>(Get<int64_t>(key));
}

double Number(std::string_view key) {
    return Get<double>(key);
}

void Override(std::string_view key, Value value) {
    Store& store = AppStatic<Store>();
    const std::lock_guard lock(store.mutex);
    if (!Assign(store.At(key), std::move(value))) FailType(key);
}

// Works without the lock, so it has to finish before other threads read settings.
void Load(const std::filesystem::path& defaults, const std::filesystem::path& playerFile) {
    auto& values = AppStatic<Store>().values;
    VisitFile(defaults, [&](const std::string& key, Value value, const auto&) { values[key] = std::move(value); });
    if (playerFile.empty()) return;
    VisitFile(playerFile, [&](const std::string& key, Value value, const toml::source_region& where) {
        // Checked first, because values[key] would insert an unknown key.
        if (!values.contains(key)) Fail(where, fmt::format("there is no setting \"{}\"", key));
        if (!Assign(values[key], std::move(value))) Fail(where, fmt::format("\"{}\" has the wrong type", key));
    });
}

}  // namespace host::Settings
