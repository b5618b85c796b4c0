#pragma once

#include <algorithm>

#include "MainGame/Data/Config/GameConfig.h"
#include "MainGame/Data/Save/StatusUtil.h"
#include "MainGame/Game/Rules/GameTypes.h"

namespace sumlace {

/// The saved count of the completed levels of a difficulty; null for a value that is no difficulty.
constexpr const StatusUtil::Key<int>* CompletedCounter(GameLevel gameLevel) {
    switch (gameLevel) {
        case GameLevel::Easy: return &StatusUtil::ClassicGameEasyCount;
        case GameLevel::Normal: return &StatusUtil::ClassicGameNormalCount;
        case GameLevel::Hard: return &StatusUtil::ClassicGameHardCount;
        case GameLevel::Expert: return &StatusUtil::ClassicGameExpertCount;
        case GameLevel::Hell: return &StatusUtil::ClassicGameHellCount;
    }
    return nullptr;
}

/// The saved count of the completed levels of a ladder; null for Default, which is no ladder.
constexpr const StatusUtil::Key<int>* CompletedCounter(GameType gameType) {
    switch (gameType) {
        case GameType::Relax: return &StatusUtil::RelaxGameCount;
        case GameType::Challenge: return &StatusUtil::ChallengeGameCount;
        default: return nullptr;
    }
}

/// More levels than anybody completes. A save file may be edited to hold any number, and below this the sums of the
/// counters and the number of the next level still fit an int.
inline constexpr int MaxCompletedCount = 100'000'000;

/// A saved count as the game reckons with it.
inline int ReadCompleted(const StatusUtil::Key<int>& counter) {
    return std::clamp(counter.Get(), 0, MaxCompletedCount);
}

/// The tutorial levels finished, from 0 to all of them. A saved value that is no whole number from 0 up (an edit, or
/// a number too large for the file's int) can't say how far the player got: a save with ladder progress or a saved
/// board, which only a finished tutorial leaves, has it done, and any other starts it afresh. Neither locks the
/// ladders.
inline int ReadTutorialCompleted() {
    constexpr int Damaged = -1;
    const int saved = StatusUtil::Load<int>(StatusUtil::ClassicGameIndex.name, Damaged);
    if (saved >= 0) return std::min(saved, GameConfig::TutorialLevelCount);
    const bool showsLadderProgress = ReadCompleted(StatusUtil::RelaxGameCount) > 0 ||
                                     ReadCompleted(StatusUtil::ChallengeGameCount) > 0 ||
                                     !StatusUtil::ClassicProcGameData.Get().empty();
    return showsLadderProgress ? GameConfig::TutorialLevelCount : 0;
}

/// Adds one to the count of a difficulty or a ladder, if it has one.
template <class DifficultyOrLadder>
void CountCompletion(DifficultyOrLadder which) {
    if (const auto* counter = CompletedCounter(which)) counter->Add(1);
}

}  // namespace sumlace
