#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <list>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace platform {

class PeerStream;

/// How much the local server takes on at once. Any program of the machine may connect, so each is a bound; the game
/// itself sends a handful of requests at a time, each of which arrives whole within a millisecond.
struct ConnectionLimits {
    /// Connections whose peer is read from or written to at the same time. More would only serve more stalling
    /// peers: the game's requests take a worker for a millisecond or so.
    int peerWorkers = 4;
    /// Threads in all. One more is started while a route handler runs, which may wait on the game itself (a stalled
    /// route, in tests), so that the peer workers are still there for the others.
    int threads = 32;
    /// Connections whose request has not yet arrived whole. Each holds a descriptor; when they are all taken, the
    /// oldest, the likeliest to be stalling, is let go for the newcomer.
    size_t waiting = 128;
    /// Requests that have arrived and wait for a worker, of each kind: whole, or with a body still to come. A request
    /// past these is answered 503 at once.
    size_t queued = 64;
    /// What a connection may send before a worker takes it up, 8 MB for all that wait: the game's heads and all its
    /// bodies but pictures fit. A larger body is read by a worker. Only three of the four may wait for their peers,
    /// to read such a body or to write a reply that isn't taken at once; the last is left for what needs no waiting.
    size_t heldBytes = 64 << 10;
    /// All the time that a connection may spend waiting for its peer: for its request, head and body, to arrive,
    /// and for its reply to be taken. Not for each read, which a peer could stretch with a byte now and then.
    std::chrono::milliseconds allowance = std::chrono::seconds(10);
};

/// Takes the connections of a listening socket and has the one request of each served. A connection has no thread of
/// its own: one thread waits for all requests to arrive, and a few workers serve those that have.
class ConnectionGate {
public:
    using Serve = std::function<void(PeerStream&)>;

    /// Starts its threads. Throws std::runtime_error when it can't.
    ConnectionGate(int listeningSocket, Serve serve, ConnectionLimits limits);
    /// Stops taking connections, lets go of those that wait, cuts off those being served and then waits for the
    /// route handlers that are running. The listening socket is left to the caller to close.
    ~ConnectionGate();
    ConnectionGate(const ConnectionGate&) = delete;
    ConnectionGate& operator=(const ConnectionGate&) = delete;

    /// Held by a worker while it runs a route handler, which doesn't wait for the peer, so that the other workers may
    /// serve peers meanwhile.
    class Handling {
    public:
        explicit Handling(ConnectionGate& gate);
        ~Handling();
        Handling(const Handling&) = delete;
        Handling& operator=(const Handling&) = delete;

    private:
        ConnectionGate& _gate;
    };

private:
    using Clock = std::chrono::steady_clock;
    enum class Arrival { Partly, Whole, HeadOnly, Oversized, Broken };

    struct Connection {
        int socket = -1;
        std::string received;
        Clock::time_point deadline;
        Clock::duration allowance{};  ///< What is left of it once the connection is queued.
    };

    void Run();
    int PollTimeout() const;
    void Accept();
    void Receive(std::list<Connection>::iterator connection);
    Arrival ReadWhatCame(Connection& connection) const;
    void DropExpired();
    void Queue(Connection connection, Arrival arrival);

    void Work();
    bool CanTakeUp() const;
    int WaitingWorkers() const;
    bool MayWaitForPeer();
    Connection TakeUp();
    void ServeOne(Connection connection);
    void AddThreads();
    void Stop();

    const int _listening;
    const Serve _serve;
    const ConnectionLimits _limits;
    int _wake = -1;
    std::atomic<bool> _stopping = false;

    // Only for the thread that takes connections.
    std::list<Connection> _waiting;  ///< Oldest first, so by deadline.
    Clock::time_point _acceptAgain;  ///< After running out of descriptors.

    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<Connection> _whole;
    std::deque<Connection> _headOnly;
    std::set<int> _served;  ///< Sockets that a worker has taken up.
    int _waitingForPeers = 0;
    int _handling = 0;
    std::vector<std::thread> _workers;

    std::thread _taking;
};

}  // namespace platform
