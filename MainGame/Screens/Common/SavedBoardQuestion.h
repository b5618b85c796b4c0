#pragma once

#include <functional>
#include <optional>

#include "MainGame/Game/Levels/GameLevelInfo.h"
#include "MainGame/Game/Rules/LevelGameData.h"
#include "MainGame/Screens/Dialogs/PanelPopCommon.h"

/// The one saved board against a level about to open in its place, and the question that lets the player keep it.
namespace sumlace::SavedBoardQuestion {

/// Whether the saved board is a board of that level, which then opens with it.
bool IsBoardOf(const LevelGameData& savedBoard, GameLevelInfo& level);
/// Whether opening the level would deal a fresh board, which takes the place of a saved board with tiles on it.
bool IsLostBy(GameLevelInfo& level);
/// The number of the saved board's level, as its game screen shows it; none for a board of no place on a ladder.
std::optional<int> NumberOfSavedLevel();

/// "Yes" runs `onYes`, "No" leaves everything as it was. The saved board's level is named when `namesSavedLevel` and
/// it has a number, for a player who may not remember it; otherwise the question reads `otherwiseKey`.
PanelPopCommonData Question(bool namesSavedLevel, const char* otherwiseKey, std::function<void()> onYes);

}  // namespace sumlace::SavedBoardQuestion
