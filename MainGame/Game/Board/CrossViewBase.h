#pragma once

#include <span>
#include <vector>

#include "Host/Base/Signal.h"
#include "MainGame/Game/Board/CellCrossGrid.h"
#include "MainGame/Game/Board/ForwardData.h"
#include "MainGame/Game/Rules/Evaluator.h"

namespace host {
class GridLayoutGroup;
}

namespace sumlace {

class GameAnimationBase;
class GameViewBase;
class LetterViewBase;

/// The grid half of the board: builds the cells, judges their lines, decides when the level is complete, and holds
/// the selection. The searches and orders are in CrossViewSearch.cpp.
class CrossViewBase : public ViewController {
public:
    using Cells = std::vector<CellCrossGrid*>;
    /// Cells that animate together, group after group.
    using CellGroups = std::vector<Cells>;

    void InitGameView(GameViewBase& gameView);
    /// The cells write the player's moves into the records, which must stay until the grid is cleared.
    void InitCrossData(std::span<GridGameData> gridGameDatas, int height, int width);
    void ResetGridLayoutCellSize(int height, int width);
    void InitCrossGridView();
    void ClearGrids();

    GameViewBase& GameView() const;
    LetterViewBase& LetterView() const;
    GameAnimationBase& AnimationController() const;
    /// The longer side, in cells.
    int GameLayout() const { return _gameRow > _gameColumn ? _gameRow : _gameColumn; }
    float CellSize() const;
    int CheckHiddenType(LetterData letterData) const;

    // The look

    void UpdateAllGridsCurrentStatus();
    void RefreshPanelTheme();
    /// While the game is paused, so that nobody solves it with the clock stopped.
    void HideAllCrossNum() { SetPause(true); }
    void ShowAllCrossNum() { SetPause(false); }
    bool IsPause() const { return _isPause; }
    void OnApplicationPauseRestart() {}

    // Positions

    bool CheckPosAvailable(Position pos) const;
    bool CheckGridAvailable(Position pos) const;
    /// Null outside the board.
    CellCrossGrid* GetCrossGridByPosition(Position pos) const;
    int PositionToIndex(Position pos) const { return pos.y + _gameColumn * pos.x; }
    Position IndexToPosition(int index) const { return {index / _gameColumn, index % _gameColumn}; }
    /// In reading order: all real cells, and the player cells.
    Cells GetAllGrids() const;
    Cells GetAllInteractiveGrid() const;

    // Lines. A line is the whole run of real cells along one axis.

    CellCrossGrid& GetEquationStart(CellCrossGrid& grid, const ForwardDetail& forward) const;
    /// From the cell itself to the end of its line.
    Cells GetEquationGridPrefabs(CellCrossGrid& grid, const ForwardDetail& forward) const;
    static LineLetters GetLettersByGrids(const Cells& grids);
    static CrossGridCurrentStatus CheckEquationCurrentStatus(const LineLetters& letters);
    void CheckGridConnection(CellCrossGrid* grid);
    void CheckAllGridConnection();
    /// Any arrangement counts that fills the board with true equations; it need not be the stored answer.
    bool CheckGameComplete() const;
    /// Leaves the filled cells as they are.
    static void ChangeGridCurrentState(const Cells& grids, CrossGridCurrentStatus status);

    // Input and moves

    virtual bool CanSelect() const;
    virtual bool CanDrag() const;
    CellCrossGrid* SelectGrid() const { return _selectGrid; }
    bool HasSelectGrid() const { return SelectGrid() != nullptr; }
    /// Selecting the selected cell again clears the selection.
    void SetSelectGrid(CellCrossGrid* selectGrid);
    /// Frames the cell that a dragged tile would drop into; null when there is none.
    void ShowDragTargetGrid(const CellCrossGrid* grid);
    virtual void OnSelectGridEvent(CellCrossGrid* selectGrid) { SetSelectGrid(selectGrid); }
    /// The cell has just recorded the tile. A board that doesn't take this move clears the record again.
    virtual void OnFillInLetterEvent(CellCrossGrid& grid, CellLetterGrid& fillInLetter);
    virtual void OnFillOutLetterEvent(CellCrossGrid& grid, CellLetterGrid* fillOutLetter, bool checkConnection);
    virtual void OnLetterDragStartEvent(CellLetterGrid&) { SetSelectGrid(nullptr); }
    virtual void OnLetterClickEvent(CellLetterGrid& letterGrid);

    // The hint's searches

    /// The first cell whose answer is the tile's letter and that doesn't hold it yet.
    CellCrossGrid* GetFirstAvailableGridByLetterGrid(const CellLetterGrid* chooseHintLetter) const;
    /// The cell with the smallest misplaced tile.
    CellCrossGrid* GetAutoSolveWrongLetter() const;

    // The orders of the animations

    /// The other cells of those lines through the cell that are not Correct.
    Cells GetConnectGrids(CellCrossGrid& targetCross) const;
    /// The other cells of the Correct lines through the cell, by their distance from it.
    CellGroups GetCorrectAnimationList(CellCrossGrid& targetCross) const;
    /// The given cells, by row.
    CellGroups GetStartAnimationList() const;
    /// The other cells, in square rings around the centre.
    CellGroups GetCompleteAnimationList(const CellCrossGrid& centerCross) const;
    /// The cells by the number of steps along the lines, starting with the target itself.
    CellGroups GetCompleteBFSAnimationList(CellCrossGrid& targetCross) const;

    host::Signal<bool> GameFinishEvent;
    host::Signal<> GameSaveDataEvent;

    void Bind(host::Binder& bind) override;

protected:
    virtual void DestroyEvent() { GameFinishEvent.Clear(); }
    /// Only when the grid goes, not when it is hidden: the board is wired once, and a grid that dropped its listeners
    /// while hidden would never report the end of a later level.
    void OnDestroy() override { DestroyEvent(); }
    /// Judges all lines anew and tells the tile where it sits.
    void AcceptTile(CellCrossGrid& grid, CellLetterGrid& tile);

private:
    /// Judges all lines anew after a move on the cell.
    void JudgeMove(CellCrossGrid& moved);
    Cells LineThrough(CellCrossGrid& grid, Line line) const;
    CrossGridCurrentStatus LineStatus(CellCrossGrid& grid, Line line) const;
    bool IsOnMisshapenLine(CellCrossGrid& grid) const;
    void SetPause(bool isPause);

    host::Handle<GameViewBase> _gameView;
    std::vector<host::Handle<CellCrossGrid>> _grids;
    std::span<GridGameData> _gridDatas;
    bool _isPause = false;
    host::Handle<CellCrossGrid> _selectGrid;
    int _gameColumn = 0;
    int _gameRow = 0;

    host::Handle<host::GridLayoutGroup> _gridLayoutCrossMap;
    host::Handle<host::SceneObject> _crossSelect;
};

}  // namespace sumlace
