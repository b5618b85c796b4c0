#pragma once

#include <string>

#include "Tools/levelgen/Generator.h"

namespace levelgen {

/// The board as the player sees it, with A, B and C for symbols, then its tray, its grade and its solution.
std::string ShowLevel(const sumlace::LevelConfigData& level);

/// A Markdown table of sizes, tiles, operator shares and grades: its head, and the row of one folder.
std::string ReportHead();
std::string ReportRow(const Folder& folder, const Levels& levels);

}  // namespace levelgen
