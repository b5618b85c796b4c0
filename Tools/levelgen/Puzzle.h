#pragma once

#include <array>
#include <bitset>
#include <vector>

#include "MainGame/Game/Rules/LevelConfigData.h"
#include "Tools/levelgen/Equation.h"

namespace levelgen {

/// Squares are numbered row by row as on the largest board, whatever the size of this one.
inline constexpr int RowStep = sumlace::MaxBoardSize;
inline constexpr int SquareCount = RowStep * RowStep;

using Squares = std::array<Token, SquareCount>;

/// The run of cells that one equation takes.
struct Line {
    int start = 0;
    int step = 1;  ///< 1 across, RowStep down.
    int size = 0;

    int operator[](int place) const { return start + place * step; }

    Equation Read(const Squares& squares) const {
        Equation equation{size};
        for (int place = 0; place < size; ++place) equation.tokens[place] = squares[(*this)[place]];
        return equation;
    }
};

/// A level in the form that the generator works on.
struct Puzzle {
    int height = 0;
    int width = 0;
    std::vector<Line> lines;
    Squares answers{};                 ///< Empty for a blank square.
    std::bitset<SquareCount> holes;    ///< The player cells.
    std::vector<Token> hiddenNumbers;  ///< In the order of their symbols.

    /// Throws LevelError unless the game's evaluator finds every line true and the tray is the holes' answers.
    static Puzzle FromLevel(const sumlace::LevelConfigData& level);
    /// With the tray in the order that the game shows; index, difficulty and mode are left to the caller.
    sumlace::LevelConfigData ToLevel() const;

    /// Hides the numbers that the game will choose for that many symbols. They don't depend on the holes.
    void HideNumbers(int count);
    /// The symbol that stands for a number, from 1; 0 for a number that is shown.
    int SymbolOf(Token token) const;
};

}  // namespace levelgen
