#pragma once

#include "Tools/levelgen/Puzzle.h"

namespace levelgen {

/// Whether plain arithmetic gives the value of every symbol: by lines in which it is the only unknown, perhaps after
/// lines with one empty cell and earlier symbols have been worked out. From then on the level is an ordinary one.
bool CanWorkOutSymbols(const Puzzle& puzzle);

}  // namespace levelgen
