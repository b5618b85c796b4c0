/*
 * Builds the tray from pooled tiles, one for each letter of the level, and works out the slot
 * centres where they stand. Building lays out the slots first, then clears the old tiles, makes
 * the new ones and sorts them into place. The sort covers only tiles that are not placed, so they
 * close up from slot 0 whenever it runs again. The remaining queries serve hints, the restoring of
 * a saved board and the opening animation, and read the same list of tiles.
 */
#include "MainGame/Game/Board/LetterViewBase.h"

#include <algorithm>
#include <cmath>

#include "Host/Base/Log.h"
#include "Host/Template/Templates.h"
#include "MainGame/Core/Pool/PoolManager.h"
#include "MainGame/Game/Board/BoardStyle.h"
#include "MainGame/Game/Board/CellLetterInteractive.h"
#include "MainGame/Game/Board/GameViewBase.h"
#include "MainGame/Game/Flow/GameManager.h"

namespace sumlace {

HOST_COMPONENT(LetterViewBase);

void LetterViewBase::Bind(host::Binder& bind) {
    bind("LetterGridLayout", _letterGridLayout);
    bind("LetterGridLayoutTop", _letterGridLayoutTop);
}

void LetterViewBase::InitGameView(GameViewBase& gameView) {
    _gameView = gameView;
}

void LetterViewBase::InitLetterData(const std::vector<LetterData>& letterDatas, int height, int width) {
    _letterDatas = letterDatas;
    _gameRow = height;
    _gameColumn = width;
    if (!host::Templates::Exists("celllettergrid")) return host::Log::Error("Load Letter Grid Prefab Failed");

    // This must come before the loop and the sort: it sets the side that each new tile is sized
    // with and the positions that the sort hands out.
    ResetGridLayoutCellSize();
    ClearGrid();
    for (const LetterData letter : _letterDatas) {
        const host::Handle<host::SceneObject> object =
            PoolManager::Instance().GetObjectFromPool(ObjectPoolName::LETTER_OBJ_POOL);
        object->SetParent(_letterGridLayout);
        object->SetSize({_cellSize, _cellSize});
        object->SetActive(true);
        CellLetterGrid& tile = *_letterGrids.emplace_back(object->Get<CellLetterGrid>());
        tile.InitController(this);
        tile.InitLetterData(letter, _gameView->CheckHiddenType(letter));
    }
    OnSortLetter(true);
}

int LetterViewBase::ResetGridLayoutCellSize() {
    const BoardStyle::TrayLayout layout = BoardStyle::Tray(GameLayout());
    const host::Vec2 tile{layout.tileSide, layout.tileSide};
    const host::Vec2 step = tile + host::Vec2{layout.columnGap, layout.rowGap};
    // The distance between the centres of the first and last slots, one step less than the number
    // of slots. Five columns of side 100 with gap 10 have step 110 and reach 440, so the centres
    // run from -220 to 220 and the tray is 540 wide. Rows start at the top, at +reach.y / 2, and
    // go down.
    const host::Vec2 reach = step * host::Vec2{float(layout.columns - 1), float(layout.rows - 1)};

    std::vector<host::Vec2> slots;
    for (int row = 0; row < layout.rows; ++row) {
        for (int column = 0; column < layout.columns; ++column) {
            slots.push_back({float(column) * step.x - reach.x / 2, reach.y / 2 - float(row) * step.y});
        }
    }
    return SetSlots(layout.tileSide, reach + tile, std::move(slots));
}

int LetterViewBase::SetSlots(float tileSide, host::Vec2 traySize, std::vector<host::Vec2> slots) {
    _cellSize = tileSide;
    _letterGridLayout->SetSize(traySize);
    _letterPosition = std::move(slots);
    return static_cast<int>(_letterPosition.size());
}

void LetterViewBase::ClearGrid() {
    for (CellLetterGrid* tile : _letterGrids) {
        if (!tile) continue;
        // The input handler, its link and the letter are all removed before the tile goes back to
        // the pool, so that its next user doesn't start with state from this board.
        if (CellLetterInteractive* input = tile->Interactive()) input->Destroy();
        tile->InitLetterInteractive(nullptr);
        tile->InitLetterData(std::nullopt, 0);
        PoolManager::Instance().ReturnObjectToPool(tile->Object());
    }
    _letterGrids.clear();
}

void LetterViewBase::RefreshPanelTheme() const {
    for (const CellLetterGrid* tile : _letterGrids) tile->RefreshThemeColor();
}

GameViewBase& LetterViewBase::GameView() const {
    return *_gameView;
}

CrossViewBase& LetterViewBase::CrossView() const {
    return _gameView->CrossView();
}

GameAnimationBase& LetterViewBase::AnimationController() const {
    return _gameView->AnimationController();
}

bool LetterViewBase::CanDrag() const {
    return GameManager::Instance().IsRunning();
}

bool LetterViewBase::CanSelect() const {
    return GameManager::Instance().IsRunning();
}

LetterViewBase::Tiles LetterViewBase::GetAllInteractiveGrids() const {
    Tiles tiles(_letterGrids.begin(), _letterGrids.end());
    std::erase_if(tiles, [](const CellLetterGrid* tile) { return !tile->Letter(); });
    return tiles;
}

LetterViewBase::Tiles LetterViewBase::SortAllGrids(bool isUp) const {
    Tiles tiles(_letterGrids.begin(), _letterGrids.end());
    std::erase_if(tiles, [](const CellLetterGrid* tile) { return tile->IsFilled(); });
    // A negative comparison puts `a` first. The sort has to be stable, or equal tiles could swap
    // slots from one call to the next.
    std::ranges::stable_sort(tiles, [isUp](const auto* a, const auto* b) { return a->CompareOtherCell(*b, isUp) < 0; });
    return tiles;
}

void LetterViewBase::OnSortLetter(bool isUp) {
    for (int slot = 0; CellLetterGrid * tile : SortAllGrids(isUp)) {
        // `at` throws when there are more unplaced tiles than slots, so a layout, including one
        // from an override of LetterPositionList, needs a slot for each of them. If the second of
        // three sorted tiles is placed, the third gets slot 1 and no gap is left.
        tile->Object().SetLocalPosition(LetterPositionList().at(slot));
        tile->ResetSiblingIndex(slot++);
    }
}

CellLetterGrid* LetterViewBase::GetFirstLetterGrid() const {
    CellLetterGrid* first = nullptr;
    for (CellLetterGrid* tile : _letterGrids) {
        if (tile->CheckChangeAvailable() && (!first || tile->SortIndex() < first->SortIndex())) first = tile;
    }
    return first;
}

std::vector<LetterViewBase::Tiles> LetterViewBase::GetStartAnimationGrids() const {
    std::vector<std::pair<float, Tiles>> rows;
    for (CellLetterGrid* tile : GetAllInteractiveGrids()) {
        // Rounding up gives tiles whose heights differ by a small fraction a common key: 54.2 and
        // 54.7 both become 55.
        const float height = std::ceil(tile->Object().LocalPosition().y);
        auto row = std::ranges::find(rows, height, &std::pair<float, Tiles>::first);
        // A new row goes at the end and the search is linear, which keeps rows in the order they
        // were first met; a sorted map would lose it. The iterator returned by the insert stays
        // valid where the old one may not.
        if (row == rows.end()) row = rows.insert(rows.end(), {height, {}});
        row->second.push_back(tile);
    }
    std::vector<Tiles> groups;
    groups.reserve(rows.size());
    for (auto& [height, tiles] : rows) groups.push_back(std::move(tiles));
    return groups;
}

}  // namespace sumlace
