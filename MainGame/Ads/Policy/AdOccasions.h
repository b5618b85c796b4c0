#pragma once

#include "Host/Base/Enum.h"

namespace sumlace {

/// Why an ad is shown. The name goes to the ad network as the placement.
HOST_ENUM(InterstitialType, None, Normal, GameComplete, GameDone, DailyRestart);
HOST_ENUM(RewardedVideoType, None, Normal, Hint, TripleReward, DailyAddLife);

/// Why the game itself declined to show an ad.
namespace AdShowLimitation {

inline constexpr char ADNotReady[] = "Ad Not Ready";
inline constexpr char ADControlLimitation[] = "Ad control Limitation";
inline constexpr char ADTestSkip[] = "Ad Test Skip";

}  // namespace AdShowLimitation
}  // namespace sumlace
