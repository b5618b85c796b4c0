#include "Tools/levelgen/Solver.h"

#include <algorithm>
#include <utility>

namespace levelgen {
namespace {

using sumlace::GameLevel;

constexpr int MaxTiles = sumlace::TraySlotCount(sumlace::MaxBoardSize);
constexpr int MaxLines = 6 * sumlace::MaxBoardSize;
constexpr int8_t NoLine = -1;

// The limits of what a person keeps in their head.
constexpr int MaxEmptyCells = 2;
constexpr int MaxFillsWeighed = 6;
constexpr int MaxTrialDepth = 3;

// Tiles for the empty cells of one line.
struct Fill {
    int line;
    std::array<Token, MaxEmptyCells> tiles;
};

// The ways to complete a line. The search stops when the list is as long as its caller cares about.
struct Fills {
    int limit;
    int count = 0;
    std::array<Fill, MaxFillsWeighed + 1> items;
};

// A board in the middle of being solved.
struct State {
    Squares squares;
    std::array<int8_t, MaxTiles + 1> stock;  // The tiles left of each kind. Kind 0 is any that the tray never held.
    std::array<int8_t, MaxLines> emptyCells;
    int tilesLeft;
};

class Solver {
public:
    explicit Solver(const Puzzle& puzzle) : _lines(puzzle.lines) {
        _state.squares = puzzle.answers;
        for (auto& lines : _lineAt) lines.fill(NoLine);
        for (int index = 0; index < std::ssize(_lines); ++index) {
            const Line& line = _lines[index];
            for (int place = 0; place < line.size; ++place) {
                const int square = line[place];
                _lineAt[line.step != 1][square] = static_cast<int8_t>(index);
                if (!puzzle.holes[square]) continue;
                ++_state.emptyCells[index];
                if (_state.squares[square] != Empty) TakeIntoTray(square);
            }
        }
    }

    Solution Run(Technique hardest) {
        Solution solution;
        for (int technique = 0; _state.tilesLeft > 0 && technique <= static_cast<int>(hardest);) {
            if (const int settled = SettleAll(static_cast<Technique>(technique))) {
                ++solution.hurdles[technique];
                if (technique > 0 && technique < static_cast<int>(hardest)) solution.ease += settled * _state.tilesLeft;
                technique = 0;
            } else {
                ++technique;
            }
        }
        solution.isSolved = _state.tilesLeft == 0;
        return solution;
    }

private:
    void TakeIntoTray(int square) {
        const Token tile = std::exchange(_state.squares[square], Empty);
        if (_kindOf[tile] == 0) {
            _kindOf[tile] = static_cast<int8_t>(++_kinds);
            _tileOf[_kinds] = tile;
        }
        ++_state.stock[_kindOf[tile]];
        ++_state.tilesLeft;
    }

    // Settles every line that the technique can settle on the board as it stands. Taking them all at once makes the
    // count of hurdles a property of the puzzle: no lucky choice among them gets a player through with fewer.
    int SettleAll(Technique technique) {
        std::array<Fill, MaxLines> forced;
        int count = 0;
        State after = _state;
        for (int line = 0; line < std::ssize(_lines); ++line) {
            if (_state.emptyCells[line] != (technique == Technique::Single ? 1 : 2)) continue;
            if (const std::optional<Fill> fill = ForcedFill(line, technique)) forced[count++] = *fill;
        }
        for (int i = 0; i < count; ++i) Place(_state, after, forced[i]);
        _state = after;
        return count;
    }

    std::optional<Fill> ForcedFill(int line, Technique technique) const {
        const bool looksAhead = technique >= Technique::Crossing;
        const Fills fills = FindFills(_state, line, looksAhead ? MaxFillsWeighed + 1 : 2);
        if (fills.count == fills.limit) return std::nullopt;
        std::optional<Fill> survivor;
        for (int i = 0; i < fills.count; ++i) {
            if (looksAhead) {
                State imagined = _state;
                if (LeadsToDeadEnd(imagined, fills.items[i], technique == Technique::Trial ? MaxTrialDepth : 0))
                    continue;
            }
            if (survivor) return std::nullopt;
            survivor = fills.items[i];
        }
        return survivor;
    }

