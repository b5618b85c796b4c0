/*
 * Writes a random true equation on each line of a puzzle and rejects results that would be dull.
 * WriteEquations makes a single attempt: EquationWriter fills line after line, with no way back
 * once one can't be filled; then the operators are checked, numbers are hidden, and the hidden
 * ones must recur. Numbers stand at the even places of an equation and signs at the odd ones.
 * Crossing lines meet through the puzzle's answers, so a number written for one line is fixed for
 * the next. After a false, the puzzle may be partly written.
 */
#include "Tools/levelgen/Arithmetic.h"

#include <algorithm>

namespace levelgen {
namespace {

// Up to 12 × 10 = 120 attempts are made at a line before the whole puzzle is given up.
constexpr int SignTriesPerLine = 12;
constexpr int NumberTriesPerSigns = 10;

// The numbers of a line whatever their order: 3 + 4 = 7 and 7 - 4 = 3 are the same fact.
using Fact = std::array<Token, 4>;

Fact FactOf(const Equation& equation) {
    Fact fact{};
    // Signs are left out, so 2 + 2 = 4 and 2 × 2 = 4 also count as one fact. A line of five cells
    // leaves the fourth slot at zero.
    for (int place = 0; place < equation.size; place += 2) fact[place / 2] = equation.tokens[place];
    std::ranges::sort(fact);
    return fact;
}

class EquationWriter {
public:
    EquationWriter(Puzzle& puzzle, const Recipe& recipe, Random& random)
        : _puzzle(puzzle), _style(recipe.style), _random(random) {
        // The game hides the most frequent numbers, and a symbol is only fun when it comes up again and again.
        for (int i = 0; i < recipe.hiddenNumbers; ++i) _favourites.push_back(static_cast<Token>(random.In({2, 12})));
    }

    // The line with the fewest open numbers goes next, before another line takes its last freedom.
    bool WriteAll() {
        _puzzle.answers = {};
        std::vector<Line> open = _puzzle.lines;
        // min_element takes the first of equals, so the shuffle decides among lines that are
        // equally constrained.
        _random.Shuffle(open);
        while (!open.empty()) {
            const auto next = std::ranges::min_element(open, {}, [&](const Line& line) { return OpenNumbers(line); });
            if (!Write(*next)) return false;
            open.erase(next);
        }
        return true;
    }

private:
    int OpenNumbers(const Line& line) const {
        int count = 0;
        for (int place = 0; place < line.size; place += 2) count += _puzzle.answers[line[place]] == Empty;
        return count;
    }

    bool Write(const Line& line) {
        Equation pattern = line.Read(_puzzle.answers);
        // With one open number the signs settle its value, and with none there is nothing to draw,
        // so repeating would give the same.
        const int numberTries = OpenNumbers(line) > 1 ? NumberTriesPerSigns : 1;
        for (int i = 0; i < SignTriesPerLine; ++i) {
            ChooseSigns(pattern);
            for (int j = 0; j < numberTries; ++j) {
                Equation equation = pattern;
                if (!ChooseNumbers(equation) || !IsWorthSolving(equation)) continue;
                for (int place = 0; place < line.size; ++place) _puzzle.answers[line[place]] = equation.tokens[place];
                _facts.push_back(FactOf(equation));
                return true;
            }
        }
        return false;
    }

    Token LooseSign() { return _random.Percent(50) ? Plus : Minus; }
    Token TightSign() { return _random.Percent(50) ? Times : Over; }
    // A product fits the numbers of crossing lines far less often than a sum, so it is tried more often.
    Token AnySign() { return _style.maxTable > 0 && _random.Percent(68) ? TightSign() : LooseSign(); }

    void ChooseSigns(Equation& equation) {
        auto& tokens = equation.tokens;
        if (equation.size == 5) {
            tokens[1] = AnySign();
            tokens[3] = Equals;
            return;
        }
        // Forms 0 and 1 read like 2 + 3 × 4 = 14, form 2 like 3 × 4 + 2 = 14, and form 3 like 3 ×
        // 4 = 10 + 2. A long line always gets a tight sign, so its style needs tables.
        const int form = _random.Below(4);
        tokens[1] = form < 2 ? LooseSign() : TightSign();
        tokens[3] = form < 2 ? TightSign() : LooseSign();
        tokens[5] = Equals;
        if (form == 3) std::swap(tokens[3], tokens[5]);
    }

