#pragma once

#include "MainGame/Game/Rules/GameTypes.h"
#include "Tools/levelgen/Random.h"

namespace levelgen {

/// The numbers of one level.
struct NumberStyle {
    Range numbers;
    int maxTable = 0;   ///< The smaller factor of a product goes up to this; 0 for no "×" and "÷" at all.
    int maxFactor = 0;  ///< The larger one up to this.
};

/// What one level is to be like.
struct Recipe {
    sumlace::GameLevel gameLevel = sumlace::GameLevel::Easy;
    int height = 0;
    int width = 0;
    int lines = 0;
    int longLines = 0;  ///< How many of them have four numbers instead of three.
    NumberStyle style;
    int tiles = 0;
    int operatorTiles = 0;  ///< How many of them are operators.
    int hiddenNumbers = 0;
    /// How often the player is to be stuck until they use the hardest technique of the difficulty.
    int hurdles = 0;
};

}  // namespace levelgen
