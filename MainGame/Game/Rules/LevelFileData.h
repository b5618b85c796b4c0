#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "MainGame/Game/Rules/LevelConfigData.h"

namespace sumlace {

/// A cell under the short names of a level file.
struct GridFileData {
    Position pos;
    LetterFileData P;  ///< The answer.
    bool I = false;    ///< A player cell.

    GridConfigData ConvertToNormal() const;
};

/// A level as it is stored. A level file is the JSON text of this record, gzipped.
struct LevelFileData : LevelHeader {
    std::vector<GridFileData> gridDatas;
    std::vector<LetterFileData> letterDatas;

    LevelConfigData ConvertToNormal() const;

    /// Absent keys keep their defaults and unknown ones are ignored. Throws LevelError for any other text.
    static LevelFileData FromJson(std::string_view text);
    std::string ToJson() const;
};

/// The JSON text inside the bytes of a level file. Throws LevelError.
std::string UnpackLevelFile(std::string_view bytes);

/// The level in the text of a level file, checked to be safe to play. Throws LevelError.
LevelConfigData ParseLevel(std::string_view text);

/// "Level000123", without an extension.
std::string LevelFileName(int index);

/// The extension of the built-in level files.
inline constexpr std::string_view LevelFileExtension = ".gz";

}  // namespace sumlace
