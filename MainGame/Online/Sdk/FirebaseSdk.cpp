/*
 * Reads a remote value's trimmed text as a bool, an integer or a finite double.
 */
#include "MainGame/Online/Sdk/FirebaseSdk.h"

#include <cmath>

#include "Host/Base/Strings.h"

namespace sumlace {

std::optional<bool> RemoteValue::AsBool() const {
    // Case doesn't count: " YES " reads as true, while "2" gives nothing.
    const std::string word = host::ToLowerAscii(host::Trim(text));
    if (word == "true" || word == "1" || word == "yes" || word == "on") return true;
    if (word == "false" || word == "0" || word == "no" || word == "off") return false;
    return std::nullopt;
}

std::optional<int64_t> RemoteValue::AsLong() const {
    return host::ParseNumber<int64_t>(host::Trim(text));
}

std::optional<double> RemoteValue::AsDouble() const {
    const std::optional<double> number = host::ParseNumber<double>(host::Trim(text));
    // An infinity or NaN that parsed is still turned into nothing.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

}  // namespace sumlace
