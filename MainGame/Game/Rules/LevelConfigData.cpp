/*
 * Converts a loaded level to its file form, part by part, and checks that a board and tray can be
 * built from it; Validate throws at the first rule that is broken.
 */
#include "MainGame/Game/Rules/LevelConfigData.h"

#include <fmt/core.h>

#include "MainGame/Game/Rules/LevelFileData.h"

namespace sumlace {

GridFileData GridConfigData::ConvertToFileData() const {
    return {.pos = pos, .P = preferData.ConvertToFileData(), .I = isInteractable};
}

LevelFileData LevelConfigData::ConvertToFileData() const {
    // Copies just the LevelHeader base of this level. The two lists are filled below, since each
    // element needs converting.
    LevelFileData file{LevelHeader(*this)};
    for (const GridConfigData& grid : gridDatas) file.gridDatas.push_back(grid.ConvertToFileData());
    for (const LetterData& letter : letterDatas) file.letterDatas.push_back(letter.ConvertToFileData());
    return file;
}

void LevelConfigData::Validate() const {
    if (height < 1 || width < 1 || BoardSize() > MaxBoardSize) {
        throw LevelError(fmt::format("a board of {} x {} cells can't be shown", height, width));
    }
    if (gameLevel < GameLevel::Easy || gameLevel > GameLevel::Hell) {
        throw LevelError("there is no difficulty " + host::EnumName(gameLevel));
    }
    if (hiddenNumber < 0 || hiddenNumber > MaxHiddenNumbers) {
        throw LevelError(fmt::format("{} numbers can't be hidden", hiddenNumber));
    }
    if (letterDatas.empty() || std::ssize(letterDatas) > TraySlotCount(BoardSize())) {
        throw LevelError(fmt::format("{} tiles for a tray of {}", letterDatas.size(), TraySlotCount(BoardSize())));
    }
    for (const GridConfigData& grid : gridDatas) {
        const auto [row, column] = grid.pos;
        // Rows and columns count from 0, so a board of height 9 has rows 0 to 8, and a cell in row
        // 9 is rejected.
        if (row < 0 || row >= height || column < 0 || column >= width) {
            throw LevelError(fmt::format("the cell at {}, {} lies outside the board", row, column));
        }
    }
}

}  // namespace sumlace
