/*
 * Finds out by repeated passes whether the hidden numbers follow from the lines. CanWorkOutSymbols
 * starts with the holes and the symbols' cells as unknown, and WorkOut returns the cells to strike
 * off, until no symbol is left or a pass changes nothing.
 */
#include "Tools/levelgen/Symbols.h"

#include <algorithm>

namespace levelgen {
namespace {

using Unknown = std::bitset<SquareCount>;

// A symbol that stands twice may cancel out, as in x ÷ x + 4 = 5.
bool OnlyOneValueFits(Equation equation, const std::vector<int>& places) {
    if (places.size() == 1) return true;
    int fitting = 0;
    for (Token value = 1; value <= MaxNumber; ++value) {
        for (const int place : places) equation.tokens[place] = value;
        fitting += equation.IsTrue();
    }
    return fitting == 1;
}

Unknown GivenCellsOf(const Puzzle& puzzle, Token number) {
    Unknown cells;
    for (int square = 0; square < SquareCount; ++square) cells[square] = puzzle.answers[square] == number;
    return cells & ~puzzle.holes;
}

// The cells whose numbers this line gives away.
Unknown WorkOut(const Puzzle& puzzle, const Line& line, const Unknown& unknown, const std::vector<Unknown>& symbols) {
    std::vector<int> places;
    Unknown cells;
    for (int place = 0; place < line.size; ++place) {
        if (!unknown[line[place]]) continue;
        // An unknown operator makes the line useless for now.
        if (place % 2 == 1) return {};
        places.push_back(place);
        cells.set(line[place]);
    }
    if (places.empty()) return {};
    for (const Unknown& symbol : symbols) {
        // When all unknowns of the line bear one symbol, its value is known wherever it stands, so
        // its whole mask is returned.
        if ((cells & ~symbol).none() && OnlyOneValueFits(line.Read(puzzle.answers), places)) return symbol;
    }
    // A single unknown that is no symbol is a hole and settles only itself.
    return places.size() == 1 ? cells : Unknown();
}

}  // namespace

bool CanWorkOutSymbols(const Puzzle& puzzle) {
    std::vector<Unknown> symbols;
    Unknown symbolCells;
    for (const Token number : puzzle.hiddenNumbers) {
        symbols.push_back(GivenCellsOf(puzzle, number));
        if (symbols.back().none()) return false;
        symbolCells |= symbols.back();
    }
    Unknown unknown = puzzle.holes | symbolCells;
    while ((unknown & symbolCells).any()) {
        const Unknown before = unknown;
        // The set shrinks within the pass, so later lines already profit from earlier ones.
        for (const Line& line : puzzle.lines) unknown &= ~WorkOut(puzzle, line, unknown, symbols);
        if (unknown == before) return false;
    }
    return true;
}

}  // namespace levelgen
