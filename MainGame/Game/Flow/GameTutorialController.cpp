/*
 * Leads the player through the guided levels as a small state machine. The count of completed
 * tutorial levels picks the first step, the view is told of it, and when the view reports that
 * step finished, the next one follows. Boards are saved only once the guided levels are completed.
 */
#include "MainGame/Game/Flow/GameTutorialController.h"

#include "MainGame/Data/Config/GameConfig.h"
#include "MainGame/Data/Save/StatusUtil.h"
#include "MainGame/Game/Board/Tutorial/GameViewTutorial.h"
#include "MainGame/Game/Levels/LevelCounters.h"

namespace sumlace {
namespace {

TutorialStatus FirstStep(int completedTutorialLevels) {
    switch (completedTutorialLevels) {
        case 0: return TutorialStatus::SelectFirstCrossGrid;
        case 1: return TutorialStatus::DragSecondGrid;
        default: return TutorialStatus::None;
    }
}

// The first level stays at FinishFirstLevel once it gets there; the second goes from
// DragSecondGrid to FinishSecondLevel and then to None.
TutorialStatus StepAfter(TutorialStatus step) {
    switch (step) {
        case TutorialStatus::SelectFirstCrossGrid: return TutorialStatus::SelectFirstLetterGrid;
        case TutorialStatus::SelectFirstLetterGrid:
        case TutorialStatus::FinishFirstLevel: return TutorialStatus::FinishFirstLevel;
        case TutorialStatus::DragSecondGrid: return TutorialStatus::FinishSecondLevel;
        default: return TutorialStatus::None;
    }
}

}  // namespace

void GameTutorialController::StartGame(Level levelGameData, bool needReset, bool startSaveData) {
    GameControllerBase::StartGame(std::move(levelGameData), needReset, startSaveData);
    if (!needReset && startSaveData) RequestSaveAfterStart();
}

void GameTutorialController::InitGameView(bool needReset) {
    const bool isNewBoard = !GameView();
    GameControllerBase::InitGameView(needReset);
    if (isNewBoard) TutorialView().TutorialStatusFinishEvent.Add(this, &GameTutorialController::OnTutorialStatusChange);
    // Done for a reused board too, since the count may have grown since the last level.
    SetTutorialStatus(FirstStep(ReadTutorialCompleted()));
}

void GameTutorialController::ResetGameView(Level levelGameData) {
    GameControllerBase::ResetGameView(std::move(levelGameData));
    RequestSaveAfterStart();
}

// A guided level always starts from its first step, so there is nothing to resume.
void GameTutorialController::ExecuteSaveGameDataProgress() {
    if (ReadTutorialCompleted() >= GameConfig::TutorialLevelCount) SaveBoard();
}

void GameTutorialController::SetTutorialStatus(TutorialStatus status) {
    _tutorialStatus = status;
    TutorialView().ChangeTutorialStatus(status);
}

void GameTutorialController::OnTutorialStatusChange(TutorialStatus status) {
    // A late or repeated report is dropped: with SelectFirstLetterGrid current, another
    // SelectFirstCrossGrid changes nothing.
    if (status == _tutorialStatus) SetTutorialStatus(StepAfter(status));
}

// Needs an existing board, and the prefab named by GetGameViewPrefabName must hold this view type,
// or the cast throws.
GameViewTutorial& GameTutorialController::TutorialView() const {
    return dynamic_cast<GameViewTutorial&>(*GameView());
}

}  // namespace sumlace
