/*
 * Chooses the current event among the saved ones and answers the screens' questions about it. The
 * current id, the list of events and the player's progress live in the save file through
 * StatusUtil, while the pack's configuration is held in _curEventSectionConfig. The two checks at
 * the top load that configuration; title, levels and rewards are read from it, but whether the
 * event runs is worked out from the saved entry and the clock at each call.
 */
#include "MainGame/Game/Event/EventService.h"

#include <algorithm>
#include <filesystem>
#include <limits>

#include "MainGame/Core/Base/GEvent.h"
#include "MainGame/Core/Util/TimeTool.h"
#include "MainGame/Core/Util/Util.h"
#include "MainGame/Data/Config/GameConfig.h"
#include "MainGame/Data/Save/StatusUtil.h"
#include "MainGame/Game/Levels/LevelCounters.h"
#include "MainGame/Game/Levels/LevelManager.h"

namespace sumlace {
namespace {

// Both ends belong to the event: one that ends at second 100 still runs at 100 and is over at 101.
bool IsRunning(const EventInfo& event, uint32_t now) {
    return event.EventStartTime <= now && now <= event.EventEndTime;
}

}  // namespace

void EventService::CheckAvailableEvent() {
    const std::optional<EventInfo> event = CurEventInfo();
    const uint32_t now = TimeTool::GetUtcSecond();
    // An event that has yet to start stays current: with a start of 100 and an end of 200, second
    // 50 loads its configuration, although IsCurEventAvailable still says false. An id without a
    // saved entry moves on.
    if (!event || (now >= event->EventStartTime && now > event->EventEndTime)) return CheckNextAvailableEvent();
    _curEventSectionConfig = GetEventPackageConfig(event->AssetPackagePath);
}

void EventService::CheckNextAvailableEvent() {
    const std::optional<EventInfo> next = GetAvailableEvent(TimeTool::GetUtcSecond(), StatusUtil::ListEventInfo.Get());
    // With no event running nothing is touched: the old id, its progress and the configuration
    // loaded earlier stay.
    if (!next) return;
    _curEventSectionConfig = GetEventPackageConfig(next->AssetPackagePath);
    SetCurEventId(next->id);
    // The new id and configuration are set and the old progress is cleared before the message goes
    // out, so whoever gets it finds the new event at its beginning.
    ClearEventGameData();
    host::EventBus::Send<GEvent_Game_Event_RefreshGame>();
    DeleteUnusedFile();
}

std::optional<EventInfo> EventService::GetAvailableEvent(uint32_t nowUtc, const std::vector<EventInfo>& eventInfos) {
    // The order of the list decides between events that overlap, not their start times.
    // AddEventInfo puts the pack installed last at the end.
    for (const EventInfo& event : eventInfos) {
        if (IsRunning(event, nowUtc)) return event;
    }
    return std::nullopt;
}

void EventService::ClearEventGameData() {
    StatusUtil::IsCurrentEventEntered.Set(false);
    StatusUtil::EventGameIndex.Set(0);
    StatusUtil::EventRewardIndex.Set(0);
    // Lets IsShowEventPanelPop say yes once more, for the new event.
    StatusUtil::IsOpenFesPanelByNewFes.Set(false);
}

// Id 0 is an event like any other: a server may well number from 0.
void EventService::DeleteUnusedFile() {
    const uint32_t now = TimeTool::GetUtcSecond();
    std::vector<EventInfo> kept;
    std::vector<int64_t> ended = StatusUtil::EndedEventIds.Get();
    for (const EventInfo& event : StatusUtil::ListEventInfo.Get()) {
        if (now > event.EventEndTime) {
            DeleteAssetFolder(event.AssetPackagePath);
            if (std::ranges::find(ended, event.id) == ended.end()) ended.push_back(event.id);
        } else {
            kept.push_back(event);
        }
    }
    if (kept.size() == StatusUtil::ListEventInfo.Get().size()) return;
    // Stays alive until the function returns, so it spans both Sets. A list saved without the new
    // ids would let an ended event be fetched again.
    const StatusUtil::WriteTogether together;
    StatusUtil::ListEventInfo.Set(kept);
    StatusUtil::EndedEventIds.Set(ended);
}

int EventService::CurEventId() const {
    return StatusUtil::CurEventId.Get();
}

void EventService::SetCurEventId(int id) {
    StatusUtil::CurEventId.Set(id);
}

std::optional<EventInfo> EventService::CurEventInfo() const {
    const std::vector<EventInfo> events = StatusUtil::ListEventInfo.Get();
    const auto event = std::ranges::find(events, CurEventId(), &EventInfo::id);
    return event == events.end() ? std::nullopt : std::optional(*event);
}

bool EventService::IsCurEventAvailable() const {
    const std::optional<EventInfo> event = CurEventInfo();
    return event && IsRunning(*event, TimeTool::GetUtcSecond());
}

bool EventService::IsLockFormalEvent() const {
    const LevelManager& levels = LevelManager::Instance();
    // The mode in which the player is further counts: with a bound of 20, indexes of 5 and 20
    // unlock the events.
    return std::max(levels.GetGameIndexByGameType(GameType::Relax),
                    levels.GetGameIndexByGameType(GameType::Challenge)) < GameConfig::EventInformalLevel;
}

bool EventService::IsShowEventPanelPop() {
    // The flag is set only after all three tests pass, so asking while the events are locked or
    // none is running doesn't use up the one invitation.
    if (IsLockFormalEvent() || !IsCurEventAvailable() || StatusUtil::IsOpenFesPanelByNewFes.Get()) return false;
    StatusUtil::IsOpenFesPanelByNewFes.Set(true);
    return true;
}

bool EventService::IsFinishAllLevel() {
    // Comes first because it may switch events and reset EventGameIndex; the count and the index
    // compared below then belong to the same event. A count of -1 or 0 is never finished, or else
    // an event without levels would be complete at index 0.
    CheckAvailableEvent();
    const int levelCount = GetCurEventLevelCount();
    return levelCount > 0 && ReadCompleted(StatusUtil::EventGameIndex) >= levelCount;
}

uint32_t EventService::GetEventRemainTime() const {
    const std::optional<EventInfo> event = CurEventInfo();
    const uint32_t now = TimeTool::GetUtcSecond();
    // In the event's last second this is 0 too, though the event still runs.
    return event && IsRunning(*event, now) ? event->EventEndTime - now : 0;
}

std::string EventService::GetEventTitle() const {
    return _curEventSectionConfig ? _curEventSectionConfig->EventName : "";
}

int EventService::GetCurEventLevelCount() const {
    return _curEventSectionConfig ? _curEventSectionConfig->PlayableLevelCount() : -1;
}

std::string EventService::GetEventLevelConfigPath(int levelIndex) const {
    if (!_curEventSectionConfig) return "";
    return LevelFile(GetEventAssetPackagePath(CurEventId()), _curEventSectionConfig->FindLevel(levelIndex));
}

std::string EventService::GetLeveConfig(int levelIndex) const {
    // An unknown level gives an empty path, for which ReadFile returns "". A level file that
    // exists but can't be read makes this throw.
    return ReadFile(GetEventLevelConfigPath(levelIndex));
}

std::optional<RewardData> EventService::GetRewardItem(int levelIndex) const {
    const EventLevelConfig* level = _curEventSectionConfig ? _curEventSectionConfig->FindLevel(levelIndex) : nullptr;
    return level ? std::optional(level->Reward()) : std::nullopt;
}

int EventService::GetTotalReward(ItemType type) const {
    if (!_curEventSectionConfig) return -1;
    int64_t total = 0;
    // Goes through the whole list, including levels beyond PlayableLevelCount.
    for (const EventLevelConfig& level : _curEventSectionConfig->ListEventLevelData) {
        if (level.RT == type) total += level.Reward().Amount();
    }
    // Summed in 64 bits and capped: two levels of 2000000000 coins give 2147483647 and don't
    // overflow.
    return static_cast<int>(std::min<int64_t>(total, std::numeric_limits<int>::max()));
}

host::Texture EventService::GetSpriteInLocal(const std::string& assetName) const {
    std::string path = GetEventAssetPackagePath(CurEventId()) + "/" + assetName;
    std::optional<std::string> bytes = Util::LoadByteFromPath(path);
    if (!bytes) return {};
    if (path == _lastPicture.path && *bytes == _lastPicture.bytes) return _lastPicture.texture;
    host::Texture texture = Util::ConvertByteToTexture2D(*bytes);
    // A picture that fails to decode leaves the remembered one in place. Path and bytes are moved
    // only here, after their last use.
    if (texture) _lastPicture = {std::move(path), std::move(*bytes), texture};
    return texture;
}

std::string EventService::GetLocalAssetCompletelyCheat() const {
    constexpr char TimePattern[] = "MM/dd/yyyy HH:mm:ss";
    std::string text;
    for (const EventInfo& event : StatusUtil::ListEventInfo.Get()) {
        // The error code keeps a missing or unreadable folder from throwing; its event is skipped.
        // A pack whose configuration can't be read still gets its line, with an empty name.
        if (std::error_code missing; !std::filesystem::is_directory(event.AssetPackagePath, missing)) continue;
        text += Util::Format("id为{0}的活动资源已准备完毕！活动主题名：《{1}》开始时间为：{2},结束时间为：{3} !\n",
                             event.id,
                             GetEventPackageConfig(event.AssetPackagePath).value_or(EventSectionConfig()).EventName,
                             TimeTool::UtcsecondToMDYHMS(event.EventStartTime, TimePattern),
                             TimeTool::UtcsecondToMDYHMS(event.EventEndTime, TimePattern));
    }
    return text;
}

}  // namespace sumlace
