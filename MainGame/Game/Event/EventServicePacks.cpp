#include <algorithm>

#include "Host/Base/Files.h"
#include "Host/Runtime/Application.h"
#include "MainGame/Core/Base/VelkLog.h"
#include "MainGame/Core/Launch/VelkManager.h"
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

/// With ".." and links resolved: the path comes from the save file, which anybody can edit.
bool IsInsideAssetRoot(const fs::path& path) {
    std::error_code unresolvable;
    const fs::path relative = fs::relative(path, AssetRoot(), unresolvable);
    return path.is_absolute() && !relative.empty() && relative != "." && *relative.begin() != "..";
}

/// Files of the same name are replaced, and the others stay.
void MoveFiles(const fs::path& from, const fs::path& to) {
    const std::vector<fs::directory_entry> entries(fs::recursive_directory_iterator(from), {});
    for (const fs::directory_entry& entry : entries) {
        if (entry.is_directory()) continue;
        const fs::path target = to / entry.path().lexically_relative(from);
        fs::create_directories(target.parent_path());
        fs::rename(entry, target);
    }
}

}  // namespace

void EventService::Init() {
    if (_isDeleteAllEventFile) DeleteAllEvent();
    EventUtil::RequestEventInfo(VelkManager::Instance(), [this](const auto& events) { CheckEvent(events); });
}

void EventService::CheckEvent(const EventUtil::EventList& data) {
    for (const auto& event : data) {
        if (event.enable != 1) continue;
        DownloadAssetPackage(std::to_string(event.id), event.resource, event.size,
                             [this, id = event.id](const std::string& archive) {
                                 if (!archive.empty()) InstallPack(id, archive);
                             });
    }
}

void EventService::DownloadAssetPackage(const std::string& fileName, const std::string& url, int size,
                                        std::function<void(const std::string&)> callback) {
    host::StartRoutine(VelkManager::Instance(), EventUtil::DownloadZipFile(url, fileName, size, std::move(callback)));
}

// Every start fetches the pack again, perhaps in the middle of the event. So it is unpacked aside, and touches the
// event's folder only once it is known to be no worse than what is there.
void EventService::InstallPack(int id, const std::string& archive) {
    const std::string folder = GetEventAssetPackagePath(id);
    const std::string unpacked = folder + ".new";
    try {
        DeleteAssetFolder(unpacked);
        Util::UnZip(archive, unpacked);
        const std::optional<EventSectionConfig> config = GetEventPackageConfig(unpacked);
        if (!config) throw std::runtime_error("its configuration can't be read");
        const std::optional<EventSectionConfig> installed = GetEventPackageConfig(folder);
        if (installed && IsFlawless(*installed, folder) && !IsFlawless(*config, unpacked)) {
            throw std::runtime_error("it has flaws that the one on the device doesn't");
        }
        MoveFiles(unpacked, folder);
        AddEventInfo({id, config->EventStartTime, config->EventEndTime, folder});
        UpdateBadge(id, folder, config->EventStartTime, config->EventEndTime);
    } catch (const std::runtime_error& error) {
        host::Log::Warning(Util::Format("The event pack {0} was not installed: {1}", id, error.what()));
    }
    DeleteAssetFolder(unpacked);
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
    return EventSectionConfig::Parse(host::ReadFile(assetPackagePath + "/" + EVENT_CONFIG_NAME).value_or(""));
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

void EventService::DeleteAssetFolder(const std::string& path) {
    if (!IsInsideAssetRoot(path)) return;
    std::error_code error;
    fs::remove_all(path, error);
    if (error) host::Log::Warning(Util::Format("Can't delete {0}: {1}", path, error.message()));
}

}  // namespace sumlace