    Token ChooseNumber(const Equation& equation, int place) {
        if (!_favourites.empty() && _random.Percent(40)) return _random.Pick(_favourites);
        const Token before = place > 0 ? equation.tokens[place - 1] : Empty;
        const Token after = equation.tokens[place + 1];
        const Range table{2, _style.maxTable};
        if (after == Over) {
            const int divisor = _random.In(table);
            return static_cast<Token>(divisor * _random.In(table));
        }
        // In a / b = c the quotient is a factor as well, because b × c gives a.
        const bool isFactor =
            BindsTightly(before) || after == Times || (equation.size == 5 && equation.tokens[1] == Over);
        if (isFactor) return static_cast<Token>(_random.In(_random.Percent(75) ? table : Range{2, _style.maxFactor}));
        // Half of the terms are small: they leave room for a product to cross, and they recur, so tiles compete.
        const int max = _style.numbers.max;
        // A number before a minus needs room to subtract from, so it isn't held to the small ones.
        // With a maximum of 20, small means up to 6; with 50, up to 16.
        const bool isSmall = after != Minus && _random.Percent(50);
        return static_cast<Token>(_random.In({_style.numbers.min, isSmall ? std::max(max / 3, 6) : max}));
    }

    // Draws all open numbers but one and works that one out: a dividend if it is open, so that it always divides.
    bool ChooseNumbers(Equation& equation) {
        auto& tokens = equation.tokens;
        int unknown = -1;
        for (int place = 0; place < equation.size; place += 2) {
            // An open dividend, once found, is kept; otherwise the last open place wins. In _ / _
            // = _ that is place 0, in _ + _ = _ it is place 4.
            if (tokens[place] == Empty && (unknown < 0 || tokens[unknown + 1] != Over)) unknown = place;
        }
        if (unknown < 0) return equation.IsTrue();
        for (int place = 0; place < equation.size; place += 2) {
            if (tokens[place] == Empty && place != unknown) tokens[place] = ChooseNumber(equation, place);
        }
        tokens[unknown] = equation.SolveFor(unknown);
        // Empty here means that no number fits, and the caller draws again.
        return tokens[unknown] != Empty;
    }

    // Not × 1, and nothing that calls for pencil and paper.
    bool AreGoodFactors(int a, int b) const {
        // With tables to 5 and factors to 9, 5 × 9 passes and 6 × 7 doesn't.
        return Range{2, _style.maxTable}.Contains(std::min(a, b)) && std::max(a, b) <= _style.maxFactor;
    }

    bool IsWorthSolving(const Equation& equation) const {
        const auto& tokens = equation.tokens;
        for (int place = 0; place < equation.size; ++place) {
            const Token token = tokens[place];
            if (!IsSign(token) && !_style.numbers.Contains(token)) return false;
            if (token == Times && !AreGoodFactors(tokens[place - 1], tokens[place + 1])) return false;
            // 28 / 4 is judged as 7 × 4.
            if (token == Over && !AreGoodFactors(tokens[place - 1] / tokens[place + 1], tokens[place + 1]))
                return false;
        }
        const Fact fact = FactOf(equation);
        return std::ranges::find(_facts, fact) == _facts.end();
    }

    Puzzle& _puzzle;
    // A reference into the recipe, which must outlive the writer.
    const NumberStyle& _style;
    Random& _random;
    std::vector<Token> _favourites;
    std::vector<Fact> _facts;
};

bool HasVariedOperators(const Puzzle& puzzle, const Recipe& recipe) {
    const auto count = [&](Token sign) { return std::ranges::count(puzzle.answers, sign); };
    const auto kinds = std::ranges::count_if(std::array{Plus, Minus, Times, Over}, count);
    if (recipe.style.maxTable == 0) return kinds == 2;
    // Asks for at least a quarter as many tight signs as lines: nine lines need three, since 4 × 2
    // is less than 9.
    return kinds >= 3 && 4 * (count(Times) + count(Over)) >= recipe.lines;
}

bool HasPrecedenceLine(const Puzzle& puzzle) {
    return std::ranges::any_of(puzzle.lines,
                               [&](const Line& line) { return NeedsPrecedence(line.Read(puzzle.answers)); });
}

bool SymbolsRecur(const Puzzle& puzzle) {
    // A puzzle without hidden numbers passes.
    return std::ranges::all_of(puzzle.hiddenNumbers, [&](Token number) {
        return std::ranges::count(puzzle.answers, number) >= (number == puzzle.hiddenNumbers.front() ? 3 : 2);
    });
}

}  // namespace

bool WriteEquations(Puzzle& puzzle, const Recipe& recipe, Random& random) {
    if (!EquationWriter(puzzle, recipe, random).WriteAll() || !HasVariedOperators(puzzle, recipe)) return false;
    if (recipe.longLines > 0 && !HasPrecedenceLine(puzzle)) return false;
    puzzle.HideNumbers(recipe.hiddenNumbers);
    return SymbolsRecur(puzzle);
}

bool NeedsPrecedence(const Equation& equation) {
    // Only a plus or minus directly before the tight sign counts: 2 + 3 × 4 = 14 does, 12 = 3 × 4
    // doesn't.
    for (int place = 3; place < equation.size; place += 2) {
        const Token before = equation.tokens[place - 2];
        if (BindsTightly(equation.tokens[place]) && (before == Plus || before == Minus)) return true;
    }
    return false;
}

}  // namespace levelgen
