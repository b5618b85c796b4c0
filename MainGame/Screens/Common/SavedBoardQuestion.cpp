/*
 * Compares the saved board with a level about to open and builds the question that goes with it.
 * IsLostBy relies on IsBoardOf for the comparison, and Question on NumberOfSavedLevel for the
 * number it names. Each function that needs the saved board reads it anew from LevelManager, so
 * nothing is kept here between calls.
 */
#include "MainGame/Screens/Common/SavedBoardQuestion.h"

#include "MainGame/Data/Language/GLanguageKey.h"
#include "MainGame/Game/Levels/LevelClassicController.h"
#include "MainGame/Game/Levels/LevelManager.h"

namespace sumlace::SavedBoardQuestion {

bool IsBoardOf(const LevelGameData& savedBoard, GameLevelInfo& level) {
    const std::shared_ptr<LevelGameData> board = LevelManager::Instance().LoadLevelData(level);
    // A level whose board can't be loaded matches nothing, so IsLostBy then reports a saved board
    // with tiles as lost.
    return board && LevelManager::IsBoardOfLevel(savedBoard, *board);
}

bool IsLostBy(GameLevelInfo& level) {
    const std::shared_ptr<LevelGameData> savedBoard = LevelManager::Instance().ReadSavedBoard();
    // A board without placed tiles is no loss. The level is loaded last, only when there is
    // something to lose.
    return savedBoard && savedBoard->HasPlacedTiles() && !IsBoardOf(*savedBoard, level);
}

std::optional<int> NumberOfSavedLevel() {
    const std::shared_ptr<LevelGameData> savedBoard = LevelManager::Instance().ReadSavedBoard();
    if (!savedBoard) return std::nullopt;
    const std::optional<int> place = LevelClassicController::PlaceOfBoard(*savedBoard);
    if (!place) return std::nullopt;
    // The place serves to find the level on the ladder of the board's own type; the number shown
    // comes from that level's info.
    return LevelClassicController::GetGameLevelInfoByLadder(savedBoard->gameType, *place)->GetAnalyticLevelIndex();
}

PanelPopCommonData Question(bool namesSavedLevel, const char* otherwiseKey, std::function<void()> onYes) {
    PanelPopCommonData question;
    const std::optional<int> savedLevel = namesSavedLevel ? NumberOfSavedLevel() : std::nullopt;
    if (savedLevel) {
        question.ContentLocalizationText = GLanguageKey::game_change_saved_level_confirm;
        question.ContentArguments = {std::to_string(*savedLevel)};
    } else {
        question.ContentLocalizationText = otherwiseKey;
    }
    question.SureLocalizationText = GLanguageKey::common_yes;
    question.CancelLocalizationText = GLanguageKey::common_no;
    question.BtnAxis = PanelPopCommonData::Axis::Horizontal;
    question.ShowBtnClose = false;
    // Only "Yes" gets a callback.
    question.SureCallBack = std::move(onYes);
    return question;
}

}  // namespace sumlace::SavedBoardQuestion
