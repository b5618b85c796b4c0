#include "Platform/Server/ConnectionGate.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <fmt/core.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include "Host/Base/Log.h"
#include "Host/Base/Strings.h"
#include "Platform/Server/PeerStream.h"

namespace platform {
namespace {

// Enough for a burst of the game's own requests, few enough that those already waiting are read in between.
constexpr int AcceptsAtOnce = 32;
// Out of descriptors or memory, the thread would otherwise wake again at once: a newcomer stays in the backlog.
constexpr auto PauseWhenOutOfResources = std::chrono::milliseconds(100);

// Longer than any body that this server takes, and no number of more digits can be a size that it could be sent.
constexpr size_t MaxLengthDigits = 18;

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

struct Field {
    std::string_view name, value;
};

/// The fields of a head; nothing when a name has a blank in it or before its colon, which could be read more than one
/// way.
std::optional<std::vector<Field>> FieldsOf(std::string_view head) {
    std::vector<Field> fields;
    const auto lines = host::SplitViews(head.substr(0, head.size() - 4), "\r\n");
    for (auto line = std::next(lines.begin()); line != lines.end(); ++line) {
        const std::string_view name = line->substr(0, line->find(':'));
        if (name.size() == line->size()) continue;
        if (std::ranges::any_of(name, IsBlank)) return std::nullopt;
        fields.push_back({name, host::Trim(line->substr(name.size() + 1))});
    }
    return fields;
}

/// 0 without a Content-Length; nothing for a length that is not one plain number, which the server library would read
/// as anything up to 2^64 and then wait for.
std::optional<size_t> DeclaredBodySize(const std::vector<Field>& fields) {
    std::optional<size_t> declared;
    for (const auto& [name, value] : fields) {
        if (host::ToLowerAscii(name) != "content-length") continue;
        if (declared || value.empty() || value.size() > MaxLengthDigits ||
            !std::ranges::all_of(value, [](char c) { return c >= '0' && c <= '9'; })) {
            return std::nullopt;
        }
        declared = host::ParseNumber<size_t>(value);
    }
    return declared.value_or(0);
}

// Such a client sends its body only once it is told to go on, or it is told no at once. The value is the one that the
// server library answers.
bool AwaitsContinue(const std::vector<Field>& fields) {
    return std::ranges::any_of(fields, [](const Field& field) {
        return host::ToLowerAscii(field.name) == "expect" && field.value == "100-continue";
    });
}

constexpr std::string_view Continue = "HTTP/1.1 100 Continue\r\n\r\n";

// Best effort, without waiting: a peer that has no room for these few bytes only sees the connection end. What it has
// sent meanwhile is taken first, as closing on bytes unread would reset the connection and could drop the reply.
void Send(int socket, std::string_view reply) {
    (void)send(socket, reply.data(), reply.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    shutdown(socket, SHUT_WR);
    std::array<char, 16 << 10> unread;
    for (int i = 0; i < 4 && recv(socket, unread.data(), unread.size(), MSG_DONTWAIT) > 0; ++i) {
    }
    close(socket);
}

std::string EmptyReply(std::string_view status) {
    return fmt::format("HTTP/1.1 {}\r\nContent-Length: 0\r\nConnection: close\r\n\r\n", status);
}

void Refuse(int socket, std::string_view status) {
    Send(socket, EmptyReply(status));
}

}  // namespace

ConnectionGate::ConnectionGate(int listeningSocket, ServeFor serveFor, Judge judge, ConnectionLimits limits)
    : _listening(listeningSocket), _serveFor(std::move(serveFor)), _judge(std::move(judge)), _limits(limits) {
    // One thread takes every connection, so it must never block on one. No program that the game starts inherits it.
    fcntl(_listening, F_SETFL, fcntl(_listening, F_GETFL) | O_NONBLOCK);
    fcntl(_listening, F_SETFD, FD_CLOEXEC);
    _wake = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (_wake < 0) throw std::runtime_error("The local server has no descriptor to spare");
    try {
        const std::lock_guard lock(_mutex);
        AddThreads();
        if (_workers.size() < WantedThreads())
            throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
        _taking = std::thread(&ConnectionGate::Run, this);
    } catch (const std::system_error& error) {
        Stop();
        throw std::runtime_error(std::string("The local server can't start its threads: ") + error.what());
    }
}

ConnectionGate::~ConnectionGate() {
    Stop();
}

ConnectionGate::HandlerScope::HandlerScope(Worker& worker) : _worker(worker) {
    ConnectionGate& gate = _worker._gate;
    const std::lock_guard lock(gate._mutex);
    ++gate._handling;
    if (std::exchange(_worker._waitsForPeer, false)) --gate._waitingForPeers;
    gate.AddThreads();
    gate._changed.notify_one();
}

ConnectionGate::HandlerScope::~HandlerScope() {
    const std::lock_guard lock(_worker._gate._mutex);
    --_worker._gate._handling;
}

void ConnectionGate::Run() {
    std::vector<pollfd> polled;
    std::vector<std::list<Connection>::iterator> polledWaiting;
    while (!_stopping) {
        const bool accepting = Clock::now() >= _acceptAgain;
        polled.assign({{_wake, POLLIN, 0}, {accepting ? _listening : -1, POLLIN, 0}});
        polledWaiting.clear();
        for (auto connection = _waiting.begin(); connection != _waiting.end(); ++connection) {
            polled.push_back({connection->socket, POLLIN, 0});
            polledWaiting.push_back(connection);
        }
        if (poll(polled.data(), polled.size(), PollTimeout()) < 0 && errno != EINTR) {
            std::this_thread::sleep_for(PauseWhenOutOfResources);
            continue;
        }
        if (polled[0].revents != 0) {
            eventfd_t ignored = 0;
            eventfd_read(_wake, &ignored);
        }
        // Before accepting, which may let go of a waiting connection.
        for (size_t i = 0; i < polledWaiting.size(); ++i) {
            if (polled[i + 2].revents != 0) Receive(polledWaiting[i]);
        }
        DropExpired();
        if (polled[1].revents != 0) Accept();
    }
    for (const Connection& connection : _waiting) close(connection.socket);
    _waiting.clear();
}

int ConnectionGate::PollTimeout() const {
    std::optional<Clock::time_point> next;
    for (const Connection& connection : _waiting) next = std::min(next.value_or(connection.Due()), connection.Due());
    if (_acceptAgain > Clock::now()) next = std::min(next.value_or(_acceptAgain), _acceptAgain);
    if (!next) return -1;
    return static_cast<int>(
        std::max<int64_t>(0, std::chrono::ceil<std::chrono::milliseconds>(*next - Clock::now()).count()));
}

void ConnectionGate::Accept() {
    for (int i = 0; i < AcceptsAtOnce; ++i) {
        const int socket = accept4(_listening, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (socket < 0) {
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                _acceptAgain = Clock::now() + PauseWhenOutOfResources;
            }
            return;
        }
        if (_waiting.size() >= _limits.waiting) {
            Refuse(_waiting.front().socket, "503 Service Unavailable");
            _waiting.pop_front();
        }
        _waiting.push_back({.socket = socket, .deadline = Clock::now() + _limits.allowance});
        // A client writes its request as soon as it has connected, so it is often there already.
        Receive(std::prev(_waiting.end()));
    }
}

void ConnectionGate::Receive(std::list<Connection>::iterator connection) {
    switch (const Arrival arrival = ReadWhatCame(*connection)) {
        case Arrival::Partly: return;
        case Arrival::Whole:
        case Arrival::HeadOnly: Queue(std::move(*connection), arrival); break;
        case Arrival::Oversized: Refuse(connection->socket, "431 Request Header Fields Too Large"); break;
        case Arrival::Malformed: Refuse(connection->socket, "400 Bad Request"); break;
        case Arrival::Refused: Send(connection->socket, *connection->verdict->refusal); break;
        case Arrival::Broken: close(connection->socket); break;
    }
    _waiting.erase(connection);
}

ConnectionGate::Arrival ConnectionGate::ReadWhatCame(Connection& connection) {
    std::array<char, 16 << 10> chunk;
    bool ended = false;
    while (connection.received.size() < _limits.heldBytes) {
        const size_t room = std::min(chunk.size(), _limits.heldBytes - connection.received.size());
        const ssize_t got = recv(connection.socket, chunk.data(), room, 0);
        if (got > 0) {
            connection.received.append(chunk.data(), static_cast<size_t>(got));
        } else if (got == 0 || (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK)) {
            ended = true;
            break;
        } else if (errno != EINTR) {
            break;
        }
    }

    // A peer that has sent its request and closed its side may still read the reply.
    const std::string_view received = connection.received;
    const size_t headEnd = received.find("\r\n\r\n");
    if (headEnd == std::string_view::npos) {
        if (ended) return Arrival::Broken;
        return received.size() < _limits.heldBytes ? Arrival::Partly : Arrival::Oversized;
    }
    const size_t headSize = headEnd + 4;
    const std::optional<std::vector<Field>> fields = FieldsOf(received.substr(0, headSize));
    const std::optional<size_t> body = fields ? DeclaredBodySize(*fields) : std::nullopt;
    if (!body) return Arrival::Malformed;
    const bool whole = received.size() - headSize >= *body;
    if (const Arrival judged = Judged(connection, received.substr(0, headSize),
                                      !whole && !ended && AwaitsContinue(*fields), received.size() > headSize);
        judged != Arrival::Partly) {
        return judged;
    }
    if (whole) return Arrival::Whole;
    // A body that ends before its length, as the server library would answer it.
    if (ended) return Arrival::Malformed;
    // A body too large to hold goes to a worker once what can be held has come, so that a head alone never takes
    // one, nor its place in the queue.
    if (*body > _limits.heldBytes - headSize && received.size() >= _limits.heldBytes) return Arrival::HeadOnly;
    return Arrival::Partly;
}

// The route's limits and session are told from the head, so a refused body is not waited for, and a client that waits
// for leave to send it is told no, or told to go on, at once.
ConnectionGate::Arrival ConnectionGate::Judged(Connection& connection, std::string_view head, bool awaitsContinue,
                                               bool bodyBegun) {
    if (!connection.verdict) {
        try {
            connection.verdict = _judge ? _judge(head) : Verdict{};
        } catch (const std::exception& error) {
            host::Log::Warning(fmt::format("The local server failed on a head: {}", error.what()));
            connection.verdict = Verdict{.refusal = EmptyReply("500 Internal Server Error")};
        }
        if (connection.verdict->refusal) return Arrival::Refused;
        // The worker that reads the body then must not tell it again.
        if (awaitsContinue && !bodyBegun) {
            if (send(connection.socket, Continue.data(), Continue.size(), MSG_NOSIGNAL | MSG_DONTWAIT) !=
                std::ssize(Continue)) {
                return Arrival::Broken;
            }
            connection.toldToSend = true;
            connection.bodyDue = Clock::now() + _limits.toldToSendGrace;
        }
    }
    if (bodyBegun) connection.bodyDue = Clock::time_point::max();
    return Arrival::Partly;
}

// A connection that was told to send its body and sends nothing goes before older ones.
void ConnectionGate::DropExpired() {
    const auto now = Clock::now();
    std::erase_if(_waiting, [now](const Connection& connection) {
        if (connection.Due() > now) return false;
        Refuse(connection.socket, "408 Request Timeout");
        return true;
    });
}

// The time that a request waits for a worker is not the peer's doing, so it doesn't count against its allowance.
void ConnectionGate::Queue(Connection connection, Arrival arrival) {
    connection.allowance = connection.deadline - Clock::now();
    {
        const std::lock_guard lock(_mutex);
        // Each kind has its own room, so that bodies held back, or requests for large replies, can't keep out those
        // that need neither.
        const bool largeReply = connection.verdict && connection.verdict->largeReply;
        std::deque<Connection>& queue = arrival != Arrival::Whole ? _headOnly : largeReply ? _largeReplies : _whole;
        if (queue.size() < (&queue == &_largeReplies ? _limits.queuedLargeReplies : _limits.queued)) {
            queue.push_back(std::move(connection));
            _changed.notify_one();
            return;
        }
    }
    Refuse(connection.socket, "503 Service Unavailable");
}

// A thread that finds nothing to do for a while when there are more than are needed ends, so that a flood of route
// handlers leaves no threads behind.
void ConnectionGate::Work(std::list<std::thread>::iterator self) {
    Worker worker(*this);
    Serve serve;
    try {
        serve = _serveFor(worker);
    } catch (const std::exception& error) {
        host::Log::Warning(fmt::format("The local server can't start a worker: {}", error.what()));
    }
    std::unique_lock lock(_mutex);
    while (serve) {
        const auto ready = [this] { return _stopping || CanTakeUp(); };
        while (!_changed.wait_for(lock, _limits.idleThreadLife, ready)) {
            if (_workers.size() > WantedThreads()) break;
        }
        if (_stopping) return;
        if (!CanTakeUp()) break;
        Connection connection = TakeUp(worker);
        const int socket = connection.socket;
        const bool largeReply = connection.verdict && connection.verdict->largeReply;
        lock.unlock();
        ServeOne(std::move(connection), worker, serve);
        lock.lock();
        if (std::exchange(worker._waitsForPeer, false)) --_waitingForPeers;
        if (largeReply) --_servingLargeReplies;
        // Under the lock, so that stopping never shuts down a descriptor that has been given out again.
        _served.erase(socket);
        close(socket);
    }
    // Stopping joins every thread of the list, and once it has begun no thread leaves it.
    if (_stopping) return;
    _ended.push_back(std::move(*self));
    _workers.erase(self);
}

// Those in a route handler wait for nobody outside.
bool ConnectionGate::CanTakeUp() const {
    if (static_cast<int>(_served.size()) - _handling >= _limits.peerWorkers) return false;
    return !_whole.empty() || (!_largeReplies.empty() && _servingLargeReplies < _limits.largeReplyWorkers) ||
           (!_headOnly.empty() && _waitingForPeers < WaitingWorkers());
}

int ConnectionGate::WaitingWorkers() const {
    return std::max(1, _limits.peerWorkers - 1);
}

size_t ConnectionGate::WantedThreads() const {
    return static_cast<size_t>(std::min(_limits.threads, _limits.peerWorkers + _handling));
}

// A reply that its peer leaves unread would hold the last worker too. Cut off instead, such a peer gets a part.
bool ConnectionGate::MayWaitForPeer(Worker& worker) {
    if (worker._waitsForPeer) return true;
    const std::lock_guard lock(_mutex);
    if (_waitingForPeers >= WaitingWorkers()) return false;
    ++_waitingForPeers;
    worker._waitsForPeer = true;
    return true;
}

// In the order that CanTakeUp tells them.
ConnectionGate::Connection ConnectionGate::TakeUp(Worker& worker) {
    const bool largeReply =
        _whole.empty() && !_largeReplies.empty() && _servingLargeReplies < _limits.largeReplyWorkers;
    const bool whole = !_whole.empty() || largeReply;
    std::deque<Connection>& queue = largeReply ? _largeReplies : whole ? _whole : _headOnly;
    Connection connection = std::move(queue.front());
    queue.pop_front();
    _served.insert(connection.socket);
    if (largeReply) ++_servingLargeReplies;
    if (!whole) {
        ++_waitingForPeers;
        worker._waitsForPeer = true;
    }
    return connection;
}

void ConnectionGate::ServeOne(Connection connection, Worker& worker, const Serve& serve) {
    PeerStream stream(
        connection.socket, std::move(connection.received), connection.allowance,
        [this, &worker] { return MayWaitForPeer(worker); }, connection.toldToSend);
    try {
        serve(stream);
    } catch (const std::exception& error) {
        host::Log::Warning(fmt::format("The local server failed on a connection: {}", error.what()));
    }
    // Closing would still hand the peer what is buffered for it, at its own pace; a reset drops it.
    if (stream.GaveUp()) {
        const linger reset{.l_onoff = 1, .l_linger = 0};
        setsockopt(connection.socket, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    }
}

// Without another thread the route handlers would wait for each other, which is slower but no failure.
void ConnectionGate::AddThreads() {
    JoinEnded();
    while (!_stopping && _workers.size() < WantedThreads()) {
        try {
            const auto self = _workers.emplace(_workers.end());
            try {
                *self = std::thread(&ConnectionGate::Work, this, self);
            } catch (...) {
                _workers.erase(self);
                throw;
            }
        } catch (const std::system_error& error) {
            host::Log::Warning(std::string("The local server can't start another thread: ") + error.what());
            return;
        }
    }
}

// A thread that has left has let go of the lock for good, so it ends at once.
void ConnectionGate::JoinEnded() {
    for (std::thread& ended : _ended) ended.join();
    _ended.clear();
}

void ConnectionGate::Stop() {
    {
        const std::lock_guard lock(_mutex);
        _stopping = true;
        // A worker waiting for its peer wakes at once; one in a route handler finds its peer gone when it answers.
        for (const int socket : _served) shutdown(socket, SHUT_RDWR);
    }
    _changed.notify_all();
    eventfd_write(_wake, 1);
    if (_taking.joinable()) _taking.join();
    // No worker is added or leaves once stopping.
    for (std::thread& worker : _workers) worker.join();
    JoinEnded();
    for (const auto* queue : {&_whole, &_headOnly, &_largeReplies}) {
        for (const Connection& connection : *queue) close(connection.socket);
    }
    _whole.clear();
    _headOnly.clear();
    close(_wake);
}

}  // namespace platform
