#pragma once

#include <filesystem>
#include <string>

/// What the desktop's conventions say about folders, language and the browser.
namespace host::Desktop {

std::filesystem::path DataHome();
std::filesystem::path ConfigHome();

/// "zh_TW.UTF-8" gives "zh-TW"; a locale that names no language, such as "C", gives "en".
std::string CultureOfLocale(std::string_view locale);
std::string Culture();

void OpenInBrowser(const std::string& url);

}  // namespace host::Desktop
