#include "Platform/OnlineServices.h"

#include "Host/Base/Log.h"
#include "Host/Runtime/Settings.h"
#include "Platform/Analytics/LocalAnalytics.h"
#include "Platform/Firebase/LocalFirebase.h"
#include "Platform/Server/ActivityService.h"
#include "Platform/Server/FeedbackService.h"
#include "Platform/Server/GameService.h"
#include "Platform/Server/PageService.h"

namespace platform {
namespace {

struct Root {
    const char* setting;
    const char* receives;  ///< For the privacy page.
};

constexpr Root Roots[] = {
    {"services.game_root", "Registration, language, time zone, country and push-message details"},
    {"services.game_test_root", "In a test build, registration, language, time zone, country and push-message details"},
    {"services.feedback_root", "Feedback"},
    {"services.file_root", "The device id and the pictures attached to feedback"},
    {"services.attribution_root", "The device id and the source of the installation"},
    {"services.pages_root", "Visits to the game's web pages"},
};

void StartLocalServer() {
    std::vector<const char*> emptyRoots;
    std::vector<std::string> outsideServices;
    for (const Root& root : Roots) {
        const std::string address = host::Settings::String(root.setting);
        if (address.empty()) {
            emptyRoots.push_back(root.setting);
        } else {
            outsideServices.push_back(std::string(root.receives) + ": " + address);
        }
    }
    if (emptyRoots.empty()) return;

    LocalServer& server = LocalServer::Instance();
    GameService::AddRoutes(server);
    ActivityService::AddRoutes(server);
    FeedbackService::AddRoutes(server);
    PageService::AddRoutes(server, outsideServices);
    server.Start();
    for (const char* setting : emptyRoots) host::Settings::Override(setting, server.Root());
}

}  // namespace

void InstallOnlineServices() {
    InstallLocalAnalytics();
    InstallLocalFirebase();
    try {
        StartLocalServer();
    } catch (const std::runtime_error& error) {
        host::Log::Warning(std::string(error.what()) + ", so the game runs as if it were offline");
    }
}

}  // namespace platform
