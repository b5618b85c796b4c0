/*
 * Lets the server library read and write one connection's socket under a single budget of waiting
 * time. Reads hand out the bytes that were received beforehand, then go to the socket. Whenever
 * the socket isn't ready, Await charges the wait to the allowance, which reads and writes share,
 * and once that is spent or waiting is refused, the stream waits no more.
 */
#include "Platform/Server/PeerStream.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>

namespace platform {
namespace {

void AddressOf(const sockaddr_storage& address, std::string& ip, int& port) {
    // Zeroed, so that another address family yields an empty ip; the port then stays as the caller
    // set it.
    std::array<char, INET6_ADDRSTRLEN> text{};
    if (address.ss_family == AF_INET) {
        const auto& inet = reinterpret_cast<const sockaddr_in&>(address);
        inet_ntop(AF_INET, &inet.sin_addr, text.data(), text.size());
        port = ntohs(inet.sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto& inet6 = reinterpret_cast<const sockaddr_in6&>(address);
        inet_ntop(AF_INET6, &inet6.sin6_addr, text.data(), text.size());
        port = ntohs(inet6.sin6_port);
    }
    ip = text.data();
}

}  // namespace

PeerStream::PeerStream(int socket, std::string received, Clock::duration allowance, MayWait mayWait, bool toldToSend)
    : _socket(socket),
      _received(std::move(received)),
      _allowance(allowance),
      _mayWait(std::move(mayWait)),
      _toldToSend(toldToSend) {}

bool PeerStream::is_readable() const {
    return _readUpTo < _received.size() || Await(POLLIN);
}

bool PeerStream::is_writable() const {
    return Await(POLLOUT);
}

ssize_t PeerStream::read(char* bytes, size_t size) {
    // One call never mixes the two sources: with 10 bytes left over, reads of 4 return 4, 4 and 2,
    // and the next one turns to the socket.
    if (_readUpTo < _received.size()) {
        const size_t count = std::min(size, _received.size() - _readUpTo);
        std::memcpy(bytes, _received.data() + _readUpTo, count);
        _readUpTo += count;
        return static_cast<ssize_t>(count);
    }
    while (Await(POLLIN)) {
        const ssize_t got = recv(_socket, bytes, size, 0);
        // Zero means that the peer has closed its side. EAGAIN and EINTR go back to waiting on
        // what is left of the allowance.
        if (got >= 0 || (errno != EAGAIN && errno != EINTR)) return got;
    }
    return -1;
}

// The server library takes any count for all of it, as a blocking socket's would be.
ssize_t PeerStream::write(const char* bytes, size_t size) {
    size_t written = 0;
    while (written < size && Await(POLLOUT)) {
        // Without MSG_NOSIGNAL, writing to a peer that has gone would raise SIGPIPE, which ends
        // the process by default.
        const ssize_t sent = send(_socket, bytes + written, size - written, MSG_NOSIGNAL);
        if (sent >= 0) {
            written += static_cast<size_t>(sent);
        } else if (errno != EAGAIN && errno != EINTR) {
            return -1;
        }
    }
    return written == size ? static_cast<ssize_t>(size) : -1;
}

void PeerStream::get_remote_ip_and_port(std::string& ip, int& port) const {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (getpeername(_socket, reinterpret_cast<sockaddr*>(&address), &length) == 0) AddressOf(address, ip, port);
}

void PeerStream::get_local_ip_and_port(std::string& ip, int& port) const {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length) == 0) AddressOf(address, ip, port);
}

// A hang-up or an error counts as ready too: the read or write that follows tells which. What is ready already is
// taken even with no time left, as a request whose last byte came at its deadline has none once it is taken up.
bool PeerStream::Await(short event) const {
    pollfd ready{.fd = _socket, .events = event, .revents = 0};
    if (poll(&ready, 1, 0) > 0) return true;
    // The callback is asked only when a wait is really needed, and a refusal is final.
    if (_gaveUp || _allowance <= Clock::duration::zero() || !_mayWait()) {
        _gaveUp = true;
        return false;
    }
    while (_allowance > Clock::duration::zero()) {
        pollfd polled{.fd = _socket, .events = event, .revents = 0};
        const auto start = Clock::now();
        // Rounded up, since 0.4 ms cut to 0 would make poll return at once and the loop spin.
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(_allowance);
        const int ready = poll(&polled, 1, static_cast<int>(wait.count()));
        // Interrupted waits are charged too. After a wait of 2 s, an allowance of 5 s leaves 3 s
        // for all later calls.
        _allowance -= Clock::now() - start;
        if (ready > 0) return true;
        if (ready < 0 && errno != EINTR) return false;
    }
    _gaveUp = true;
    return false;
}

}  // namespace platform
