#pragma once

#include <memory>
#include <thread>

#include "Platform/Server/ServerMessages.h"

namespace platform {

/// Answers HTTP on 127.0.0.1 for as long as it lives, to requests whose Host is 127.0.0.1, localhost or [::1] with its
/// port; others get 421. It refuses a request from a page of another site, and a body whose size it can't know before
/// reading it. One thread sleeps until somebody connects, and each connection gets a thread for its one request.
class HttpListener {
public:
    /// Takes any free port when the preferred one is 0 or taken. Throws std::runtime_error when there is none.
    HttpListener(int preferredPort, RouteHandler handler);
    /// Waits for the requests that are being answered.
    ~HttpListener();

    int Port() const { return _port; }

private:
    class Server;

    std::unique_ptr<Server> _server;
    int _port = 0;
    std::thread _thread;
};

}  // namespace platform
