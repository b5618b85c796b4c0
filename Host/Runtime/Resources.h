#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The app's built-in resources, in the folder "assets" beside the program's own. Main thread only.
namespace host::Resources {

std::filesystem::path Root();

/// A resource's name is its path below the root without the extension, such as "Template/LanguageTemplate".
std::optional<std::filesystem::path> Find(std::string_view name);
std::optional<std::string> TryLoad(std::string_view name);
/// Throws an AssetError that names a missing resource.
std::string Load(std::string_view name);

/// Layouts and art are sorted into sub-folders for people; the game knows them by their bare names, in any case.
std::optional<std::filesystem::path> FindBelow(std::string_view folder, std::string_view bareName);
std::vector<std::string> NamesBelow(std::string_view folder);

}  // namespace host::Resources
