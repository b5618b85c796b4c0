#pragma once

#include <memory>
#include <string_view>

#include "Platform/Server/ConnectionGate.h"
#include "Platform/Server/ServerMessages.h"

namespace platform {

/// Answers HTTP on 127.0.0.1 for as long as it lives, to requests whose Host is 127.0.0.1, localhost or [::1] with its
/// port; others get 421. It refuses a request from a page of another site, a body whose size it can't know before
/// reading it, and one larger than the route admits. Each connection carries one request, and the limits bound how
/// many it takes on and for how long.
class HttpListener {
public:
    /// Takes any free port when the preferred one is 0 or taken. Throws std::runtime_error when there is none, or when
    /// it can't start its threads. Without `admit`, any request is read that fits the listener's own bound.
    HttpListener(int preferredPort, RouteHandler handler, ConnectionLimits limits = {}, AdmitHandler admit = {});
    /// Cuts off the connections and waits for the requests that are being answered.
    ~HttpListener();

    int Port() const { return _port; }

    /// Whether a Host header names this server on that port.
    static bool IsOwnHost(std::string_view host, int port);

private:
    struct Routes;
    class Reader;
    class Server;

    std::unique_ptr<Server> _server;
    int _port = 0;
};

}  // namespace platform
