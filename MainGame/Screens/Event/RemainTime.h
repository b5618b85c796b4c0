#pragma once

#include <cstdint>
#include <string>

namespace sumlace {

/// The time that an event still runs, in days and hours. Empty once it is over.
std::string CalRemainTime(uint32_t seconds);

}  // namespace sumlace
