#pragma once

#include <vector>

#include "Host/Base/Geometry.h"
#include "Host/Base/Handle.h"

namespace host {
class SceneObject;
}

namespace sumlace {

class CellCrossGrid;
class CellCrossInteractive;
class CellLetterGrid;
class CellLetterInteractive;
class CrossViewBase;
class GameViewBase;
class LetterViewBase;

/// The board's input router. The handlers on cells and tiles tell taps from drags; this decides what each one does,
/// and carries the dragged tile.
class GameInteractiveBase : public host::Trackable {
public:
    /// A tile taken from the tray rises this many world units above the pointer, within this many seconds.
    static constexpr float DragTotalOffset = 1;
    static constexpr float DragTotalTime = 0.1f;

    explicit GameInteractiveBase(GameViewBase& gameView) : _gameView(gameView) {}
    virtual ~GameInteractiveBase() = default;

    /// Put handlers on the tiles and on the player cells.
    void InitAllInteractiveGrid();
    void InitLetterInteractiveGrid();
    void InitCrossInteractiveGrid();

    LetterViewBase& LetterView() const;
    CrossViewBase& CrossView() const;
    bool LetterDragPermission() const;
    bool CrossDragPermission() const;
    bool CrossSelectPermission() const;
    bool HasSelectedCross() const;
    /// A drag that has begun may always go on.
    bool CheckLetterDragAvailable(const CellLetterInteractive& handler) const;
    bool CheckCrossDragAvailable(const CellCrossInteractive& handler) const;

    CellLetterInteractive* DraggingLetter() const;
    /// The cell that the dragged tile was lifted from; null for a tile from the tray.
    CellCrossInteractive* DraggingCross() const;

    virtual void OnLetterDragStart(CellLetterInteractive& letterInteractive);
    virtual void OnLetterDragEnd();
    virtual void ClickCellLetterGrid(CellLetterGrid& letterGrid);
    virtual void OnCrossGridClick(CellCrossInteractive& crossInteractive);
    virtual void OnCrossGridDragStart(CellCrossInteractive& crossInteractive, CellLetterGrid& letterGrid);
    virtual void OnCrossGridDragEnd(CellCrossInteractive& crossInteractive);
    virtual void OnCrossSwapLetterGrid(CellCrossGrid& currentCross, CellCrossGrid& otherCross);

    /// Moves the dragged tile to the pointer and finds its drop target.
    void UpdateDraggingLetter();
    /// Ends a drag without a release: a tile from the tray goes back, one from a cell drops where it is.
    void OnApplicationPauseRestart();
    void ClearDraggingLetter();

    /// How near, in pixels, a tile must be to a cell to drop into it.
    float TargetMinDistance = 100;

protected:
    GameViewBase& GameView() const { return _gameView; }
    virtual void CheckDraggingLetterTargetCross() { SetTargetCross(GetDraggingLetterTargetCross()); }
    /// The nearest player cell within reach, the earlier one on a tie.
    virtual CellCrossInteractive* GetDraggingLetterTargetCross() const;
    void SetTargetCross(CellCrossInteractive* target);

private:
    void PickUp(CellLetterGrid& tile);
    void InitCrossPosition();
    void UpdateLetterRootPosition();

    GameViewBase& _gameView;
    std::vector<host::Handle<CellCrossInteractive>> _crossInteractives;
    std::vector<host::Vec2> _crossPosition;  ///< On the screen, for each of `_crossInteractives`.
    double _dragRootStartTime = 0;
    host::Rect _dragStartRect;
    host::Handle<host::SceneObject> _currentDraggingRoot;
    host::Handle<CellLetterInteractive> _currentDraggingLetter;
    host::Handle<CellCrossInteractive> _currentTargetCross;
    host::Handle<CellCrossInteractive> _currentDraggingCross;
};

}  // namespace sumlace
