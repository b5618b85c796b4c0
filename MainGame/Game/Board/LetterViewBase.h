#pragma once

#include <vector>

#include "MainGame/Game/Board/CellLetterGrid.h"

namespace sumlace {

class CrossViewBase;
class GameAnimationBase;
class GameViewBase;

/// The tray under the grid. The tiles that are not placed stand in its first slots, sorted.
class LetterViewBase : public ViewController {
public:
    using Tiles = std::vector<CellLetterGrid*>;

    void InitGameView(GameViewBase& gameView);
    void InitLetterData(const std::vector<LetterData>& letterDatas, int height, int width);
    virtual void ClearGrid();
    void RefreshPanelTheme() const;
    void OnApplicationPauseRestart() {}

    GameViewBase& GameView() const;
    CrossViewBase& CrossView() const;
    GameAnimationBase& AnimationController() const;
    /// The board's longer side, in cells.
    int GameLayout() const { return _gameRow > _gameColumn ? _gameRow : _gameColumn; }
    int LetterTotalCount() const { return static_cast<int>(_letterDatas.size()); }
    float CellSize() const { return _cellSize; }
    /// The centres of the slots, from the tray's centre.
    virtual const std::vector<host::Vec2>& LetterPositionList() const { return _letterPosition; }
    /// The layer that carries a dragged tile above everything else on the board.
    host::SceneObject& LetterGridLayoutTop() const { return *_letterGridLayoutTop; }

    virtual bool CanDrag() const;
    virtual bool CanSelect() const;

    /// All tiles, in the level's order.
    Tiles GetAllInteractiveGrids() const;
    /// The tiles that are not placed, in the order of their slots. Equal tiles keep the level's order.
    Tiles SortAllGrids(bool isUp) const;
    /// Moves those tiles to their slots at once.
    void OnSortLetter(bool isUp);
    /// The tile in the first slot; null when all are placed.
    CellLetterGrid* GetFirstLetterGrid() const;
    /// The tiles by row; a row comes when the first of its tiles does, in the level's order.
    std::vector<Tiles> GetStartAnimationGrids() const;

    void OnLetterFillInSuccess(CellLetterGrid& fillInLetter, CellCrossGrid& fillInGrid) {
        fillInLetter.FillIn(fillInGrid);
    }
    void OnLetterFillOut(CellLetterGrid& fillOutLetter) { fillOutLetter.FillOut(); }
    void OnLetterFillInFailed(CellLetterGrid& fillInLetter) { fillInLetter.FillOut(); }

    void Bind(host::Binder& bind) override;

protected:
    virtual void DestroyEvent() {}
    void OnDestroy() override { DestroyEvent(); }
    /// Lays out the slots and returns their number.
    virtual int ResetGridLayoutCellSize();
    int SetSlots(float tileSide, host::Vec2 traySize, std::vector<host::Vec2> slots);

private:
    host::Handle<GameViewBase> _gameView;
    std::vector<LetterData> _letterDatas;
    std::vector<host::Handle<CellLetterGrid>> _letterGrids;
    std::vector<host::Vec2> _letterPosition;
    float _cellSize = 0;
    int _gameColumn = 0;
    int _gameRow = 0;

    host::Handle<host::SceneObject> _letterGridLayout;
    host::Handle<host::SceneObject> _letterGridLayoutTop;
};

}  // namespace sumlace
