/*
 * Turns levels into text, either one level in full or one table row for a folder. Both ways go
 * through Puzzle::FromLevel, which throws on a broken level, and then through the solver for the
 * grade and hurdles. ReportRow gathers its figures in a Survey, one level at a time, and formats
 * them at the end.
 */
#include "Tools/levelgen/Printout.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <set>

#include <fmt/core.h>

#include "Host/Base/Strings.h"
#include "Tools/levelgen/Solver.h"
#include "Tools/levelgen/Symbols.h"

namespace levelgen {
namespace {

using namespace sumlace;

std::string TokenText(const Puzzle& puzzle, Token token) {
    const int symbol = puzzle.SymbolOf(token);
    // Symbol 1 becomes A and 3 becomes C. Signs are not among the hidden numbers, so they print as
    // themselves.
    return symbol > 0 ? std::string(1, static_cast<char>('A' + symbol - 1)) : ToLetter(token).ToString();
}

std::string BoardText(const Puzzle& puzzle) {
    std::string text;
    for (int row = 0; row < puzzle.height; ++row) {
        for (int square = row * RowStep; square < row * RowStep + puzzle.width; ++square) {
            const Token answer = puzzle.answers[square];
            // The hole is tested before the symbol, so a hidden number under a hole shows as an
            // empty cell and not as its letter.
            text += fmt::format("{:^4}", answer == Empty        ? ""
                                         : puzzle.holes[square] ? "[ ]"
                                                                : TokenText(puzzle, answer));
        }
        // In a blank row the search returns npos, and npos + 1 wraps to 0, so the whole row is
        // erased.
        text.erase(text.find_last_not_of(' ') + 1);
        text += '\n';
    }
    return text;
}

// Symbols go last, where their place doesn't give their value away.
std::string TrayText(const Puzzle& puzzle) {
    std::vector<LetterData> tiles = puzzle.ToLevel().letterDatas;
    // Shown tiles all have the key 0 and keep the order of the tray, while symbols follow from 1
    // up. Tiles 3, 5 and 8 with 5 hidden as A print as 3 8 A.
    std::ranges::stable_sort(tiles, {}, [&](LetterData tile) { return puzzle.SymbolOf(ToToken(tile)); });
    std::string text;
    for (const LetterData tile : tiles) text += " " + TokenText(puzzle, ToToken(tile));
    return text;
}

std::string GradeText(const Puzzle& puzzle, const Solution& solution) {
    // A puzzle whose symbols can't be worked out counts as unsolved even when the solver grades
    // it.
    return solution.Grade() && CanWorkOutSymbols(puzzle) ? host::EnumName(*solution.Grade()) : "unsolved";
}

std::string RangeText(const std::vector<int>& values) {
    // The list must not be empty, so a folder needs at least one level before it can be reported.
    const auto [min, max] = std::ranges::minmax(values);
    return min == max ? std::to_string(min) : fmt::format("{}–{}", min, max);
}

double Mean(const std::vector<int>& values) {
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

struct Survey {
    std::vector<int> widths, lines, tiles;
    // Indexed by technique; the report uses 1 for pair, 2 for crossing and 3 for trial.
    std::array<std::vector<int>, 4> hurdles;
    std::map<Token, int> tokens;
    std::map<std::string, int> grades;
    std::set<std::string> shapes;
    int hidden = 0;

    void Add(const Puzzle& puzzle) {
        widths.push_back(puzzle.width);
        lines.push_back(static_cast<int>(puzzle.lines.size()));
        tiles.push_back(static_cast<int>(puzzle.holes.count()));
        // Counts levels that have symbols, not the symbols themselves.
        hidden += !puzzle.hiddenNumbers.empty();
        std::string shape;
        // Goes over the squares of the largest board, so the same pattern at another position
        // counts as another shape.
        for (const Token token : puzzle.answers) {
            ++tokens[token];
            shape += token == Empty ? ' ' : '#';
        }
        shapes.insert(shape);
        const Solution solution = Solve(puzzle);
        ++grades[GradeText(puzzle, solution)];
        for (size_t i = 0; i < hurdles.size(); ++i) hurdles[i].push_back(solution.hurdles[i]);
    }

    // Signs come after MaxNumber, so the entry before the first sign is the largest number: the
    // keys 0, 7, 48, 1000 and 1001 give 48. Needs at least one added puzzle.
    int LargestNumber() const { return std::prev(tokens.upper_bound(MaxNumber))->first; }

    // Not const, because looking up a sign that never occurred inserts it with a count of 0.
    // Counts of 5, 3, 2 and 0 give 50 / 30 / 20 / 0.
    std::string OperatorShares() {
        const double all = tokens[Plus] + tokens[Minus] + tokens[Times] + tokens[Over];
        std::vector<std::string> shares;
        for (const Token sign : {Plus, Minus, Times, Over})
            shares.push_back(fmt::format("{:.0f}", 100 * tokens[sign] / all));
        return host::Join(shares, " / ");
    }

    // The map sorts by name, so the grades come in alphabetical order and not by difficulty.
    std::string Grades() const {
        std::vector<std::string> counts;
        counts.reserve(grades.size());
        for (const auto& [grade, count] : grades) counts.push_back(fmt::format("{} {}", count, grade));
        return host::Join(counts, ", ");
    }
};

}  // namespace

std::string ShowLevel(const LevelConfigData& level) {
    const Puzzle puzzle = Puzzle::FromLevel(level);
    const Solution solution = Solve(puzzle);
    Puzzle solved = puzzle;
    // Without holes and symbols, BoardText prints every answer, which makes the solution.
    solved.holes.reset();
    solved.hiddenNumbers.clear();
    return fmt::format(
        "{} level {}, {} × {}\n\n{}\nTray:{}\nGrade: {} (hurdles: {} pair, {} crossing, {} trial)\n\nSolution:\n{}",
        host::EnumName(level.gameLevel), level.index, level.height, level.width, BoardText(puzzle), TrayText(puzzle),
        GradeText(puzzle, solution), solution.Hurdles(Technique::Pair), solution.Hurdles(Technique::Crossing),
        solution.Hurdles(Technique::Trial), BoardText(solved));
}

std::string ReportHead() {
    // The columns must match the order of the values in ReportRow.
    return "| folder | width | shapes | lines | tiles (mean) | largest number | % + / - / × / ÷ | with symbols "
           "| mean hurdles: pair / crossing / trial | grades |\n|---|---|---|---|---|---|---|---|---|---|\n";
}

std::string ReportRow(const Folder& folder, const Levels& levels) {
    Survey survey;
    for (const LevelConfigData& level : levels) survey.Add(Puzzle::FromLevel(level));
    // OperatorShares may insert signs while the arguments are evaluated in any order, but
    // LargestNumber looks only below them, so its result stays the same.
    return fmt::format("| {} | {} | {} | {} | {} ({:.1f}) | {} | {} | {} | {:.1f} / {:.1f} / {:.1f} | {} |\n",
                       folder.path, RangeText(survey.widths), survey.shapes.size(), RangeText(survey.lines),
                       RangeText(survey.tiles), Mean(survey.tiles), survey.LargestNumber(), survey.OperatorShares(),
                       survey.hidden, Mean(survey.hurdles[1]), Mean(survey.hurdles[2]), Mean(survey.hurdles[3]),
                       survey.Grades());
}

}  // namespace levelgen
