#include "MainGame/Screens/Event/RemainTime.h"

#include <algorithm>

#include "MainGame/Core/Util/Util.h"

namespace sumlace {

std::string CalRemainTime(uint32_t seconds) {
    constexpr uint32_t SecondsPerHour = 3600;
    if (seconds == 0) return "";
    // The last hour must not read as none.
    return Util::CalTimeFromSeconds(int64_t{std::max(seconds / SecondsPerHour, 1u)} * SecondsPerHour);
}

}  // namespace sumlace
