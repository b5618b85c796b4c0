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
// Whatever a route admits, as a last bound.
constexpr size_t MaxRequestBytes = 32 << 20;
constexpr int DefaultPort = 80;

constexpr int Forbidden = 403;
constexpr int LengthRequired = 411;
constexpr int PayloadTooLarge = 413;
constexpr int MisdirectedRequest = 421;
constexpr int ServiceUnavailable = 503;

/// All but the body: the query is in the fields.
ServerRequest HeadOf(const httplib::Request& received) {
    ServerRequest request{.method = received.method, .path = received.path};
    for (const auto& [name, value] : received.headers) request.headers[host::ToLowerAscii(name)] = value;
    for (const auto& [name, value] : received.params) request.fields[name] = value;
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

// The connection gate has answered 400 to a length that is not a plain number.
size_t DeclaredLength(const httplib::Request& request) {
    return host::ParseNumber<size_t>(request.get_header_value("Content-Length")).value_or(SIZE_MAX);
}

bool IsForm(const httplib::Request& request) {
    return host::ToLowerAscii(request.get_header_value("Content-Type"))
        .starts_with("application/x-www-form-urlencoded");
}

ServerReply Refusal(int status, std::string text) {
    return {status, std::move(text)};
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

struct HttpListener::Routes {
    RouteHandler handler;
    AdmitHandler admit;
};

/// Reads the requests of one worker with the server library and answers them. Each worker has its own, so that a
/// route handler, which the library calls, runs in the scope of the worker that called the library, and what is
/// known of the request being read is the worker's alone.
class HttpListener::Reader : public httplib::Server {
public:
    // The library writes a reply of unknown length only while its server has a socket: this one's is the listening
    // socket of the listener, which outlives it and is closed by the listener alone.
    Reader(const Routes& routes, int listening, int port, ConnectionGate::Worker& worker)
        : _routes(routes), _port(port), _worker(worker) {
        svr_sock_ = listening;
        set_payload_max_length(MaxRequestBytes);
        Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            Answer(HeadOf(request), response);
        });
        const auto withBody = [this](const httplib::Request& request, httplib::Response& response,
                                     const httplib::ContentReader& reader) {
            AnswerWithBody(request, response, reader);
        };
        Post(".*", withBody).Delete(".*", withBody);
        // Before the body is read, so that a refused request costs nothing. A client that waits to be told to go on
        // sending is told no at once.
        set_expect_100_continue_handler([this](const httplib::Request& request, httplib::Response& response) {
            return Refused(request, response) ? response.status : 100;
        });
        set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
            return Refused(request, response) ? HandlerResponse::Handled : HandlerResponse::Unhandled;
        });
    }

    ~Reader() override { svr_sock_ = INVALID_SOCKET; }

    // One request a connection: one kept open for the next would hold its worker while it idles. Parts of a reply
    // are never asked for by the game, and the library would copy the whole reply for each part that a request names,
    // a thousand times over for a few kilobytes of them; so the reply is always sent whole, as a client must accept.
    // A request of neither a length nor chunks has no body, which the library would read until the peer hangs up.
    void Serve(PeerStream& stream) {
        _admission = {};
        bool closedByPeer = false;
        process_request(stream, /*close_connection=*/true, closedByPeer, [](httplib::Request& request) {
            request.ranges.clear();
            if (!request.has_header("Content-Length") && !request.has_header("Transfer-Encoding")) {
                request.set_header("Content-Length", "0");
            }
        });
    }

