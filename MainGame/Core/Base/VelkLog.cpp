#include "MainGame/Core/Base/VelkLog.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

#include "Host/Base/Strings.h"

namespace sumlace::VelkLog::detail {

std::string ClassName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    std::string_view name = demangled ? demangled.get() : type.name();
    name = name.substr(0, name.find('<'));
    const size_t lastScope = name.rfind(':');
    return std::string(lastScope == name.npos ? name : name.substr(lastScope + 1));
}

void Write(std::string_view tag, std::string_view sender, std::string_view message,
           const std::vector<std::string>& arguments) {
    std::string line = "[Velk-Ardo] ";
    for (const std::string_view label : {tag, sender}) {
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
