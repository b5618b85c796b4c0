#include "Platform/Server/ActivityService.h"

#include <fmt/core.h>

#include "Host/Base/Json.h"
#include "Host/Base/Strings.h"
#include "Host/Runtime/Resources.h"
#include "Platform/Server/GameService.h"
#include "Platform/Server/MonthlyEvent.h"

namespace platform::ActivityService {
namespace {

constexpr char PackPath[] = "/events/packs/";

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

    ServerReply Pack(const std::filesystem::path& fileName) {
        const auto event = MonthlyEvent::FromId(host::ParseNumber<int>(fileName.stem().string()).value_or(0));
        if (!event || fileName.extension() != ".zip") return ServerReply::NotFound();
        return {200, PackOf(*event), "application/zip"};
    }

    ServerReply Badge(const std::string& fileName) const {
        const std::optional<std::string> png = MonthlyEvent::MakeBadge(_assets, fileName);
        return png ? ServerReply{200, *png, "image/png"} : ServerReply::NotFound();
    }

private:
    // The list needs the pack for its size, and the download follows at once, so the last one is kept.
    std::string PackOf(const MonthlyEvent& event) {
        const std::lock_guard lock(_mutex);
        if (_lastPackId != event.Id()) {
            _lastPack = event.MakePack(_assets);
            _lastPackId = event.Id();
        }
        return _lastPack;
    }

    const LocalServer& _server;
    const std::filesystem::path _assets = host::Resources::Root();
    std::mutex _mutex;
    int _lastPackId = 0;
    std::string _lastPack;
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

}  // namespace platform::ActivityService
