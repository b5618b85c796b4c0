#include <thread>

#include <fmt/core.h>
#include <zip.h>

#include "Host/Runtime/Background.h"
#include "Host/Runtime/Time.h"
#include "MainGame/Core/Base/GEvent.h"
#include "MainGame/Core/Util/TimeTool.h"
#include "MainGame/Game/Event/BadgeService.h"
#include "MainGame/Game/Event/EventService.h"
#include "Platform/Server/ZipWriter.h"
#include "Tests/MainGame/Online/OnlineTest.h"

namespace sumlace {
namespace {

namespace fs = std::filesystem;
using host::Json;
using platform::WriteZip;

/// 2025-06-15 12:00, where the clock starts.
constexpr uint32_t Noon = 1'749'988'800;

/// A sound pack of four levels, with `changes` to its configuration.
platform::ZipFiles Pack(const Json& changes = Json::object()) {
    Json config = *host::ParseJson(R"({"EventId": 99, "EventName": "Good", "EventLevelCount": 4,
        "ListEventLevelData": [{"Id": 0, "LCAN": "a", "RT": 0, "RP": "30"}, {"Id": 1, "LCAN": "a", "RT": 1, "RP": "2"},
                               {"Id": 2, "LCAN": "a", "RT": "Hint", "RP": 3}, {"Id": 3, "LCAN": "b", "RT": 2}],
        "BadgeCopperAssetUrl": "https://example.com/good.png"})");
    config.update({{"EventStartTime", Noon - 1000}, {"EventEndTime", Noon + 1000}});
    config.update(changes);
    return {{"Data.txt", host::DumpJson(config)}, {"Level/a", "first"}, {"Level/b", "last"}};
}

/// A pack of one level, which pays coins. It holds no other level's file.
platform::ZipFiles OneLevelPack(const std::string& fileName, const std::string& coins) {
    const Json level = {{"Id", 0}, {"LCAN", fileName}, {"RT", 0}, {"RP", coins}};
    platform::ZipFiles files = Pack({{"EventLevelCount", 1}, {"ListEventLevelData", Json::array({level})}});
    std::erase_if(
        files, [&](const auto& file) { return file.first.starts_with("Level/") && file.first != "Level/" + fileName; });
    return files;
}

/// The archive of those files, each deflated, as a pack that unpacks to far more than its size.
std::string DeflatedZip(const platform::ZipFiles& files, const fs::path& scratch) {
    const fs::path path = scratch / "deflated.zip";
    zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    for (const auto& [name, bytes] : files) {
        zip_file_add(zip, name.c_str(), zip_source_buffer(zip, bytes.data(), bytes.size(), 0), 0);
    }
    EXPECT_EQ(zip_close(zip), 0);
    return host::ReadFile(path).value();
}

/// Makes both headers of that entry state that it unpacks to `size` bytes. Its checksum still holds.
std::string StateSize(std::string zip, const std::string& name, uint32_t size) {
    const auto little = [&](size_t at, int bytes) {
        size_t value = 0;
        for (int byte = bytes - 1; byte >= 0; --byte) value = value << 8 | static_cast<uint8_t>(zip[at + byte]);
        return value;
    };
    // Each header's signature, and where it holds the size, the length of the name and the name.
    for (const auto& [signature, sizeAt, nameLengthAt, nameAt] :
         {std::tuple{"PK\3\4", 22, 26, 30}, std::tuple{"PK\1\2", 24, 28, 46}}) {
        for (size_t header = zip.find(signature); header != std::string::npos;
             header = zip.find(signature, header + 1)) {
            if (zip.compare(header + nameAt, little(header + nameLengthAt, 2), name) != 0) continue;
            for (int byte = 0; byte < 4; ++byte) zip[header + sizeAt + byte] = static_cast<char>(size >> (8 * byte));
        }
    }
    return zip;
}

class EventServiceTest : public OnlineTest {
protected:
    static EventService& Service() { return EventService::Instance(); }
    static BadgeService& Badges() { return BadgeService::Instance(); }
    static fs::path Folder(int id) { return EventService::GetEventAssetPackagePath(id); }

    /// Lets the server list that one event.
    void Serve(int id, const std::string& zip, const Json& changes = Json::object()) {
        Json entry = {{"id", id}, {"resource", Url("/pack")}, {"size", zip.size()}, {"enable", 1}};
        entry.update(changes);
        Server().Fail("/api/activity", platform::ServerReply::Json({{"activities", Json::array({entry})}}));
        Server().Fail("/pack", {200, zip});
    }
    /// Lets the server list those events, in that order and all with that pack, and the game fetch them as at a start.
    /// Gives the number of packs fetched.
    size_t PublishAll(const std::vector<int>& ids, const std::string& zip) {
        Json entries = Json::array();
        for (int id : ids)
            entries.push_back({{"id", id}, {"resource", Url("/pack")}, {"size", zip.size()}, {"enable", 1}});
        Server().Fail("/api/activity", platform::ServerReply::Json({{"activities", entries}}));
        Server().Fail("/pack", {200, zip});
        const size_t before = Requests("/pack").size();
        Service().Init();
        Settle();
        return Requests("/pack").size() - before;
    }
    /// Lets the server list that one event, and the game fetch it as at a start.
    void Publish(int id, const std::string& zip, const Json& changes = Json::object()) {
        Serve(id, zip, changes);
        Service().Init();
        Settle();
    }
    void Publish(int id, const platform::ZipFiles& files) { Publish(id, WriteZip(files)); }

