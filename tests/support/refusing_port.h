#pragma once
// Loopback ports that refuse or stall connections for as long as their object lives.

#include <QtGlobal>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace loopback_socket {
/// A TCP socket bound to a free loopback port; the port is written to `port`.
inline int bindFree(quint16& port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        if (fd >= 0)
            ::close(fd);
        throw std::runtime_error("no free loopback port");
    }
    port = ntohs(address.sin_port);
    return fd;
}
} // namespace loopback_socket

/// A port bound but never listened on: connections are refused at once, and while the test holds
/// it no parallel test's server can take it (a port merely closed again could be handed out anew).
class RefusingPort
{
public:
    RefusingPort() : _fd(loopback_socket::bindFree(_port)) {}
    ~RefusingPort() { ::close(_fd); }
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;
    quint16 port() const { return _port; }

private:
    quint16 _port = 0;
    int _fd = -1;
};

/// A port that takes connections into a full backlog and never answers: a request to it neither
/// fails nor completes until its own time-out (one filler connection takes the only backlog place).
class StalledPort
{
public:
    StalledPort() : _fd(loopback_socket::bindFree(_port))
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(_port);
        _filler = ::socket(AF_INET, SOCK_STREAM, 0);
        if (::listen(_fd, 0) != 0 ||
            ::connect(_filler, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("no stalled port");
    }
    ~StalledPort()
    {
        ::close(_filler);
        ::close(_fd);
    }
    StalledPort(const StalledPort&) = delete;
    StalledPort& operator=(const StalledPort&) = delete;
    quint16 port() const { return _port; }

private:
    quint16 _port = 0;
    int _fd = -1;
    int _filler = -1;
};

/// One refusing port for the whole test process, for fixtures that only need its address.
inline quint16 refusingPort()
{
    static const RefusingPort port;
    return port.port();
}
