#pragma once

#include <functional>
#include <map>
#include <vector>

#include "Host/Base/Handle.h"
#include "MainGame/Core/Base/VelkSingleton.h"
#include "MainGame/Data/Database/DatabaseRecords.h"
#include "MainGame/Online/Image/TextureChecks.h"

namespace host {
class RawImage;
}

namespace sumlace {

/// What a pack says about its badge.
struct EventBadgeInfo {
    int EventId = 0;
    std::string BadgeCopperNetUrl;
    uint32_t EventStartTime = 0;
    uint32_t EventEndTime = 0;
};

/// A badge in the collection.
struct BadgeData {
    int id = 0;  ///< The event's.
    bool isReward = false;
};

/// The earlier event first.
struct EventBadgeDataComparer {
    bool operator()(const EventBadgeData& a, const EventBadgeData& b) const {
        return a.EventStartTime < b.EventStartTime;
    }
};

/// The badge of every event that the game has seen, and whether the player has won it. Rows outlast their events.
class BadgeService : public VelkSingleton<BadgeService>, public TextureChecks {
public:
    /// Records the badges that the save file owes, and forgets them once the database holds them all.
    void Init();
    void InitDataPath();

    /// Creates or refreshes the event's row. A badge that is won stays won.
    void UpdateData(const EventBadgeInfo& info);
    void SaveEventBadgeToDB(EventBadgeData row);
    /// Marks the badge as won, or not. Does nothing for an event without a row.
    void SetBadgeLevelIndex(int eventId, bool isReward);
    /// Adds the event to those whose badge the save file has paid for and the database is still to record.
    static void OweBadge(int eventId);
    /// Marks every owed badge as won. A database that can't be written is logged, and then the badges stay owed: says
    /// whether the database holds them.
    bool RecordOwedBadges();
    /// Records the owed badges once the save file holds them: a write that failed is tried again first.
    void CatchUp();
    /// Whether the badge is won.
    bool GetBadgeLevelIndex(int eventId) const;
    /// The won badges by the local year in which their events began, the earliest first.
    std::map<int, std::vector<EventBadgeData>> GetEventBadgeDataByShowRole() const;

    /// "" without a row. An address that the pack gave as a path, "/badges/a.png", is below the game server.
    std::string GetBadgeUrl(int eventId) const;
    /// Through NetImgService::RequestImage: the callback may come inside the call, later or never.
    void GetBadgeTexture(host::Handle<host::RawImage> rawImage, int eventId,
                         std::function<void(const host::Texture&)> callback) const;

    void DeleteAllBadgeData();

    std::string cacheBadgePath;
};

}  // namespace sumlace
