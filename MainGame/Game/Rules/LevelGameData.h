#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "MainGame/Game/Rules/LevelConfigData.h"

namespace sumlace {

/// A cell in play.
struct GridGameData : GridConfigData {
    std::optional<LetterData> fillInLetter;  ///< The letter of the tile in the cell.
    bool isFill = false;                     ///< Only this tells whether a tile is there.
    int specialSign = 0;                     ///< The symbol that a given cell shows in place of its number, or 0.

    bool operator==(const GridGameData&) const = default;

    /// The answer of a given cell, the tile in a player cell, nothing for an empty one.
    std::optional<LetterData> CurrentLetter() const;
};

/// A level in play, with the player's tiles. Its JSON text is the saved board.
struct LevelGameData : LevelHeader {
    GameType gameType = GameType::Default;
    std::map<int, int> hiddenNumberDic;  ///< From a hidden number to its symbol, 1 to `hiddenNumber`.
    std::vector<GridGameData> gridDatas;
    std::vector<LetterData> letterDatas;  ///< All tiles, also those that sit in a cell.

    bool operator==(const LevelGameData&) const = default;

    /// An empty board of the level.
    static LevelGameData InitConfigData(const LevelConfigData& levelConfigData, GameType gameType);

    /// The numbers on given cells and tiles, the most frequent first, and the smaller first among equals.
    static std::vector<int> CalcNumberTime(const LevelGameData& levelGameData);

    /// The level without the player's tiles.
    LevelConfigData ConvertToConfigData() const;
    /// Whether the player has put a tile in any cell.
    bool HasPlacedTiles() const;

    /// Reads a saved board. Throws LevelError unless it is safe to play and every placed tile is one of its tray.
    static LevelGameData FromJson(std::string_view text);
    std::string ToJson() const;
};

}  // namespace sumlace
