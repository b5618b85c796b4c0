/*
 * Lets a playtest script find and play the cells and tiles of the open board. Names such as
 * "cell:2,3" and "tile:0" link the two halves: CellTarget and TileTarget write them for the
 * Driver, and FindBoardTarget turns them back into scene objects. Solve combines these with the
 * game's own choice of the next tile and cell until the tray is empty.
 */
#include "Tools/playtest/Board.h"

#include <algorithm>

#include <fmt/core.h>

#include "Host/Base/Strings.h"
#include "MainGame/Game/Flow/GameManager.h"
#include "Tools/playtest/Driver.h"

namespace sumlace::playtest {
namespace {

GameViewBase* FindBoard() {
    const GameControllerBase* controller = GameManager::Instance().CurGameController();
    return controller ? controller->GameView() : nullptr;
}

host::SceneObject* FindCell(const GameViewBase& board, std::string_view place) {
    const std::vector<std::string_view> parts = host::SplitViews(place, ",");
    if (parts.size() != 2) return nullptr;
    // A part that is not a number becomes -1 and is left to CheckGridAvailable to judge.
    const Position pos{host::ParseNumber<int>(parts[0]).value_or(-1), host::ParseNumber<int>(parts[1]).value_or(-1)};
    return board.CrossView().CheckGridAvailable(pos) ? &board.CrossView().GetCrossGridByPosition(pos)->Object()
                                                     : nullptr;
}

host::SceneObject* FindTile(const GameViewBase& board, std::string_view slot) {
    for (const CellLetterGrid* tile : board.LetterView().SortAllGrids(true)) {
        // If the slot is not a number, the parsed value is empty and equals no index.
        if (tile->SortIndex() == host::ParseNumber<int>(slot)) return &tile->Object();
    }
    return nullptr;
}

bool LacksItsAnswer(const CellCrossGrid* cell) {
    return cell->Letter() != cell->GridData().preferData;
}

// As a hint chooses, which is also the move that the tutorial asks for.
void PlaceFirstTile(Driver& driver, const GameViewBase& board) {
    const CellLetterGrid* tile = board.LetterView().GetFirstLetterGrid();
    const CellCrossGrid* cell = board.CrossView().GetFirstAvailableGridByLetterGrid(tile);
    if (!cell) throw Failure("no cell wants the first tile");
    if (board.LetterView().CanDrag()) {
        driver.Drag("tile:0", CellTarget(*cell));
    } else {
        // Without dragging, a move takes two taps: the cell is selected first, then the tile is
        // sent there. A cell that is already selected is not tapped again.
        if (board.CrossView().SelectGrid() != cell) driver.Tap(CellTarget(*cell));
        driver.Tap("tile:0");
    }
    // A move that went wrong has to end the script here, or the loop in Solve could go on without
    // getting anywhere.
    if (LacksItsAnswer(cell)) throw Failure("the tile did not reach " + CellTarget(*cell));
}

}  // namespace

GameViewBase& OpenBoard() {
    GameViewBase* board = FindBoard();
    if (!board) throw Failure("no board is open");
    return *board;
}

std::string CellTarget(const CellCrossGrid& cell) {
    return fmt::format("cell:{},{}", cell.GetPosition().x, cell.GetPosition().y);
}

std::string TileTarget(LetterData letter) {
    for (const CellLetterGrid* tile : OpenBoard().LetterView().SortAllGrids(true)) {
        if (tile->Letter() == letter) return fmt::format("tile:{}", tile->SortIndex());
    }
    throw Failure("the tray has no tile " + letter.ToString());
}

host::SceneObject* FindBoardTarget(const std::string& target) {
    const bool isCell = target.starts_with("cell:");
    // Other targets never look for a board, so they also work on screens without one.
    const GameViewBase* board = isCell || target.starts_with("tile:") ? FindBoard() : nullptr;
    if (!board) return nullptr;
    const std::string_view place = std::string_view(target).substr(target.find(':') + 1);
    return isCell ? FindCell(*board, place) : FindTile(*board, place);
}

void WaitForTiles(Driver& driver) {
    driver.Wait(0.1);  // the opening animation starts a moment after the level
    // The board is looked up anew for each check, so if it closes meanwhile, the wait ends with a
    // Failure.
    driver.Until(
        [] { return std::ranges::none_of(OpenBoard().LetterView().SortAllGrids(true), &CellLetterGrid::IsBusy); },
        "the tiles to come to rest");
}

void Place(Driver& driver, LetterData letter, const CellCrossGrid& cell) {
    // The drag takes its start from where the tile is at that moment, so the tiles have to be at
    // rest first.
    WaitForTiles(driver);
    driver.Drag(TileTarget(letter), CellTarget(cell));
}

void Solve(Driver& driver) {
    // With misplaced tiles out of the way first, no move of the answer can cost a Daily life.
    for (const CellCrossGrid* cell : OpenBoard().CrossView().GetAllInteractiveGrid()) {
        if (cell->IsFill() && LacksItsAnswer(cell)) driver.Tap(CellTarget(*cell));
    }
    // The wait comes before each move and not after the last one, so the final tile may still be
    // moving on return.
    while (OpenBoard().LetterView().GetFirstLetterGrid()) {
        WaitForTiles(driver);
        PlaceFirstTile(driver, OpenBoard());
    }
}

}  // namespace sumlace::playtest
