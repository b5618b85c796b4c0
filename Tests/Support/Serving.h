#pragma once

#include <thread>

#include <httplib.h>

namespace host {

/// Serves on loopback from the moment it is made. Add the routes first.
class Serving {
public:
    explicit Serving(httplib::Server& server) : _server(server), port(server.bind_to_any_port("127.0.0.1")) {
        _thread = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::yield();
    }
    Serving(const Serving&) = delete;
    Serving& operator=(const Serving&) = delete;
    ~Serving() {
        _server.stop();
        _thread.join();
    }

private:
    httplib::Server& _server;
    std::thread _thread;

public:
    const int port;
};

}  // namespace host
