#pragma once

#include <mutex>

#include "Host/Base/Json.h"
#include "Host/Base/Strings.h"
#include "Host/Runtime/Application.h"
#include "Host/Runtime/Settings.h"
#include "MainGame/Core/Native/MobileService.h"
#include "MainGame/Online/Analytics/AnalyticService.h"
#include "Platform/Analytics/Journal.h"
#include "Platform/Device/DeviceHelper.h"
#include "Platform/OnlineServices.h"
#include "Platform/Server/LocalServer.h"
#include "Tests/MainGame/CoreTest.h"

namespace sumlace {

/// The core services with every stand-in plugged in and the local server running. No SDK has been started.
class OnlineTest : public CoreTest {
protected:
    OnlineTest() { Connect(); }
    ~OnlineTest() override { runtime.reset(); }

    void Restart() {
        CoreTest::Restart();
        Connect();
    }

    /// Long enough for any chain of requests that nobody stalls.
    void Settle() { Advance(1); }
    void StartSdks() {
        AnalyticService::Instance().InitSDK();
        Settle();
    }

    static platform::LocalServer& Server() { return platform::LocalServer::Instance(); }
    static std::string Url(const std::string& path) { return Server().Root() + path; }

    /// What the server has received so far on paths that begin so.
    std::vector<platform::ServerRequest> Requests(std::string_view pathStart) {
        const std::lock_guard lock(_mutex);
        std::vector<platform::ServerRequest> matching = _requests;
        std::erase_if(matching, [&](const auto& request) { return !request.path.starts_with(pathStart); });
        return matching;
    }

    /// The lines of a service's journal whose `member` is `value`.
    static std::vector<host::Json> Journaled(std::string_view service, const char* member, const std::string& value) {
        std::vector<host::Json> entries;
        for (const std::string& line :
             host::Split(host::ReadFile(platform::Journal::FileOf(service)).value_or(""), "\n")) {
            const std::optional<host::Json> entry = host::ParseJson(line);
            if (entry && entry->value(member, "") == value) entries.push_back(*entry);
        }
        return entries;
    }

    /// The parameters of each event of that name that a service has received, as JSON text.
    static std::vector<std::string> Events(std::string_view service, const std::string& name) {
        std::vector<std::string> parameters;
        for (const host::Json& entry : Journaled(service, "name", name)) {
            parameters.push_back(host::DumpJson(entry.at("params")));
        }
        return parameters;
    }

private:
    void Connect() {
        host::Log::SetEnabled(true);
        platform::InstallDeviceHelper();
        platform::InstallOnlineServices();
        MobileService::Instance().Init();
        Server().Observe([this](const platform::ServerRequest& request) {
            const std::lock_guard lock(_mutex);
            _requests.push_back(request);
        });
    }

    std::mutex _mutex;
    std::vector<platform::ServerRequest> _requests;
};

using Texts = std::vector<std::string>;

}  // namespace sumlace
