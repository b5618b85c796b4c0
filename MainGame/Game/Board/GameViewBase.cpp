#include "MainGame/Game/Board/GameViewBase.h"

#include <algorithm>
#include <utility>

#include "Host/Graphics/Image.h"
#include "Host/Layout/Layout.h"
#include "Host/Scene/CanvasGroup.h"
#include "Host/Template/Templates.h"
#include "MainGame/Core/Launch/TestManager.h"
#include "MainGame/Data/Theme/ThemeService.h"
#include "MainGame/Game/Board/BoardStyle.h"
#include "MainGame/Game/Board/CrossViewBase.h"
#include "MainGame/Game/Board/LetterViewBase.h"
#include "MainGame/Game/Flow/GameControllerBase.h"
#include "MainGame/UI/Toast/ToastManager.h"

namespace sumlace {

HOST_COMPONENT(GameViewBase);

namespace {

constexpr double StartAnimationDelay = 0.05;
/// The share of a tall screen's spare height that goes between the grid and the tray.
constexpr float TrayGapShare = 0.2f;

}  // namespace

void GameViewBase::Bind(host::Binder& bind) {
    bind("BoardContent", _boardContent);
    bind("Pieces", _pieces);
    bind("LetterViewBase", _letterView);
    bind("CrossViewBase", _crossView);
    bind("ImgCrossDownBg", _imgCrossDownBg);
}

void GameViewBase::SetGameController(GameControllerBase& controllerBase) {
    _controllerBase = controllerBase;
}

void GameViewBase::InitData(std::shared_ptr<LevelGameData> levelGameData, bool needReset) {
    SetLevel(std::move(levelGameData));
    InitGameView(needReset);
    RefreshPanelTheme(/*playAnimation=*/!needReset);
}

void GameViewBase::InitGameView(bool needReset) {
    if (!std::exchange(_isInit, true)) {
        InitController();
        InitUIEvent();
    }
    ResetGameView();
    if (needReset) ResetCacheGameData();
}

void GameViewBase::InitController() {
    _animationController = std::make_unique<GameAnimationBase>(*this);
    _interactiveBase = std::make_unique<GameInteractiveBase>(*this);
}

void GameViewBase::InitUIEvent() {
    _crossView->InitGameView(*this);
    _letterView->InitGameView(*this);
    _crossView->GameFinishEvent.Add(this, &GameViewBase::OnGameFinishEvent);
    _crossView->GameSaveDataEvent.Add(this, &GameViewBase::OnGameSaveDataEvent);
}

void GameViewBase::DestroyEvent() {
    GameFinishNoticeEvent.Clear();
    GameCompleteNoticeEvent.Clear();
}

void GameViewBase::ResetData(std::shared_ptr<LevelGameData> levelGameData) {
    SetLevel(std::move(levelGameData));
    ResetGameView();
    PlayStartAnimationAfter(0);
}

// The cells point into the level on the board, which may end when it is replaced: they let go of it first.
void GameViewBase::SetLevel(std::shared_ptr<LevelGameData> levelGameData) {
    ClearBoard();
    _levelGameData = std::move(levelGameData);
}

void GameViewBase::ResetGameView() {
    LevelGameData& level = *_levelGameData;
    _crossView->InitCrossData(level.gridDatas, level.height, level.width);
    _letterView->InitLetterData(level.letterDatas, level.height, level.width);
    host::Layout::Flush();  // a move may come before the end of the frame, and needs the cells in their places
    FitToArea();
    _interactiveBase->InitAllInteractiveGrid();
}

void GameViewBase::ClearBoard() {
    if (!_isInit) return;
    _startAnimationDelay.Cancel();
    _pieces->SetAlpha(1);
    _animationController->Stop();
    _interactiveBase->ClearDraggingLetter();
    _crossView->ClearGrids();
    _letterView->ClearGrid();
}

void GameViewBase::ResetCacheGameData() {
    const LetterViewBase::Tiles tiles = _letterView->GetAllInteractiveGrids();
    for (CellCrossGrid* cell : _crossView->GetAllInteractiveGrid()) {
        if (!cell->IsFill()) continue;
        const auto match = std::ranges::find_if(tiles, [cell](const CellLetterGrid* tile) {
            return !tile->IsFilled() && tile->Letter() == cell->Letter();
        });
        // A saved tile that the tray doesn't have leaves its cell empty, not counted as filled with nothing in it.
        CellLetterGrid* tile = match == tiles.end() ? nullptr : *match;
        cell->SetFillLetter(tile);
        cell->UpdateLetterView();
        if (!tile) continue;
        tile->FillIn(*cell);
        tile->UpdateRootView();
    }
    _crossView->CheckAllGridConnection();
    _crossView->UpdateAllGridsCurrentStatus();
    _letterView->OnSortLetter(true);
}

// The grid and the tray are laid out for the reference screen, and shrink together where there is less room.
void GameViewBase::FitToArea() {
    const host::Vec2 grid = _crossView->Object().Size();
    const float cardWidth = _imgCrossDownBg->Object().Size().x;
    const float cardHeight = grid.y + cardWidth - grid.x;
    _imgCrossDownBg->Object().SetSize(host::Vertical, cardHeight);
    _crossView->Object().SetAnchoredPosition({0, -cardHeight / 2});

    const host::Vec2 area = _boardContent->Parent()->Size();
    const float height = cardHeight + BoardStyle::TrayHeight;
    const float scale = std::min({1.0f, area.x / cardWidth, area.y / height});
    if (scale <= 0) return;
    _boardContent->SetScale(scale);
    _boardContent->SetSize({cardWidth, height + (area.y / scale - height) * TrayGapShare});
}

void GameViewBase::OnResized() {
    if (_levelGameData) FitToArea();
}

void GameViewBase::RefreshPanelTheme(bool playAnimation) {
    _imgCrossDownBg->SetSprite(ThemeService::Instance().GetPanelThemeBg(BgType::BgDown));
    _crossView->RefreshPanelTheme();
    _letterView->RefreshPanelTheme();
    if (playAnimation) PlayStartAnimationAfter(StartAnimationDelay);
}

void GameViewBase::PlayStartAnimationAfter(double seconds) {
    _pieces->SetAlpha(0);  // or the finished board would flash up before it fades in
    _startAnimationDelay.Cancel();
    _startAnimationDelay = host::Delay(this, seconds, [this] {
        _pieces->SetAlpha(1);
        _animationController->GameStartAnimation();
    });
}

void GameViewBase::UseHint() {
    OnApplicationPauseRestart();  // the tile that the hint wants may be in the player's hand

    if (const std::optional<HintMove> move = NextHintMove()) {
        if (move->from) move->from->FillInLetter(nullptr, /*invokeOutEvent=*/true);
        move->to->FillInLetter(move->tile, /*invokeOutEvent=*/true);
    } else if (!TestManager::Instance().Product) {
        ToastManager::Instance().ShowToast("Wrong Auto Solve!Please contact Dev.");
    }
}

bool GameViewBase::HasHintMove() const {
    return NextHintMove().has_value();
}

// The first tile of the tray goes to a cell that wants it; with the tray empty, the smallest wrong tile moves instead.
std::optional<GameViewBase::HintMove> GameViewBase::NextHintMove() const {
    CellLetterGrid* tile = _letterView->GetFirstLetterGrid();
    CellCrossGrid* wrongCell = tile ? nullptr : _crossView->GetAutoSolveWrongLetter();
    if (wrongCell) tile = wrongCell->FillLetter();
    CellCrossGrid* target = _crossView->GetFirstAvailableGridByLetterGrid(tile);
    if (!target) return std::nullopt;
    return HintMove{tile, wrongCell, target};
}

void GameViewBase::OnGamePauseAction() {
    _crossView->HideAllCrossNum();
}

void GameViewBase::OnGameResumeAction() {
    _crossView->ShowAllCrossNum();
}

void GameViewBase::OnApplicationPauseRestart() {
    _crossView->OnApplicationPauseRestart();
    _interactiveBase->OnApplicationPauseRestart();
}

int GameViewBase::CheckHiddenType(LetterData letter) const {
    if (_levelGameData->hiddenNumber <= 0 || !letter.IsNumber()) return 0;
    const auto symbol = _levelGameData->hiddenNumberDic.find(letter.data);
    return symbol == _levelGameData->hiddenNumberDic.end() ? 0 : symbol->second;
}

GameControllerBase& GameViewBase::Controller() const {
    return *_controllerBase;
}

bool GameViewBase::HasSelectGrid() const {
    return _crossView->HasSelectGrid();
}

CrossViewBase& GameViewBase::CrossView() const {
    return *_crossView;
}

LetterViewBase& GameViewBase::LetterView() const {
    return *_letterView;
}

float GameViewBase::LetterToGridScale() const {
    return _crossView->CellSize() / _letterView->CellSize();
}

void GameViewBase::Update() {
    if (_interactiveBase) _interactiveBase->UpdateDraggingLetter();
}

}  // namespace sumlace
