#pragma once

#include <QtGlobal>

#include <deque>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

// A loopback port held by a socket that is bound and never listens: a connection to it is refused, and no other
// server can take the port while the object lives, not even one that asks to reuse addresses, since this socket does
// not. A port merely found free, then let go, may be taken by a parallel test before the connection is tried.
class ClosedLoopbackPort
{
public:
    ClosedLoopbackPort()
    {
        m_socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (m_socket >= 0 && ::bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
            ::getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            m_port = ntohs(address.sin_port);
    }
    ~ClosedLoopbackPort()
    {
        if (m_socket >= 0)
            ::close(m_socket);
    }
    ClosedLoopbackPort(const ClosedLoopbackPort&) = delete;
    ClosedLoopbackPort& operator=(const ClosedLoopbackPort&) = delete;

    // 0 when no port could be held.
    quint16 port() const { return m_port; }

private:
    int m_socket = -1;
    quint16 m_port = 0;
};

// A loopback port where nothing answers, held until the test program ends.
inline quint16 unusedLoopbackPort()
{
    static std::deque<ClosedLoopbackPort> held;
    return held.emplace_back().port();
}
