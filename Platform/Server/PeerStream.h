#pragma once

#include <chrono>
#include <functional>
#include <string>

#include <httplib.h>

namespace platform {

/// One connection of the local server as the server library reads its request and writes its reply: first the bytes
/// that had arrived before a worker took it up, then the socket itself. All its waits for the peer together last no
/// longer than its allowance, so a peer that trickles or stops reading can't hold a worker for longer. Before it first
/// waits at all it asks for leave, which it may not get: the server keeps a worker for peers that need no waiting.
class PeerStream : public httplib::Stream {
public:
    using Clock = std::chrono::steady_clock;
    using MayWait = std::function<bool()>;

    /// The socket is non-blocking, and stays the caller's to close. `toldToSend` when the client that waits for leave
    /// to send its body has been given it already.
    PeerStream(int socket, std::string received, Clock::duration allowance, MayWait mayWait, bool toldToSend = false);

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* bytes, size_t size) override;
    ssize_t write(const char* bytes, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return _socket; }

    /// Whether the peer was given up on, its allowance spent or no leave to wait for it given, so that it is owed
    /// nothing more.
    bool GaveUp() const { return _gaveUp; }
    /// Whether the client has been told to send its body, so that it must not be told again.
    bool ToldToSend() const { return _toldToSend; }

private:
    bool Await(short event) const;

    int _socket;
    std::string _received;
    size_t _readUpTo = 0;
    mutable Clock::duration _allowance;
    const MayWait _mayWait;
    const bool _toldToSend;
    mutable bool _gaveUp = false;
};

}  // namespace platform
