#include "MainGame/Game/Event/BadgeService.h"

#include <algorithm>

#include "Host/Base/Log.h"
#include "Host/Runtime/Application.h"
#include "MainGame/Core/Util/TimeTool.h"
#include "MainGame/Data/Config/GameConfig.h"
#include "MainGame/Data/Database/SqliteService.h"
#include "MainGame/Data/Save/StatusUtil.h"
#include "MainGame/Online/Image/NetImgService.h"

namespace sumlace {
namespace {

std::optional<EventBadgeData> RowOf(int eventId) {
    return SqliteService::Instance().GetEventBadgeInfoDataById(eventId);
}

std::string BadgeFolder() {
    return host::Application::DataFolder().string() + "/Badge/";
}

}  // namespace

// A won badge goes into the save file with the rest of the finish, and into the database after it, another file. A
// kill in between, or a database that can't be written, leaves it owed, and here it is recorded.
void BadgeService::Init() {
    InitDataPath();
    const bool owesBadges = !StatusUtil::EventBadgesToRecord.Get().empty();
    if (RecordOwedBadges() && owesBadges) StatusUtil::EventBadgesToRecord.Set({});
}

void BadgeService::InitDataPath() {
    cacheBadgePath = BadgeFolder();
    std::error_code error;
    std::filesystem::create_directories(cacheBadgePath, error);
    if (error) host::Log::Warning("Can't create " + cacheBadgePath + ": " + error.message());
}

// A pack is installed again at every start, which refreshes a row that a full disk kept from being written.
void BadgeService::UpdateData(const EventBadgeInfo& info) {
    SqliteService::Instance().TryInTransaction("An event's badge", [&] {
        EventBadgeData row = RowOf(info.EventId).value_or(EventBadgeData{.Id = info.EventId, .EventId = info.EventId});
        row.BadgeCopperNetUrl = info.BadgeCopperNetUrl;
        row.EventStartTime = info.EventStartTime;
        row.EventEndTime = info.EventEndTime;
        SaveEventBadgeToDB(row);
    });
}

void BadgeService::SaveEventBadgeToDB(EventBadgeData row) {
    const std::optional<EventBadgeData> stored = RowOf(row.Id);
    if (!stored) {
        SqliteService::Instance().InsertData(row);
    } else if (*stored != row) {
        SqliteService::Instance().UpDateData(row);
    }
}

void BadgeService::SetBadgeLevelIndex(int eventId, bool isReward) {
    std::optional<EventBadgeData> row = RowOf(eventId);
    if (!row) return;
    row->IsReward = isReward;
    SqliteService::Instance().UpDateData(*row);
}

void BadgeService::OweBadge(int eventId) {
    std::vector<int64_t> owed = StatusUtil::EventBadgesToRecord.Get();
    if (std::ranges::count(owed, eventId) > 0) return;
    owed.push_back(eventId);
    StatusUtil::EventBadgesToRecord.Set(owed);
}

// A won badge whose event has no row yet, since a full disk kept its pack's install from writing one, gets one with
// the times that the save file keeps of the event, which the pack's next install fills in. An id that is neither is
// no event that the game has offered, as an edited save may hold, and wins nothing.
bool BadgeService::RecordOwedBadges() {
    const std::vector<int64_t> owed = StatusUtil::EventBadgesToRecord.Get();
    return owed.empty() || SqliteService::Instance().TryInTransaction("The badges paid", [&] {
        const std::vector<EventInfo> listed = StatusUtil::ListEventInfo.Get();
        for (const int64_t eventId : owed) {
            if (!std::in_range<int>(eventId)) continue;
            const int id = static_cast<int>(eventId);
            std::optional<EventBadgeData> row = RowOf(id);
            const auto event = std::ranges::find(listed, id, &EventInfo::id);
            if (!row && event != listed.end()) {
                row = EventBadgeData{.Id = id,
                                     .EventStartTime = event->EventStartTime,
                                     .EventEndTime = event->EventEndTime,
                                     .EventId = id};
            }
            if (!row) continue;
            row->IsReward = true;
            SaveEventBadgeToDB(*row);
        }
    });
}

void BadgeService::CatchUp() {
    if (!StatusUtil::EventBadgesToRecord.Get().empty() && StatusUtil::WriteNow()) RecordOwedBadges();
}

bool BadgeService::GetBadgeLevelIndex(int eventId) const {
    return RowOf(eventId).value_or(EventBadgeData()).IsReward;
}

std::map<int, std::vector<EventBadgeData>> BadgeService::GetEventBadgeDataByShowRole() const {
    std::vector<EventBadgeData> rows = SqliteService::Instance().GetAllBadgeDataInfo();
    std::erase_if(rows, [](const EventBadgeData& row) { return !row.IsReward; });
    std::ranges::sort(rows, EventBadgeDataComparer());
    std::map<int, std::vector<EventBadgeData>> byYear;
    for (const EventBadgeData& row : rows) {
        byYear[TimeTool::GetDatetimeFromUtcsecond(row.EventStartTime).Year()].push_back(row);
    }
    return byYear;
}

std::string BadgeService::GetBadgeUrl(int eventId) const {
    const std::string stored = RowOf(eventId).value_or(EventBadgeData()).BadgeCopperNetUrl.value_or("");
    // A badge is kept for years, and a path still leads to it when the game server has moved, as the local one may.
    return stored.starts_with('/') ? GameConfig::MAIN_URL() + stored.substr(1) : stored;
}

void BadgeService::GetBadgeTexture(host::Handle<host::RawImage> rawImage, int eventId,
                                   std::function<void(const host::Texture&)> callback) const {
    const std::string url = GetBadgeUrl(eventId);
    if (!url.empty()) NetImgService::Instance().RequestImage(std::move(rawImage), url, std::move(callback));
}

void BadgeService::DeleteAllBadgeData() {
    std::filesystem::remove_all(BadgeFolder());
    InitDataPath();
    SqliteService::Instance().DeleteAllBadgeDataInfo();
    StatusUtil::EventBadgesToRecord.Set({});  // or they would come back
}

}  // namespace sumlace
