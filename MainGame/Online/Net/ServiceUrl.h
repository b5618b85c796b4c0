#pragma once

#include <string>

#include "Host/Runtime/Settings.h"

namespace sumlace {

/// The root that a setting names, with or without a closing "/", followed by a path that begins with one.
inline std::string ServiceUrl(std::string_view rootSetting, std::string_view path) {
    std::string root = host::Settings::String(rootSetting);
    if (root.ends_with('/')) root.pop_back();
    return root.append(path);
}

}  // namespace sumlace
