/*
 * Builds the grid of a level from pooled cells, judges the equations on it and reports the end of
 * the level or the need to save. InitGameView must come before InitCrossData, since the build
 * already asks the game view about hidden signs. After that, each move rejudges all real cells,
 * and the selection, the tray and the completion test follow from the new statuses.
 */
#include "MainGame/Game/Board/CrossViewBase.h"

#include <algorithm>

#include "Host/Layout/GridLayoutGroup.h"
#include "Host/Template/Templates.h"
#include "MainGame/Core/Pool/PoolManager.h"
#include "MainGame/Game/Board/BoardStyle.h"
#include "MainGame/Game/Board/CellCrossInteractive.h"
#include "MainGame/Game/Board/GameViewBase.h"
#include "MainGame/Game/Board/LetterViewBase.h"
#include "MainGame/Game/Flow/GameManager.h"

namespace sumlace {

HOST_COMPONENT(CrossViewBase);

namespace {

using Status = CrossGridCurrentStatus;

/// Room for the frame's line and its glow.
constexpr float SelectFrameMargin = 54;

}  // namespace

void CrossViewBase::Bind(host::Binder& bind) {
    bind("GridLayoutCrossMap", _gridLayoutCrossMap);
    bind("CrossSelect", _crossSelect);
}

void CrossViewBase::InitGameView(GameViewBase& gameView) {
    _gameView = gameView;
}

void CrossViewBase::InitCrossData(std::span<GridGameData> gridGameDatas, int height, int width) {
    _gridDatas = gridGameDatas;
    _gameRow = height;
    _gameColumn = width;
    _isPause = false;
    // The size is set before the cells are built, because CellSize reads it back from the layout.
    ResetGridLayoutCellSize(height, width);
    InitCrossGridView();
}

void CrossViewBase::ResetGridLayoutCellSize(int height, int width) {
    // The side depends on the width alone. A row of n cells has n - 1 gaps: with a side of 100 and
    // a gap of 10, five cells span 5 * 110 - 10 = 540.
    const float side = BoardStyle::CellSide(width);
    const auto span = [side](int cells) {
        return static_cast<float>(cells) * (side + BoardStyle::CellGap) - BoardStyle::CellGap;
    };
    Object().SetSize({span(width), span(height)});
    _gridLayoutCrossMap->SetColumns(width);
    _gridLayoutCrossMap->SetCellSize({side, side});
    _gridLayoutCrossMap->SetSpacing({BoardStyle::CellGap, BoardStyle::CellGap});
    _crossSelect->SetSize({side + SelectFrameMargin, side + SelectFrameMargin});
}

void CrossViewBase::InitCrossGridView() {
    ClearGrids();
    // Each square gets an object, blank ones too, so that an index in _grids matches a position: a
    // 3 by 4 board takes 12 objects. The records can be assigned only afterwards, when the lookup
    // by position works.
    for (int i = 0; i < _gameRow * _gameColumn; ++i) {
        const host::Handle<host::SceneObject> object =
            PoolManager::Instance().GetObjectFromPool(ObjectPoolName::CROSS_OBJ_POOL);
        object->SetParent(&_gridLayoutCrossMap->Object());
        object->SetScale(1);
        object->SetActive(true);
        _grids.emplace_back(object->Get<CellCrossGrid>())->InitGridData(this, nullptr);
    }
    for (GridGameData& data : _gridDatas) {
        CellCrossGrid* cell = GetCrossGridByPosition(data.pos);
        // A record whose position is off the board is skipped, and squares without a record stay
        // blank.
        if (!cell) continue;
        // The sign of a given cell is worked out anew and written into the level's own record; a
        // player cell keeps the one it has.
        if (!data.isInteractable) data.specialSign = CheckHiddenType(data.preferData);
        cell->InitGridData(this, &data);
    }
}

void CrossViewBase::ClearGrids() {
    for (CellCrossGrid* cell : _grids) {
        if (!cell) continue;
        // The input handler belongs to a single level, so it is removed before the object goes
        // back to the pool, where the next level may pick it up.
        if (auto* input = cell->Object().Get<CellCrossInteractive>()) input->Destroy();
        // Drops the pointer to the level's record, which need not outlive this call.
        cell->InitGridData(nullptr, nullptr);
        PoolManager::Instance().ReturnObjectToPool(cell->Object());
    }
    _grids.clear();
    SetSelectGrid(nullptr);
}

GameViewBase& CrossViewBase::GameView() const {
    return *_gameView;
}

LetterViewBase& CrossViewBase::LetterView() const {
    return _gameView->LetterView();
}

GameAnimationBase& CrossViewBase::AnimationController() const {
    return _gameView->AnimationController();
}

float CrossViewBase::CellSize() const {
    return _gridLayoutCrossMap->CellSize().x;
}

int CrossViewBase::CheckHiddenType(LetterData letterData) const {
    return _gameView->CheckHiddenType(letterData);
}

void CrossViewBase::UpdateAllGridsCurrentStatus() {
    for (CellCrossGrid* cell : GetAllGrids()) cell->UpdateCurrentStatus(cell->CurrentStatus());
}

void CrossViewBase::RefreshPanelTheme() {
    for (CellCrossGrid* cell : GetAllGrids()) cell->RefreshThemeColor();
}

void CrossViewBase::SetPause(bool isPause) {
    _isPause = isPause;
    for (CellCrossGrid* cell : GetAllGrids()) cell->UpdateLetterView();
}

bool CrossViewBase::CheckPosAvailable(Position pos) const {
    // x is the row and y the column. With 3 rows and 5 columns the last cell is {2, 4}, at index 4
    // + 5 * 2 = 14. The test for an empty list keeps lookups off a grid that is not built or
    // already cleared.
    return pos.x >= 0 && pos.x < _gameRow && pos.y >= 0 && pos.y < _gameColumn && !_grids.empty();
}

bool CrossViewBase::CheckGridAvailable(Position pos) const {
    const CellCrossGrid* cell = GetCrossGridByPosition(pos);
    return cell && cell->IsGird();
}

CellCrossGrid* CrossViewBase::GetCrossGridByPosition(Position pos) const {
    return CheckPosAvailable(pos) ? _grids[PositionToIndex(pos)].Get() : nullptr;
}

CrossViewBase::Cells CrossViewBase::GetAllGrids() const {
    Cells cells(_grids.begin(), _grids.end());
    std::erase_if(cells, [](const CellCrossGrid* cell) { return !cell->IsGird(); });
    return cells;
}

CrossViewBase::Cells CrossViewBase::GetAllInteractiveGrid() const {
    Cells cells = GetAllGrids();
    std::erase_if(cells, [](const CellCrossGrid* cell) { return !cell->CheckFillAvailable(); });
    return cells;
}

// The list holds at least the cell itself, so back() is valid; a cell with no neighbour that way
// is its own start.
CellCrossGrid& CrossViewBase::GetEquationStart(CellCrossGrid& grid, const ForwardDetail& forward) const {
    return *GetEquationGridPrefabs(grid, forward).back();
}

// Stops at the first blank square or the edge of the board, so two runs on one row with a blank
// between them are separate lines. The starting cell must be a real one, as its position comes
// from its record.
CrossViewBase::Cells CrossViewBase::GetEquationGridPrefabs(CellCrossGrid& grid, const ForwardDetail& forward) const {
    Cells cells{&grid};
    for (Position pos = grid.GetPosition() + forward.offset; CheckGridAvailable(pos); pos = pos + forward.offset) {
        cells.push_back(GetCrossGridByPosition(pos));
    }
    return cells;
}

// Walks back to the start and then forward, so the result is in reading order whichever cell was
// asked. For a run over rows 1 to 5, the cell at row 3 first finds row 1 and then gets rows 1 to
// 5.
CrossViewBase::Cells CrossViewBase::LineThrough(CellCrossGrid& grid, Line line) const {
    const bool isVertical = line == Line::Vertical;
    CellCrossGrid& start = GetEquationStart(grid, isVertical ? ForwardData::Up : ForwardData::Left);
    return GetEquationGridPrefabs(start, isVertical ? ForwardData::Down : ForwardData::Right);
}

LineLetters CrossViewBase::GetLettersByGrids(const Cells& grids) {
    LineLetters letters;
    for (const CellCrossGrid* cell : grids) letters.push_back(cell->Letter());
    return letters;
}

Status CrossViewBase::CheckEquationCurrentStatus(const LineLetters& letters) {
    if (!Util::CheckEquationAvailable(letters)) return Status::None;
    return Util::CheckEquationCorrect(letters) ? Status::Correct : Status::Wrong;
}

Status CrossViewBase::LineStatus(CellCrossGrid& grid, Line line) const {
    return CheckEquationCurrentStatus(GetLettersByGrids(LineThrough(grid, line)));
}

// The maximum relies on the order in which CrossGridCurrentStatus declares its values: a cell with
// a Correct column and a Wrong row becomes Wrong. Reordering the enum would change the judgement.
void CrossViewBase::CheckGridConnection(CellCrossGrid* grid) {
    if (!grid || !grid->IsGird()) return;
    // Wrong outweighs Correct, and Correct outweighs None.
    grid->SetCurrentStatus(std::max(LineStatus(*grid, Line::Vertical), LineStatus(*grid, Line::Horizontal)));
}

void CrossViewBase::CheckAllGridConnection() {
    for (CellCrossGrid* cell : GetAllGrids()) CheckGridConnection(cell);
}

// Reads the stored statuses instead of judging again, so the lines must have been judged since the
// last change. Only player cells are asked.
bool CrossViewBase::CheckGameComplete() const {
    return std::ranges::all_of(GetAllInteractiveGrid(), [this](CellCrossGrid* cell) {
        return cell->IsFill() && cell->CurrentStatus() != Status::Wrong && !IsOnMisshapenLine(*cell);
    });
}

// With an operator where a number belongs a line is no equation at all, so it is never judged Wrong.
bool CrossViewBase::IsOnMisshapenLine(CellCrossGrid& grid) const {
    for (const Line line : {Line::Vertical, Line::Horizontal}) {
        const Cells cells = LineThrough(grid, line);
        LineLetters answer;
        for (const CellCrossGrid* cell : cells) answer.emplace_back(cell->GridData().preferData);
        // A run whose stored answer is no equation either is not held against the player.
        if (Util::CheckEquationAvailable(answer) && !Util::CheckEquationAvailable(GetLettersByGrids(cells)))
            return true;
    }
    return false;
}

void CrossViewBase::ChangeGridCurrentState(const Cells& grids, Status status) {
    for (CellCrossGrid* cell : grids) {
        if (!cell->IsFill()) cell->SetCurrentStatus(status);
    }
}

bool CrossViewBase::CanSelect() const {
    return GameManager::Instance().IsRunning();
}

bool CrossViewBase::CanDrag() const {
    return GameManager::Instance().IsRunning();
}

void CrossViewBase::SetSelectGrid(CellCrossGrid* selectGrid) {
    // Null clears the selection whatever it was, so clearing twice does no harm, while passing the
    // selected cell works as a toggle.
    _selectGrid = selectGrid == SelectGrid() ? nullptr : selectGrid;
    ShowDragTargetGrid(nullptr);
}

void CrossViewBase::ShowDragTargetGrid(const CellCrossGrid* grid) {
    // The one frame serves both purposes, and a selection must never be invisible.
    const CellCrossGrid* framed = grid ? grid : SelectGrid();
    _crossSelect->SetActive(framed != nullptr);
    if (framed) _crossSelect->SetScreenPosition(framed->Object().ScreenPosition());
}

void CrossViewBase::AcceptTile(CellCrossGrid& grid, CellLetterGrid& tile) {
    JudgeMove(grid);
    LetterView().OnLetterFillInSuccess(tile, grid);
}

// A cell that turns Correct waits for the move's sweep, which runs only along the lines through the moved cell. The
// first move of a fresh board also judges the lines that the player can't change; their cells are painted here, or
// all but one of them would keep the look of an undecided line.
void CrossViewBase::JudgeMove(CellCrossGrid& moved) {
    Cells turnedCorrect;
    for (CellCrossGrid* cell : GetAllGrids()) {
        // Must be read before CheckGridConnection overwrites it, as only cells that have just
        // become Correct may still need painting.
        const bool wasCorrect = cell->CurrentStatus() == Status::Correct;
        CheckGridConnection(cell);
        if (!wasCorrect && cell->CurrentStatus() == Status::Correct) turnedCorrect.push_back(cell);
    }
    // The moved cell is added by hand, because the animation list holds only the other cells.
    Cells swept{&moved};
    for (const Cells& group : GetCorrectAnimationList(moved)) swept.insert(swept.end(), group.begin(), group.end());
    for (CellCrossGrid* cell : turnedCorrect) {
        if (std::ranges::find(swept, cell) == swept.end()) cell->ShowCurrentStatus();
    }
}

void CrossViewBase::OnFillInLetterEvent(CellCrossGrid& grid, CellLetterGrid& fillInLetter) {
    // Has to come before the completion test, which relies on the statuses that it refreshes.
    AcceptTile(grid, fillInLetter);
    if (CheckGameComplete()) {
        // The selection goes before the listeners hear of the end. A finishing move sends no save
        // event from here.
        SetSelectGrid(nullptr);
        GameFinishEvent(true);
    } else {
        GameSaveDataEvent();
    }
}

void CrossViewBase::OnFillOutLetterEvent(CellCrossGrid& grid, CellLetterGrid* fillOutLetter, bool checkConnection) {
    // Without the check, the statuses keep their old values until the next move that is judged.
    if (checkConnection) JudgeMove(grid);
    // The tile may be null, in which case the tray is told nothing, but the animation and the save
    // still follow.
    if (fillOutLetter) LetterView().OnLetterFillOut(*fillOutLetter);
    AnimationController().LetterFillOutAnimation(grid);
    // At once, as a fill is saved: a save that waited would go with the board if the player left or quit meanwhile.
    // A tile that moves from cell to cell is saved twice in the same call, and the second save is the one that stays.
    GameSaveDataEvent();
}

void CrossViewBase::OnLetterClickEvent(CellLetterGrid& letterGrid) {
    // Without a selected player cell the tap has no target, and the tray is told that the tile was
    // not placed.
    if (!_selectGrid || !_selectGrid->CheckFillAvailable()) return LetterView().OnLetterFillInFailed(letterGrid);
    _selectGrid->FillInLetter(&letterGrid, /*invokeOutEvent=*/true);
    // If the move completed the level, the selection may be gone already; clearing it again
    // changes nothing.
    SetSelectGrid(nullptr);
}

}  // namespace sumlace