    // Makes the move and looks at the lines that it crosses; within `depth`, a move forced there is made in turn.
    bool LeadsToDeadEnd(State& state, const Fill& fill, int depth) const {
        const Line& line = _lines[fill.line];
        const Equation before = line.Read(state.squares);
        Place(state, state, fill);
        for (int place = 0; place < line.size; place += 2) {
            // NOLINTNEXTLINE(bugprone-signed-char-misuse): a line's number or NoLine, which is -1
            const int crossing = _lineAt[line.step == 1][line[place]];
            if (before.tokens[place] != Empty || crossing == NoLine) continue;
            if (state.emptyCells[crossing] > MaxEmptyCells) continue;
            const Fills fills = FindFills(state, crossing, depth > 0 ? 2 : 1);
            if (fills.count == 0) return true;
            if (depth > 0 && fills.count == 1 && LeadsToDeadEnd(state, fills.items[0], depth - 1)) return true;
        }
        return false;
    }

    // The fill was found on `found`; since then a crossing line may have supplied some of its tiles.
    void Place(const State& found, State& state, const Fill& fill) const {
        const Line& line = _lines[fill.line];
        for (int place = 0, next = 0; place < line.size; ++place) {
            const int square = line[place];
            if (found.squares[square] != Empty) continue;
            const Token tile = fill.tiles[next++];
            if (state.squares[square] != Empty) continue;
            state.squares[square] = tile;
            --state.stock[_kindOf[tile]];
            --state.tilesLeft;
            for (const auto& lines : _lineAt) {
                if (lines[square] != NoLine) --state.emptyCells[lines[square]];
            }
        }
    }

    Fills FindFills(const State& state, int line, int limit) const {
        Equation equation = _lines[line].Read(state.squares);
        std::array<int, MaxEmptyCells> places{};
        int empty = 0;
        for (int place = 0; place < equation.size; ++place) {
            if (equation.tokens[place] == Empty) places[empty++] = place;
        }
        Fills fills;
        fills.limit = limit;
        const auto found = [&] {
            fills.items[fills.count++] = {line, {equation.tokens[places[0]], equation.tokens[places[1]]}};
            return fills.count < limit;
        };
        const auto foundIfTrue = [&] { return !equation.IsTrue() || found(); };
        const auto fillLast = [&](int place, Token reserved) {
            if (place % 2 == 1) return TryTiles(state, equation.tokens, place, reserved, foundIfTrue);
            const Token number = equation.tokens[place] = equation.SolveFor(place);
            return state.stock[_kindOf[number]] <= (number == reserved) || found();
        };
        if (empty == 0) foundIfTrue();
        if (empty == 1) fillLast(places[0], Empty);
        if (empty == 2) {
            // An operator is tried and a number is worked out, which is quicker than the other way round.
            const bool isSwapped = places[1] % 2 == 1;
            const int first = places[isSwapped];
            TryTiles(state, equation.tokens, first, Empty,
                     [&] { return fillLast(places[!isSwapped], equation.tokens[first]); });
        }
        return fills;
    }

    // Puts each kind of tile that suits the place there, for as long as `visit` answers true.
    template <class Tokens, class Visit>
    bool TryTiles(const State& state, Tokens& tokens, int place, Token reserved, Visit visit) const {
        for (int kind = 1; kind <= _kinds; ++kind) {
            const Token tile = _tileOf[kind];
            if (state.stock[kind] <= (tile == reserved) || IsSign(tile) != (place % 2 == 1)) continue;
            tokens[place] = tile;
            if (!visit()) return false;
        }
        return true;
    }

    const std::vector<Line>& _lines;
    std::array<std::array<int8_t, SquareCount>, 2> _lineAt;  // Across, down.
    std::array<int8_t, TokenCount> _kindOf{};
    std::array<Token, MaxTiles + 1> _tileOf{};
    int _kinds = 0;
    State _state{};
};

}  // namespace

std::optional<GameLevel> Solution::Grade() const {
    if (!isSolved) return std::nullopt;
    if (Hurdles(Technique::Trial) > 0) return GameLevel::Hell;
    if (Hurdles(Technique::Crossing) >= ExpertCrossingHurdles) return GameLevel::Expert;
    if (Hurdles(Technique::Crossing) > 0) return GameLevel::Hard;
    return Hurdles(Technique::Pair) > 0 ? GameLevel::Normal : GameLevel::Easy;
}

Technique HardestTechnique(GameLevel gameLevel) {
    constexpr Technique techniques[] = {Technique::Single, Technique::Pair, Technique::Crossing, Technique::Crossing,
                                        Technique::Trial};
    return techniques[static_cast<int>(gameLevel)];
}

Solution Solve(const Puzzle& puzzle, Technique hardest) {
    return Solver(puzzle).Run(hardest);
}

}  // namespace levelgen
