#pragma once

#include "MainGame/Game/Levels/GameLevelInfo.h"
#include "MainGame/UI/Panel/UIController.h"

namespace sumlace {

/// Pushes the popup that celebrates a completed level of that mode, with the statistics of the game.
void PushCompletionPopup(const UIController& stack, const GameLevelInfo& level, int playTime);

}  // namespace sumlace
