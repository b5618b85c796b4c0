#pragma once

#include <optional>

#include "Host/Base/Geometry.h"
#include "Host/Tween/Tween.h"
#include "MainGame/Game/Board/LetterFace.h"
#include "MainGame/UI/Panel/ViewController.h"

namespace host {
class HitArea;
}

namespace sumlace {

class CellCrossGrid;
class CellLetterInteractive;
class LetterViewBase;

/// One tile. Its object never leaves the tray: what travels is its visual, LetterRoot, and that is hidden once the
/// tile sits in a cell, which then shows the letter itself.
class CellLetterGrid : public ViewController {
public:
    /// The visual's home within the tile.
    static constexpr host::Vec2 OriginPosition{};

    void InitController(LetterViewBase* controller);
    void InitLetterInteractive(CellLetterInteractive* interactive);
    void InitLetterData(std::optional<LetterData> letterData, int specialSign);

    std::optional<LetterData> Letter() const { return _letterData; }
    int SpecialSign() const { return _specialSign; }
    CellLetterInteractive* Interactive() const;
    bool IsDragging() const;
    /// Whether the tile sits in a cell.
    bool IsFilled() const { return _filledGrid.Get() != nullptr; }
    /// Whether it has a letter and is in the tray.
    bool CheckChangeAvailable() const { return _letterData && !IsFilled(); }
    /// Its slot in the tray.
    int SortIndex() const { return _sortIndex; }
    void ResetSiblingIndex(int siblingIndex);

    void FillIn(CellCrossGrid& grid);
    /// Leaves its cell, if it has one, and flies home.
    void FillOut();
    /// The tiles trade letters, and this one takes over the other's cell.
    void SwapLetter(CellLetterGrid& swapLetter);

    /// The tray order: -1 when this tile comes first, 1 when the other does.
    int CompareOtherCell(const CellLetterGrid& otherCell, bool isUp) const;
    int CompareLetterData(LetterData otherLetter, bool isUp) const;

    void InitView();
    void UpdateRootView() const;
    void UpdateLetterView() const;
    void RefreshThemeColor() const;

    /// Replaces the running animation.
    void PlayAnimation(const host::Tween& sequence, float waitTime = 0);
    void ClearAnimation();
    /// Placed, in the hand, or on its way somewhere.
    bool IsBusy() const { return IsFilled() || IsDragging() || _animationSequence.IsActive(); }
    /// Puts the visual home unless the tile is placed or being dragged.
    void CheckBackToOrigin();
    /// Takes the visual back from the drag layer without moving it on the screen.
    void ReattachRoot();

    host::SceneObject& LetterRoot() const { return *_letterRoot; }
    host::SceneObject& ImgSelect() const { return *_imgSelect; }

    void Bind(host::Binder& bind) override;

protected:
    void Update() override;

private:
    host::Handle<LetterViewBase> _letterViewBase;
    host::Handle<CellLetterInteractive> _interactive;
    std::optional<LetterData> _letterData;
    int _specialSign = 0;
    host::Handle<CellCrossGrid> _filledGrid;
    int _sortIndex = 0;
    host::Tween _animationSequence;

    host::Handle<host::HitArea> _hitArea;
    host::Handle<host::SceneObject> _letterRoot;
    host::Handle<host::SceneObject> _imgSelect;
    host::Handle<host::Image> _imgGridBg;
    LetterFace _face;
};

}  // namespace sumlace
