#include <algorithm>
#include <set>

#include "Host/Base/Files.h"
#include "Host/Base/Strings.h"
#include "Host/Runtime/Application.h"
#include "Host/Runtime/Background.h"
#include "Host/Runtime/Settings.h"
#include "MainGame/Core/Base/VelkLog.h"
#include "MainGame/Core/Launch/VelkManager.h"
#include "MainGame/Core/Util/TimeTool.h"
#include "MainGame/Core/Util/Util.h"
#include "MainGame/Data/Config/GameConfig.h"
#include "MainGame/Data/Save/StatusUtil.h"
#include "MainGame/Game/Event/BadgeService.h"
#include "MainGame/Game/Event/EventService.h"

namespace sumlace {
namespace fs = std::filesystem;
namespace {

fs::path AssetRoot() {
    return host::Application::DataFolder() / GameConfig::EVENT_ASSET_PATH;
}

fs::path ArchivePath(int id) {
    return host::Application::DataFolder() / GameConfig::EVENT_ZIP_TEMP_PATH / (std::to_string(id) + ".zip");
}

/// With ".." and links resolved: the path comes from the save file, which anybody can edit.
bool IsInsideAssetRoot(const fs::path& path) {
    std::error_code unresolvable;
    const fs::path relative = fs::relative(path, AssetRoot(), unresolvable);
    return path.is_absolute() && !relative.empty() && relative != "." && *relative.begin() != "..";
}

/// What a pack may unpack to at most. Every start unpacks each pack again, so it also leaves the saves their room.
Util::UnZipLimits PackLimits() {
    const auto setting = [](const char* key) { return static_cast<uint64_t>(std::max(0, host::Settings::Int(key))); };
    return {.totalBytes = setting("events.pack_limit_mb") << 20,
            .entryCount = setting("events.pack_entry_limit"),
            .keepFreeBytes = GameConfig::KeepFreeBytes()};
}

/// The configuration is read again on the main thread at nearly every screen of an event, so a large one would stall
/// each of them; a real one holds a few kilobytes.
constexpr uintmax_t MaxConfigBytes = uintmax_t{64} << 10;

/// The ids of the saved events, whose folders and archives are kept.
std::set<int> KeptIds() {
    std::set<int> ids;
    for (const EventInfo& event : StatusUtil::ListEventInfo.Get()) ids.insert(event.id);
    return ids;
}

/// Marks the folders that a pack is unpacked into and those that it replaces, which a run that ended halfway may leave.
constexpr char ScratchMark[] = ".unpacking-";

/// A folder that is deleted when the last copy of this goes: one that a pack is unpacked into, whether the pack makes
/// it or not, or the one that it replaces.
class Scratch {
public:
    explicit Scratch(std::string path) : _path(std::move(path)) {}
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    ~Scratch() { EventService::DeleteAssetFolder(_path); }

    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

/// Lets the worker delete the folder, which may hold many files.
void DeleteInBackground(std::shared_ptr<const Scratch> folder) {
    host::RunLongInBackground(VelkManager::Instance(),
                              [folder = std::move(folder)](const host::Cancelled&) mutable { folder.reset(); });
}

/// The bytes and the number of the files in the folder, as a pack's limits count them.
std::pair<uint64_t, uint64_t> CountFiles(const fs::path& folder) {
    uint64_t bytes = 0;
    uint64_t files = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        bytes += entry.file_size();
        ++files;
    }
    return {bytes, files};
}

// A kept event that its server has ended early ends here too, at the end that its new pack gives: fetched no more, it
// would otherwise run on to the end of its older pack. Its files stay until the sweep of ended events.
void RememberEnded(int id, const EventSectionConfig& config) {
    const StatusUtil::WriteTogether together;
    std::vector<EventInfo> events = StatusUtil::ListEventInfo.Get();
    if (const auto kept = std::ranges::find(events, id, &EventInfo::id); kept != events.end()) {
        kept->EventStartTime = config.EventStartTime;
        kept->EventEndTime = config.EventEndTime;
        StatusUtil::ListEventInfo.Set(events);
    }
    std::vector<int64_t> ended = StatusUtil::EndedEventIds.Get();
    if (std::ranges::find(ended, id) != ended.end()) return;
    ended.push_back(id);
    StatusUtil::EndedEventIds.Set(ended);
}

// Two renames on the main thread, however many files the pack holds.
void PutInPlace(const fs::path& unpacked, const fs::path& folder) {
    if (!fs::exists(folder)) return fs::rename(unpacked, folder);
    const fs::path old = unpacked.string() + "-old";
    fs::rename(folder, old);
    try {
        fs::rename(unpacked, folder);
    } catch (const fs::filesystem_error&) {
        fs::rename(old, folder);
        throw;
    }
    DeleteInBackground(std::make_shared<const Scratch>(old));
}

}  // namespace

void EventService::Init() {
    if (_isDeleteAllEventFile) DeleteAllEvent();
    DeleteScratchFolders();
    DeleteUnusedFile();
    DeleteUnkeptArchives();
    EventUtil::RequestEventInfo(VelkManager::Instance(), ChoiceOfList(),
                                [this](const auto& events) { CheckEvent(events); });
}

// An id listed twice is fetched once.
void EventService::CheckEvent(const EventUtil::EventList& data) {
    EventChoice choice = ChoiceOfList();
    std::set<int64_t> listedEnded;
    for (const auto& event : data) {
        const EventChoice::Verdict verdict = choice.Judge(event.id, event.enable);
        if (verdict == EventChoice::Verdict::Ended) listedEnded.insert(event.id);
        if (verdict != EventChoice::Verdict::Fetch) continue;
        DownloadAssetPackage(std::to_string(event.id), event.resource, event.size,
                             [this, id = event.id](const std::string& archive) {
                                 if (!archive.empty()) InstallPack(id, archive);
                             });
    }
    choice.LogLeftOut();
    // An ended id is remembered only while the list names it, which bounds what the save file holds of them.
    std::vector<int64_t> ended = StatusUtil::EndedEventIds.Get();
    if (std::erase_if(ended, [&](int64_t id) { return !listedEnded.contains(id); }) > 0) {
        StatusUtil::EndedEventIds.Set(ended);
    }
}

EventChoice EventService::ChoiceOfList() const {
    const auto limit = static_cast<size_t>(std::max(0, host::Settings::Int("events.event_limit")));
    return {StatusUtil::ListEventInfo.Get(), StatusUtil::EndedEventIds.Get(), TimeTool::GetUtcSecond(), limit};
}

void EventService::DownloadAssetPackage(const std::string& fileName, const std::string& url, int size,
                                        std::function<void(const std::string&)> callback) {
    host::StartRoutine(VelkManager::Instance(), EventUtil::DownloadZipFile(url, fileName, size, std::move(callback)));
}

// Every start fetches the pack again, perhaps in the middle of the event. So it is unpacked aside, away from the main
// thread, and touches the event's folder only once it is whole and known to be no worse than what is there.
void EventService::InstallPack(int id, const std::string& archive) {
    auto scratch =
        std::make_shared<const Scratch>(GetEventAssetPackagePath(id) + ScratchMark + std::to_string(++_unpackCount));
    const Util::UnZipLimits limits = PackLimits();
    const host::Lifetime owner = VelkManager::Instance();
    // The scratch folder goes with whichever side holds it last: here for a pack that failed, there for one that made
    // it.
    auto job = [this, id, archive, scratch, limits, owner](const host::Cancelled& cancelled) mutable {
        try {
            DeleteAssetFolder(scratch->Path());
            const UnpackedPack pack =
                UnpackPack(archive, scratch->Path(), GetEventAssetPackagePath(id), limits, cancelled);
            host::PostToMainThread(owner, [this, id, scratch = std::move(scratch), pack]() mutable {
                InstallUnpacked(id, scratch->Path(), pack);
                DeleteInBackground(std::move(scratch));  // all of it, when the pack was refused
            });
        } catch (const std::exception& error) {
            scratch.reset();
            if (!cancelled()) RefusePack(id, error.what());
        }
    };
    host::RunLongInBackground(owner, std::move(job));
}

EventService::UnpackedPack EventService::UnpackPack(const std::string& archive, const std::string& folder,
                                                    const std::string& installed, const Util::UnZipLimits& limits,
                                                    const host::Cancelled& cancelled) {
    Util::UnZip(archive, folder, limits, cancelled);
    const std::optional<EventSectionConfig> config = GetEventPackageConfig(folder);
    if (!config) throw std::runtime_error("its configuration can't be read");
    RemoveUnlisted(*config, folder);
    const bool flawless = IsFlawless(*config, folder);
    KeepWhatItLacks(installed, folder, limits);
    return {*config, flawless};
}

// Only the configuration names what belongs to the pack; the archive's checksums say only that an entry is whole.
// What it doesn't name is left out, as a packer's extra files may be, and the event is played without it.
void EventService::RemoveUnlisted(const EventSectionConfig& config, const std::string& folder) {
    const std::set<fs::path> listed = ListedFiles(config, folder);
    std::vector<fs::path> unlisted;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_directory() && !listed.contains(entry.path())) unlisted.push_back(entry.path());
    }
    for (const fs::path& file : unlisted) {
        host::Log::Info(Util::Format("An event pack's configuration doesn't name {0}, which is left out",
                                     file.lexically_relative(folder).string()));
        fs::remove(file);
    }
}

