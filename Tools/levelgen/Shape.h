#pragma once

#include <optional>
#include <vector>

#include "Tools/levelgen/Puzzle.h"
#include "Tools/levelgen/Recipe.h"

namespace levelgen {

/// One try at the lines of a crossword: connected, touching all four edges, without a big empty patch, and often
/// symmetric. Nothing when the try failed.
std::optional<std::vector<Line>> DrawShape(const Recipe& recipe, Random& random);

}  // namespace levelgen
