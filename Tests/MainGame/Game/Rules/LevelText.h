/*
 * Turns short texts into the cells, lines and levels that the rule tests work on. LetterFromText
 * reads one word, LineFromText a row of them for the evaluator, and LevelFromText whole rows, from
 * which it also works out positions, size and tray.
 */
#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

#include "Host/Base/Strings.h"
#include "MainGame/Game/Rules/Evaluator.h"
#include "MainGame/Game/Rules/LevelConfigData.h"

// Lines and levels written as text, with blanks between the cells.
namespace sumlace {

/// "_" is an empty cell.
inline std::optional<LetterData> LetterFromText(std::string_view text) {
    // Numbers go first: "-4" is a number, while a lone "-" fails to parse and is found among the
    // signs.
    if (const std::optional<int> number = host::ParseNumber<int>(text)) return LetterData(*number);
    // Relies on the sign codes running from 0 without a gap and on Divide being the last of them.
    for (int code = 0; code <= static_cast<int>(SignType::Divide); ++code) {
        const LetterData sign(static_cast<SignType>(code));
        if (sign.ToString() == text) return sign;
    }
    // Whatever is neither a number nor a sign ends here, "." included.
    return std::nullopt;
}

inline LineLetters LineFromText(std::string_view text) {
    LineLetters letters;
    for (const std::string& word : host::Split(text, " ")) {
        // Blanks in a row give empty words; skipping them means that "" becomes a line without
        // cells.
        if (!word.empty()) letters.push_back(LetterFromText(word));
    }
    return letters;
}

/// "." is a blank square and "[7]" a player cell; the tray gets the answers of those.
inline LevelConfigData LevelFromText(std::initializer_list<std::string_view> rows, int hiddenNumber = 0) {
    LevelConfigData level{{.hiddenNumber = hiddenNumber}};
    for (const std::string_view row : rows) {
        int column = 0;
        for (const std::string& word : host::Split(row, " ")) {
            if (word.empty()) continue;
            const bool isHole = word.front() == '[';
            if (const auto letter = LetterFromText(isHole ? word.substr(1, word.size() - 2) : word)) {
                // Until the row is finished, height is the index of the current row, so it serves
                // as the row of the position.
                level.gridDatas.push_back({{level.height, column}, *letter, isHole});
                if (isHole) level.letterDatas.push_back(*letter);
            }
            // Blank squares advance the column too, though they add no cell. The width ends up as
            // that of the longest row.
            level.width = std::max(level.width, ++column);
        }
        ++level.height;
    }
    return level;
}

}  // namespace sumlace
