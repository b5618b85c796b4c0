#pragma once

#include "Tools/levelgen/Puzzle.h"
#include "Tools/levelgen/Recipe.h"

namespace levelgen {

/// One try at writing an equation worth solving on each of the puzzle's lines, and at hiding its numbers.
bool WriteEquations(Puzzle& puzzle, const Recipe& recipe, Random& random);

/// A tight operator follows a loose one, so that reading from left to right goes wrong.
bool NeedsPrecedence(const Equation& equation);

}  // namespace levelgen
