#include "Tests/Fuzz/Readers.h"

#include <algorithm>
#include <map>
#include <ranges>

#include "Host/Base/Files.h"
#include "Host/Base/Json.h"
#include "Host/Base/Log.h"
#include "Host/Net/Http.h"
#include "Host/Runtime/Runtime.h"
#include "MainGame/Ads/VynSdk/Bridges/VynSdkCallbacks.h"
#include "MainGame/Core/Util/Util.h"
#include "MainGame/Data/Items/UserInfoData.h"
#include "MainGame/Data/Save/StatusUtil.h"
#include "MainGame/Game/Event/EventService.h"
#include "MainGame/Game/Levels/FileManager.h"
#include "MainGame/Game/Levels/LevelManager.h"
#include "MainGame/Game/Rules/Evaluator.h"
#include "MainGame/Game/Rules/LevelFileData.h"
#include "MainGame/Game/Rules/LevelGameData.h"
#include "MainGame/Online/Feedback/FeedbackNetWorkTool.h"
#include "MainGame/Online/Firebase/FireBasePushManager.h"
#include "MainGame/Online/Net/JsonFields.h"
#include "MainGame/Online/Net/MaskTokens.h"
#include "MainGame/Online/Net/NetInfoUtil.h"
#include "MainGame/Online/Net/NetworkUtil.h"
#include "Platform/Firebase/PushInbox.h"

namespace sumlace::fuzz {
namespace {

namespace fs = std::filesystem;

void Expect(bool promise, const char* what) {
    if (!promise) throw Broken(what);
}

/// A run of the app on a data folder of its own, which is emptied for every input.
class FreshRuntime {
public:
    explicit FreshRuntime(const std::function<void(const fs::path& dataFolder)>& prepare = {}) {
        static host::TemporaryFolder folder;
        _options.dataFolder = folder.Path() / "data";
        fs::remove_all(_options.dataFolder);
        fs::create_directories(_options.dataFolder);
        if (prepare) prepare(_options.dataFolder);
        host::Log::SetEnabled(false);
        Restart();
    }

