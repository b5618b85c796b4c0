#pragma once

#include <memory>

#include "MainGame/Game/Rules/GameTypes.h"

namespace sumlace {

/// Names one level to play. A descriptor is shared and never copied, so a change is seen by all who hold it. It is
/// always of the kind that its `gameMode` names, which each kind's constructor sets.
struct GameLevelInfo {
    const GameMode gameMode;
    /// The 0-based number on its ladder, in the tutorial or in the event; for a Daily level the date as yyyymmdd.
    int gameLevelIndex = 0;
    GameType gameType = GameType::Default;

    GameLevelInfo(const GameLevelInfo&) = delete;

    GameLevel GetGameLevel() const;
    /// Only a Classic level takes it.
    void SetGameLevel(GameLevel gameLevel);
    /// A Classic level's file number, a tutorial level's number + 2, otherwise 0.
    int GetFileIndex() const;
    /// The 1-based number that the player sees.
    int GetAnalyticLevelIndex() const { return gameLevelIndex + 1; }

    /// This descriptor as its own kind, or null when it is of another: `info->As<ClassicGameLevelInfo>()`.
    template <class Kind>
    Kind* As() {
        return gameMode == Kind::Mode ? static_cast<Kind*>(this) : nullptr;
    }
    template <class Kind>
    const Kind* As() const {
        return gameMode == Kind::Mode ? static_cast<const Kind*>(this) : nullptr;
    }

protected:
    explicit GameLevelInfo(GameMode mode) : gameMode(mode) {}
    ~GameLevelInfo() = default;
};

using GameLevelInfoPtr = std::shared_ptr<GameLevelInfo>;

/// The added fields describe the level's file; loading the level brings them in line with ladder and number.
struct ClassicGameLevelInfo : GameLevelInfo {
    static constexpr GameMode Mode = GameMode::Classic;
    ClassicGameLevelInfo() : GameLevelInfo(Mode) {}

    GameLevel gameLevel = GameLevel::Easy;
    int fileIndex = 0;
    GameLayout gameLayout = GameLayout::Short;
};

struct TutorialGameLevelInfo : GameLevelInfo {
    static constexpr GameMode Mode = GameMode::Tutorial;
    TutorialGameLevelInfo() : GameLevelInfo(Mode) {}

    GameLevel gameLevel = GameLevel::Easy;
};

/// The added fields are known once the level's file is loaded.
struct EventGameLevelInfo : GameLevelInfo {
    static constexpr GameMode Mode = GameMode::Event;
    EventGameLevelInfo() : GameLevelInfo(Mode) {}

    GameLevel gameLevel = GameLevel::Easy;
    GameLayout gameLayout = GameLayout::Short;
};

struct DailyGameLevelInfo : GameLevelInfo {
    static constexpr GameMode Mode = GameMode::Daily;
    DailyGameLevelInfo() : GameLevelInfo(Mode) {}

    GameLevel gameLevel = GameLevel::Easy;
    int fileIndex = 0;
    GameLayout gameLayout = GameLayout::Short;
};

}  // namespace sumlace
