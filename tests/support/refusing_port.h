#pragma once
// A loopback port that refuses connections for as long as the object lives.

#include <QtGlobal>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

/// A port bound but never listened on: connections are refused at once, and while the test holds
/// it no parallel test's server can take it (a port merely closed again could be handed out anew).
class RefusingPort
{
public:
    RefusingPort()
    {
        _fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (_fd < 0 || ::bind(_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::getsockname(_fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw std::runtime_error("no port to refuse on");
        _port = ntohs(address.sin_port);
    }
    ~RefusingPort() { ::close(_fd); }
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;
    quint16 port() const { return _port; }

private:
    int _fd = -1;
    quint16 _port = 0;
};

/// One refusing port for the whole test process, for fixtures that only need its address.
inline quint16 refusingPort()
{
    static const RefusingPort port;
    return port.port();
}
