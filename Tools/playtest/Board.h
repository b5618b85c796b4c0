#pragma once

#include <string>

#include "MainGame/Game/Board/CrossViewBase.h"
#include "MainGame/Game/Board/GameViewBase.h"
#include "MainGame/Game/Board/LetterViewBase.h"

namespace sumlace::playtest {

class Driver;

/// The board on the game screen. A Failure when there is none.
GameViewBase& OpenBoard();

/// The targets "cell:ROW,COLUMN" and "tile:SLOT", all counted from 0.
std::string CellTarget(const CellCrossGrid& cell);
/// The first tile in the tray that bears the letter. A Failure when there is none.
std::string TileTarget(LetterData letter);
/// The cell or tile that such a target names; null for any other target, a blank square and an empty slot.
host::SceneObject* FindBoardTarget(const std::string& target);

/// Waits until no tile is on its way.
void WaitForTiles(Driver& driver);
/// Drags a tile with that letter from the tray into the cell.
void Place(Driver& driver, LetterData letter, const CellCrossGrid& cell);
/// Plays the stored answer, from whatever state the board is in, and returns as the last tile drops.
void Solve(Driver& driver);

}  // namespace sumlace::playtest
