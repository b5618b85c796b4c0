/*
 * Answers what callers ask of a descriptor without knowing its kind, by casting it to the kind
 * that its mode names.
 */
#include "MainGame/Game/Levels/GameLevelInfo.h"

namespace sumlace {

GameLevel GameLevelInfo::GetGameLevel() const {
    switch (gameMode) {
        // Each cast follows a match on the mode, so As can't give null here.
        case GameMode::Classic: return As<ClassicGameLevelInfo>()->gameLevel;
        case GameMode::Tutorial: return As<TutorialGameLevelInfo>()->gameLevel;
        case GameMode::Event: return As<EventGameLevelInfo>()->gameLevel;
        case GameMode::Daily: return As<DailyGameLevelInfo>()->gameLevel;
    }
    return GameLevel::Easy;
}

void GameLevelInfo::SetGameLevel(GameLevel gameLevel) {
    if (auto* classic = As<ClassicGameLevelInfo>()) classic->gameLevel = gameLevel;
}

int GameLevelInfo::GetFileIndex() const {
    if (const auto* classic = As<ClassicGameLevelInfo>()) return classic->fileIndex;
    // Tutorial level 0 has file 2 and level 1 has file 3.
    return gameMode == GameMode::Tutorial ? gameLevelIndex + 2 : 0;
}

}  // namespace sumlace
