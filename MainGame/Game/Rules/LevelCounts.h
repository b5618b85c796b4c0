#pragma once

#include "MainGame/Game/Rules/GameTypes.h"

// How many levels are built in. The generator makes this many, and the game chooses among them.
namespace sumlace {

inline constexpr int FIXED_EASY_SHORT_LEVELS = 2000;
inline constexpr int FIXED_EASY_LONG_LEVELS = 2000;
inline constexpr int FIXED_NORMAL_SHORT_LEVELS = 1000;
inline constexpr int FIXED_NORMAL_LONG_LEVELS = 1000;
inline constexpr int FIXED_HARD_SHORT_LEVELS = 4000;
inline constexpr int FIXED_EXPERT_SHORT_LEVELS = 1000;
inline constexpr int FIXED_HELL_SHORT_LEVELS = 1000;

/// The files in a Classic folder; 0 for a folder that doesn't exist.
constexpr int ClassicLevelCount(GameLevel level, GameLayout layout) {
    const bool isShort = layout == GameLayout::Short;
    switch (level) {
        case GameLevel::Easy: return isShort ? FIXED_EASY_SHORT_LEVELS : FIXED_EASY_LONG_LEVELS;
        case GameLevel::Normal: return isShort ? FIXED_NORMAL_SHORT_LEVELS : FIXED_NORMAL_LONG_LEVELS;
        case GameLevel::Hard: return isShort ? FIXED_HARD_SHORT_LEVELS : 0;
        case GameLevel::Expert: return isShort ? FIXED_EXPERT_SHORT_LEVELS : 0;
        case GameLevel::Hell: return isShort ? FIXED_HELL_SHORT_LEVELS : 0;
    }
    return 0;
}

inline constexpr int DailyLevelCount = 500;

/// The event pool is this many packs of this many levels, pack after pack, each pack in rising difficulty.
inline constexpr int EventPackCount = 24;
inline constexpr int EventPackLevelCount = 12;

}  // namespace sumlace