    static std::vector<int> SavedIds() {
        std::vector<int> ids;
        for (const EventInfo& event : StatusUtil::ListEventInfo.Get()) ids.push_back(event.id);
        return ids;
    }

    /// What the event folders hold: packs and what is left of unpacking them.
    static std::vector<std::string> AssetFolders() {
        std::vector<std::string> names;
        std::error_code missing;
        for (const auto& entry : fs::directory_iterator(Folder(0).parent_path(), missing)) {
            names.push_back(entry.path().filename());
        }
        std::ranges::sort(names);
        return names;
    }

    static fs::path Archive(int id) {
        return host::Application::DataFolder() / "Event/Zip" / fmt::format("{}.zip", id);
    }
    static Texts Archives() {
        Texts names;
        std::error_code missing;
        for (const auto& entry : fs::directory_iterator(Archive(0).parent_path(), missing)) {
            names.push_back(entry.path().filename());
        }
        std::ranges::sort(names);
        return names;
    }
    static std::vector<int> SortedSavedIds() {
        std::vector<int> ids = SavedIds();
        std::ranges::sort(ids);
        return ids;
    }
    static std::string Title(int id) {
        return EventService::GetEventPackageConfig(Folder(id)).value_or(EventSectionConfig()).EventName;
    }

    /// Frames run as fast as the test asks for them, and none waits for background work. The clock is the machine's,
    /// so a pack for it must run far into the future.
    static platform::ZipFiles LastingPack() { return Pack({{"EventEndTime", 4'000'000'000u}}); }
    void UseRealClock() {
        options.virtualUnixTime.reset();
        Restart();
    }
    /// Gives up after a minute, which only a broken game needs.
    void RunFramesUntil(const std::function<bool()>& done) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (!done()) {
            if (std::chrono::steady_clock::now() > giveUp) return ADD_FAILURE() << "it never came to pass";
            runtime->RunFrame();
            std::this_thread::yield();
        }
    }

    /// A long job that holds up those queued behind it until it is opened or the app quits.
    struct Gate {
        std::atomic<bool> running = false;
        std::atomic<bool> open = false;
        std::atomic<bool> ended = false;
    };
    std::shared_ptr<Gate> HoldLongJobs() {
        auto gate = std::make_shared<Gate>();
        host::RunLongInBackground(this, [gate](const host::Cancelled& cancelled) {
            gate->running = true;
            while (!gate->open && !cancelled()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            gate->ended = true;
        });
        return gate;
    }

    static void CheckAt(uint32_t second) {
        host::Time::SetUnixTime(second + 0.5);
        Service().CheckAvailableEvent();
    }
};

TEST_F(EventServiceTest, AListedPackBecomesTheCurrentEventAndStillPlaysOffline) {
    Service().CheckAvailableEvent();
    EXPECT_EQ(Service().GetCurEventLevelCount(), -1);
    EXPECT_EQ(Service().GetTotalRewardCoinCount(), -1);
    Publish(5, Pack());
    Service().CheckAvailableEvent();
    StatusUtil::EventGameIndex.Set(3);

    Restart();
    host::Http::SetOffline(true);
    Service().Init();
    Settle();
    EXPECT_FALSE(Service().IsFinishAllLevel());
    EXPECT_EQ(Service().CurEventId(), 5);
    EXPECT_EQ(Service().GetEventTitle(), "Good");
    EXPECT_EQ(Service().GetLeveConfig(3), "last");
    EXPECT_EQ(Service().GetRewardItem(3)->ItemType, ItemType::Badge);
    EXPECT_EQ(Service().GetTotalRewardCoinCount(), 30);
    EXPECT_EQ(Service().GetTotalRewardHintCount(), 5);
    EXPECT_FALSE(Service().GetRewardItem(4));
    EXPECT_EQ(Service().GetEventLevelConfigPath(4), "");
    EXPECT_FALSE(Service().GetEventBackgroundSprite());
    StatusUtil::EventGameIndex.Add(1);
    EXPECT_TRUE(Service().IsFinishAllLevel());
}

TEST_F(EventServiceTest, ADisabledEventOrAPackOfAnotherSizeLeavesNoTrace) {
    const std::string zip = WriteZip(Pack());
    Publish(5, zip, {{"enable", 0}});
    EXPECT_TRUE(Requests("/pack").empty());
    Publish(5, zip, {{"size", zip.size() + 1}});
    Publish(5, zip, {{"size", zip.size() - 1}});
    Publish(5, zip, {{"resource", Url("/nowhere")}, {"size", 0}});
    host::WriteFileAtomically(folder.Path() / "pack.zip", zip);
    Publish(5, zip, {{"resource", "file://" + (folder.Path() / "pack.zip").string()}});
    EXPECT_TRUE(SavedIds().empty());
    EXPECT_FALSE(fs::exists(host::Application::DataFolder() / "Event"));
}

// Sixteen listed packs of 31 MB were each read whole into memory before their size was looked at.
TEST_F(EventServiceTest, APackLargerThanAnnouncedIsCutOffAtItsSizeAndLeavesNothing) {
    const std::string zip = WriteZip(Pack());
    const std::string large = zip + std::string(size_t{4} << 20, 'j');
    struct Case {
        const char* name;
        platform::ServerReply reply;
    };
    const Case cases[] = {
        {"whole", {200, large}},
        {"hanging up halfway", {.body = large + large, .breakOff = true}},
    };
    for (const Case& oversized : cases) {
        SCOPED_TRACE(oversized.name);
        Serve(5, zip);
        Server().Fail("/pack", oversized.reply);
        TakeLog(host::LogType::Warning);
        Service().Init();
        Settle();
        EXPECT_EQ(TakeLog(host::LogType::Warning),
                  Texts{fmt::format("The event pack 5 was not downloaded: it is larger than the {} bytes that were "
                                    "announced",
                                    zip.size())});
        EXPECT_TRUE(SavedIds().empty());
        EXPECT_FALSE(fs::exists(host::Application::DataFolder() / "Event"));
    }
}

// On a small disk, the packs of a long list left the saves 660 KB.
TEST_F(EventServiceTest, NoPackIsDownloadedThatCouldLeaveTooLittleRoomOnTheDisk) {
    const std::string zip = WriteZip(Pack());
    const auto freeMb = [] { return static_cast<int64_t>(fs::space(host::Application::DataFolder()).available >> 20); };
    host::Settings::Override("services.local_keep_free_mb", freeMb() + 1024);
    Publish(5, zip);
    EXPECT_TRUE(Requests("/pack").empty());
    EXPECT_TRUE(SavedIds().empty());
    const Texts warnings = TakeLog(host::LogType::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("free on the disk"), std::string::npos) << warnings[0];

    // Every pack of a list is fetched at once, so each counts what those before it may still write. These announce
    // 31 MB and are refused for their size when they come.
    const int64_t announced = 31 << 20;
    Json entries = Json::array();
    for (int id = 1; id <= 16; ++id) {
        entries.push_back({{"id", id}, {"resource", Url("/pack")}, {"size", announced}, {"enable", 1}});
    }
    Server().Fail("/api/activity", platform::ServerReply::Json({{"activities", entries}}));
    host::Settings::Override("services.local_keep_free_mb", freeMb() - 80);
    Service().Init();
    Settle();
    const size_t fetched = Requests("/pack").size();
    EXPECT_GE(fetched, 1u);
    EXPECT_LE(fetched, 3u);  // two, give or take what others write on the disk meanwhile

    host::Settings::Override("services.local_keep_free_mb", int64_t{0});
    Publish(5, zip);
    EXPECT_EQ(SavedIds(), std::vector{5});
}

// Every start unpacks each pack again: three packs of 159 KB that unpacked to 20 MB each left a data disk of 48 MB
// with 7 MB, and with the downloads all done before any unpacking, with nothing, and a solve was lost.
TEST_F(EventServiceTest, NoPackIsUnpackedPastTheMarginOfTheDiskAndOneThatLiesIsStoppedAndDeleted) {
    constexpr size_t MB = size_t{1} << 20;
    platform::ZipFiles files = Pack();
    files["EventBackground.png"] = std::string(48 * MB, '\0');
    const std::string truthful = DeflatedZip(files, folder.Path());
    const std::string lying = StateSize(truthful, "EventBackground.png", 100);
    const auto freeMb = [] { return static_cast<int64_t>(fs::space(host::Application::DataFolder()).available / MB); };
    for (const std::string* zip : {&truthful, &lying}) {
        SCOPED_TRACE(zip == &truthful ? "truthful" : "lying");
        host::Settings::Override("services.local_keep_free_mb", freeMb() - 24);
        TakeLog(host::LogType::Warning);
        Publish(5, *zip);
        EXPECT_EQ(Requests("/pack").size(), zip == &truthful ? 1u : 2u);
        EXPECT_TRUE(SavedIds().empty());
        EXPECT_EQ(AssetFolders(), Texts{});
        EXPECT_EQ(Archives(), Texts{});
        const Texts warnings = TakeLog(host::LogType::Warning);
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find("free on the disk"), std::string::npos) << warnings[0];
    }
    host::Settings::Override("services.local_keep_free_mb", int64_t{0});
    Publish(5, lying);
    EXPECT_EQ(SavedIds(), std::vector{5});
    EXPECT_EQ(fs::file_size(Folder(5) / "EventBackground.png"), 48 * MB);
}

TEST_F(EventServiceTest, NoBadPackHarmsAnEventThatWorked) {
    const auto with = [](const std::string& path, const std::string& bytes) {
        platform::ZipFiles files = Pack({{"EventName", "Bad"}});
        files[path] = bytes;
        return WriteZip(files);
    };
    const std::pair<const char*, std::string> badPacks[] = {
        {"no archive", "<html>"},
        {"cut short", with("more", "").substr(0, 400)},
        {"wrong checksum", host::ReplaceAll(with("Level/b", "whole"), "whole", "wrong")},
        {"escaping", with("Level/../../../escaped", "x")},
        {"escaping by a long way", with("Level/../../../" + std::string(6000, 'e'), "x")},
        {"a path too long to write", with(host::ReplaceAll(std::string(3000, 'd'), "d", "d/") + "x", "x")},
        {"no configuration", WriteZip({{"Level/b", "other"}})},
        {"broken configuration", with("Data.txt", "{\"EventName\": ")},
        {"empty configuration", with("Data.txt", "{}")},
        {"list of the wrong type", WriteZip(Pack({{"ListEventLevelData", 7}}))},
        {"time out of range", WriteZip(Pack({{"EventEndTime", -1}}))},
        {"count too low", WriteZip(Pack({{"EventLevelCount", 2}}))},
        {"count too high", WriteZip(Pack({{"EventName", "Bad"}, {"EventLevelCount", 5}}))},
        {"missing level", WriteZip(OneLevelPack("absent", "5"))},
        {"reward that is no number", WriteZip(OneLevelPack("a", "lots"))},
    };
    Publish(5, Pack());
    Service().CheckAvailableEvent();
    StatusUtil::EventGameIndex.Set(3);
    const std::vector<EventInfo> saved = StatusUtil::ListEventInfo.Get();

    for (const auto& [flaw, zip] : badPacks) {
        SCOPED_TRACE(flaw);
        Publish(5, zip);
        EXPECT_EQ(Archives(), Texts{});  // nor what it replaced, which served the event only as long as it was kept
        EXPECT_FALSE(Service().IsFinishAllLevel());
        EXPECT_EQ(Service().GetEventTitle(), "Good");
        EXPECT_EQ(Service().GetLeveConfig(3), "last");
        EXPECT_EQ(StatusUtil::EventGameIndex.Get(), 3);
        EXPECT_EQ(StatusUtil::ListEventInfo.Get(), saved);
        EXPECT_EQ(std::distance(fs::directory_iterator(Folder(5).parent_path()), {}), 1);
        for (const std::string& line : TakeLog(host::LogType::Warning)) EXPECT_LT(line.size(), 500u) << line;
    }
    EXPECT_FALSE(fs::exists(host::Application::DataFolder() / "Event/escaped"));
}

TEST_F(EventServiceTest, APackPastALimitIsRefusedWholeAndWhatItDoesNotNameIsNotKept) {
    host::Settings::Override("events.pack_limit_mb", 1);
    host::Settings::Override("events.pack_entry_limit", 4);
    const auto withSizes = [](size_t total, const std::vector<std::pair<std::string, std::string>>& more = {}) {
        platform::ZipFiles files = Pack();
        for (const auto& [path, bytes] : more) files[path] = bytes;
        files["Level/a"].clear();
        size_t sum = 0;
        for (const auto& file : files) sum += file.second.size();
        files["Level/a"] = std::string(total - sum, 'a');
        return files;
    };
    const std::string picture = "picture";
    struct Case {
        const char* what;
        platform::ZipFiles files;
        bool taken;
        const char* unnamed = nullptr;
    };
    const Case cases[] = {
        {"a byte more than 1 MB", withSizes((1 << 20) + 1), false},
        {"1 MB in all", withSizes(1 << 20), true},
        {"four entries", withSizes(1000, {{"EventBackground.png", picture}}), true},
        {"five entries", withSizes(1000, {{"EventBackground.png", picture}, {"Level/c", "other"}}), false},
        {"a level that no level names", withSizes(1000, {{"Level/c", "other"}}), true, "Level/c"},
        {"a file beside the configuration", withSizes(1000, {{"notes.txt", "other"}}), true, "notes.txt"},
        {"a folder of its own", withSizes(1000, {{"more/Data.txt", "{}"}}), true, "more/Data.txt"},
        // The configuration is read at nearly every screen of the event.
        {"a configuration of 60 KB", Pack({{"Notes", std::string(60 << 10, 'n')}}), true},
        {"a configuration of more than 64 KB", Pack({{"Notes", std::string(64 << 10, 'n')}}), false},
    };
    std::vector<std::string> taken;
    for (int id = 1; const auto& [what, files, isTaken, unnamed] : cases) {
        SCOPED_TRACE(what);
        Publish(id, files);
        Service().CheckAvailableEvent();
        EXPECT_EQ(std::ranges::count(SavedIds(), id), isTaken);
        if (isTaken) {
            taken.push_back(std::to_string(id));
            EXPECT_TRUE(fs::exists(Folder(id) / "Level/a"));
        } else {
            EXPECT_NE(Service().CurEventId(), id);
        }
        if (unnamed) {
            EXPECT_FALSE(fs::exists(Folder(id) / unnamed));
        }
        EXPECT_EQ(AssetFolders(), taken);
        ++id;
    }
}

// A server may list any number of events; each is a download held in memory, and a folder and an archive kept until
// the event ends.
TEST_F(EventServiceTest, NoMoreEventsThanTheLimitAreFetchedOrKeptButKeptOnesAreStillUpdated) {
    host::Settings::Override("events.event_limit", 3);
    EXPECT_EQ(PublishAll({1, 2, 3, 4, 5}, WriteZip(Pack())), 3u);
    EXPECT_EQ(SortedSavedIds(), (std::vector{1, 2, 3}));
    EXPECT_EQ(AssetFolders(), (Texts{"1", "2", "3"}));
    EXPECT_EQ(Archives(), (Texts{"1.zip", "2.zip", "3.zip"}));

    // New ids first, and kept ones twice: each kept one is fetched once, the new ones not at all.
    EXPECT_EQ(PublishAll({4, 5, 1, 2, 3, 1, 2}, WriteZip(Pack({{"EventName", "Better"}}))), 3u);
    EXPECT_EQ(SortedSavedIds(), (std::vector{1, 2, 3}));
    EXPECT_EQ(AssetFolders(), (Texts{"1", "2", "3"}));
    EXPECT_EQ(Texts({Title(1), Title(2), Title(3)}), (Texts{"Better", "Better", "Better"}));

    // Once two have ended and are gone, new ones take their places, as many as leave room for the kept one listed last.
    Publish(1, Pack({{"EventEndTime", Noon + 2000}}));
    CheckAt(Noon + 1001);
    EXPECT_EQ(SavedIds(), std::vector{1});
    EXPECT_EQ(PublishAll({5, 5, 6, 7, 1}, WriteZip(Pack({{"EventEndTime", Noon + 3000}}))), 3u);
    EXPECT_EQ(SortedSavedIds(), (std::vector{1, 5, 6}));

    // An edited save may hold more than the limit; no more are fetched even then.
    const auto running = [](int id) { return EventInfo{.id = id, .EventEndTime = Noon + 3000}; };
    StatusUtil::ListEventInfo.Set({running(1), running(5), running(6), running(8)});
    EXPECT_EQ(PublishAll({8, 6, 5, 1}, WriteZip(Pack())), 3u);
}

// A list with a good event 7 and one entry whose `enable` was `true` was dropped whole, and 7 was never offered.
TEST_F(EventServiceTest, AnEntryOfTheListThatCantBeReadCostsOnlyItself) {
    const std::string zip = WriteZip(Pack());
    const Json good = {{"id", 7}, {"resource", Url("/pack")}, {"size", zip.size()}, {"enable", 1}};
    const Json odd[] = {
        {{"id", 8}, {"resource", Url("/pack")}, {"size", zip.size()}, {"enable", true}},
        {{"id", 8}, {"resource", Url("/pack")}, {"size", 99999999999}, {"enable", 1}},
        {{"id", "eight"}, {"resource", Url("/pack")}, {"size", zip.size()}, {"enable", 1}},
        {{"id", 8}, {"resource", Json::array()}, {"size", zip.size()}, {"enable", 1}},
    };
    for (const Json& entry : odd) {
        SCOPED_TRACE(host::DumpJson(entry));
        Restart();
        Server().Fail("/api/activity", platform::ServerReply::Json({{"activities", {entry, good}}}));
        Server().Fail("/pack", {200, zip});
        TakeLog(host::LogType::Warning);
        Service().Init();
        Settle();
        Service().CheckAvailableEvent();
        EXPECT_EQ(SavedIds(), std::vector{7});
        EXPECT_EQ(Service().CurEventId(), 7);
        EXPECT_TRUE(Service().IsCurEventAvailable());
        const Texts warnings = TakeLog(host::LogType::Warning);
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_TRUE(warnings[0].starts_with("1 of the event list's entries can't be read")) << warnings[0];
    }
}

// A list may hold anything, and as many entries as its length lets it. What is no event, and the events that the device
// would not fetch, cost nothing once it has been read.
TEST_F(EventServiceTest, AListKeepsOnlyTheEventsThatTheDeviceMayFetch) {
    const Json list = *host::ParseJson(R"({"activities": [0, {}, "x", [1], null, {"id": 1, "enable": 0},
        {"id": 2, "enable": true}, {"id": 2, "size": 99999999999, "enable": 1}, {"id": "x", "enable": 1},
        {"id": 5, "enable": 1}, {"id": 6, "enable": 1}, {"id": 3, "enable": 1}, {"id": 4, "enable": 1},
        {"id": 9, "enable": 1}, {"id": 10, "enable": 0}, {"id": 11, "enable": true}, {"id": 5, "enable": 1}]})");
    const auto keptIds = [&](EventChoice choice) {
        EventUtil::RequestEventInfoResponseData reply;
        reply.choice = std::move(choice);
        reply.Read(list);
        std::vector<int> ids;
        for (const auto& event : reply.activities) ids.push_back(event.id);
        return ids;
    };
    // 3 is kept and still to run, 4 is kept and has ended, 9, 10 and 11 ended and were swept; room is left for one new
    // event. An entry that can't be read takes no room, but still names an event that has ended, as a disabled one
    // does.
    const std::vector<EventInfo> saved = {{.id = 3, .EventEndTime = Noon + 1000}, {.id = 4, .EventEndTime = Noon - 1}};
    EXPECT_EQ(keptIds(EventChoice(saved, {9, 10, 11}, Noon, 2)), (std::vector{5, 3, 4, 9, 10, 11}));
    EXPECT_EQ(keptIds(EventChoice()), std::vector<int>{});
}

// Ended events listed ahead of a running one used to fill the room for good, as every start fetched them again.
TEST_F(EventServiceTest, AnEndedEventTakesNoRoomIsNotFetchedAgainAndItsFolderGoesAtTheNextStart) {
    const std::string ended = WriteZip(Pack({{"EventStartTime", Noon - 2000}, {"EventEndTime", Noon - 1}}));
    const std::string running = WriteZip(Pack());
    // Gives the number of packs fetched.
    const auto start = [&](const std::vector<int>& ids, uint32_t now = Noon, std::optional<int> disabled = {}) {
        Restart();
        host::Settings::Override("events.event_limit", 3);
        host::Time::SetUnixTime(now + 0.5);
        Json entries = Json::array();
        for (const int id : ids) {
            const std::string path = fmt::format("/pack/{}", id);
            const std::string& zip = id == 7 ? running : ended;
            const int enable = id == disabled ? 0 : 1;
            entries.push_back({{"id", id}, {"resource", Url(path)}, {"size", zip.size()}, {"enable", enable}});
            Server().Fail(path, {200, zip});
        }
        Server().Fail("/api/activity", platform::ServerReply::Json({{"activities", entries}}));
        const size_t before = Requests("/pack/").size();
        Service().Init();
        Settle();
        Service().CheckAvailableEvent();
        return Requests("/pack/").size() - before;
    };
    const auto endedIds = [] {
        std::vector<int64_t> ids = StatusUtil::EndedEventIds.Get();
        std::ranges::sort(ids);
        return ids;
    };

    // Until its pack has come, nobody knows that an event has ended; then it is remembered, and not installed.
    EXPECT_EQ(start({0, 1, 2, 7}), 3u);
    EXPECT_EQ(SavedIds(), std::vector<int>{});
    EXPECT_EQ(AssetFolders(), Texts{});
    EXPECT_EQ(Archives(), Texts{});
    EXPECT_EQ(Badges().GetBadgeUrl(1), "");
    EXPECT_EQ(endedIds(), (std::vector<int64_t>{0, 1, 2}));

    EXPECT_EQ(start({0, 1, 2, 7}), 1u);
    EXPECT_EQ(SavedIds(), std::vector{7});
    EXPECT_EQ(AssetFolders(), Texts{"7"});
    EXPECT_EQ(Service().CurEventId(), 7);
    EXPECT_EQ(endedIds(), (std::vector<int64_t>{0, 1, 2}));

    // What is remembered of them goes with their place in the list.
    EXPECT_EQ(start({0, 2, 7}), 1u);
    EXPECT_EQ(endedIds(), (std::vector<int64_t>{0, 2}));
    // A list that disables one still names it, so it is not fetched when the list enables it again.
    EXPECT_EQ(start({0, 2, 7}, Noon, 2), 1u);
    EXPECT_EQ(start({0, 2, 7}), 1u);
    EXPECT_EQ(endedIds(), (std::vector<int64_t>{0, 2}));

    // The current event goes too once it has ended, and is fetched no more.
    EXPECT_EQ(start({0, 2, 7}, Noon + 1001), 0u);
    EXPECT_EQ(SavedIds(), std::vector<int>{});
    EXPECT_EQ(AssetFolders(), Texts{});
    EXPECT_EQ(endedIds(), (std::vector<int64_t>{0, 2, 7}));
}

// A server ends an event early with a pack whose end has passed. The pack is not installed, but the event it ends may
// not run on to the end that its older pack gave, fetched no more and out of the server's reach.
TEST_F(EventServiceTest, APackWhoseEndHasPassedEndsTheEventThatIsKept) {
    Publish(7, Pack());
    Service().CheckAvailableEvent();
    ASSERT_TRUE(Service().IsCurEventAvailable());

    Restart();
    Publish(7, Pack({{"EventName", "Ended"}, {"EventStartTime", Noon - 2000}, {"EventEndTime", Noon - 1}}));
    Service().CheckAvailableEvent();
    EXPECT_FALSE(Service().IsCurEventAvailable());
    EXPECT_EQ(Title(7), "Good");

    Restart();
    Publish(7, Pack());
    Service().CheckAvailableEvent();
    EXPECT_FALSE(Service().IsCurEventAvailable());
    EXPECT_EQ(SavedIds(), std::vector<int>{});
    EXPECT_EQ(AssetFolders(), Texts{});
}

// An archive serves only the event that it was unpacked into; what isn't kept would pile up with every new id.
TEST_F(EventServiceTest, ARestartDeletesTheArchivesOfEventsThatAreNotKept) {
    Publish(5, Pack());
    Publish(7, Pack({{"EventEndTime", Noon + 2000}}));
    Publish(6, "<html>");
    EXPECT_EQ(Archives(), (Texts{"5.zip", "7.zip"}));
    CheckAt(Noon + 1001);
    EXPECT_EQ(SavedIds(), std::vector{7});
    host::WriteFileAtomically(Archive(0).parent_path() / "8.zip.writing", "a draft that a killed run left");

    Restart();
    Publish(9, "<html>");
    EXPECT_EQ(Archives(), (Texts{"7.zip"}));
    EXPECT_EQ(SavedIds(), std::vector{7});
    EXPECT_EQ(AssetFolders(), Texts{"7"});
}

TEST_F(EventServiceTest, FramesRunOnWhileAPackWaitsToBeUnpacked) {
    UseRealClock();
    const std::shared_ptr<Gate> gate = HoldLongJobs();
    Serve(5, WriteZip(LastingPack()));
    Service().Init();
    RunFramesUntil([] { return fs::exists(host::Application::DataFolder() / "Event/Zip/5.zip"); });

    const uint64_t frames = host::Time::FrameCount();
    while (host::Time::FrameCount() < frames + 10) runtime->RunFrame();
    EXPECT_TRUE(gate->running && !gate->ended);
    EXPECT_TRUE(SavedIds().empty());
    EXPECT_EQ(AssetFolders(), Texts());

    gate->open = true;
    RunFramesUntil([] { return !SavedIds().empty(); });
    EXPECT_EQ(AssetFolders(), Texts{"5"});
}

// Whether the quit comes before, while or after the pack is unpacked, none of it is installed or left behind.
TEST_F(EventServiceTest, QuittingWhileAPackIsUnpackedEndsAtOnceAndLeavesNothing) {
    UseRealClock();
    const std::shared_ptr<Gate> gate = HoldLongJobs();
    platform::ZipFiles files = LastingPack();
    files["EventBackground.png"] = std::string(size_t{16} << 20, 'p');
    Serve(5, WriteZip(files));
    Service().Init();
    RunFramesUntil([] { return fs::exists(host::Application::DataFolder() / "Event/Zip/5.zip"); });
    gate->open = true;
    Restart();
    EXPECT_TRUE(gate->ended);
    EXPECT_TRUE(SavedIds().empty());
    EXPECT_EQ(AssetFolders(), Texts());

    Serve(5, WriteZip(files));
    Service().Init();
    RunFramesUntil([] { return !SavedIds().empty(); });
    EXPECT_EQ(AssetFolders(), Texts{"5"});
}

TEST_F(EventServiceTest, WhatARunThatEndedWhileUnpackingLeftIsDeletedAtTheNextStart) {
    Publish(5, Pack());
    Server().Fail("/api/activity", {500, ""});
    const fs::path root = Folder(5).parent_path();
    for (const char* left : {"5.unpacking-1", "5.unpacking-2-old", "5.new"}) {
        host::WriteFileAtomically(root / left / "Level/a", "left behind");
    }
    Service().Init();
    Settle();
    EXPECT_EQ(AssetFolders(), Texts{"5"});
    EXPECT_EQ(host::ReadFile(Folder(5) / "Level/a"), "first");
}

TEST_F(EventServiceTest, AFlawedFirstPackIsPlayedAsFarAsItGoes) {
    for (const char* fileName : {"../Data.txt", "/etc/passwd", "..", ""}) {
        for (const char* coins : {"lots", "-5", "99999999999"}) {
            Publish(5, OneLevelPack(fileName, coins));
            Service().CheckAvailableEvent();
            EXPECT_EQ(Service().GetEventLevelConfigPath(0), "") << fileName;
            EXPECT_EQ(Service().GetRewardItem(0), RewardData()) << coins;
            EXPECT_EQ(Service().GetTotalRewardCoinCount(), 0);
        }
    }
    Publish(5, Pack({{"EventLevelCount", 0}}));
    EXPECT_FALSE(Service().IsFinishAllLevel());
    Publish(5, Pack({{"EventLevelCount", 2'000'000'000}}));
    Service().CheckAvailableEvent();
    EXPECT_EQ(Service().GetCurEventLevelCount(), 4);
}

TEST_F(EventServiceTest, ASoundUpdateKeepsTheBadgeAndTheFilesThatItLacks) {
    platform::ZipFiles withPicture = Pack();
    withPicture["EventBackground.png"] = "picture";
    Publish(5, withPicture);
    Publish(7, Pack());
    Badges().SetBadgeLevelIndex(5, true);
    host::WriteFileAtomically(Folder(5) / "Level/zeros", "let in unnamed by an older version");

    Publish(5, Pack({{"BadgeCopperAssetUrl", "https://example.com/new.png"}}));
    EXPECT_EQ(SavedIds(), (std::vector{7, 5}));
    EXPECT_EQ(host::ReadFile(Folder(5) / "EventBackground.png"), "picture");
    EXPECT_FALSE(fs::exists(Folder(5) / "Level/zeros"));
    EXPECT_EQ(AssetFolders(), (Texts{"5", "7"}));
    EXPECT_EQ(Badges().GetBadgeUrl(5), "https://example.com/new.png");
    EXPECT_TRUE(Badges().GetBadgeLevelIndex(5));
    EXPECT_FALSE(Badges().GetBadgeLevelIndex(7));
}

// Each start may bring another version, so what updates keep mustn't pile up past what one pack may hold. Every
// version here lacks a level, so that each may replace the one before.
TEST_F(EventServiceTest, AnUpdateKeepsWhatItLacksOnlyWithinTheLimits) {
    host::Settings::Override("events.pack_limit_mb", 1);
    host::Settings::Override("events.pack_entry_limit", 4);
    const std::string level(400 << 10, 'l');
    Json levels = Json::array();
    for (const std::string name : {"missing", "a", "b", "c", "d"}) {
        levels.push_back({{"Id", levels.size()}, {"LCAN", name}, {"RT", 0}, {"RP", "5"}});
        if (name == "missing") continue;
        const platform::ZipFiles pack = Pack({{"EventLevelCount", levels.size()}, {"ListEventLevelData", levels}});
        Publish(5, WriteZip({{"Data.txt", pack.at("Data.txt")}, {"Level/" + name, level}}));
        SCOPED_TRACE(name);
        uintmax_t bytes = 0;
        int files = 0;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Folder(5))) {
            if (!entry.is_regular_file()) continue;
            bytes += entry.file_size();
            ++files;
        }
        EXPECT_LE(bytes, uintmax_t{1} << 20);
        EXPECT_LE(files, 4);
        EXPECT_TRUE(fs::exists(Folder(5) / "Level" / name));
    }
}

TEST_F(EventServiceTest, TheBackgroundIsDecodedOnceUntilAnUpdateBringsAnotherPicture) {
    const auto picture = [](int width) {
        return host::Texture::FromSvg(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1 1"/>)", width, 8)
            .EncodePng();
    };
    platform::ZipFiles files = Pack();
    files["EventBackground.png"] = picture(6);
    Publish(5, files);
    Service().CheckAvailableEvent();
    const host::Texture first = Service().GetEventBackgroundSprite();
    ASSERT_TRUE(first);
    EXPECT_EQ(Service().GetEventBackgroundSprite(), first);

    files["EventBackground.png"] = picture(4);
    Publish(5, Pack({{"EventName", "Better"}}));  // an update without the picture keeps the old one
    EXPECT_EQ(Service().GetEventBackgroundSprite(), first);
    Publish(5, files);
    Service().CheckAvailableEvent();
    const host::Texture second = Service().GetEventBackgroundSprite();
    ASSERT_TRUE(second);
    EXPECT_EQ(second.Width(), 4);
    EXPECT_EQ(Service().GetEventBackgroundSprite(), second);
}

TEST_F(EventServiceTest, TheNextEventTakesOverAfterTheLastSecondOfTheCurrentOne) {
    int switches = 0;
    host::EventBus::Register<GEvent_Game_Event_RefreshGame>(this, [&](const auto&) { ++switches; });
    Publish(5, Pack());
    Publish(6, Pack());
    Publish(7, Pack({{"EventEndTime", Noon + 2000}}));
    CheckAt(Noon);
    EXPECT_EQ(Service().GetEventRemainTime(), 1000u);
    StatusUtil::EventGameIndex.Set(2);

    CheckAt(Noon + 1000);
    EXPECT_TRUE(Service().IsCurEventAvailable());
    EXPECT_EQ(std::tuple(Service().CurEventId(), StatusUtil::EventGameIndex.Get(), switches), std::tuple(5, 2, 1));

    CheckAt(Noon + 1001);
    EXPECT_EQ(std::tuple(Service().CurEventId(), StatusUtil::EventGameIndex.Get(), switches), std::tuple(7, 0, 2));
    EXPECT_EQ(SavedIds(), std::vector{7});
    EXPECT_FALSE(fs::exists(Folder(5)) || fs::exists(Folder(6)));

    // Without a successor, an event that has ended stays the current one.
    CheckAt(Noon + 2001);
    EXPECT_FALSE(Service().IsCurEventAvailable());
    EXPECT_EQ(std::tuple(Service().CurEventId(), Service().GetEventRemainTime(), switches), std::tuple(7, 0u, 2));
}

TEST_F(EventServiceTest, TheInvitationComesOnceForEachEventAfterTenLevelsOfOneLadder) {
    Publish(5, Pack());
    Publish(7, Pack({{"EventEndTime", Noon + 2000}}));
    CheckAt(Noon);
    StatusUtil::RelaxGameCount.Set(9);
    StatusUtil::ChallengeGameCount.Set(9);
    EXPECT_FALSE(Service().IsShowEventPanelPop());
    StatusUtil::ChallengeGameCount.Set(10);
    EXPECT_TRUE(Service().IsShowEventPanelPop());
    EXPECT_FALSE(Service().IsShowEventPanelPop());
    CheckAt(Noon + 1001);
    EXPECT_TRUE(Service().IsShowEventPanelPop());
}

TEST_F(EventServiceTest, NothingOutsideTheAssetFolderIsDeletedWhateverTheSaveFileSays) {
    Publish(5, Pack());
    const fs::path root = Folder(5).parent_path();
    const fs::path precious = root.string() + "Backup/file";
    host::WriteFileAtomically(precious, "mine");
    fs::create_directory_symlink(precious.parent_path(), root / "link");
    std::vector<EventInfo> ended;
    for (const fs::path& path : {precious.parent_path(), root / "../AssetBackup", root / "link/file", root / "link/",
                                 root, root / "5/..", root.parent_path(), fs::path()}) {
        ended.push_back({.id = 1, .AssetPackagePath = path});
    }

    StatusUtil::ListEventInfo.Set(ended);
    Service().DeleteUnusedFile();
    EXPECT_TRUE(SavedIds().empty());
    EXPECT_TRUE(fs::exists(Folder(5)));

    StatusUtil::ListEventInfo.Set(ended);
    Service().DeleteAllEvent();
    EXPECT_TRUE(SavedIds().empty() && fs::is_empty(root));
    EXPECT_EQ(Badges().GetBadgeUrl(5), "");
    EXPECT_EQ(host::ReadFile(precious), "mine");
}

// The badges that the save file owes are won at the next start: that of an event with a row, that of an event whose
// row a full disk kept from being written, with the times that the save file keeps of it, and none for an id that is
// no event the game has offered, as an edited save may hold.
TEST_F(EventServiceTest, AnOwedBadgeIsWonOnlyForAnEventThatTheGameHasOffered) {
    Publish(5, Pack());
    const std::vector<EventInfo> listed = StatusUtil::ListEventInfo.Get();
    ASSERT_EQ(listed.size(), 1u);
    ASSERT_NE(listed.front().EventStartTime, 0u);
    EventInfo withoutRow = listed.front();
    withoutRow.id = 6;
    StatusUtil::ListEventInfo.Set({listed.front(), withoutRow});
    StatusUtil::EventBadgesToRecord.Set({-5, 0, 5, 6, 7, 2'147'483'648});

    Restart();
    Badges().Init();
    Texts won;
    for (const EventBadgeData& row : SqliteService::Instance().GetAllBadgeDataInfo()) {
        if (row.IsReward)
            won.push_back(fmt::format("{}:{}", row.EventId, row.EventStartTime == withoutRow.EventStartTime));
    }
    EXPECT_EQ(won, (Texts{"5:true", "6:true"}));
    EXPECT_EQ(StatusUtil::EventBadgesToRecord.Get(), std::vector<int64_t>());
}

TEST_F(EventServiceTest, WonBadgesAreGroupedByYearInTheOrderOfTheirEvents) {
    const DateTime starts[] = {{2024, 12, 31, 23}, {2025, 1, 1}, {2024, 3, 1}, {2023, 3, 1}};
    for (int id = 0; id < 4; ++id) {
        Badges().UpdateData({.EventId = id, .EventStartTime = TimeTool::GetUtcSecond(starts[id])});
        Badges().SetBadgeLevelIndex(id, id != 3);
    }
    Texts listed;
    for (const auto& [year, rows] : Badges().GetEventBadgeDataByShowRole()) {
        for (const EventBadgeData& row : rows) listed.push_back(fmt::format("{}:{}", year, row.EventId));
    }
    EXPECT_EQ(listed, (Texts{"2024:2", "2024:0", "2025:1"}));
}

}  // namespace
}  // namespace sumlace
