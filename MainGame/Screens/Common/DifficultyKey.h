#pragma once

#include "MainGame/Data/Language/GLanguageKey.h"
#include "MainGame/Game/Rules/GameTypes.h"

namespace sumlace {

/// The language key of a difficulty's name; null for a value that is no difficulty.
constexpr const char* DifficultyKey(GameLevel difficulty) {
    switch (difficulty) {
        case GameLevel::Easy: return GLanguageKey::common_level_easy;
        case GameLevel::Normal: return GLanguageKey::common_level_normal;
        case GameLevel::Hard: return GLanguageKey::common_level_hard;
        case GameLevel::Expert: return GLanguageKey::common_level_expert;
        case GameLevel::Hell: return GLanguageKey::common_level_hell;
    }
    return nullptr;
}

}  // namespace sumlace
