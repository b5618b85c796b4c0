#pragma once

#include <vector>

#include "MainGame/Game/Rules/LetterData.h"
#include "MainGame/Game/Rules/LevelHeader.h"
#include "MainGame/Game/Rules/Position.h"

namespace sumlace {

struct GridFileData;
struct LevelFileData;

/// One cell of a level. Blank squares have no record.
struct GridConfigData {
    Position pos;
    LetterData preferData;        ///< The answer.
    bool isInteractable = false;  ///< A player cell, which starts empty; otherwise it shows its answer.

    bool operator==(const GridConfigData&) const = default;

    GridFileData ConvertToFileData() const;
};

/// A level as it was loaded.
struct LevelConfigData : LevelHeader {
    std::vector<GridConfigData> gridDatas;
    std::vector<LetterData> letterDatas;  ///< The tray.

    bool operator==(const LevelConfigData&) const = default;

    LevelFileData ConvertToFileData() const;

    /// Throws LevelError when the board or its tray could not be built from this level.
    void Validate() const;
};

}  // namespace sumlace
