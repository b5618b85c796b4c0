/*
 * Shows one cell of the board and keeps the tile that a player puts into it. InitGridData must
 * come first, as the other methods use its controller and data. FillInLetter changes the tile and
 * reports to the controller, whose verdict is kept as _status and turned into colours by
 * UpdateCurrentStatus. Number and symbol are drawn separately by UpdateLetterView. Animations move
 * and tint the same parts, so most repaints first end a running one through FinishAnimation.
 */
#include "MainGame/Game/Board/CellCrossGrid.h"

#include "Host/Graphics/Image.h"
#include "Host/Template/Templates.h"
#include "MainGame/Data/Theme/ThemeService.h"
#include "MainGame/Game/Board/BoardStyle.h"
#include "MainGame/Game/Board/CellLetterGrid.h"
#include "MainGame/Game/Board/CrossViewBase.h"
#include "MainGame/Game/Board/GameViewBase.h"
#include "MainGame/UI/Widgets/TextCommon.h"

namespace sumlace {

HOST_COMPONENT(CellCrossGrid);

namespace {

using Status = CrossGridCurrentStatus;

struct CellColors {
    ColorType background;
    ColorType text;
};

// The order of the tests matters. A tile that isn't Wrong gets the Correct colours, even while its
// status is None. A given cell never turns Wrong: it keeps QuestionMain until it is Correct.
CellColors ColorsOf(Status status, bool isPlayerCell, bool holdsTile) {
    if (holdsTile && status == Status::Wrong) return {ColorType::WrongMain, ColorType::WrongVice};
    if (holdsTile) return {ColorType::CorrectMain, ColorType::CorrectVice};
    // Also a cell whose tile is lifted, in the board's own colours, or it would flash light on a dark board.
    if (isPlayerCell) return {ColorType::QuestionVice, ColorType::ItemMainDark};
    return {status == Status::Correct ? ColorType::CorrectMain : ColorType::QuestionMain, ColorType::ItemMainDark};
}

}  // namespace

void CellCrossGrid::Bind(host::Binder& bind) {
    bind("GridRoot", _gridRoot);
    bind("ImgGridBg", _imgGridBg);
    bind("ImgSlot", _imgSlot);
    bind("Img3DGrid", _img3DGrid);
    bind("TextLetter", _face.text);
    bind("ImgSpecialSign", _face.symbol);
}

// The old animation is killed before InitView resets the parts, or it would go on moving them
// under the new data.
void CellCrossGrid::InitGridData(CrossViewBase* controller, GridGameData* gridData) {
    _controller = controller;
    _gridData = gridData;
    _fillLetterGrid = nullptr;
    _isTileLifted = false;
    _status = Status::None;
    ClearAnimation();
    InitView();
}

CellLetterGrid* CellCrossGrid::FillLetter() const {
    return IsFill() ? _fillLetterGrid.Get() : nullptr;
}

// Passing null empties the cell. A different tile first pushes the old one out, and the tile that
// is already here changes nothing.
void CellCrossGrid::FillInLetter(CellLetterGrid* letterGrid, bool invokeOutEvent) {
    if (!CheckFillAvailable()) return;

    if (CellLetterGrid* oldTile = FillLetter(); oldTile && oldTile != letterGrid) {
        // Has to precede SetFillLetter(nullptr), which drops the pointer that it works on. A tile
        // being dragged stays where the drag has it.
        if (!oldTile->IsDragging()) ResetFilledLetterPosition();
        SetFillLetter(nullptr);
        UpdateLetterView();
        if (invokeOutEvent) _controller->OnFillOutLetterEvent(*this, oldTile, /*checkConnection=*/false);
    }

    if (!letterGrid) {
        _controller->OnFillOutLetterEvent(*this, nullptr, /*checkConnection=*/true);
    } else if (letterGrid != FillLetter()) {
        SetFillLetter(letterGrid);
        // The lines are judged first, as the animation shows the verdict.
        _controller->OnFillInLetterEvent(*this, *letterGrid);
        if (FillLetter() != letterGrid) return;  // turned away, and the tile never left the tray
        _controller->AnimationController().LetterFillInGrid(*letterGrid, *this);
    }
}

// Keeps the pointer and _gridData in step and ends a lift, but repaints nothing; that is left to
// the caller.
void CellCrossGrid::SetFillLetter(CellLetterGrid* letterGrid) {
    _fillLetterGrid = letterGrid;
    _isTileLifted = false;
    _gridData->isFill = letterGrid != nullptr;
    _gridData->fillInLetter = letterGrid ? letterGrid->Letter() : std::nullopt;
}

// Swaps only the pointer; _gridData and the lifted state stay as they are.
void CellCrossGrid::ResetFilledLetter(CellLetterGrid* letterGrid) {
    _fillLetterGrid = letterGrid;
}

void CellCrossGrid::ResetFilledLetterPosition() const {
    if (!_fillLetterGrid) return;
    _fillLetterGrid->LetterRoot().SetScreenPosition(Object().ScreenPosition());
    _fillLetterGrid->LetterRoot().SetScale(_controller->GameView().LetterToGridScale());
}

// Correct is only recorded, and the cell keeps its look until an animation or a later repaint such
// as ShowCurrentStatus. Other verdicts are painted at once.
void CellCrossGrid::SetCurrentStatus(Status status) {
    // A sweep that is still on its way would paint over the new verdict.
    if (_status == Status::Correct && status != Status::Correct) FinishAnimation();
    _status = status;
    if (status != Status::Correct) UpdateCurrentStatus(status);
}

void CellCrossGrid::ShowCurrentStatus() {
    FinishAnimation();
    UpdateCurrentStatus(_status);
}

void CellCrossGrid::InitView() {
    _gridRoot->SetActive(IsGird());
    if (!IsGird()) return;
    // A tile's paler face tells it from a given cell of the same colour, and keeps its coloured number readable.
    _img3DGrid->SetSprite(host::Sprite::Load(CheckFillAvailable() ? "tile_raised" : "cell_raised"));
    InitLetterView();
    RefreshThemeColor();
}

void CellCrossGrid::InitLetterView() {
    ResetMovedParts();
    UpdateLetterView();
}

// A lifted tile leaves the cell's face hidden although the letter is still in the data. For a tile
// the symbol comes from the controller, for a given cell from its own data. During a pause the
// number is hidden after Show, and the symbol isn't touched.
void CellCrossGrid::UpdateLetterView() {
    if (!IsGird()) return;
    const std::optional<LetterData> letter = Letter();
    if (!letter || _isTileLifted) return _face.Hide();

    const int specialSign = CheckFillAvailable() ? _controller->CheckHiddenType(*letter) : _gridData->specialSign;
    _face.Show(*letter, specialSign, BoardStyle::CellFont(_controller->GameLayout()), _controller->CellSize());
    if (_controller->IsPause()) _face.text->SetActive(false);
}

// Paints the given status without storing it. Given cells are always raised, while a player's cell
// is raised only with a tile in place and otherwise shows its slot.
void CellCrossGrid::UpdateCurrentStatus(Status viewStatus) {
    if (!IsGird()) return;
    const bool holdsTile = IsFill() && !_isTileLifted;
    const CellColors colors = ColorsOf(viewStatus, CheckFillAvailable(), holdsTile);
    _imgGridBg->SetColor(BoardStyle::Themed(colors.background));
    // Cells are light in every theme, so their text is never themed.
    _face.text->SetColor(BoardStyle::Plain(colors.text));
    SetRaised(holdsTile || !CheckFillAvailable());
}

void CellCrossGrid::SetRaised(bool isRaised) const {
    _img3DGrid->SetActive(isRaised);
    _imgSlot->SetActive(!isRaised);
}

// FinishAnimation may leave a Correct cell in the old theme's background, so the repaint after it
// is needed.
void CellCrossGrid::RefreshThemeColor() {
    if (!IsGird()) return;
    _imgSlot->SetSprite(host::Sprite::Load(ThemeService::Instance().IsDark() ? "cell_slot_dark" : "cell_slot"));
    FinishAnimation();
    UpdateCurrentStatus(_status);
}

// The cell still counts as filled during the drag; only its look becomes that of an empty one.
// ShowTempHidden reverses this.
void CellCrossGrid::OnCrossDragStart() {
    FinishAnimation();
    _isTileLifted = true;
    UpdateLetterView();
    UpdateCurrentStatus(_status);
}

void CellCrossGrid::ShowTempHidden() {
    _isTileLifted = false;
    UpdateLetterView();
    UpdateCurrentStatus(_status);
}

void CellCrossGrid::PlayAnimation(const host::Tween& sequence, float waitTime) {
    FinishAnimation();
    _animationTask = host::Sequence(this).AppendInterval(waitTime).Append(sequence);
}

// Leaves the parts wherever the animation had them; FinishAnimation also puts them back.
void CellCrossGrid::ClearAnimation() {
    _animationTask.Kill();
}

// Does nothing unless an animation is active, so callers needn't check.
void CellCrossGrid::FinishAnimation() {
    if (!_animationTask.IsActive()) return;
    ClearAnimation();
    InitLetterView();

    // A Correct cell keeps its background, from which the next animation takes it on.
    const host::Color background = _imgGridBg->GetColor();
    // Sets the text colour and the raised look, but also the background, which is why the saved
    // colour is put back afterwards.
    UpdateCurrentStatus(_status);
    if (_status == Status::Correct) _imgGridBg->SetColor(background);
}

void CellCrossGrid::ResetMovedParts() const {
    _img3DGrid->SetAlpha(1);
    _face.symbol->SetAlpha(1);
    _face.text->Object().Parent()->SetAnchoredPosition({});
}

}  // namespace sumlace
