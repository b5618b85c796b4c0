#pragma once

#include <filesystem>
#include <set>

#include "Host/Graphics/Texture.h"
#include "MainGame/Core/Base/VelkSingleton.h"
#include "MainGame/Core/Util/Util.h"
#include "MainGame/Data/Items/RewardData.h"
#include "MainGame/Data/Save/EventInfo.h"
#include "MainGame/Game/Event/EventSectionConfig.h"
#include "MainGame/Game/Event/EventUtil.h"

namespace sumlace {

/// The timed events: their downloaded packs, and which of them is the current one.
class EventService : public VelkSingleton<EventService> {
public:
    static constexpr char EVENT_CONFIG_NAME[] = "Data.txt";
    static constexpr char EVENT_BACKGROUND[] = "EventBackground.png";
    static constexpr char EVENT_LEVEL_DIRECTORY[] = "Level";

    /// Asks the server for its events and fetches their packs, in the background and once in a run.
    void Init();

    // The current event (EventService.cpp)

    /// Moves on to another event if the current one is over, and loads the current one's configuration. A screen calls
    /// this before it asks the questions below.
    void CheckAvailableEvent();
    /// Switches to the first saved event that is running, if any is.
    void CheckNextAvailableEvent();
    static std::optional<EventInfo> GetAvailableEvent(uint32_t nowUtc, const std::vector<EventInfo>& eventInfos);
    void ClearEventGameData();
    /// Forgets the events that have ended, and deletes their folders. Their ids are remembered, so that they are not
    /// fetched again.
    void DeleteUnusedFile();

    int CurEventId() const;
    void SetCurEventId(int id);
    bool IsCurEventAvailable() const;
    /// The player is too new for events.
    bool IsLockFormalEvent() const;
    /// True once for each event, when its invitation may be shown.
    bool IsShowEventPanelPop();
    bool IsFinishAllLevel();
    /// Seconds; 0 unless the event is running.
    uint32_t GetEventRemainTime() const;
    std::string GetEventTitle() const;

    /// -1 while no event is loaded.
    int GetCurEventLevelCount() const;
    /// The file of a level of the current event; empty when there is none.
    std::string GetEventLevelConfigPath(int levelIndex) const;
    std::string GetLeveConfig(int levelIndex) const;
    /// Nothing when there is no such level. Coins or hints without a positive number are ItemType::None.
    std::optional<RewardData> GetRewardItem(int levelIndex) const;
    /// -1 while no event is loaded.
    int GetTotalRewardHintCount() const { return GetTotalReward(ItemType::Hint); }
    int GetTotalRewardCoinCount() const { return GetTotalReward(ItemType::Coin); }

    /// A picture of the current pack. Empty when it is missing or broken.
    host::Texture GetSpriteInLocal(const std::string& assetName) const;
    host::Texture GetEventBackgroundSprite() const { return GetSpriteInLocal(EVENT_BACKGROUND); }
    /// For the developer tools: a line for each pack on the device.
    std::string GetLocalAssetCompletelyCheat() const;

    // The packs (EventServicePacks.cpp)

    /// Downloads and installs the enabled events: those kept already that are still to run, and new ones as long as
    /// no more than `events.event_limit` are kept. None that has ended here is fetched again.
    void CheckEvent(const EventUtil::EventList& data);
    void DownloadAssetPackage(const std::string& fileName, const std::string& url, int size,
                              std::function<void(const std::string&)> callback);
    /// Replaces the saved entry of that id, and puts it last.
    void AddEventInfo(const EventInfo& eventInfo);
    void UpdateBadge(int eventId, const std::string& assetPath, uint32_t startTime, uint32_t endTime);

    static std::optional<EventInfo> GetEventInfo(int id, const std::string& path);
    /// Nothing for a configuration that is missing, damaged or larger than any real one.
    static std::optional<EventSectionConfig> GetEventPackageConfig(const std::string& assetPackagePath);
    /// The three grades of a badge, 1 to 3, share one picture.
    static std::string GetBadgeUrl(int badgeLevelIndex, const std::string& path);
    static std::string GetEventAssetPackagePath(int eventId);
    static std::string GetEventConfigPath(int eventId);
    /// "" for a missing file. Throws std::runtime_error for one that can't be read.
    static std::string ReadFile(const std::string& filePath);

    /// Makes Init delete all event data first.
    void SetDeleteAllEventFile() { _isDeleteAllEventFile = true; }
    void DeleteAllEvent();
    void DeleteAllEventData();
    void DeleteAllBadgeData();
    /// Deletes an empty folder inside "Event/Asset".
    static void DeleteFile(const std::string& targetPath);
    /// Does nothing unless the folder is inside "Event/Asset".
    static void DeleteAssetFolder(const std::string& path);

private:
    std::optional<EventInfo> CurEventInfo() const;
    EventChoice ChoiceOfList() const;
    int GetTotalReward(ItemType type) const;
    /// A pack unpacked aside, with the files of the installed one that it lacks.
    struct UnpackedPack {
        EventSectionConfig config;
        bool flawless;  ///< Before those files were added.
    };

    /// Unpacks in the background, and installs on the main thread.
    void InstallPack(int id, const std::string& archive);
    /// On the worker. Throws std::runtime_error for a pack that is damaged or beyond the limits; leaves out the files
    /// that its configuration doesn't name.
    static UnpackedPack UnpackPack(const std::string& archive, const std::string& folder, const std::string& installed,
                                   const Util::UnZipLimits& limits, const host::Cancelled& cancelled);
    static void RemoveUnlisted(const EventSectionConfig& config, const std::string& folder);
    static void KeepWhatItLacks(const std::string& installed, const std::string& unpacked,
                                const Util::UnZipLimits& limits);
    /// The configuration, the background and the level files that the configuration names.
    static std::set<std::filesystem::path> ListedFiles(const EventSectionConfig& config, const std::string& folder);
    void InstallUnpacked(int id, const std::string& unpacked, const UnpackedPack& pack);
    /// Logs why and deletes the pack's archive. Any thread may call.
    static void RefusePack(int id, const std::string& reason);
    /// What runs that ended in the middle of unpacking left.
    static void DeleteScratchFolders();
    /// The archives of events that are not saved: those whose packs were refused, and those that have ended.
    static void DeleteUnkeptArchives();
    /// "" for no level, and for one whose name would lead out of the pack's level folder.
    static std::string LevelFile(const std::string& folder, const EventLevelConfig* level);
    static bool IsFlawless(const EventSectionConfig& config, const std::string& folder);

    /// The last picture decoded, with the bytes it came from. Every screen of an event shows its background, and
    /// decoding that takes longer than a frame; comparing the bytes still sees a pack installed anew.
    struct DecodedPicture {
        std::string path;
        std::string bytes;
        host::Texture texture;
    };

    std::optional<EventSectionConfig> _curEventSectionConfig;
    mutable DecodedPicture _lastPicture;
    bool _isDeleteAllEventFile = false;
    /// Names a folder for each pack that is unpacked in this run.
    int _unpackCount = 0;
};

}  // namespace sumlace
