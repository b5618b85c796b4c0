#pragma once

#include "Tools/levelgen/Puzzle.h"
#include "Tools/levelgen/Recipe.h"

namespace levelgen {

/// One try at choosing the player cells of a full board so that the puzzle has the recipe's tiles and difficulty.
bool DigHoles(Puzzle& puzzle, const Recipe& recipe, Random& random);

}  // namespace levelgen
