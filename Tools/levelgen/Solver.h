#pragma once

#include <array>
#include <optional>

#include "Tools/levelgen/Puzzle.h"

namespace levelgen {

/// The ways in which a person settles a line, easiest first.
enum class Technique {
    Single,    ///< The line has one empty cell.
    Pair,      ///< It has two, and only one pair of the tiles that are left fits.
    Crossing,  ///< Several pairs fit, but all except one leave a crossing line with nothing that fits.
    Trial,     ///< All except one lead to such a dead end when the moves that they force are followed.
};

/// Getting stuck this often until crossing lines are taken together makes a level Expert.
inline constexpr int ExpertCrossingHurdles = 3;

struct Solution {
    bool isSolved = false;
    /// For each technique, how often nothing easier helped.
    std::array<int, 4> hurdles{};
    /// How much the techniques between Single and the hardest allowed one settled, early steps weighing most. A
    /// puzzle with less of it is nearer to needing the hardest.
    int ease = 0;

    int Hurdles(Technique technique) const { return hurdles[static_cast<int>(technique)]; }
    /// The difficulty by the hardest step needed; nothing for a puzzle that was not solved.
    std::optional<sumlace::GameLevel> Grade() const;
};

/// The hardest technique that a difficulty asks for.
Technique HardestTechnique(sumlace::GameLevel gameLevel);

/// Solves as a person does, always with the easiest technique that helps, seeing only the given cells and the tray.
/// Every step is forced, so a puzzle that gets solved has exactly one solution. Hidden numbers are taken as known.
Solution Solve(const Puzzle& puzzle, Technique hardest = Technique::Trial);

}  // namespace levelgen
