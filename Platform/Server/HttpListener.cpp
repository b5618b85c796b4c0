#include "Platform/Server/HttpListener.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <optional>
#include <vector>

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

// What a file's reply reads and sends at a time.
constexpr size_t FilePieceBytes = 64 << 10;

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

/// The request of a head as the server library reads it, before any body; nothing for a request line that it would
/// answer 400.
std::optional<httplib::Request> RequestOf(std::string_view head) {
    const auto lines = host::SplitViews(head.substr(0, head.size() - 4), "\r\n");
    // Split as the library splits it, which passes over runs of blanks: a line that it reads as a route's must be
    // judged as that route's, or a request for a large reply spelt with two spaces would take the others' workers.
    std::vector<std::string_view> parts;
    httplib::detail::split(lines.front().data(), lines.front().data() + lines.front().size(), ' ',
                           [&parts](const char* begin, const char* end) { parts.emplace_back(begin, end); });
    if (parts.size() != 3) return std::nullopt;
    httplib::Request request;
    request.method = parts[0];
    const std::string_view target = parts[1];
    const size_t query = std::min(target.find('?'), target.size());
    request.path = httplib::detail::decode_url(std::string(target.substr(0, query)), false);
    if (query < target.size()) httplib::detail::parse_query_text(std::string(target.substr(query + 1)), request.params);
    for (auto line = std::next(lines.begin()); line != lines.end(); ++line) {
        const size_t colon = line->find(':');
        if (colon == std::string_view::npos) continue;
        request.headers.emplace(line->substr(0, colon), host::Trim(line->substr(colon + 1)));
    }
    return request;
}

std::string_view ReasonOf(int status) {
    static constexpr std::pair<int, std::string_view> Reasons[] = {
        {400, "Bad Request"},           {403, "Forbidden"},           {404, "Not Found"},
        {411, "Length Required"},       {413, "Payload Too Large"},   {421, "Misdirected Request"},
        {500, "Internal Server Error"}, {503, "Service Unavailable"},
    };
    const auto* found = std::ranges::find(Reasons, status, &std::pair<int, std::string_view>::first);
    return found != std::end(Reasons) ? found->second : "Refused";
}

/// A refusal as the gate sends it, whole, on a connection that it then closes.
std::string ReplyBytes(const ServerReply& reply, bool withBody) {
    return fmt::format("HTTP/1.1 {} {}\r\nContent-Type: {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
                       reply.status, ReasonOf(reply.status), reply.mediaType, reply.body.size(),
                       withBody ? reply.body : "");
}

// A kept file goes out a piece at a time as it is read: whole, each of the requests that a local program may send
// for it over and over would hold it, and copies of it.
void WriteFile(const ServerReply& reply, httplib::Response& response) {
    auto file = std::make_shared<std::ifstream>(reply.file, std::ios::binary | std::ios::ate);
    const std::streamoff size = *file ? static_cast<std::streamoff>(file->tellg()) : -1;
    if (size < 0) {
        response.status = ServerReply::NotFound().status;
        return;
    }
    response.status = reply.status;
    response.set_content_provider(
        static_cast<size_t>(size), reply.mediaType,
        [file, piece = std::make_shared<std::vector<char>>()](size_t offset, size_t length, httplib::DataSink& sink) {
            piece->resize(std::min(length, FilePieceBytes));
            const auto count = static_cast<std::streamsize>(piece->size());
            // A file cut short meanwhile ends the reply short, which the client can tell.
            if (!file->seekg(static_cast<std::streamoff>(offset)).read(piece->data(), count)) return false;
            return sink.write(piece->data(), piece->size());
        });
}

void Write(const ServerReply& reply, httplib::Response& response) {
    if (!reply.file.empty()) return WriteFile(reply, response);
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
    /// The refusal of a request from its head, or nothing; then `admission` is what its route takes.
    std::optional<ServerReply> RefusalOf(const httplib::Request& request, int port, Admission& admission) const;
    /// Of the head as it arrives at the gate.
    ConnectionGate::Verdict Judge(std::string_view head, int port) const;

    RouteHandler handler;
    AdmitHandler admit;
};

std::optional<ServerReply> HttpListener::Routes::RefusalOf(const httplib::Request& request, int port,
                                                           Admission& admission) const {
    if (!IsAddressedTo(request, port)) {
        return Refusal(MisdirectedRequest,
                       fmt::format("This server answers only at 127.0.0.1:{0}, localhost:{0} or [::1]:{0}\n", port));
    }
    if (ComesFromAnotherSite(request)) {
        return Refusal(Forbidden, "This server answers no page of another site\n");
    }
    if (HasBodyOfUntoldSize(request)) {
        return Refusal(LengthRequired, "This server takes only a body of a stated length, not chunked or compressed\n");
    }
    admission = admit ? admit(HeadOf(request)) : Admission{.bodyLimit = MaxRequestBytes};
    if (admission.refusal) return admission.refusal;
    if (request.has_header("Content-Length") &&
        DeclaredLength(request) > std::min(admission.bodyLimit, MaxRequestBytes)) {
        return Refusal(PayloadTooLarge,
                       fmt::format("This server takes a body of at most {} bytes here\n", admission.bodyLimit));
    }
    return std::nullopt;
}

// A head that the library would refuse to read on is left to it.
ConnectionGate::Verdict HttpListener::Routes::Judge(std::string_view head, int port) const {
    const std::optional<httplib::Request> request = RequestOf(head);
    if (!request) return {};
    Admission admission;
    if (const std::optional<ServerReply> refusal = RefusalOf(*request, port, admission)) {
        return {.refusal = ReplyBytes(*refusal, request->method != "HEAD")};
    }
    return {.largeReply = admission.largeReply};
}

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
    // A client that the gate has told to send its body is not told again.
    void Serve(PeerStream& stream) {
        _admission = {};
        bool closedByPeer = false;
        process_request(stream, /*close_connection=*/true, closedByPeer, [&stream](httplib::Request& request) {
            request.ranges.clear();
            if (!request.has_header("Content-Length") && !request.has_header("Transfer-Encoding")) {
                request.set_header("Content-Length", "0");
            }
            if (stream.ToldToSend()) request.headers.erase("Expect");
        });
    }

private:
    // The gate has judged the head already, but the route's admission is the worker's to keep while it reads.
    bool Refused(const httplib::Request& request, httplib::Response& response) {
        const std::optional<ServerReply> refusal = _routes.RefusalOf(request, _port, _admission);
        if (refusal) Write(*refusal, response);
        return refusal.has_value();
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
        const auto judge = [this](std::string_view head) { return _routes.Judge(head, _port); };
        _gate.emplace(svr_sock_, serveFor, judge, limits);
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
