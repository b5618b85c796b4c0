#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "Host/Base/JsonFwd.h"

namespace host {

/// Nothing for a text that is not JSON or is nested absurdly deep. Use this in place of Json::parse: it is safe on
/// outside input, and the parser is compiled only once.
std::optional<Json> ParseJson(std::string_view text);

/// On one line unless an indent is given. Bytes that are not UTF-8 are replaced.
std::string DumpJson(const Json& json, int indent = -1);

}  // namespace host
