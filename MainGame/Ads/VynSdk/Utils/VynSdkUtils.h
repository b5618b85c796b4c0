#pragma once

#include <optional>
#include <string>

#include "Host/Base/JsonFwd.h"

/// Readers of the plugin's messages.
namespace sumlace::VynSdkUtils {

/// Nothing for a text that is no JSON object; an empty object for no text at all.
std::optional<host::Json> Json2Dict(const std::optional<std::string>& json);

// These throw std::invalid_argument when the key is missing, or is null where the result can't be.
std::string CallbackType(const host::Json& message);
std::string AdID(const host::Json& message);
std::string RewardLabel(const host::Json& message);
std::optional<std::string> AdError(const host::Json& message);
std::optional<std::string> AdEventKey(const host::Json& message);
/// An empty object when the value is no object.
host::Json AdEventParams(const host::Json& message);

/// -1 unless the message holds a whole number that fits.
int RewardAmount(const host::Json& message);
/// Whether the player falls under the consent rules; false unless the message says so.
bool ShouldShow(const host::Json& message);

}  // namespace sumlace::VynSdkUtils