    /// Quits and starts again on the same data.
    void Restart() {
        _runtime.reset();
        _runtime.emplace(_options);
    }

private:
    host::RuntimeOptions _options{.virtualUnixTime = 1749988800};
    std::optional<host::Runtime> _runtime;
};

// Every run of two or more cells, as the grid judges it, so that the evaluator meets whatever numbers a file holds.
void JudgeEveryLine(const LevelGameData& level) {
    std::map<std::pair<int, int>, std::optional<LetterData>> cells;
    for (const GridGameData& grid : level.gridDatas) cells[{grid.pos.x, grid.pos.y}] = grid.CurrentLetter();
    for (const auto& [row, column] : std::views::keys(cells)) {
        for (const auto& [down, across] : {std::pair{1, 0}, std::pair{0, 1}}) {
            if (cells.contains({row - down, column - across})) continue;
            LineLetters line;
            for (int x = row, y = column; cells.contains({x, y}); x += down, y += across) line.push_back(cells[{x, y}]);
            if (line.size() > 1) Util::CheckEquationCorrect(line);
        }
    }
}

// What the board, the tray and the symbols take for granted once a level has passed its checks.
void ExpectPlayable(const LevelGameData& level) {
    for (const GridGameData& grid : level.gridDatas) {
        Expect(grid.pos.x >= 0 && grid.pos.x < level.height && grid.pos.y >= 0 && grid.pos.y < level.width,
               "a cell lies outside the board");
    }
    Expect(level.BoardSize() <= MaxBoardSize, "the board is too large");
    Expect(std::ssize(level.letterDatas) <= TraySlotCount(level.BoardSize()), "the tray overflows");
    for (const auto& [number, symbol] : level.hiddenNumberDic) {
        Expect(symbol >= 1 && symbol <= std::min(level.hiddenNumber, MaxHiddenNumbers), "a symbol has no image");
    }
    JudgeEveryLine(level);
    // A board that was accepted once must come back from the save file, or the player loses it.
    Expect(LevelGameData::FromJson(level.ToJson()) == level, "the saved board doesn't read back");
}

void ReadLevelText(std::string_view text) {
    LevelConfigData level;
    try {
        level = ParseLevel(text);
    } catch (const LevelError&) {
        return;
    }
    ExpectPlayable(LevelGameData::InitConfigData(level, GameType::Relax));
}

// A built-in or downloaded level file: gzipped JSON. The text alone is read too, which the fuzzer reaches sooner.
void ReadLevelFile(std::string_view bytes) {
    ReadLevelText(bytes);
    std::string text;
    try {
        text = UnpackLevelFile(bytes);
    } catch (const LevelError&) {
        return;
    }
    ReadLevelText(text);
}

// The in-progress board of the save file.
void ReadSavedBoard(std::string_view text) {
    LevelGameData board;
    try {
        board = LevelGameData::FromJson(text);
    } catch (const LevelError&) {
        return;
    }
    ExpectPlayable(board);
}

// The whole save file, read through every saved key. Whatever it held, what the game writes next must last.
void ReadSaveFile(std::string_view bytes) {
    FreshRuntime runtime([&](const fs::path& data) { host::WriteFileAtomically(data / "save.json", bytes); });
#define SUMLACE_READ_KEY(Type, Name, Default) \
    (void)StatusUtil::Name.Get();             \
    (void)StatusUtil::GetJson(#Name);
    SUMLACE_SAVED_KEYS(SUMLACE_READ_KEY)
#undef SUMLACE_READ_KEY
    (void)UserInfoData::FromJson(host::ParseJson(StatusUtil::UserInfoData.Get()).value_or(host::Json()));
    // What the game makes of the saved progress when it starts, and when a level is done.
    LevelManager& levels = LevelManager::Instance();
    levels.Init();
    (void)levels.CheckCacheDataAvailable();
    (void)levels.GetTotalGameCompleteCount();
    (void)levels.GetNextGameLevelInfo(ChangeLevelWay::NextLevel, /*updateCurrent=*/false);

    StatusUtil::Coin.Add(1);
    const int coins = StatusUtil::Coin.Get();
    runtime.Restart();
    Expect(StatusUtil::Coin.Get() == coins, "a saved value was lost");
}

void ReadPackConfig(const EventSectionConfig& config, const fs::path& folder) {
    for (int index = 0; index < config.PlayableLevelCount(); ++index) {
        const EventLevelConfig* level = config.FindLevel(index);
        if (!level) continue;
        (void)level->Reward().Amount();
        if (!host::IsPlainFileName(level->LCAN)) continue;
        try {
            const LevelConfigData loaded = FileManager::Instance().LoadEventLevelConfig(
                folder / EventService::EVENT_LEVEL_DIRECTORY / level->LCAN);
            if (!loaded.gridDatas.empty()) ExpectPlayable(LevelGameData::InitConfigData(loaded, GameType::Default));
        } catch (const LevelError&) {
        }
    }
}

// A downloaded event pack: a zip archive with "Data.txt" and the level files. The bytes are also read as a
// "Data.txt" of their own.
void ReadEventPack(std::string_view bytes) {
    FreshRuntime runtime;
    static host::TemporaryFolder folder;
    const fs::path archive = folder.Path() / "pack.zip";
    const fs::path unpacked = folder.Path() / "pack" / "unpacked";
    fs::remove_all(folder.Path() / "pack");
    fs::create_directories(unpacked);
    if (const std::optional<EventSectionConfig> config = EventSectionConfig::Parse(bytes)) {
        ReadPackConfig(*config, unpacked);
    }

    host::WriteFileAtomically(archive, bytes);
    try {
        Util::UnZip(archive, unpacked);
    } catch (const std::runtime_error&) {
    }
    const std::vector<fs::directory_entry> outside(fs::directory_iterator(folder.Path() / "pack"), {});
    Expect(outside.size() == 1, "the archive wrote outside its folder");
    if (const std::optional<EventSectionConfig> config = EventService::GetEventPackageConfig(unpacked)) {
        ReadPackConfig(*config, unpacked);
        (void)EventService::GetBadgeUrl(1, unpacked);
    }
}

template <class Record>
void ReadGameServerReply(const std::string& body, int status) {
    Record record;
    NetworkTool::detail::ReadReply({.status = status, .body = body}, record);
}

// Any exception fails the attempt, as in NetworkUtil.
template <class Record>
void ReadServiceReply(const std::string& body) {
    try {
        Record record;
        record.Read(ReadJsonObject(body));
    } catch (const std::exception&) {
    }
}

// A body from the game server, the file service or the feedback service, read into every record that they fill.
void ReadServerReply(std::string_view bytes) {
    FreshRuntime runtime;
    const std::string body(bytes);
    for (const int status : {200, 403}) {
        ReadGameServerReply<NetworkTool::ResponseData>(body, status);
        ReadGameServerReply<NetInfoUtil::GetTokenResponseData>(body, status);
        ReadGameServerReply<FeedbackNetWorkTool::GetTokenResponseData>(body, status);
        ReadGameServerReply<FeedbackNetWorkTool::UploadAttachResponseData>(body, status);
        ReadGameServerReply<EventUtil::RequestEventInfoResponseData>(body, status);
    }
    ReadServiceReply<NetworkUtil::ResponseData>(body);
    (void)MaskTokens(body);
}

// A push message as the inbox reads it, and what the game makes of its data.
void ReadPushMessage(std::string_view bytes) {
    const std::optional<FirebaseMessage> message = platform::PushInbox::ParseMessage(bytes);
    if (!message) return;
    if (const std::optional<TextDic> parameters = FireBasePushManager::PassThroughParams(message->data)) {
        const std::optional<int> coins = FireBasePushManager::RewardCoins(*parameters);
        Expect(!coins || *coins > 0, "a gift takes coins away");
        if (const std::string* address = FindParam(*parameters, "params")) (void)FireBasePushManager::IsUrl(*address);
    }
}

// A message of the ad plugin. Malformed ones are refused with std::invalid_argument before any event is raised.
void ReadAdMessage(std::string_view bytes) {
    FreshRuntime runtime;
    VynSdkCallbacks receiver;
    try {
        receiver.OnVynCallback(std::string(bytes));
    } catch (const std::invalid_argument&) {
    }
}

constexpr Reader AllReaders[] = {
    {"LevelFile", ReadLevelFile}, {"SavedBoard", ReadSavedBoard},   {"SaveFile", ReadSaveFile},
    {"EventPack", ReadEventPack}, {"ServerReply", ReadServerReply}, {"PushMessage", ReadPushMessage},
    {"AdMessage", ReadAdMessage},
};

}  // namespace

std::span<const Reader> Readers() {
    return AllReaders;
}

const Reader* FindReader(std::string_view name) {
    const auto found = std::ranges::find(AllReaders, name, &Reader::name);
    return found == std::end(AllReaders) ? nullptr : &*found;
}

}  // namespace sumlace::fuzz
