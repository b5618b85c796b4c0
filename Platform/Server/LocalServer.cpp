#include "Platform/Server/LocalServer.h"

#include <fmt/core.h>

#include "Host/Base/AppStatic.h"
#include "Host/Base/Files.h"
#include "Host/Base/Log.h"
#include "Host/Base/Strings.h"
#include "Host/Runtime/Application.h"
#include "Platform/ServiceData.h"

namespace platform {
namespace {

std::filesystem::path PortFile() {
    return ServiceData::Folder() / "port";
}

void RememberPort(int port) {
    host::RunInBackground([port] {
        try {
            host::WriteFileAtomically(PortFile(), std::to_string(port));
        } catch (const std::system_error& error) {
            host::Log::Warning(std::string("The local server can't remember its port: ") + error.what());
        }
    });
}

/// The entry for exactly that path, else the one with the longest matching "*" pattern, else null.
template <class Entry>
const Entry* Match(const std::map<std::string, Entry>& entries, const std::string& path) {
    if (const auto exact = entries.find(path); exact != entries.end()) return &exact->second;
    const Entry* longest = nullptr;
    for (const auto& [pattern, entry] : entries) {
        if (pattern.ends_with('*') && path.starts_with(pattern.substr(0, pattern.size() - 1))) longest = &entry;
    }
    return longest;
}

// A HEAD is answered as its GET, whose body the server library leaves out.
std::string RoutedMethod(const std::string& method) {
    return method == "HEAD" ? "GET" : method;
}

// Looked up without adding the method: every head that arrives is judged, whatever word it begins with, and each new
// one would stay in the table for good.
template <class Entry>
const Entry* RouteOf(const std::map<std::string, std::map<std::string, Entry>>& routes, const ServerRequest& request) {
    const auto method = routes.find(RoutedMethod(request.method));
    return method != routes.end() ? Match(method->second, request.path) : nullptr;
}

}  // namespace

LocalServer& LocalServer::Instance() {
    return host::AppStatic<LocalServer>();
}

void LocalServer::Route(const std::string& method, const std::string& path, RouteHandler handler, AdmitHandler admit) {
    const std::lock_guard lock(_mutex);
    _routes[method][path] = {std::move(handler), std::move(admit)};
}

size_t LocalServer::RoutedMethods() {
    const std::lock_guard lock(_mutex);
    return _routes.size();
}

void LocalServer::Start() {
    if (_listener) return;
    const int lastPort = host::ParseNumber<uint16_t>(host::ReadFile(PortFile()).value_or("")).value_or(0);
    // Handlers read the root, and a request may come the moment the port is open.
    const std::lock_guard lock(_mutex);
    _listener.emplace(
        lastPort, [this](const ServerRequest& request) { return Answer(request); }, ConnectionLimits{},
        [this](const ServerRequest& head) { return Admit(head); });
    _root = fmt::format("http://127.0.0.1:{}", _listener->Port());
    if (_listener->Port() != lastPort) RememberPort(_listener->Port());
    host::Application::AtShutdown([this] { Stop(); });
}

void LocalServer::Stop() {
    {
        const std::lock_guard lock(_mutex);
        _faults.clear();
        _routes.clear();
    }
    _faultsChanged.notify_all();
    _listener.reset();
}

void LocalServer::Stall(const std::string& path) {
    const std::lock_guard lock(_mutex);
    if (auto& fault = _faults[path]; !fault || fault->reply) fault = std::make_shared<Fault>();
}

void LocalServer::Fail(const std::string& path, ServerReply reply) {
    const std::lock_guard lock(_mutex);
    _faults[path] = std::make_shared<Fault>(Fault{std::move(reply)});
    _faultsChanged.notify_all();
}

// The StalledWork ends here and not on the waiting threads, so that virtual time stands still from this moment on.
void LocalServer::Restore(const std::string& path) {
    const std::lock_guard lock(_mutex);
    _faults.erase(path);
    _faultsChanged.notify_all();
}

void LocalServer::Observe(std::function<void(const ServerRequest&)> observer) {
    const std::lock_guard lock(_mutex);
    _observer = std::move(observer);
}

// A path of no route is not found, whatever body it announces, and none of it is read. A fault, which is for tests,
// takes the place of the route's checks too.
Admission LocalServer::Admit(const ServerRequest& head) {
    AdmitHandler admit;
    {
        const std::lock_guard lock(_mutex);
        if (Match(_faults, head.path)) return {.bodyLimit = SIZE_MAX};
        const Entry* entry = RouteOf(_routes, head);
        if (!entry) return {.refusal = ServerReply::NotFound()};
        admit = entry->admit;
    }
    try {
        return admit ? admit(head) : Admission{};
    } catch (const std::exception& error) {
        host::Log::Warning(fmt::format("The local server failed on the head of {}: {}", head.path, error.what()));
        return {.refusal = ServerReply{500}};
    }
}

ServerReply LocalServer::Answer(const ServerRequest& request) {
    try {
        const RouteHandler handler = AwaitHandler(request);
        return handler ? handler(request) : ServerReply::NotFound();
    } catch (const std::exception& error) {
        host::Log::Warning(fmt::format("The local server failed on {}: {}", request.path, error.what()));
        return {500};
    }
}

RouteHandler LocalServer::AwaitHandler(const ServerRequest& request) {
    std::unique_lock lock(_mutex);
    if (_observer) _observer(request);
    while (const auto* found = Match(_faults, request.path)) {
        if ((*found)->reply) return [reply = *(*found)->reply](const ServerRequest&) { return reply; };
        (*found)->stalled.emplace_back();
        _faultsChanged.wait(lock, [stall = std::weak_ptr(*found)] { return stall.expired(); });
    }
    const Entry* entry = RouteOf(_routes, request);
    return entry ? entry->handler : RouteHandler();
}

}  // namespace platform
