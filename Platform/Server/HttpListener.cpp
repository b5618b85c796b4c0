#include "Platform/Server/HttpListener.h"

#include <algorithm>
#include <array>
#include <future>
#include <list>

#include <fmt/core.h>
#include <httplib.h>

#include "Host/Base/Strings.h"

namespace platform {
namespace {

constexpr char Loopback[] = "127.0.0.1";
constexpr size_t MaxRequestBytes = 32 << 20;

// A pool would keep idle threads around, and a few stalled requests would starve all the others.
class ThreadPerConnection : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> answer) override {
        _running.remove_if([](const auto& done) { return done.wait_for(std::chrono::seconds(0)) == Ready; });
        _running.push_back(std::async(std::launch::async, std::move(answer)));
    }
    void shutdown() override { _running.clear(); }

private:
    static constexpr auto Ready = std::future_status::ready;

    std::list<std::future<void>> _running;
};

ServerRequest RequestOf(const httplib::Request& received) {
    ServerRequest request{.method = received.method, .path = received.path, .body = received.body};
    for (const auto& [name, value] : received.headers) request.headers[host::ToLowerAscii(name)] = value;
    for (const auto& [name, value] : received.params) request.fields[name] = value;
    for (const auto& [name, part] : received.files) request.fields[name] = part.content;
    return request;
}

// A page in the player's browser can reach this port through a name of its own that resolves to 127.0.0.1, and the
// browser then lets it read the answers. Such a request still names that host, so only the names of loopback itself,
// with this very port, are answered. A request without a Host (HTTP/1.0) could come from anywhere and is refused too.
// The port must be named: a browser leaves out only port 80, which this server never picks.
bool IsAddressedTo(const httplib::Request& request, int port) {
    if (request.get_header_value_count("Host") != 1) return false;
    const std::string address = host::ToLowerAscii(request.get_header_value("Host"));
    const std::string ownPort = ':' + std::to_string(port);
    return std::ranges::any_of(std::array{Loopback, "localhost", "[::1]"},
                               [&](const char* name) { return address == name + ownPort; });
}

// A page of another site may still send a form or a text to 127.0.0.1 itself. It can't read the answer, but what it
// sends would be kept. Browsers name that page's site in Origin; the game sends none, and a page of this server's own
// names its host.
bool ComesFromAnotherSite(const httplib::Request& request) {
    if (!request.has_header("Origin")) return false;
    const std::string origin = host::ToLowerAscii(request.get_header_value("Origin"));
    return origin != "http://" + host::ToLowerAscii(request.get_header_value("Host"));
}

// The limits of what is kept can only be told before the body is read from its length. The library would read a
// chunked or compressed one whole, of any size; the game sends neither.
bool HasBodyOfUntoldSize(const httplib::Request& request) {
    return request.has_header("Transfer-Encoding") ||
           (request.has_header("Content-Encoding") &&
            host::ToLowerAscii(request.get_header_value("Content-Encoding")) != "identity");
}

void Write(const ServerReply& reply, httplib::Response& response) {
    response.status = reply.status;
    if (!reply.breakOff) return response.set_content(reply.body, reply.mediaType);
    response.set_content_provider(reply.body.size(), reply.mediaType,
                                  [body = reply.body](size_t, size_t, httplib::DataSink& sink) {
                                      sink.write(body.data(), body.size() / 2);
                                      return false;
                                  });
}

}  // namespace

class HttpListener::Server : public httplib::Server {
public:
    explicit Server(RouteHandler handler) {
        new_task_queue = [] { return new ThreadPerConnection; };
        // The default options would let a second copy of the game share the port and take half the requests.
        set_socket_options([this](int socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
            // The library shows its listening socket nowhere else; the last one it makes is the one that it binds.
            _socket = socket;
        });
        set_tcp_nodelay(true);
        set_keep_alive_max_count(1);
        // Browsers open spare connections and say nothing, and quitting has to wait for those.
        set_keep_alive_timeout(1);
        set_payload_max_length(MaxRequestBytes);

        const auto answer = [handler = std::move(handler)](const httplib::Request& request,
                                                           httplib::Response& response) {
            Write(handler(RequestOf(request)), response);
        };
        Get(".*", answer).Post(".*", answer).Delete(".*", answer);
        // Before the body is read, so that a refused request costs nothing.
        set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
            if (!IsAddressedTo(request, _port)) {
                response.status = MisdirectedRequest;
                response.set_content(
                    fmt::format("This server answers only at 127.0.0.1:{0}, localhost:{0} or [::1]:{0}\n", _port),
                    "text/plain; charset=utf-8");
            } else if (ComesFromAnotherSite(request)) {
                response.status = Forbidden;
                response.set_content("This server answers no page of another site\n", "text/plain; charset=utf-8");
            } else if (HasBodyOfUntoldSize(request)) {
                response.status = LengthRequired;
                response.set_content("This server takes only a body of a stated length, not chunked or compressed\n",
                                     "text/plain; charset=utf-8");
            } else {
                return HandlerResponse::Unhandled;
            }
            return HandlerResponse::Handled;
        });
    }

    int Bind(int preferredPort) {
        const bool gotPreferred = preferredPort > 0 && bind_to_port(Loopback, preferredPort);
        _port = gotPreferred ? preferredPort : bind_to_any_port(Loopback);
        if (_port <= 0) throw std::runtime_error("The local server finds no port to listen on");
        // With the library's backlog of five, a burst of requests would wait a second for TCP to try again. Listening
        // again on a listening socket only changes its backlog.
        ::listen(_socket, SOMAXCONN);
        return _port;
    }

    void Listen() {
        listen_after_bind();
        _listened = true;
    }

    // stop() does nothing until the listening thread has got going, and the thread would then listen for ever.
    void StopAccepting(std::thread& listening) {
        while (!is_running() && !_listened) std::this_thread::yield();
        stop();
        listening.join();
    }

private:
    static constexpr int Forbidden = 403;
    static constexpr int LengthRequired = 411;
    static constexpr int MisdirectedRequest = 421;

    int _socket = -1;
    std::atomic<int> _port = 0;
    std::atomic<bool> _listened = false;
};

HttpListener::HttpListener(int preferredPort, RouteHandler handler)
    : _server(std::make_unique<Server>(std::move(handler))),
      _port(_server->Bind(preferredPort)),
      _thread([this] { _server->Listen(); }) {}

HttpListener::~HttpListener() {
    _server->StopAccepting(_thread);
}

}  // namespace platform
