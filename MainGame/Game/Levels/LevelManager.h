#pragma once

#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "MainGame/Core/Base/VelkSingleton.h"
#include "MainGame/Game/Levels/LevelBaseController.h"

namespace sumlace {

/// Knows which level is current, loads it through the controller of its mode, keeps the saved board, and answers
/// the questions about how many levels are completed.
class LevelManager : public VelkSingleton<LevelManager> {
public:
    void Init();

    /// Reads the saved board again and makes the level that the saved progress stands at the current one.
    void CheckCacheLevelData();
    /// Reads the saved board again. A bad one counts as none.
    void UpdateCacheLevelData();
    /// Reads the saved board again: does it bear the file number of the level that the saved progress stands at?
    bool CheckCacheDataAvailable();
    /// The saved board as last read, or null.
    std::shared_ptr<LevelGameData> GetCacheLevelGameData() const { return _cacheLevelGameData; }
    /// The saved board read again, or null.
    std::shared_ptr<LevelGameData> ReadSavedBoard();

    GameLevelInfoPtr GetCurrentGameLevelInfo() const { return _currentGameLevelInfo; }
    /// Also makes the controller of its mode the current one. Null changes nothing.
    void SetCurrentGameLevelInfo(GameLevelInfoPtr info);
    /// Null, and nothing changes, for a way that doesn't lead anywhere from the current mode.
    GameLevelInfoPtr GetNextGameLevelInfo(ChangeLevelWay changeLevelWay, bool updateCurrent);

    LevelBaseController& GetLevelController(GameMode gameMode) const;

    /// An empty board of the level; fills in what the descriptor tells about its file. A level that is missing or
    /// broken is logged and gives null.
    std::shared_ptr<LevelGameData> LoadLevelData(GameLevelInfo& info);
    /// Whether the saved board is this very puzzle on this ladder, `level` being what LoadLevelData gave.
    static bool IsBoardOfLevel(const LevelGameData& savedBoard, const LevelGameData& level);

    /// Counts the current level as completed.
    void UpdatePlayerPrefs();
    /// The levels completed on a ladder before the last level was counted; the count itself while none was. A chosen
    /// difficulty can carry a ladder several places on, so this tells which counts the last level passed.
    int GetGameIndexBeforeLastCompletion(GameType gameType) const;
    /// Records the day of the current Daily level as done in the save file, and as owed to the calendar, which
    /// DailyService::RecordOwedDays then brings up to date.
    void ForceUpdateDailyPlayerPrefs();

    /// The levels completed on a ladder, which is the number of its next game.
    int GetGameIndexByGameType(GameType gameType) const;
    /// The place that the ladder's card offers: that of the board saved on the ladder, which the chooser may have
    /// dealt ahead of the count; else the count.
    int GetPlaceToPlay(GameType ladder);
    /// The levels completed of a difficulty; -1 for a value that is none.
    int GetGameIndexByGameLevel(GameLevel gameLevel) const;
    /// Tutorial levels don't count.
    int GetTotalGameCompleteCount() const;

    /// The tester's jump to a 1-based level. Null for a jump into a tutorial that is over.
    GameLevelInfoPtr CheatJumpLevel(int levelIndex, GameType gameType);
    /// Derives the ladder counts from the difficulty counts after an update from a version without ladders.
    void SyncClassicLevelData();

private:
    void InitLevelControllers();

    std::map<GameMode, std::unique_ptr<LevelBaseController>> _levelControllerDic;
    LevelBaseController* _curLevelController = nullptr;
    GameLevelInfoPtr _currentGameLevelInfo;
    std::shared_ptr<LevelGameData> _cacheLevelGameData;
    /// The Relax and the Challenge counts before the last level was counted.
    std::optional<std::pair<int, int>> _ladderCountsBeforeLastCompletion;
};

}  // namespace sumlace
