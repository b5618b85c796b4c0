/*
 * Turns a type_info into a class name by demangling it and cutting everything up to the last
 * colon.
 */
#include "MainGame/Core/Util/ClassName.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace sumlace {

std::string SimpleClassName(const std::type_info& type) {
    // __cxa_demangle allocates with malloc, hence std::free. It gives null on failure, and then
    // the raw name is used.
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    const std::string name = demangled ? demangled.get() : type.name();
    const size_t lastColon = name.rfind(':');
    return lastColon == std::string::npos ? name : name.substr(lastColon + 1);
}

}  // namespace sumlace
