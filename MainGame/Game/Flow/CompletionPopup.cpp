/*
 * Chooses the popup for a finished level by its game mode and fills its record before pushing it.
 * All three records take their statistics from one template, so rank and average time are worked
 * out alike in every mode. Event and daily records wrap those statistics with a reward or a date.
 */
#include "MainGame/Game/Flow/CompletionPopup.h"

#include "MainGame/Core/Util/Util.h"
#include "MainGame/Data/Save/StatusUtil.h"
#include "MainGame/Game/Event/EventService.h"
#include "MainGame/Game/Player/PlayerManager.h"
#include "MainGame/Screens/Complete/PanelPopGameComplete.h"
#include "MainGame/Screens/Daily/PanelPopDailyComplete.h"
#include "MainGame/Screens/Event/PanelPopEventComplete.h"

namespace sumlace {
namespace {

// `Record` must be default constructible and have these four members, since both the nested
// statistics and the ordinary popup's whole record are built here.
template <class Record>
Record Statistics(const GameLevelInfo& level, int playTime) {
    const PlayerManager& player = PlayerManager::Instance();
    Record record;
    record.gameDifficulty = level.GetGameLevel();
    record.gameRank = player.GetGameCompleteRank(level, playTime);
    record.gamePlayTime = playTime;
    record.averageTime = player.GetCurrentAverageTime(level.GetGameLevel());
    return record;
}

PanelPopEventCompleteData EventRecord(const GameLevelInfo& level, int playTime) {
    PanelPopEventCompleteData data;
    data.finishIndex = level.gameLevelIndex;
    data.rewardData = EventService::Instance().GetRewardItem(level.gameLevelIndex);
    data.completeStatisticsData = Statistics<CellCompleteStatisticsData>(level, playTime);
    return data;
}

PanelPopDailyCompleteData DailyRecord(const GameLevelInfo& level, int playTime) {
    // The date comes from the saved status, not from the clock or the level, so that status must
    // still name the challenge just played.
    const DateTime date = Util::StringToDate(StatusUtil::LastDailyChallengeDate.Get());
    PanelPopDailyCompleteData data;
    data.Month = Util::MonthToEnglish(date.Month());
    // Without a leading zero: day 5 gives "5".
    data.Day = std::to_string(date.Day());
    data.completeStatisticsData = Statistics<CellCompleteStatisticsData>(level, playTime);
    return data;
}

}  // namespace

void PushCompletionPopup(const UIController& stack, const GameLevelInfo& level, int playTime) {
    if (level.gameMode == GameMode::Event) {
        stack.PushPanel<PanelPopEventComplete>(UILevel::Panel, false, EventRecord(level, playTime));
    } else if (level.gameMode == GameMode::Daily) {
        stack.PushPanel<PanelPopDailyComplete>(UILevel::PopUI, false, DailyRecord(level, playTime));
    } else {
        // Every mode other than Event and Daily ends up here.
        stack.PushPanel<PanelPopGameComplete>(UILevel::PopUI, false,
                                              Statistics<PanelPopGameCompleteData>(level, playTime));
    }
}

}  // namespace sumlace