// What an older pack brought and a newer one lacks, the background say, stays. Anything else that may be there, such
// as what a run of an older version let in unnamed, doesn't. What stays counts against the pack's limits, or else every
// start could bring a version that adds another pack's worth.
void EventService::KeepWhatItLacks(const std::string& installed, const std::string& unpacked,
                                   const Util::UnZipLimits& limits) {
    auto [bytes, files] = CountFiles(unpacked);
    const EventSectionConfig config = GetEventPackageConfig(installed).value_or(EventSectionConfig());
    for (const fs::path& file : ListedFiles(config, installed)) {
        const fs::path target = unpacked / file.lexically_relative(installed);
        if (std::error_code missing; !fs::is_regular_file(file, missing) || fs::exists(target)) continue;
        const uint64_t size = fs::file_size(file);
        if (files >= limits.entryCount || bytes > limits.totalBytes || size > limits.totalBytes - bytes) continue;
        bytes += size;
        ++files;
        fs::create_directories(target.parent_path());
        std::error_code unlinkable;
        fs::create_hard_link(file, target, unlinkable);
        if (unlinkable && fs::space(unpacked).available >= limits.keepFreeBytes + size) fs::copy_file(file, target);
    }
}

std::set<std::filesystem::path> EventService::ListedFiles(const EventSectionConfig& config, const std::string& folder) {
    std::set<fs::path> listed = {fs::path(folder) / EVENT_CONFIG_NAME, fs::path(folder) / EVENT_BACKGROUND};
    for (const EventLevelConfig& level : config.ListEventLevelData) {
        if (const std::string file = LevelFile(folder, &level); !file.empty()) listed.insert(file);
    }
    return listed;
}

