#pragma once
// Ports of this host held for as long as the object lives, for clients that must fail at a known step:
// - RefusingPort refuses every connection: a socket bound to it that never listens. A port let go instead
//   (a server opened and closed) may be taken meanwhile by any other process of a parallel test run, and a
//   connection meant to be refused then reaches that server.
// - SilentPort takes every connection and never says a word: a socket that listens and never accepts (the
//   system completes the connect, nobody reads or writes). A client waiting for a server's greeting there
//   runs into its own time-out.
#include <QtGlobal>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace lm::test
{

class HeldPort
{
public:
    explicit HeldPort(bool listening)
    {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof a;
        if (fd_ >= 0 && ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
            (!listening || ::listen(fd_, 8) == 0) &&
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &size) == 0)
            port_ = ntohs(a.sin_port);
    }
    ~HeldPort()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    HeldPort(const HeldPort&) = delete;
    HeldPort& operator=(const HeldPort&) = delete;

    // 0 when no port could be bound (the test then fails on it).
    quint16 port() const { return port_; }

private:
    int fd_ = -1;
    quint16 port_ = 0;
};

class RefusingPort : public HeldPort
{
public:
    RefusingPort() : HeldPort(false) {}
};

class SilentPort : public HeldPort
{
public:
    SilentPort() : HeldPort(true) {}
};

} // namespace lm::test
