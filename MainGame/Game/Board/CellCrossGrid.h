#pragma once

#include "Host/Tween/Tween.h"
#include "MainGame/Game/Board/LetterFace.h"
#include "MainGame/Game/Rules/LevelGameData.h"
#include "MainGame/UI/Panel/ViewController.h"

namespace sumlace {

class CellLetterGrid;
class CrossViewBase;

enum class CrossGridCurrentStatus { None, Correct, Wrong };

/// One square of the grid: blank, a given cell, or a player cell that takes a tile.
class CellCrossGrid : public ViewController {
public:
    /// `gridData` is null for a blank square, and otherwise belongs to the level in play.
    void InitGridData(CrossViewBase* controller, GridGameData* gridData);

    /// Whether this is a real cell and not a blank square. The accessors of the data need a real one.
    bool IsGird() const { return _gridData != nullptr; }
    const GridGameData& GridData() const { return *_gridData; }
    Position GetPosition() const { return _gridData->pos; }
    std::optional<LetterData> Letter() const { return _gridData->CurrentLetter(); }
    /// Whether this is a player cell.
    bool CheckFillAvailable() const { return IsGird() && _gridData->isInteractable; }
    bool IsFill() const { return IsGird() && _gridData->isFill; }
    CellLetterGrid* FillLetter() const;

    /// Makes a move: places the tile, or empties the cell when given none. With `invokeOutEvent`, a tile that was here
    /// goes back to the tray.
    virtual void FillInLetter(CellLetterGrid* letterGrid, bool invokeOutEvent);
    /// Only records the tile, or that there is none.
    void SetFillLetter(CellLetterGrid* letterGrid);
    void ResetFilledLetter(CellLetterGrid* letterGrid);
    /// Lays the placed tile's hidden visual over the cell, from where it can fly off.
    void ResetFilledLetterPosition() const;

    CrossGridCurrentStatus CurrentStatus() const { return _status; }
    /// Repaints at once unless the status is Correct, which is left to the sweep along the equation.
    void SetCurrentStatus(CrossGridCurrentStatus status);
    /// Paints the status now, also a Correct one, and cuts off an animation that would paint over it.
    void ShowCurrentStatus();

    void InitView();
    void InitLetterView();
    void UpdateLetterView();
    void UpdateCurrentStatus(CrossGridCurrentStatus viewStatus);
    void RefreshThemeColor();
    /// The cell looks empty while its tile is dragged around, and filled again after ShowTempHidden.
    void OnCrossDragStart();
    void ShowTempHidden();

    /// Replaces the running animation, which leaves the cell readable wherever it was cut off.
    void PlayAnimation(const host::Tween& sequence, float waitTime = 0);
    void ClearAnimation();

    // The parts that the animations move.
    host::SceneObject& GridRoot() const { return *_gridRoot; }
    host::Image& ImgGridBg() const { return *_imgGridBg; }
    host::Image& Img3DGrid() const { return *_img3DGrid; }
    const LetterFace& Face() const { return _face; }
    void SetRaised(bool isRaised) const;

    void Bind(host::Binder& bind) override;

private:
    void FinishAnimation();
    void ResetMovedParts() const;

    host::Handle<CrossViewBase> _controller;
    GridGameData* _gridData = nullptr;
    CrossGridCurrentStatus _status = CrossGridCurrentStatus::None;
    host::Handle<CellLetterGrid> _fillLetterGrid;
    bool _isTileLifted = false;
    host::Tween _animationTask;

    host::Handle<host::SceneObject> _gridRoot;
    host::Handle<host::Image> _imgGridBg;
    host::Handle<host::Image> _imgSlot;
    host::Handle<host::Image> _img3DGrid;
    LetterFace _face;
};

}  // namespace sumlace
