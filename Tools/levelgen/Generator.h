#pragma once

#include <functional>
#include <vector>

#include "Tools/levelgen/Catalogue.h"

namespace levelgen {

using Levels = std::vector<sumlace::LevelConfigData>;

/// Told, by one thread at a time, how many of the levels are made.
using Progress = std::function<void(int done, int total)>;

/// The levels of each folder, no two with the same board. Every level has a seed of its own, so the result doesn't
/// depend on the number of threads. Throws std::runtime_error when a recipe yields nothing in a bounded number of
/// tries.
std::vector<Levels> Generate(const std::vector<Folder>& folders, int threads, const Progress& progress = {});

}  // namespace levelgen
