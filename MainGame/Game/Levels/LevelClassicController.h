#pragma once

#include "MainGame/Game/Levels/LevelBaseController.h"

namespace sumlace {

/// The file behind a place on a ladder.
struct ClassicLevelChoice {
    GameLevel gameLevel;
    GameLayout gameLayout;
    int fileIndex;

    bool operator==(const ClassicLevelChoice&) const = default;
};

/// The Relax and Challenge ladders. Each repeats a pattern of six difficulties and takes the next file of the folder
/// for each; when a folder runs out, its files come again in another order.
class LevelClassicController : public LevelBaseController {
public:
    /// Any game type but Relax follows the Challenge pattern. Throws std::out_of_range for a negative number.
    static ClassicLevelChoice GetLevelInfo(int levelIndex, GameType gameType);
    /// How many earlier places on the ladder draw from the same folder.
    static int CalculateSpecificLevel(int levelIndex, GameType gameType);

    /// The descriptor of a place on a ladder, complete with difficulty, layout and file.
    static GameLevelInfoPtr GetGameLevelInfoByLadder(GameType gameType, int levelIndex);
    /// The first place of that difficulty at or after the count of the ladder that has it.
    static GameLevelInfoPtr GetGameLevelInfoByDifficulty(GameLevel gameLevel);
    /// The place on its ladder of which a saved board is, looked for as far ahead of the count as the chooser deals.
    /// None for a board on no ladder, or of no place within reach.
    static std::optional<int> PlaceOfBoard(const LevelGameData& board);
    /// A level on no ladder, numbered by the difficulty's count; a tutorial level while that is below 2.
    static GameLevelInfoPtr GetGameLevelInfoByChangeGameLevel(GameLevel gameLevel);
    /// Where a Daily or event level leads back to.
    static GameLevelInfoPtr GetGameLevelInfoByReturnToClassic();
    static GameLevelInfoPtr GetGameLevelInfoByOpenEvent();

    /// The level that the saved progress stands at.
    static GameLevelInfoPtr CheckCacheGameLevelInfo();

    GameMode GetGameMode() const override { return GameMode::Classic; }
    GameLevelInfoPtr GetNextLevelInfo(const GameLevelInfoPtr& info, ChangeLevelWay changeLevelWay) override;
    void UpdatePlayerPrefs(const GameLevelInfo& info) override;

protected:
    std::optional<LevelConfigData> LoadLevelConfigData(GameLevelInfo& info) override;
};

}  // namespace sumlace
