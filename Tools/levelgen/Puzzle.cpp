/*
 * Converts between the game's level data and the form the generator works on. FromLevel fills in
 * the answers and holes, derives the lines from them, checks equations and tray, and only then
 * hides numbers. ToLevel goes the other way, and both FromLevel and HideNumbers rely on it, so it
 * has to work on a puzzle that has no symbols yet.
 */
#include "Tools/levelgen/Puzzle.h"

#include <algorithm>

#include "MainGame/Game/Rules/Evaluator.h"
#include "MainGame/Game/Rules/LevelGameData.h"

namespace levelgen {
namespace {

using namespace sumlace;

std::vector<Line> FindLines(const Squares& answers) {
    std::vector<Line> lines;
    // The first pass takes rows as lanes, the second columns. If lane 2 has its first five cells
    // filled, the line starts at 2 * RowStep with step 1 across, or at 2 with step RowStep down.
    for (const auto& [step, nextLane] : {std::pair{1, RowStep}, std::pair{RowStep, 1}}) {
        for (int lane = 0; lane < RowStep; ++lane) {
            int run = 0;
            // Goes one place past the edge, which acts as a blank and closes a run that reaches
            // the border.
            for (int place = 0; place <= RowStep; ++place) {
                if (place < RowStep && answers[lane * nextLane + place * step] != Empty) {
                    ++run;
                    continue;
                }
                // A single cell is no line in this direction; it belongs to one that crosses it.
                if (run > 1) lines.push_back({lane * nextLane + (place - run) * step, step, run});
                run = 0;
            }
        }
    }
    return lines;
}

bool IsTrueInGame(const Equation& equation) {
    LineLetters letters;
    for (int place = 0; place < equation.size; ++place) letters.emplace_back(ToLetter(equation.tokens[place]));
    return Util::CheckEquationCorrect(letters);
}

}  // namespace

Puzzle Puzzle::FromLevel(const LevelConfigData& level) {
    level.Validate();
    Puzzle puzzle{level.height, level.width};
    for (const GridConfigData& grid : level.gridDatas) {
        // Here x is the row and y the column, and ToLevel must split the square the same way.
        const int square = grid.pos.x * RowStep + grid.pos.y;
        puzzle.answers[square] = ToToken(grid.preferData);
        puzzle.holes[square] = grid.isInteractable;
        if (grid.isInteractable && puzzle.answers[square] == Equals) throw LevelError("an equals sign is a tile");
    }
    puzzle.lines = FindLines(puzzle.answers);
    for (const Line& line : puzzle.lines) {
        if (!IsTrueInGame(line.Read(puzzle.answers))) throw LevelError("a line is no true equation");
    }
    // The tray may come in any order, but repeated tiles must occur equally often.
    if (!std::ranges::is_permutation(level.letterDatas, puzzle.ToLevel().letterDatas)) {
        throw LevelError("the tray is not the answers of the player cells");
    }
    puzzle.HideNumbers(level.hiddenNumber);
    return puzzle;
}

LevelConfigData Puzzle::ToLevel() const {
    LevelConfigData level{{.hiddenNumber = static_cast<int>(hiddenNumbers.size()), .height = height, .width = width}};
    for (int square = 0; square < SquareCount; ++square) {
        if (answers[square] == Empty) continue;
        const LetterData letter = ToLetter(answers[square]);
        level.gridDatas.push_back({{square / RowStep, square % RowStep}, letter, holes[square]});
        if (holes[square]) level.letterDatas.push_back(letter);
    }
    std::ranges::sort(level.letterDatas);
    return level;
}

void Puzzle::HideNumbers(int count) {
    // Cleared before ToLevel is called below, so the game chooses from a level that asks for no
    // symbols.
    hiddenNumbers.clear();
    if (count == 0) return;
    for (const int number : LevelGameData::CalcNumberTime(LevelGameData::InitConfigData(ToLevel(), {}))) {
        // Takes numbers in the order the game returns them; if there are fewer than count, fewer
        // are hidden.
        if (std::ssize(hiddenNumbers) < count) hiddenNumbers.push_back(static_cast<Token>(number));
    }
}

int Puzzle::SymbolOf(Token token) const {
    // With 12 and 7 hidden in that order, 12 gives 1, 7 gives 2 and any other token 0.
    const auto found = std::ranges::find(hiddenNumbers, token);
    return found == hiddenNumbers.end() ? 0 : static_cast<int>(found - hiddenNumbers.begin()) + 1;
}

}  // namespace levelgen
