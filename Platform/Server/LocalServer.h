#pragma once

#include <condition_variable>
#include <list>
#include <mutex>

#include "Host/Runtime/Background.h"
#include "Platform/Server/HttpListener.h"

namespace platform {

/// The other end of the game's requests, inside the game's own process. It knows nothing of the services: they add
/// their routes. A path is "/api/event", or "/files/*" for every path that begins so.
class LocalServer {
public:
    static LocalServer& Instance();

    /// A later route for the same method and path replaces the earlier one. Any thread may call. Without `admit` the
    /// route takes no body. A GET route answers HEAD too, without the body.
    void Route(const std::string& method, const std::string& path, RouteHandler handler, AdmitHandler admit = {});

    /// Starts listening, once, until the app shuts down. Throws std::runtime_error when it can't.
    void Start();
    /// Such as "http://127.0.0.1:40123", without a closing slash; "" before the start. The port is the last run's
    /// whenever that is free, because the game stores addresses of pictures.
    const std::string& Root() const { return _root; }

    // Faults for tests. They hold for every method until the path is restored.
    /// Withholds the answers. Virtual time runs on meanwhile, up to the caller's time-out.
    void Stall(const std::string& path);
    void Fail(const std::string& path, ServerReply reply = {500});
    /// Ends the path's fault, and answers the requests that it has stalled.
    void Restore(const std::string& path);
    /// For tests: sees every request before it is answered, on the server's thread.
    void Observe(std::function<void(const ServerRequest&)> observer);
    /// For tests: of how many methods there are routes.
    size_t RoutedMethods();

private:
    struct Entry {
        RouteHandler handler;
        AdmitHandler admit;
    };
    struct Fault {
        std::optional<ServerReply> reply;  ///< None for a stall.
        std::list<host::StalledWork> stalled;
    };

    Admission Admit(const ServerRequest& head);
    ServerReply Answer(const ServerRequest& request);
    RouteHandler AwaitHandler(const ServerRequest& request);
    void Stop();

    std::mutex _mutex;
    std::condition_variable _faultsChanged;
    std::map<std::string, std::map<std::string, Entry>> _routes;  ///< By method, then path.
    std::map<std::string, std::shared_ptr<Fault>> _faults;
    std::function<void(const ServerRequest&)> _observer;
    std::string _root;
    std::optional<HttpListener> _listener;
};

}  // namespace platform