// Only the pack tells when its event ends. One that is over already is not installed only to be swept at the next
// start, and, being remembered, not fetched again either. A pack with flaws tells nothing of a sound one's event.
void EventService::InstallUnpacked(int id, const std::string& unpacked, const UnpackedPack& pack) {
    const std::string folder = GetEventAssetPackagePath(id);
    const std::optional<EventSectionConfig> installed = GetEventPackageConfig(folder);
    if (installed && IsFlawless(*installed, folder) && !pack.flawless) {
        return RefusePack(id, "it has flaws that the one on the device doesn't");
    }
    if (TimeTool::GetUtcSecond() > pack.config.EventEndTime) {
        RememberEnded(id, pack.config);
        return RefusePack(id, "its event has ended");
    }
    try {
        PutInPlace(unpacked, folder);
    } catch (const fs::filesystem_error& error) {
        return RefusePack(id, error.what());
    }
    const EventSectionConfig& config = pack.config;
    AddEventInfo({id, config.EventStartTime, config.EventEndTime, folder});
    UpdateBadge(id, folder, config.EventStartTime, config.EventEndTime);
}

// The reason may name a path of the pack, which may be kilobytes long; its start says what went wrong. The archive
// goes at once, as what was unpacked of it has: a server that lists many refused packs would otherwise keep their
// room on the disk until the next start.
void EventService::RefusePack(int id, const std::string& reason) {
    constexpr size_t Shown = 200;
    host::Log::Warning(Util::Format("The event pack {0} was not installed: {1}", id, host::Excerpt(reason, Shown)));
    std::error_code error;
    fs::remove(ArchivePath(id), error);
    if (error) host::Log::Warning(Util::Format("Can't delete the event pack {0}: {1}", id, error.message()));
}

bool EventService::IsFlawless(const EventSectionConfig& config, const std::string& folder) {
    const auto isSound = [&](const EventLevelConfig* level) {
        std::error_code missing;
        return fs::is_regular_file(LevelFile(folder, level), missing) && level->Reward().ItemType == level->RT;
    };
    const int count = config.EventLevelCount;
    if (count == 0 || count != std::ssize(config.ListEventLevelData)) return false;
    for (int index = 0; index < count; ++index) {
        if (!isSound(config.FindLevel(index))) return false;
    }
    return config.EventStartTime < config.EventEndTime;
}

std::string EventService::LevelFile(const std::string& folder, const EventLevelConfig* level) {
    if (!level || !host::IsPlainFileName(level->LCAN)) return "";
    return fs::path(folder) / EVENT_LEVEL_DIRECTORY / level->LCAN;
}

