#include "MainGame/Game/Event/EventUtil.h"

#include <fmt/core.h>

#include "Host/Base/Files.h"
#include "Host/Base/Json.h"
#include "Host/Base/Log.h"
#include "Host/Runtime/Application.h"
#include "MainGame/Data/Config/GameConfig.h"
#include "MainGame/Online/Net/JsonFields.h"
#include "MainGame/Online/Net/NetInfoService.h"
#include "MainGame/Online/Net/NetworkTool.h"
#include "MainGame/Online/Net/OnMainThread.h"

namespace sumlace::EventUtil {
namespace fs = std::filesystem;
namespace {

/// What the packs being downloaded may still write, which the disk's free space doesn't show yet: every event of a
/// list is fetched at once, and each alone would see room enough. Main thread only, as the downloads are.
uint64_t bytesOnTheirWay = 0;
int downloadsUnderWay = 0;

/// Counts a download and its most in `bytesOnTheirWay` while it lives.
class DiskShare {
public:
    explicit DiskShare(uint64_t bytes) : _bytes(bytes) {
        bytesOnTheirWay += bytes;
        ++downloadsUnderWay;
    }
    DiskShare(const DiskShare&) = delete;
    DiskShare& operator=(const DiskShare&) = delete;
    ~DiskShare() {
        bytesOnTheirWay -= _bytes;
        --downloadsUnderWay;
    }

private:
    uint64_t _bytes;
};

/// The most a pack may be: what was announced, never more than a download may be at all.
int64_t MostBytes(int size) {
    const int64_t ceiling = host::HttpRequest{}.maxBodyBytes;
    return size > 0 ? std::min<int64_t>(size, ceiling) : ceiling;
}

/// A download that could leave the saves too little room is not begun.
void CheckRoom(const fs::path& folder, uint64_t bytes) {
    const uint64_t keepFree = GameConfig::KeepFreeBytes();
    std::error_code failed;
    const fs::space_info space = fs::space(folder, failed);
    if (failed) throw std::runtime_error("the free space of its disk can't be told: " + failed.message());
    if (space.available < keepFree + bytesOnTheirWay + bytes) {
        throw std::runtime_error(fmt::format("it would leave less than {} MB free on the disk", keepFree >> 20));
    }
}

/// The path of the archive, or "" with a line in the log. The download is removed either way.
std::string StoreZip(const host::HttpResponse& response, const fs::path& download, const std::string& zipName,
                     int size) {
    try {
        if (response.failure == host::HttpResponse::Failure::TooLarge) {
            const char* const limit = MostBytes(size) == size ? "that were announced" : "that a pack may have";
            throw std::runtime_error(fmt::format("it is larger than the {} bytes {}", MostBytes(size), limit));
        }
        if (!response.IsSuccess()) throw std::runtime_error(response.error);
        if (fs::file_size(download) != static_cast<uintmax_t>(size)) {
            throw std::runtime_error("it is not of the size that was announced");
        }
        const fs::path path = download.parent_path() / (zipName + ".zip");
        fs::rename(download, path);
        return path;
    } catch (const std::exception& error) {
        std::error_code gone;
        fs::remove(download, gone);
        host::Log::Warning("The event pack " + zipName + " was not downloaded: " + error.what());
        return "";
    }
}

/// An entry that can't be read costs only itself. Nothing when even its id can't be read; otherwise, when another
/// member can't be read, it names its event as one that is not enabled: not fetched, but still known to have ended.
/// `flaw` says what was wrong.
std::optional<RequestEventInfoResponseDataInfo> ReadEntry(const host::Json& entry, std::string& flaw) {
    RequestEventInfoResponseDataInfo event;
    try {
        ReadMember(entry, "id", event.id);
    } catch (const std::runtime_error& error) {
        flaw = error.what();
        return std::nullopt;
    }
    try {
        ReadMember(entry, "name", event.name);
        ReadMember(entry, "resource", event.resource);
        ReadMember(entry, "size", event.size);
        ReadMember(entry, "enable", event.enable);
    } catch (const std::runtime_error& error) {
        flaw = error.what();
        return RequestEventInfoResponseDataInfo{.id = event.id};
    }
    return event;
}

}  // namespace

void RequestEventInfoResponseData::Read(const host::Json& body) {
    const host::Json* list = ArrayMember(body, "activities");
    if (!list) return;
    int unreadable = 0;
    std::string firstFlaw;
    for (const host::Json& entry : *list) {
        // What is no object is no event; read as one, each would be an event of id 0 that nothing fetches.
        if (!entry.is_object()) continue;
        std::string flaw;
        std::optional<RequestEventInfoResponseDataInfo> event = ReadEntry(entry, flaw);
        if (!flaw.empty() && ++unreadable == 1) firstFlaw = flaw;
        if (!event) continue;
        const EventChoice::Verdict verdict = choice.Judge(event->id, event->enable);
        if (verdict == EventChoice::Verdict::Fetch || verdict == EventChoice::Verdict::Ended) {
            activities.push_back(std::move(*event));
        }
    }
    if (unreadable > 0) {
        host::Log::Warning(
            fmt::format("{} of the event list's entries can't be read and are left out: {}", unreadable, firstFlaw));
    }
}

std::string RequestEventInfoUrl() {
    return GameConfig::MAIN_URL() + "api/activity";
}

void RequestEventInfo(host::Lifetime owner, EventChoice choice, std::function<void(const EventList&)> callback) {
    const auto onReply = [callback = std::move(callback)](const std::optional<RequestEventInfoResponseData>& reply) {
        if (!reply || !reply->result) return;
        reply->choice.LogLeftOut();
        callback(reply->activities);
    };
    RequestEventInfoResponseData blank;
    blank.choice = std::move(choice);
    auto send = [owner, onReply, blank = std::move(blank)](const host::HttpFields& headers) {
        NetworkTool::SendGetRequest<RequestEventInfoResponseData>(RequestEventInfoUrl(), OnMainThread(owner, onReply),
                                                                  headers, {}, blank);
    };
    NetInfoService::Instance().GetRequestHeaderAsyn(std::move(owner), std::move(send));
}

// Each pack goes straight into its file and is cut off past its announced size, so a server that lists many large
// ones takes neither the game's memory nor more of its disk than the packs it announced.
host::Routine DownloadZipFile(std::string url, std::string zipName, int size,
                              std::function<void(const std::string&)> callback) {
    const fs::path folder = host::Application::DataFolder() / GameConfig::EVENT_ZIP_TEMP_PATH;
    const uint64_t most = MostBytes(size);
    try {
        if (!host::IsPlainFileName(zipName)) throw std::runtime_error("that is no file name");
        CheckRoom(host::Application::DataFolder(), most);
        fs::create_directories(folder);
    } catch (const std::exception& error) {
        host::Log::Warning("The event pack " + zipName + " was not downloaded: " + error.what());
        co_return callback("");
    }
    const DiskShare share(most);
    // Also when the routine is left unfinished, such as when the game quits.
    const host::ScratchFile download(folder / (zipName + ".zip.download"));
    // Others may take the disk meanwhile, which only the download itself can see.
    const host::HttpTransfer transfer({.url = url,
                                       .downloadTo = download.Path(),
                                       .maxBodyBytes = static_cast<int64_t>(most),
                                       .keepFreeBytes = static_cast<int64_t>(GameConfig::KeepFreeBytes())});
    co_await transfer.Finished();
    const std::string archive = StoreZip(transfer.Response(), download.Path(), zipName, size);
    // Made for the download alone, when nothing else was there; no other download may still need it.
    if (archive.empty() && downloadsUnderWay == 1) {
        std::error_code inUse;
        for (const fs::path& made : {folder, folder.parent_path()}) fs::remove(made, inUse);
    }
    callback(archive);
}

}  // namespace sumlace::EventUtil
