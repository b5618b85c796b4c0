/*
 * Picks which cells of a full board the player must fill. DigHoles builds a Digger for one
 * attempt, and Run first digs holes greedily, then spends a limited number of random changes on
 * bringing a single cost down to 0. The squares are split by kind into given ones and holes, and
 * these lists must stay in step with the holes of the puzzle. Each change is tried on the puzzle
 * first, and the lists follow only once it is kept.
 */
#include "Tools/levelgen/Digger.h"

#include <algorithm>

#include "Tools/levelgen/Solver.h"
#include "Tools/levelgen/Symbols.h"

// Holes dug at random seldom make a hard puzzle: one easy line anywhere is enough to unravel it. So the holes are moved
// about one at a time, and a move stays when the puzzle is still solvable and no further from what is wanted.
namespace levelgen {
namespace {

constexpr int MovesPerTile = 20;
// Ease is capped one below this, so a single fault outweighs any gain in ease. Two flaws, one
// missing hurdle and an ease of 40 cost 3 * 1000 + 40 = 3040.
constexpr int FlawCost = 1000;

class Digger {
public:
    Digger(Puzzle& puzzle, const Recipe& recipe, Random& random)
        : _puzzle(puzzle), _recipe(recipe), _random(random), _technique(HardestTechnique(recipe.gameLevel)) {
        for (int square = 0; square < SquareCount; ++square) {
            const Token answer = puzzle.answers[square];
            if (answer != Empty && answer != Equals) _given[IsSign(answer)].push_back(square);
        }
    }

    bool Run() {
        _puzzle.holes.reset();
        DigAtRandom(Operators);
        DigAtRandom(Numbers);
        const std::optional<int> cost = Cost();
        // AddHole digs only numbers, so every operator must be in place by now, while up to two
        // missing numbers can still be made good.
        if (!cost || MissingTiles(Operators) > 0 || MissingTiles(Numbers) > 2) return false;
        _cost = *cost;
        for (int move = 0; move < MovesPerTile * _recipe.tiles && _cost > 0; ++move) {
            if (MissingTiles(Numbers) > 0 && _random.Percent(50)) {
                AddHole();
            } else {
                // Picks the kind in proportion to its tiles: with 8 tiles, 2 of them operators, a
                // quarter of the moves go to operators.
                MoveHole(_random.Below(_recipe.tiles) < _recipe.operatorTiles ? Operators : Numbers);
            }
        }
        return _cost == 0;
    }

private:
    // The values index _given and _holes, and the constructor indexes with IsSign, so Numbers must
    // stay 0 and Operators 1.
    enum Kind { Numbers, Operators };

    int MissingTiles(Kind kind) const {
        const int wanted = kind == Operators ? _recipe.operatorTiles : _recipe.tiles - _recipe.operatorTiles;
        return wanted - static_cast<int>(_holes[kind].size());
    }

    void Flip(int square) { _puzzle.holes.flip(square); }

    void RecordHole(Kind kind, int square) {
        std::erase(_given[kind], square);
        _holes[kind].push_back(square);
    }

    void DigAtRandom(Kind kind) {
        // A copy, because RecordHole erases from _given during the loop.
        std::vector<int> squares = _given[kind];
        _random.Shuffle(squares);
        for (const int square : squares) {
            if (MissingTiles(kind) == 0) return;
            Flip(square);
            if (CanWorkOutSymbols(_puzzle) && Solve(_puzzle, _technique).isSolved) {
                RecordHole(kind, square);
            } else {
                Flip(square);
            }
        }
    }

    void AddHole() {
        const int square = _random.Pick(_given[Numbers]);
        Flip(square);
        if (KeepIfNoWorse()) {
            RecordHole(Numbers, square);
        } else {
            Flip(square);
        }
    }

    void MoveHole(Kind kind) {
        // References into the two lists, so that the swap below updates both at once when the move
        // is kept.
        int& from = _holes[kind][_random.Below(static_cast<int>(_holes[kind].size()))];
        int& to = _given[kind][_random.Below(static_cast<int>(_given[kind].size()))];
        const auto before = _puzzle.holes;
        Flip(from);
        Flip(to);
        if (KeepIfNoWorse()) {
            std::swap(from, to);
        } else {
            _puzzle.holes = before;
        }
    }

    bool KeepIfNoWorse() {
        // Missing hurdles only add to the cost, so flaws that are too many on their own settle the
        // matter without a run of the solver. A change of equal cost is kept, which lets the
        // search drift across a plateau.
        if (Flaws() * FlawCost > _cost) return false;
        const std::optional<int> cost = Cost();
        if (!cost || *cost > _cost) return false;
        _cost = *cost;
        return true;
    }

    // Tiles still to dig, lines that leave the player nothing to do, and symbols that no tile shows.
    int Flaws() const {
        const auto isIdle = [&](const Line& line) {
            for (int place = 0; place < line.size; ++place) {
                const int square = line[place];
                if (_puzzle.holes[square] || _puzzle.SymbolOf(_puzzle.answers[square]) > 0) return false;
            }
            return true;
        };
        const auto lacksTile = [&](Token number) {
            for (int square = 0; square < SquareCount; ++square) {
                if (_puzzle.answers[square] == number && _puzzle.holes[square]) return false;
            }
            return true;
        };
        // The holes are counted on the puzzle and not in the lists, so a hole on trial already
        // counts.
        return static_cast<int>(_recipe.tiles - _puzzle.holes.count() + std::ranges::count_if(_puzzle.lines, isIdle) +
                                std::ranges::count_if(_puzzle.hiddenNumbers, lacksTile));
    }

    // 0 for the puzzle that is wanted; nothing for one that is too hard or ambiguous.
    std::optional<int> Cost() const {
        if (!CanWorkOutSymbols(_puzzle)) return std::nullopt;
        const Solution solution = Solve(_puzzle, _technique);
        if (!solution.isSolved || solution.Grade() > _recipe.gameLevel) return std::nullopt;
        const int missingHurdles = std::max(_recipe.hurdles - solution.Hurdles(_technique), 0);
        const int faults = Flaws() + missingHurdles;
        // While hurdles are missing, a lower ease makes a lower cost, which guides the search
        // between puzzles with equally many faults. Once none is missing, ease no longer counts,
        // so that the cost can reach 0.
        return faults * FlawCost + (missingHurdles > 0 ? std::min(solution.ease, FlawCost - 1) : 0);
    }

    Puzzle& _puzzle;
    const Recipe& _recipe;
    Random& _random;
    Technique _technique;
    std::array<std::vector<int>, 2> _given;  // By kind.
    std::array<std::vector<int>, 2> _holes;
    int _cost = 0;
};

}  // namespace

bool DigHoles(Puzzle& puzzle, const Recipe& recipe, Random& random) {
    return Digger(puzzle, recipe, random).Run();
}

}  // namespace levelgen
