#pragma once

#include <nlohmann/json_fwd.hpp>

namespace host {

/// Objects keep the order of their members. Headers use this declaration; sources include Json.h.
using Json = nlohmann::ordered_json;

}  // namespace host