private:
    bool Refused(const httplib::Request& request, httplib::Response& response) {
        const std::optional<ServerReply> refusal = RefusalOf(request);
        if (refusal) Write(*refusal, response);
        return refusal.has_value();
    }

    std::optional<ServerReply> RefusalOf(const httplib::Request& request) {
        if (!IsAddressedTo(request, _port)) {
            return Refusal(
                MisdirectedRequest,
                fmt::format("This server answers only at 127.0.0.1:{0}, localhost:{0} or [::1]:{0}\n", _port));
        }
        if (ComesFromAnotherSite(request)) {
            return Refusal(Forbidden, "This server answers no page of another site\n");
        }
        if (HasBodyOfUntoldSize(request)) {
            return Refusal(LengthRequired,
                           "This server takes only a body of a stated length, not chunked or compressed\n");
        }
        _admission = _routes.admit ? _routes.admit(HeadOf(request)) : Admission{.bodyLimit = MaxRequestBytes};
        if (_admission.refusal) return _admission.refusal;
        if (DeclaredLength(request) > std::min(_admission.bodyLimit, MaxRequestBytes)) {
            return Refusal(PayloadTooLarge,
                           fmt::format("This server takes a body of at most {} bytes here\n", _admission.bodyLimit));
        }
        return std::nullopt;
    }

    // The body goes straight into the request that the route is given, and a multipart one part by part, each within
    // its own limit, so that nothing of a request is held twice.
    void AnswerWithBody(const httplib::Request& received, httplib::Response& response,
                        const httplib::ContentReader& reader) {
        ServerRequest request = HeadOf(received);
        std::optional<ServerReply> refusal;
        bool whole = false;
        if (received.is_multipart_form_data()) {
            whole = ReadParts(reader, request.fields, refusal);
        } else {
            request.body.reserve(DeclaredLength(received));
            whole = reader([&request](const char* bytes, size_t size) {
                request.body.append(bytes, size);
                return true;
            });
            if (whole && IsForm(received)) AddFormFields(request);
        }
        if (refusal) return Write(*refusal, response);
        // Else the library has set the status of a body that ended early or was broken.
        if (whole) Answer(std::move(request), response);
    }

    bool ReadParts(const httplib::ContentReader& reader, std::map<std::string, std::string>& fields,
                   std::optional<ServerReply>& refusal) const {
        std::string* part = nullptr;
        const std::string* partName = nullptr;
        size_t partLimit = 0;
        return reader(
            [&](const httplib::MultipartFormData& header) {
                const auto allowed = _admission.parts.find(header.name);
                const auto [field, isNew] = fields.try_emplace(header.name);
                if (!isNew || (!_admission.parts.empty() && allowed == _admission.parts.end())) {
                    refusal = Refusal(400, "This server takes no such part here, nor any part twice\n");
                    return false;
                }
                part = &field->second;
                partName = &field->first;
                partLimit = allowed == _admission.parts.end() ? SIZE_MAX : allowed->second;
                return true;
            },
            [&](const char* bytes, size_t size) {
                if (size > partLimit - part->size()) {
                    refusal = Refusal(
                        PayloadTooLarge,
                        fmt::format("This server takes a part \"{}\" of at most {} bytes\n", *partName, partLimit));
                    return false;
                }
                part->append(bytes, size);
                return true;
            });
    }

    static void AddFormFields(ServerRequest& request) {
        httplib::Params params;
        httplib::detail::parse_query_text(request.body, params);
        for (auto& [name, value] : params) request.fields[name] = std::move(value);
    }

    // Nobody reads the answer of a server that is stopping, and its routes may be ending.
    void Answer(ServerRequest request, httplib::Response& response) {
        const ConnectionGate::HandlerScope handling(_worker);
        if (handling.Stopping()) return Write(Refusal(ServiceUnavailable, "This server is stopping\n"), response);
        Write(_routes.handler(request), response);
    }

    const Routes& _routes;
    const int _port;
    ConnectionGate::Worker& _worker;
    Admission _admission;  ///< Of the request being read.
};

/// The listening socket and the gate that takes its connections.
class HttpListener::Server : public httplib::Server {
public:
    explicit Server(Routes routes) : _routes(std::move(routes)) {
        // The default options would let a second copy of the game share the port and take half the requests.
        set_socket_options([](int socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
        set_tcp_nodelay(true);
    }

    // The connections end before the socket that they came through, so that no thread can meanwhile take a
    // descriptor of the same number for the listening one. The workers end with the gate, and with them their readers.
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
        const auto serveFor = [this](ConnectionGate::Worker& worker) -> ConnectionGate::Serve {
            auto reader = std::make_shared<Reader>(_routes, svr_sock_, _port, worker);
            return [reader](PeerStream& stream) { reader->Serve(stream); };
        };
        _gate.emplace(svr_sock_, serveFor, limits);
    }

private:
    const Routes _routes;
    int _port = 0;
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

HttpListener::HttpListener(int preferredPort, RouteHandler handler, ConnectionLimits limits, AdmitHandler admit)
    : _server(std::make_unique<Server>(Routes{std::move(handler), std::move(admit)})),
      _port(_server->Bind(preferredPort)) {
    _server->Listen(limits);
}

HttpListener::~HttpListener() = default;

}  // namespace platform
