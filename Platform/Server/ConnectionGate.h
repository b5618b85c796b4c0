#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <list>
#include <mutex>
#include <optional>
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
    /// Of the workers, those that may serve requests for a large reply, such as a kept picture, at the same time, and
    /// how many such requests may wait for them; past that they are answered 503 at once. However many clients ask
    /// for those, the game's own calls still find the other workers, and a queue that isn't full of them.
    int largeReplyWorkers = 1;
    size_t queuedLargeReplies = 8;
    /// What a connection may send before a worker takes it up, 8 MB for all that wait: the game's heads and all its
    /// bodies but pictures fit. The rest of a larger body is read by a worker, once this much has come, so that a head
    /// alone never holds one. Only three of the four may wait for their peers, to read such a body or to write a reply
    /// that isn't taken at once; the last is left for what needs no waiting.
    size_t heldBytes = 64 << 10;
    /// All the time that a connection may spend waiting for its peer: for its request, head and body, to arrive,
    /// and for its reply to be taken. Not for each read, which a peer could stretch with a byte now and then.
    std::chrono::milliseconds allowance = std::chrono::seconds(10);
    /// How soon a client that has been told to send its body must begin to. One that waits for leave sends at once
    /// when it gets it; one that sends nothing only holds a place.
    std::chrono::milliseconds toldToSendGrace = std::chrono::seconds(2);
    /// How long a thread beyond those needed waits for work before it ends, so that a flood leaves none behind.
    std::chrono::milliseconds idleThreadLife = std::chrono::seconds(10);
};

/// Takes the connections of a listening socket and has the one request of each served. A connection has no thread of
/// its own: one thread waits for all requests to arrive, and a few workers serve those that have.
class ConnectionGate {
public:
    class Worker;
    /// Serves the one request of a connection on the worker that has taken it up.
    using Serve = std::function<void(PeerStream&)>;
    /// Makes what a worker serves with, once for each worker, on its own thread.
    using ServeFor = std::function<Serve(Worker&)>;

    /// What is told of a request from its head alone.
    struct Verdict {
        /// The whole reply, sent at once in place of reading on.
        std::optional<std::string> refusal;
        /// Whether its reply is large, so that it waits for one of the workers that serve those.
        bool largeReply = false;
    };
    /// Runs on every head as soon as it has arrived, before the gate waits for its body or tells the client to send
    /// it, on the thread that takes all connections: it must not wait.
    using Judge = std::function<Verdict(std::string_view head)>;

    /// Starts its threads. Throws std::runtime_error when it can't.
    ConnectionGate(int listeningSocket, ServeFor serveFor, Judge judge, ConnectionLimits limits);
    /// Stops taking connections, lets go of those that wait, cuts off those being served and then waits for the
    /// route handlers that are running. The listening socket is left to the caller to close.
    ~ConnectionGate();
    ConnectionGate(const ConnectionGate&) = delete;
    ConnectionGate& operator=(const ConnectionGate&) = delete;

    /// What one worker thread knows of itself. It lives as long as the thread, and the gate outlives them all.
    class Worker {
    public:
        Worker(const Worker&) = delete;
        Worker& operator=(const Worker&) = delete;

    private:
        friend class ConnectionGate;
        explicit Worker(ConnectionGate& gate) : _gate(gate) {}

        ConnectionGate& _gate;
        /// Whether it has leave to wait for its peer, to read a body too large to have been held for it or to write
        /// a reply that the peer doesn't take at once; the others leave one worker free for what needs no waiting.
        bool _waitsForPeer = false;
    };

    /// While it lives, its worker runs a route handler, which doesn't wait for the peer, so that other workers may
    /// serve peers meanwhile.
    class HandlerScope {
    public:
        explicit HandlerScope(Worker& worker);
        ~HandlerScope();
        HandlerScope(const HandlerScope&) = delete;
        HandlerScope& operator=(const HandlerScope&) = delete;

        /// Whether the gate is stopping, and so cuts off the peer that the handler would answer.
        bool Stopping() const { return _worker._gate._stopping; }

    private:
        Worker& _worker;
    };

private:
    using Clock = std::chrono::steady_clock;
    enum class Arrival { Partly, Whole, HeadOnly, Oversized, Malformed, Refused, Broken };

    struct Connection {
        /// When it is given up: at the end of its allowance, or sooner when told to send a body that doesn't begin.
        Clock::time_point Due() const { return std::min(deadline, bodyDue); }

        int socket = -1;
        std::string received;
        Clock::time_point deadline;
        Clock::time_point bodyDue = Clock::time_point::max();
        Clock::duration allowance{};     ///< What is left of it once the connection is queued.
        std::optional<Verdict> verdict;  ///< Once its head has arrived.
        bool toldToSend = false;
    };

    void Run();
    int PollTimeout() const;
    void Accept();
    void Receive(std::list<Connection>::iterator connection);
    Arrival ReadWhatCame(Connection& connection);
    Arrival Judged(Connection& connection, std::string_view head, bool awaitsContinue, bool bodyBegun);
    void DropExpired();
    void Queue(Connection connection, Arrival arrival);

    void Work(std::list<std::thread>::iterator self);
    bool CanTakeUp() const;
    int WaitingWorkers() const;
    size_t WantedThreads() const;
    bool MayWaitForPeer(Worker& worker);
    Connection TakeUp(Worker& worker);
    void ServeOne(Connection connection, Worker& worker, const Serve& serve);
    void AddThreads();
    void JoinEnded();
    void Stop();

    const int _listening;
    const ServeFor _serveFor;
    const Judge _judge;
    const ConnectionLimits _limits;
    int _wake = -1;
    std::atomic<bool> _stopping = false;

    // Only for the thread that takes connections.
    std::list<Connection> _waiting;  ///< Oldest first.
    Clock::time_point _acceptAgain;  ///< After running out of descriptors.

    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<Connection> _whole;
    std::deque<Connection> _headOnly;
    std::deque<Connection> _largeReplies;
    std::set<int> _served;  ///< Sockets that a worker has taken up.
    int _waitingForPeers = 0;
    int _servingLargeReplies = 0;
    int _handling = 0;
    std::list<std::thread> _workers;
    std::vector<std::thread> _ended;  ///< Workers that have left after idling, to be joined.

    std::thread _taking;
};

}  // namespace platform
