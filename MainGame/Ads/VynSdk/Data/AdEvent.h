#pragma once

#include <optional>
#include <string>

#include "Host/Base/Signal.h"

namespace sumlace {

/// Carries the ad unit's id.
using AdEvent = host::Signal<const std::string&>;
/// The id and the plugin's description of the error, if it has one.
using AdFailureEvent = host::Signal<const std::string&, const std::optional<std::string>&>;
/// The id and the reward's label and amount.
using AdRewardEvent = host::Signal<const std::string&, const std::string&, int>;

}  // namespace sumlace
