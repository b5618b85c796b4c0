#include "Platform/Server/ActivityService.h"

#include <atomic>

#include <fmt/core.h>

#include "Host/Base/Json.h"
#include "Host/Base/Strings.h"
#include "Host/Runtime/Resources.h"
#include "Platform/Server/BuiltOnce.h"
#include "Platform/Server/GameService.h"
#include "Platform/Server/MonthlyEvent.h"

namespace platform::ActivityService {
namespace {

constexpr char PackPath[] = "/events/packs/";

/// Packs kept at most: those of the months within reach, two at any moment, and one more as the month turns.
constexpr size_t KeptPacks = 3;

std::atomic<size_t> packBuilds = 0;

class Activities {
public:
    explicit Activities(const LocalServer& server) : _server(server) {}

    ServerReply List() {
        const MonthlyEvent event = MonthlyEvent::Current();
        const host::Json entry = {{"name", event.Name()},
                                  {"resource", fmt::format("{}{}{}.zip", _server.Root(), PackPath, event.Id())},
                                  {"id", event.Id()},
                                  {"size", PackOf(event).size()},
                                  {"enable", 1}};
        return ServerReply::Json({{"activities", host::Json::array({entry})}});
    }

    // Any local program may ask for any month, and each pack takes a drawing: only those that a player can be
    // offered are built.
    ServerReply Pack(const std::filesystem::path& fileName) {
        const auto event = MonthlyEvent::FromId(host::ParseNumber<int>(fileName.stem().string()).value_or(0));
        if (!event || fileName.extension() != ".zip" || !event->IsWithinReach()) return ServerReply::NotFound();
        return {200, PackOf(*event), "application/zip"};
    }

    ServerReply Badge(const std::string& fileName) {
        if (!MonthlyEvent::IsBadge(fileName)) return ServerReply::NotFound();
        return {200, _badges.Get(fileName, [&] { return *MonthlyEvent::MakeBadge(_assets, fileName); }), "image/png"};
    }

private:
    // The list needs the pack for its size, and the download follows at once.
    std::string PackOf(const MonthlyEvent& event) {
        return _packs.Get(std::to_string(event.Id()), [&] {
            ++packBuilds;
            return event.MakePack(_assets);
        });
    }

    const LocalServer& _server;
    const std::filesystem::path _assets = host::Resources::Root();
    BuiltOnce _packs{KeptPacks};
    BuiltOnce _badges{MonthlyEvent::ThemeCount};
};

}  // namespace

void AddRoutes(LocalServer& server) {
    const auto activities = std::make_shared<Activities>(server);
    server.Route("GET", "/api/activity",
                 GameService::RequireSession([activities](const ServerRequest&) { return activities->List(); }));
    server.Route("GET", std::string(PackPath) + "*",
                 [activities](const ServerRequest& request) { return activities->Pack(request.Leaf()); });
    server.Route("GET", std::string(MonthlyEvent::BadgePath) + "*",
                 [activities](const ServerRequest& request) { return activities->Badge(request.Leaf()); });
}

size_t PackBuilds() {
    return packBuilds;
}

}  // namespace platform::ActivityService
