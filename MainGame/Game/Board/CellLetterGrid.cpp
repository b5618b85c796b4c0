/*
 * Keeps the state of one tray tile: its letter, the cell it sits in, and where its visual is. The
 * link to the cell decides most of the rest: while it is set, the visual is hidden, the slot takes
 * no input and nothing pulls the visual home. Once the link is gone and neither a drag nor an
 * animation is running, Update returns the visual to the tile.
 */
#include "MainGame/Game/Board/CellLetterGrid.h"

#include <utility>

#include "Host/Graphics/Image.h"
#include "Host/Input/HitArea.h"
#include "Host/Template/Templates.h"
#include "MainGame/Game/Board/BoardStyle.h"
#include "MainGame/Game/Board/CellCrossGrid.h"
#include "MainGame/Game/Board/CellLetterInteractive.h"
#include "MainGame/Game/Board/GameAnimationBase.h"
#include "MainGame/Game/Board/LetterViewBase.h"
#include "MainGame/UI/Widgets/TextCommon.h"

namespace sumlace {

HOST_COMPONENT(CellLetterGrid);

namespace {

// Three-way comparison without subtracting the values, so it can't overflow: 3 against 5 gives 0 -
// 1 = -1, or 1 when isUp is false.
int Compare(int own, int other, bool isUp = true) {
    const int order = (own > other) - (own < other);
    return isUp ? order : -order;
}

}  // namespace

void CellLetterGrid::Bind(host::Binder& bind) {
    bind(".", _hitArea);
    bind("LetterRoot", _letterRoot);
    bind("ImgSelect", _imgSelect);
    bind("ImgGridBg", _imgGridBg);
    bind("TextLetter", _face.text);
    bind("ImgSpeicalSign", _face.symbol);
}

void CellLetterGrid::InitController(LetterViewBase* controller) {
    _letterViewBase = controller;
}

void CellLetterGrid::InitLetterInteractive(CellLetterInteractive* interactive) {
    _interactive = interactive;
}

void CellLetterGrid::InitLetterData(std::optional<LetterData> letterData, int specialSign) {
    _letterData = letterData;
    _specialSign = specialSign;
    // Cleared before CheckBackToOrigin, which leaves the visual of a placed tile where it is.
    _filledGrid = nullptr;
    ClearAnimation();
    CheckBackToOrigin();
    _letterRoot->SetSize(Object().Size());
    InitView();
}

CellLetterInteractive* CellLetterGrid::Interactive() const {
    return _interactive;
}

bool CellLetterGrid::IsDragging() const {
    return _interactive && _interactive->IsDragging();
}

void CellLetterGrid::ResetSiblingIndex(int siblingIndex) {
    _sortIndex = siblingIndex;
    Object().SetSiblingIndex(siblingIndex);
    // Moving the tile to another slot carries its attached visual along, so the visual of a placed
    // tile is laid over its cell again.
    if (_filledGrid) _filledGrid->ResetFilledLetterPosition();
}

void CellLetterGrid::FillIn(CellCrossGrid& grid) {
    _filledGrid = grid;
    _hitArea->SetRaycastTarget(false);  // another tile moves up into its slot
}

void CellLetterGrid::FillOut() {
    // Unlinked first, because UpdateRootView shows the visual and accepts input again only for a
    // tile without a cell.
    _filledGrid = nullptr;
    _letterViewBase->AnimationController().LetterGoBackToOrigin(*this);
    UpdateRootView();
}

// Letters and signs trade both ways, but the cell passes only from the other tile to this one, and
// the other ends up in the tray. A cell that this tile held before is forgotten without being
// told.
void CellLetterGrid::SwapLetter(CellLetterGrid& swapLetter) {
    std::swap(_letterData, swapLetter._letterData);
    std::swap(_specialSign, swapLetter._specialSign);
    _filledGrid = std::exchange(swapLetter._filledGrid, nullptr);
    if (_filledGrid) {
        _filledGrid->ResetFilledLetter(this);
        // The visual takes over the other's place on the screen, so that a later flight home
        // starts from the cell.
        _letterRoot->SetScreenPosition(swapLetter._letterRoot->ScreenPosition());
    }
    InitView();
    swapLetter.InitView();
}

// The tests go from strongest to weakest: tiles without a letter come last, then placed tiles come
// after those in the tray, and isUp reverses neither rule. Two tiles with the same positive sign
// tie, whatever their letters.
int CellLetterGrid::CompareOtherCell(const CellLetterGrid& otherCell, bool isUp) const {
    if (!_letterData || !otherCell._letterData) return Compare(!_letterData, !otherCell._letterData);
    if (IsFilled() != otherCell.IsFilled()) return Compare(IsFilled(), otherCell.IsFilled());
    // Sorting hidden numbers by value would give them away.
    if (_specialSign > 0 || otherCell._specialSign > 0) return Compare(_specialSign, otherCell._specialSign, isUp);
    return CompareLetterData(*otherCell._letterData, isUp);
}

// Both tiles must have a letter. Numbers come before operators in either direction, so descending
// order gives 7, 3 and then the operators.
int CellLetterGrid::CompareLetterData(LetterData otherLetter, bool isUp) const {
    if (_letterData->type != otherLetter.type) return _letterData->IsNumber() ? -1 : 1;
    return Compare(_letterData->data, otherLetter.data, isUp);
}

void CellLetterGrid::InitView() {
    UpdateRootView();
    UpdateLetterView();
    RefreshThemeColor();
}

void CellLetterGrid::UpdateRootView() const {
    _letterRoot->SetActive(CheckChangeAvailable());
    _hitArea->SetRaycastTarget(CheckChangeAvailable());
}

void CellLetterGrid::UpdateLetterView() const {
    _imgSelect->SetActive(false);
    if (!_letterData) return _face.Hide();
    const FontType font = BoardStyle::Tray(_letterViewBase->GameLayout()).font;
    _face.Show(*_letterData, _specialSign, font, _letterViewBase->CellSize());
}

void CellLetterGrid::RefreshThemeColor() const {
    _imgGridBg->SetColor(BoardStyle::Themed(ColorType::CorrectMain));
}

void CellLetterGrid::PlayAnimation(const host::Tween& sequence, float waitTime) {
    ClearAnimation();
    // The closing callback puts the visual home as part of the sequence, unless the tile has been
    // placed or picked up by then.
    _animationSequence =
        host::Sequence(this).AppendInterval(waitTime).Append(sequence).AppendCallback([this] { CheckBackToOrigin(); });
}

void CellLetterGrid::ClearAnimation() {
    _animationSequence.Kill();
    Object().SetScale(1);  // the opening animation may have been cut short
}

void CellLetterGrid::CheckBackToOrigin() {
    if (IsFilled() || IsDragging()) return;
    // The parent must be restored first: the local position set next means the tile's home only
    // while the visual is a child of the tile.
    ReattachRoot();
    _letterRoot->SetLocalPosition(OriginPosition);
    _letterRoot->SetScale(1);
}

void CellLetterGrid::ReattachRoot() {
    _imgSelect->SetActive(false);
    if (_letterRoot->Parent() != &Object()) _letterRoot->SetParent(&Object(), /*keepScreenPlacement=*/true);
}

void CellLetterGrid::Update() {
    // Left alone while an animation runs, or its movement would be undone on each update.
    if (!_animationSequence.IsActive()) CheckBackToOrigin();
}

}  // namespace sumlace