void EventService::AddEventInfo(const EventInfo& eventInfo) {
    std::vector<EventInfo> events = StatusUtil::ListEventInfo.Get();
    std::erase_if(events, [&](const EventInfo& event) { return event.id == eventInfo.id; });
    events.push_back(eventInfo);
    StatusUtil::ListEventInfo.Set(events);
}

void EventService::UpdateBadge(int eventId, const std::string& assetPath, uint32_t startTime, uint32_t endTime) {
    BadgeService::Instance().UpdateData({eventId, GetBadgeUrl(1, assetPath), startTime, endTime});
}

std::optional<EventInfo> EventService::GetEventInfo(int id, const std::string& path) {
    const std::optional<EventSectionConfig> config = GetEventPackageConfig(path);
    if (!config) return std::nullopt;
    return EventInfo{id, config->EventStartTime, config->EventEndTime, path};
}

std::optional<EventSectionConfig> EventService::GetEventPackageConfig(const std::string& assetPackagePath) {
    const fs::path path = assetPackagePath + "/" + EVENT_CONFIG_NAME;
    std::error_code unreadable;
    if (fs::file_size(path, unreadable) > MaxConfigBytes) return std::nullopt;  // also when it can't be read
    return EventSectionConfig::Parse(host::ReadFile(path).value_or(""));
}

std::string EventService::GetBadgeUrl(int badgeLevelIndex, const std::string& path) {
    if (badgeLevelIndex < 1 || badgeLevelIndex > 3) return "";
    return GetEventPackageConfig(path).value_or(EventSectionConfig()).BadgeCopperAssetUrl;
}

std::string EventService::GetEventAssetPackagePath(int eventId) {
    return AssetRoot() / std::to_string(eventId);
}

std::string EventService::GetEventConfigPath(int eventId) {
    return GetEventAssetPackagePath(eventId) + "/" + EVENT_CONFIG_NAME;
}

std::string EventService::ReadFile(const std::string& filePath) {
    if (std::error_code missing; !fs::is_regular_file(filePath, missing)) return "";
    std::optional<std::string> text = host::ReadFile(filePath);
    if (!text) throw std::runtime_error("can't read " + filePath);
    return std::move(*text);
}

void EventService::DeleteAllEvent() {
    ClearEventGameData();
    DeleteAllEventData();
    DeleteAllBadgeData();
}

void EventService::DeleteAllEventData() {
    StatusUtil::ListEventInfo.Set({});
    try {
        for (const fs::path& folder :
             {AssetRoot(), host::Application::DataFolder() / GameConfig::EVENT_ZIP_TEMP_PATH}) {
            fs::remove_all(folder);
            fs::create_directories(folder);
        }
    } catch (const fs::filesystem_error& error) {
        VelkLog::Log(this, "EventManager", "{0}", error.what());
    }
}

void EventService::DeleteAllBadgeData() {
    BadgeService::Instance().DeleteAllBadgeData();
}

void EventService::DeleteFile(const std::string& targetPath) {
    if (IsInsideAssetRoot(targetPath) && fs::is_directory(targetPath)) fs::remove(targetPath);
}

void EventService::DeleteScratchFolders() {
    std::error_code missing;
    for (const fs::directory_entry& entry : fs::directory_iterator(AssetRoot(), missing)) {
        const std::string name = entry.path().filename().string();
        // Earlier versions unpacked into "<id>.new", which a run that ended midway could leave as large as the pack
        // was.
        if (name.find(ScratchMark) != std::string::npos || name.ends_with(".new")) DeleteAssetFolder(entry.path());
    }
}

// An archive serves only the saved event that was unpacked from it; any other is fetched again at the next listing,
// and a server that lists new ids with packs that are refused would fill the folder with them.
void EventService::DeleteUnkeptArchives() {
    std::set<fs::path> kept;
    for (const int id : KeptIds()) kept.insert(ArchivePath(id).filename());
    std::vector<fs::path> unkept;
    std::error_code missing;
    for (const fs::directory_entry& entry :
         fs::directory_iterator(host::Application::DataFolder() / GameConfig::EVENT_ZIP_TEMP_PATH, missing)) {
        if (!kept.contains(entry.path().filename())) unkept.push_back(entry.path());
    }
    for (const fs::path& path : unkept) {
        std::error_code error;
        fs::remove_all(path, error);
        if (error) host::Log::Warning(Util::Format("Can't delete {0}: {1}", path.string(), error.message()));
    }
}

void EventService::DeleteAssetFolder(const std::string& path) {
    if (!IsInsideAssetRoot(path)) return;
    std::error_code error;
    fs::remove_all(path, error);
    if (error) host::Log::Warning(Util::Format("Can't delete {0}: {1}", path, error.message()));
}

}  // namespace sumlace
