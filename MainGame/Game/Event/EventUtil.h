#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Host/Runtime/Routine.h"
#include "MainGame/Game/Event/EventChoice.h"
#include "MainGame/Online/Net/NetworkTool.h"

/// The two requests of the timed events: the list, and a pack. Callbacks run on the main thread.
namespace sumlace::EventUtil {

inline constexpr char EVENT_ASSET_DIR[] = "Event";

/// One event of the server's list.
struct RequestEventInfoResponseDataInfo {
    std::string name;
    std::string resource;  ///< The address of its pack.
    int id = 0;
    int size = 0;    ///< Of the pack, in bytes.
    int enable = 0;  ///< Only 1 counts.
};
using EventList = std::vector<RequestEventInfoResponseDataInfo>;

/// The server's reply to the list request.
struct RequestEventInfoResponseData : NetworkTool::ResponseData {
    /// Keeps only the entries that `choice` fetches or knows to have ended, so that what a list holds beyond those
    /// costs nothing past its reading.
    void Read(const host::Json& body) override;

    EventChoice choice;
    EventList activities;
};

std::string RequestEventInfoUrl();
/// Calls back only when the server has answered with a list, which holds only what `choice` lets through.
void RequestEventInfo(host::Lifetime owner, EventChoice choice, std::function<void(const EventList&)> callback);

/// Calls back with the path of the stored archive, or with "" when it didn't arrive in exactly that size, or when
/// downloading it could leave less than the margin of `services.local_keep_free_mb` free on the disk.
host::Routine DownloadZipFile(std::string url, std::string zipName, int size,
                              std::function<void(const std::string&)> callback);

}  // namespace sumlace::EventUtil
