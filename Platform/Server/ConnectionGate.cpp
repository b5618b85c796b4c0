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

// Set for a worker while it may wait for its peer, to read a body too large to have been held for it or to write a
// reply that the peer doesn't take at once, so the others know to leave one worker free for what needs no waiting.
thread_local bool waitsForPeer = false;

/// 0 without a Content-Length; nothing when it can't be read, which the server library then decides on.
std::optional<size_t> DeclaredBodySize(std::string_view head) {
    constexpr std::string_view Name = "\r\ncontent-length:";
    const std::string lower = host::ToLowerAscii(head);
    const size_t found = lower.find(Name);
    if (found == std::string::npos) return 0;
    const size_t start = found + Name.size();
    return host::ParseNumber<size_t>(
        host::Trim(std::string_view(lower).substr(start, lower.find("\r\n", start) - start)));
}

// Best effort, without waiting: a peer that has no room for these few bytes only sees the connection end.
void Refuse(int socket, std::string_view status) {
    const std::string reply = fmt::format("HTTP/1.1 {}\r\nContent-Length: 0\r\nConnection: close\r\n\r\n", status);
    (void)send(socket, reply.data(), reply.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    close(socket);
}

}  // namespace

ConnectionGate::ConnectionGate(int listeningSocket, Serve serve, ConnectionLimits limits)
    : _listening(listeningSocket), _serve(std::move(serve)), _limits(limits) {
    // One thread takes every connection, so it must never block on one. No program that the game starts inherits it.
    fcntl(_listening, F_SETFL, fcntl(_listening, F_GETFL) | O_NONBLOCK);
    fcntl(_listening, F_SETFD, FD_CLOEXEC);
    _wake = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (_wake < 0) throw std::runtime_error("The local server has no descriptor to spare");
    try {
        const std::lock_guard lock(_mutex);
        for (int i = 0; i < _limits.peerWorkers; ++i) _workers.emplace_back(&ConnectionGate::Work, this);
        _taking = std::thread(&ConnectionGate::Run, this);
    } catch (const std::system_error& error) {
        Stop();
        throw std::runtime_error(std::string("The local server can't start its threads: ") + error.what());
    }
}

ConnectionGate::~ConnectionGate() {
    Stop();
}

ConnectionGate::Handling::Handling(ConnectionGate& gate) : _gate(gate) {
    const std::lock_guard lock(_gate._mutex);
    ++_gate._handling;
    if (std::exchange(waitsForPeer, false)) --_gate._waitingForPeers;
    _gate.AddThreads();
    _gate._changed.notify_one();
}

ConnectionGate::Handling::~Handling() {
    const std::lock_guard lock(_gate._mutex);
    --_gate._handling;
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
    if (!_waiting.empty()) next = _waiting.front().deadline;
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
        case Arrival::Broken: close(connection->socket); break;
    }
    _waiting.erase(connection);
}

ConnectionGate::Arrival ConnectionGate::ReadWhatCame(Connection& connection) const {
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
    const std::optional<size_t> body = DeclaredBodySize(received.substr(0, headSize));
    if (!body || *body > _limits.heldBytes - headSize) return Arrival::HeadOnly;
    if (received.size() - headSize >= *body) return Arrival::Whole;
    return ended ? Arrival::Broken : Arrival::Partly;
}

void ConnectionGate::DropExpired() {
    const auto now = Clock::now();
    while (!_waiting.empty() && _waiting.front().deadline <= now) {
        Refuse(_waiting.front().socket, "408 Request Timeout");
        _waiting.pop_front();
    }
}

// The time that a request waits for a worker is not the peer's doing, so it doesn't count against its allowance.
void ConnectionGate::Queue(Connection connection, Arrival arrival) {
    connection.allowance = connection.deadline - Clock::now();
    {
        const std::lock_guard lock(_mutex);
        // Each kind has its own room, so that bodies held back can't keep out those that need no waiting.
        if (std::deque<Connection>& queue = arrival == Arrival::Whole ? _whole : _headOnly;
            queue.size() < _limits.queued) {
            queue.push_back(std::move(connection));
            _changed.notify_one();
            return;
        }
    }
    Refuse(connection.socket, "503 Service Unavailable");
}

void ConnectionGate::Work() {
    std::unique_lock lock(_mutex);
    while (true) {
        _changed.wait(lock, [this] { return _stopping || CanTakeUp(); });
        if (_stopping) return;
        Connection connection = TakeUp();
        const int socket = connection.socket;
        lock.unlock();
        ServeOne(std::move(connection));
        lock.lock();
        if (std::exchange(waitsForPeer, false)) --_waitingForPeers;
        // Under the lock, so that stopping never shuts down a descriptor that has been given out again.
        _served.erase(socket);
        close(socket);
    }
}

// Those in a route handler wait for nobody outside.
bool ConnectionGate::CanTakeUp() const {
    if (static_cast<int>(_served.size()) - _handling >= _limits.peerWorkers) return false;
    return !_whole.empty() || (!_headOnly.empty() && _waitingForPeers < WaitingWorkers());
}

int ConnectionGate::WaitingWorkers() const {
    return std::max(1, _limits.peerWorkers - 1);
}

// A reply that its peer leaves unread would hold the last worker too. Cut off instead, such a peer gets a part.
bool ConnectionGate::MayWaitForPeer() {
    if (waitsForPeer) return true;
    const std::lock_guard lock(_mutex);
    if (_waitingForPeers >= WaitingWorkers()) return false;
    ++_waitingForPeers;
    waitsForPeer = true;
    return true;
}

ConnectionGate::Connection ConnectionGate::TakeUp() {
    const bool whole = !_whole.empty();
    std::deque<Connection>& queue = whole ? _whole : _headOnly;
    Connection connection = std::move(queue.front());
    queue.pop_front();
    _served.insert(connection.socket);
    if (!whole) {
        ++_waitingForPeers;
        waitsForPeer = true;
    }
    return connection;
}

void ConnectionGate::ServeOne(Connection connection) {
    PeerStream stream(connection.socket, std::move(connection.received), connection.allowance,
                      [this] { return MayWaitForPeer(); });
    try {
        _serve(stream);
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
    const size_t wanted = static_cast<size_t>(std::min(_limits.threads, _limits.peerWorkers + _handling));
    while (!_stopping && _workers.size() < wanted) {
        try {
            _workers.emplace_back(&ConnectionGate::Work, this);
        } catch (const std::system_error& error) {
            host::Log::Warning(std::string("The local server can't start another thread: ") + error.what());
            return;
        }
    }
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
    // No worker is added once stopping.
    for (std::thread& worker : _workers) worker.join();
    for (const auto* queue : {&_whole, &_headOnly}) {
        for (const Connection& connection : *queue) close(connection.socket);
    }
    _whole.clear();
    _headOnly.clear();
    close(_wake);
}

}  // namespace platform
