#include "Platform/Server/HttpListener.h"

#include <algorithm>
#include <array>
#include <optional>

#include <fmt/core.h>
#include <httplib.h>
#include <unistd.h>

#include "Host/Base/Strings.h"
#include "Platform/Server/PeerStream.h"

namespace platform {
namespace {

constexpr char Loopback[] = "127.0.0.1";
constexpr size_t MaxRequestBytes = 32 << 20;
constexpr int DefaultPort = 80;

ServerRequest RequestOf(const httplib::Request& received) {
    ServerRequest request{.method = received.method, .path = received.path, .body = received.body};
    for (const auto& [name, value] : received.headers) request.headers[host::ToLowerAscii(name)] = value;
    for (const auto& [name, value] : received.params) request.fields[name] = value;
    for (const auto& [name, part] : received.files) request.fields[name] = part.content;
    return request;
}

// A request without a Host (HTTP/1.0) could come from anywhere, and so could one that names it twice.
bool IsAddressedTo(const httplib::Request& request, int port) {
    return request.get_header_value_count("Host") == 1 &&
           HttpListener::IsOwnHost(request.get_header_value("Host"), port);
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
        // The default options would let a second copy of the game share the port and take half the requests.
        set_socket_options([](int socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
        set_tcp_nodelay(true);
        set_payload_max_length(MaxRequestBytes);

        const auto answer = [this, handler = std::move(handler)](const httplib::Request& request,
                                                                 httplib::Response& response) {
            const ConnectionGate::Handling handling(*_gate);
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

    // The connections end before the socket that they came through, so that no thread can meanwhile take a
    // descriptor of the same number for the listening one.
    ~Server() override {
        _gate.reset();
        if (const int socket = svr_sock_.exchange(INVALID_SOCKET); socket != INVALID_SOCKET) close(socket);
    }

    int Bind(int preferredPort) {
        const bool gotPreferred = preferredPort > 0 && bind_to_port(Loopback, preferredPort);
        _port = gotPreferred ? preferredPort : bind_to_any_port(Loopback);
        if (_port <= 0) throw std::runtime_error("The local server finds no port to listen on");
        // With the library's backlog of five, a burst of requests would wait a second for TCP to try again. Listening
        // again on a listening socket only changes its backlog.
        ::listen(svr_sock_, SOMAXCONN);
        return _port;
    }

    // The library's own loop would give each connection to a worker as soon as it is accepted, and its time-outs
    // are for each read: a peer that sends a byte now and then would hold a thread for as long as it liked.
    void Listen(const ConnectionLimits& limits) {
        _gate.emplace(
            svr_sock_, [this](PeerStream& stream) { Serve(stream); }, limits);
    }

private:
    static constexpr int Forbidden = 403;
    static constexpr int LengthRequired = 411;
    static constexpr int MisdirectedRequest = 421;

    // One request a connection: one kept open for the next would hold its worker while it idles. Parts of a reply
    // are never asked for by the game, and the library would copy the whole reply for each part that a request names,
    // a thousand times over for a few kilobytes of them; so the reply is always sent whole, as a client must accept.
    void Serve(PeerStream& stream) {
        bool closedByPeer = false;
        process_request(stream, /*close_connection=*/true, closedByPeer,
                        [](httplib::Request& request) { request.ranges.clear(); });
    }

    std::atomic<int> _port = 0;
    std::optional<ConnectionGate> _gate;
};

// A page in the player's browser can reach this port through a name of its own that resolves to 127.0.0.1, and the
// browser then lets it read the answers. Such a request still names that host, so only the names of loopback itself,
// with this very port, are answered. A client leaves out the port when it is 80, the default.
bool HttpListener::IsOwnHost(std::string_view host, int port) {
    const std::string address = host::ToLowerAscii(host);
    const std::string ownPort = ':' + std::to_string(port);
    return std::ranges::any_of(std::array{Loopback, "localhost", "[::1]"}, [&](const char* name) {
        return address == name + ownPort || (port == DefaultPort && address == name);
    });
}

HttpListener::HttpListener(int preferredPort, RouteHandler handler, ConnectionLimits limits)
    : _server(std::make_unique<Server>(std::move(handler))), _port(_server->Bind(preferredPort)) {
    _server->Listen(limits);
}

HttpListener::~HttpListener() = default;

}  // namespace platform
