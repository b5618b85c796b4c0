/*
 * Reads the desktop's folders and language from environment variables, with fallbacks for those
 * unset, and hands links to xdg-open.
 */
#include "Host/Runtime/Desktop.h"

#include <cstdlib>

#include "Host/Base/Log.h"
#include "Host/Base/Strings.h"
#include "Host/Runtime/Process.h"

namespace host::Desktop {
namespace {

// An unset variable and an empty one look the same to the callers.
std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::filesystem::path BaseFolder(const char* variable, const char* belowHome) {
    // A relative path is passed over, as the XDG convention asks, and the folder below HOME is
    // used instead.
    if (std::filesystem::path folder = Variable(variable); folder.is_absolute()) return folder;
    const std::filesystem::path home = Variable("HOME");
    if (home.empty()) throw std::runtime_error(std::string("neither HOME nor ") + variable + " is set");
    return home / belowHome;
}

}  // namespace

std::filesystem::path DataHome() {
    return BaseFolder("XDG_DATA_HOME", ".local/share");
}

std::filesystem::path ConfigHome() {
    return BaseFolder("XDG_CONFIG_HOME", ".config");
}

std::string CultureOfLocale(std::string_view locale) {
    // Drops the encoding and the modifier: "de_DE.UTF-8@euro" becomes "de_DE" and then "de-DE".
    const std::string_view name = locale.substr(0, locale.find_first_of(".@"));
    return name.empty() || name == "C" || name == "POSIX" ? "en" : ReplaceAll(name, "_", "-");
}

std::string Culture() {
    // The first variable that isn't empty decides, even when it is "C", which gives "en" without a
    // look at the next.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const std::string locale = Variable(variable); !locale.empty()) return CultureOfLocale(locale);
    }
    return "en";
}

void OpenInBrowser(const std::string& url) {
    if (!StartProcess({"xdg-open", url})) Log::Error("Can't open " + url + ": xdg-open is not installed");
}

}  // namespace host::Desktop
