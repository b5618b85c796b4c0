/*
 * Listens to game events and turns them into analytics events, while also keeping the stored play
 * counts and average times up to date. Init and OnDispose connect and disconnect the handlers
 * through one shared list. A game start sets the current level, and handlers that report on a
 * level do nothing before that. The start time and hint count belong to one attempt, while the
 * restart and difficulty switch counts span all attempts at the same level.
 */
#include "MainGame/Online/Analytics/AnalyticManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "Host/Base/Strings.h"
#include "Host/Runtime/Time.h"
#include "MainGame/Core/Util/Util.h"
#include "MainGame/Data/Database/SqliteService.h"
#include "MainGame/Data/Items/UserInfoManager.h"
#include "MainGame/Data/Save/StatusUtil.h"
#include "MainGame/Game/Event/EventService.h"
#include "MainGame/Game/Flow/GameControllerBase.h"
#include "MainGame/Game/Flow/GameManager.h"
#include "MainGame/Game/Levels/LevelCounters.h"
#include "MainGame/Game/Levels/LevelManager.h"
#include "MainGame/Online/Analytics/AnalyticService.h"

namespace sumlace {
namespace {

namespace Key = GAnalyticKey;

/// A new time weighs a tenth at least, so the average follows a player who gets better.
constexpr int MaxAverageWeight = 9;

void Log(const char* eventName, const ParamDic& parameters) {
    AnalyticService::Instance().LogEvent(eventName, parameters);
}

template <class Enum>
std::string LowerName(Enum value) {
    return host::ToLowerAscii(host::EnumName(value));
}

// The parameters that many events share.
using Param = ParamDic::value_type;

Param Lv(const GameLevelInfo& level) {
    // A daily level is reported by its raw index, which encodes its date, as OnGameComplete shows
    // by decoding it.
    return {"lv", level.gameMode == GameMode::Daily ? level.gameLevelIndex : level.GetAnalyticLevelIndex()};
}

Param Difficulty(GameLevel difficulty) {
    return {"difficulty", LowerName(difficulty)};
}

Param LvId(const GameLevelInfo& level) {
    return {"lv_id", level.GetFileIndex()};
}

// Asks the running game rather than the level being reported, and gives 0 when there is no game or
// its board isn't loaded.
Param BoardSide() {
    const GameControllerBase* game = GameManager::Instance().CurGameController();
    return {"type", game && game->GetLevelGameData() ? game->GameLayoutLength() : 0};
}

Param Mode(const GameLevelInfo& level) {
    // A game type other than the default takes precedence over the game mode. The name keeps its
    // case, unlike the difficulty.
    const bool onLadder = level.gameType != GameType::Default;
    return {"mode", onLadder ? host::EnumName(level.gameType) : host::EnumName(level.gameMode)};
}

Param EventLv() {
    // The level being played, counted from 1: with 4 levels completed this is 5. It still fits
    // when the level has just been cleared, since the counter is raised later.
    return {"event_lv", ReadCompleted(StatusUtil::EventGameIndex) + 1};
}

Param EventName() {
    return {"event_name", EventService::Instance().GetEventTitle()};
}

Param EventId() {
    return {"event_id", StatusUtil::CurEventId.Get()};
}

/// The level and its board, then `details`, then the mode.
ParamDic StageParams(const GameLevelInfo& level, const ParamDic& details = {}) {
    ParamDic parameters = {Lv(level), Difficulty(level.GetGameLevel()), LvId(level), BoardSide()};
    parameters.insert(parameters.end(), details.begin(), details.end());
    parameters.push_back(Mode(level));
    return parameters;
}

// Both ladders count from 0, so the number and the mode alone don't tell their levels apart.
bool IsSameLevel(const GameLevelInfo& a, const GameLevelInfo& b) {
    return a.gameMode == b.gameMode && a.gameLevelIndex == b.gameLevelIndex && a.gameType == b.gameType;
}

// Shared by starts, restarts and difficulty switches, so each of them adds to the total. The count
// goes up first so that it is already in place when the user properties are updated.
void CountLevelStart() {
    StatusUtil::ClassicGameTotalCount.Add(1);
    UserInfoManager::Instance().UpdateUserProperties();
}

// Keeps a running average per difficulty without storing single times. An average of 100 after 4
// games and a new time of 50 gives (100 × 4 + 50) / 5 = 90; after 30 games the weight stops at 9
// and gives (900 + 50) / 10 = 95. The first time replaces whatever was stored, as its weight is 0.
// The division drops fractions.
void FoldIntoAverage(GameLevel difficulty, int seconds) {
    using namespace StatusUtil;
    // Indexed by the value of GameLevel, so the rows must stay in the order of that enum.
    constexpr std::pair<StatusUtil::Key<int>, StatusUtil::Key<int>> KeysByDifficulty[] = {
        {ClassicGameEasyAverageTime, ClassicGameEasyAverageCount},
        {ClassicGameNormalAverageTime, ClassicGameNormalAverageCount},
        {ClassicGameHardAverageTime, ClassicGameHardAverageCount},
        {ClassicGameExpertAverageTime, ClassicGameExpertAverageCount},
        {ClassicGameHellAverageTime, ClassicGameHellAverageCount},
    };
    // A negative value becomes huge in the cast, so this one test covers both ends of the range.
    if (static_cast<size_t>(difficulty) >= std::size(KeysByDifficulty)) return;
    const auto& [average, count] = KeysByDifficulty[static_cast<size_t>(difficulty)];
    // 64 bits keep the product and sum below from overflowing an int.
    const int64_t weight = std::clamp(count.Get(), 0, MaxAverageWeight);
    average.Set(static_cast<int>((average.Get() * weight + seconds) / (weight + 1)));
    count.Add(1);
}

int WonBadgeCount() {
    try {
        return static_cast<int>(
            std::ranges::count_if(SqliteService::Instance().GetAllBadgeDataInfo(), &EventBadgeData::IsReward));
    } catch (const std::runtime_error&) {
        // A failing database costs only the badge amount; event_finish is still logged, with 0.
        return 0;
    }
}

void LogEventLevelClear(const GameLevelInfo& level, int seconds) {
    Log(Key::event_level_clear, {EventLv(), EventName(), EventId(), {"time", seconds}});
    // Indexes count from 0, so in an event of 12 levels the last one is 11.
    if (level.gameLevelIndex >= EventService::Instance().GetCurEventLevelCount() - 1) {
        Log(Key::event_finish, {EventName(), EventId(), {"badge_amount", WonBadgeCount()}});
    }
}

// The listed milestones of a family that a counter passes as it goes from `before` up to `after`. Only the list is
// walked, so a counter damaged to any value costs no more than one of 5.
void LogMilestonesPassed(std::string_view family, int before, int after) {
    const std::string prefix = fmt::format("{}_clear_", family);
    for (const std::string_view name : Key::AllKeys) {
        if (!name.starts_with(prefix)) continue;
        int reached = 0;
        // Reads the number behind the prefix. A name without digits there leaves `reached` at 0.
        std::from_chars(name.data() + prefix.size(), name.data() + name.size(), reached);
        // `before` is excluded and `after` included: going from 4 to 7 logs the listed milestones
        // among 5, 6 and 7, and equal bounds log nothing.
        if (before < reached && reached <= after) AnalyticService::Instance().LogEvent(std::string(name));
    }
}

// The counters are raised only after the completion animation, so they don't hold this level yet. A ladder moves on
// to the place after the level solved, which a chosen difficulty may have taken from a few places ahead, so a
// milestone that it passes over is logged as well.
void LogCompletionMilestones(const GameLevelInfo& level) {
    const bool tutorialDone = ReadTutorialCompleted() > 1;
    if (!tutorialDone) return;
    const int completed = LevelManager::Instance().GetTotalGameCompleteCount();
    LogMilestonesPassed("stage", completed, completed + 1);
    const auto* ladder = CompletedCounter(level.gameType);
    // A game type without a counter of its own has only the stage milestones above.
    if (!ladder) return;
    const int count = ReadCompleted(*ladder);
    // The clamp bounds a damaged index before 1 is added. With 20 completed, solving index 22
    // gives 23 and covers 21 to 23. Replaying index 7 gives 8, which the maximum below lifts back
    // to 20, so nothing is logged twice.
    const int placeAfter = std::clamp(level.gameLevelIndex, 0, MaxCompletedCount) + 1;
    LogMilestonesPassed(LowerName(level.gameType), count, std::max(count, placeAfter));
}

const char* WayName(ItemWay way) {
    if (way == ItemWay::WatchRV) return "rv_1";
    return way == ItemWay::UseHint ? "use_hint" : "";
}

}  // namespace

// The single list of handlers, used for both registering and unregistering so that the two can't
// drift apart. A new handler must be added here to receive its event. The visitor is generic
// because each member pointer has its own type.
template <class Visit>
void AnalyticManager::ForEachHandler(Visit visit) {
    visit(&AnalyticManager::OnChangeLevel);
    visit(&AnalyticManager::OnGameRestart);
    visit(&AnalyticManager::OnGameStart);
    visit(&AnalyticManager::OnGameComplete);
    visit(&AnalyticManager::OnCompletePanelClose);
    visit(&AnalyticManager::OnItemUpdate);
    visit(&AnalyticManager::OnUseHint);
    visit(&AnalyticManager::OnRateUs);
    visit(&AnalyticManager::OnOpenEventPanel);
    visit(&AnalyticManager::OnOpenDailyPanel);
    visit(&AnalyticManager::OnOpenDailyRestartPanel);
    visit(&AnalyticManager::OnDailyRestartWay);
}

void AnalyticManager::Init() {
    ForEachHandler([this](auto handler) { host::EventBus::Register(this, handler); });
}

void AnalyticManager::OnDispose() {
    ForEachHandler([this](auto handler) { host::EventBus::Unregister(this, handler); });
}

// Leaves the restart and switch counts alone, as those describe the level and not the attempt.
void AnalyticManager::BeginAttempt() {
    _startLevelTime = host::Time::Now();
    _hintUseCount = 0;
}

void AnalyticManager::OnGameStart(const GEvent_Game_Start_New& event) {
    if (!event.gameLevelInfo) return;
    CountLevelStart();
    // Starting the same level again, for example on coming back to it, keeps the clock and all
    // counts running. Only a different level resets them.
    if (!_currentGameLevelInfo || !IsSameLevel(*_currentGameLevelInfo, *event.gameLevelInfo)) {
        BeginAttempt();
        _restartLevelCount = 0;
        _difficultSwitchCount = 0;
        _currentGameLevelInfo = event.gameLevelInfo;
    }
    Log(Key::stage_start, StageParams(*_currentGameLevelInfo));
    if (_currentGameLevelInfo->gameMode == GameMode::Event) {
        Log(Key::event_level_enter, {EventLv(), EventName(), EventId()});
    }
}

void AnalyticManager::OnGameRestart(const GEvent_Game_Restart&) {
    if (!_currentGameLevelInfo) return;
    CountLevelStart();
    // Must be taken before BeginAttempt moves the start time. It rounds up, so 12.2 is reported as
    // 13.
    const int seconds = static_cast<int>(std::ceil(host::Time::Now() - _startLevelTime));
    Log(Key::stage_restart, StageParams(*_currentGameLevelInfo, {{"time", seconds}}));
    BeginAttempt();
    ++_restartLevelCount;
}

void AnalyticManager::OnChangeLevel(const GEvent_Game_Change_Level& event) {
    if (!_currentGameLevelInfo) return;
    const GameLevelInfo& level = *_currentGameLevelInfo;
    // Logged with the difficulty that was left as "difficulty" and the chosen one as
    // "difficulty_new".
    Log(Key::difficulty_switch, {Lv(level),
                                 Difficulty(event.preGameLevel),
                                 LvId(level),
                                 BoardSide(),
                                 {"difficulty_new", LowerName(event.gameLevel)}});
    // The new difficulty starts with a fresh clock and no hints, while the switch itself is
    // remembered until another level starts and is reported in stage_end.
    BeginAttempt();
    ++_difficultSwitchCount;
    CountLevelStart();
}

void AnalyticManager::OnGameComplete(const GEvent_Game_Complete& event) {
    if (!_currentGameLevelInfo) return;
    const GameLevelInfo& level = *_currentGameLevelInfo;
    // The time comes from the event and not from `_startLevelTime`, whereas the hints are those of
    // the last attempt only.
    Log(Key::stage_end, StageParams(level, {{"retry", _restartLevelCount},
                                            {"hint", _hintUseCount},
                                            {"time", event.GamePlayTime},
                                            {"diff_switch_count", _difficultSwitchCount}}));
    if (level.gameMode == GameMode::Daily) {
        // Tells today's puzzle, reported as 1, from one of another day, reported as 0.
        const bool isToday = Util::DailyIntToDate(level.gameLevelIndex) == DateTime::Today();
        Log(Key::daily_finish, {{"newdaily", isToday ? 1 : 0}});
    }

    StatusUtil::TotalCompleteGameCount.Add(1);
    // Daily and event games leave the remembered difficulty untouched.
    if (level.gameMode == GameMode::Classic || level.gameMode == GameMode::Tutorial) {
        StatusUtil::LastClassicGameLevel.Set(static_cast<int>(level.GetGameLevel()));
    }
    // Reached in every mode, so daily and event times enter the averages too.
    FoldIntoAverage(level.GetGameLevel(), event.GamePlayTime);

    if (level.gameMode == GameMode::Event) LogEventLevelClear(level, event.GamePlayTime);
    LogCompletionMilestones(level);
}

void AnalyticManager::OnCompletePanelClose(const GEvent_Game_Complete_Panel_Close&) {
    if (_currentGameLevelInfo) Log(Key::stage_end_next_cli, StageParams(*_currentGameLevelInfo));
}

void AnalyticManager::OnItemUpdate(const GEvent_Item_Info_Update& event) {
    if (!_currentGameLevelInfo) return;
    UserInfoManager::Instance().UpdateUserProperties();
    const GameLevelInfo& level = *_currentGameLevelInfo;
    ParamDic parameters = {Lv(level),
                           Difficulty(level.GetGameLevel()),
                           LvId(level),
                           {"item", LowerName(event.itemType)},
                           {"amount", std::abs(int64_t{event.itemCount})},
                           Mode(level)};
    // The sign of the change picks the event: 2 logs prop_get with amount 2 and its way, -1 logs
    // prop_used with amount 1 and no way.
    const bool gained = event.itemCount > 0;
    if (gained) parameters.emplace_back("way", WayName(event.itemWay));
    Log(gained ? Key::prop_get : Key::prop_used, parameters);
}

void AnalyticManager::OnUseHint(const GEvent_Use_Hint&) {
    // Counts even without a current level; a start on a different level sets it back to 0.
    ++_hintUseCount;
}

void AnalyticManager::OnRateUs(const GEvent_Rate_Us& event) {
    if (!_currentGameLevelInfo) return;
    const GameLevelInfo& level = *_currentGameLevelInfo;
    Log(Key::rate_us_cli, {Lv(level), Difficulty(level.GetGameLevel()), {"star", event.StarCount}});
}

void AnalyticManager::OnOpenEventPanel(const GEvent_Open_Event_Panel& event) {
    Log(Key::event_enter, {EventId(),
                           EventName(),
                           {"event_finished_lv", ReadCompleted(StatusUtil::EventGameIndex)},
                           {"enter_type", static_cast<int>(event.enterType)}});
}

// The daily panel events carry no level, so they are logged whether or not a game has started.
void AnalyticManager::OnOpenDailyPanel(const GEvent_Open_Daily_Panel&) {
    Log(Key::daily_enter, {});
}

void AnalyticManager::OnOpenDailyRestartPanel(const GEvent_Open_Daily_Restart_Panel&) {
    Log(Key::daily_fail_show, {});
}

void AnalyticManager::OnDailyRestartWay(const GEvent_Daily_Restart_Way& event) {
    Log(Key::daily_fail, {{"revive", host::EnumName(event.restartWay)}});
}

}  // namespace sumlace
