#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>

/// The player's settings file over the defaults in assets/settings.toml. A key is "section.name"; one that has no
/// default, or is read as another type, is a std::logic_error. Any thread may read.
namespace host::Settings {

using Value = std::variant<bool, int64_t, double, std::string>;

std::string String(std::string_view key);
bool Bool(std::string_view key);
int Int(std::string_view key);
double Number(std::string_view key);

/// Changes a value for this run only: for command-line switches, for the address of a local server, and for tests.
void Override(std::string_view key, Value value);

/// Called by the Runtime. Throws std::runtime_error, naming file and line, for a broken file, an unknown key or a
/// value of the wrong type.
void Load(const std::filesystem::path& defaults, const std::filesystem::path& playerFile);

}  // namespace host::Settings
