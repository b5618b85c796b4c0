#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// What the stand-ins for the online services keep between runs. Any thread may call.
namespace platform::ServiceData {

/// "Services" in the data folder. Whoever writes there first makes it.
std::filesystem::path Folder();

/// 32 hexadecimal digits that are the same for the same text in every run on this data folder, and that nobody can
/// work out without the folder's secret. Device ids and the server's tokens are made of these.
std::string Seal(std::string_view text);

/// 32 unpredictable hexadecimal digits.
std::string RandomHex();

}  // namespace platform::ServiceData
