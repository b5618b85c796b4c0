#pragma once

#include <stdexcept>
#include <string>

#include "MainGame/Game/Rules/GameTypes.h"

namespace sumlace {

/// A level file or saved board that can't be read, or from which no board could be built.
struct LevelError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline constexpr int MaxBoardSize = 13;
/// There are this many symbol images.
inline constexpr int MaxHiddenNumbers = 3;

/// How many tiles the tray under a board holds.
constexpr int TraySlotCount(int boardSize) {
    if (boardSize <= 7) return 12;
    if (boardSize <= 9) return 14;
    return boardSize <= 11 ? 24 : 30;
}

/// What the stored, the loaded and the play form of a level have in common.
struct LevelHeader {
    std::string version = "1";
    int index = 0;  ///< The number of the level's file within its folder.
    GameLevel gameLevel = GameLevel::Easy;
    int hiddenLevel = 0;                    ///< Carried along, never used.
    GameMode gameMode = GameMode::Classic;  ///< Carried along, never used.
    int hiddenNumber = 0;                   ///< How many different numbers show as symbols.
    int height = 0;
    int width = 0;

    bool operator==(const LevelHeader&) const = default;

    int BoardSize() const { return height > width ? height : width; }
    GameLayout Layout() const { return BoardSize() > 10 ? GameLayout::Long : GameLayout::Short; }
};

}  // namespace sumlace
