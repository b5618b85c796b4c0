/*
 * Puts tag and sender before a message and fills in its arguments; if the formatting fails, the
 * raw parts are logged instead of throwing.
 */
#include "MainGame/Core/Base/VelkLog.h"

#include "Host/Base/Strings.h"

namespace sumlace::VelkLog::detail {

void Write(std::string_view tag, std::string_view sender, std::string_view message,
           const std::vector<std::string>& arguments) {
    std::string line = "[Velk-Ardo] ";
    for (const std::string_view label : {tag, sender}) {
        // An empty label leaves no brackets: "Ads" without a sender gives "[Velk-Ardo] [Ads] ".
        if (!label.empty()) line += fmt::format("[{}] ", label);
    }
    line += message;

    try {
        host::Log::Info(Util::FormatTexts(line, arguments));
    } catch (const Util::FormatError&) {
        host::Log::Info("Format exception while logging message { " + line + " } with arguments { " +
                        host::Join(arguments, ",") + " }");
    }
}

}  // namespace sumlace::VelkLog::detail
