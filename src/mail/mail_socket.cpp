#include "mail/mail_socket.h"

#include <vmime/exception.hpp>

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <system_error>
#include <thread>

namespace lm::mail
{

namespace
{

std::string systemText(int error)
{
    return std::error_code(error, std::generic_category()).message();
}

// True when the exchange has been silent for its time-out and is to be given up (the handler may
// instead grant more time).
bool exchangeTimedOut(vmime::net::timeoutHandler* timeout)
{
    if (!timeout || !timeout->isTimeOut())
        return false;
    if (!timeout->handleTimeOut())
        return true;
    timeout->resetTimeOut();
    return false;
}

// The addresses of a server, freed with the list.
struct ServerAddresses {
    addrinfo* first = nullptr;
    ServerAddresses() = default;
    ServerAddresses(const ServerAddresses&) = delete;
    ServerAddresses& operator=(const ServerAddresses&) = delete;
    ~ServerAddresses()
    {
        if (first)
            ::freeaddrinfo(first);
    }
};

// A name's look-up, run on a thread of its own so that the connect can give it up when the time-out runs
// out (the system's look-up takes no time-out of its own). The thread holds its share: an answer nobody
// waits for any more is freed with it.
struct NameLookup {
    std::mutex mutex;
    std::condition_variable answered;
    bool done = false;
    int status = 0;
    int systemError = 0; // the look-up's errno when status is EAI_SYSTEM
    ServerAddresses addresses;
};

std::shared_ptr<NameLookup> lookUp(const std::string& host, vmime::port_t port,
                                   vmime::net::timeoutHandler* timeout)
{
    auto lookup = std::make_shared<NameLookup>();
    const std::string service = std::to_string(port);
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    // An address written as numbers needs no look-up.
    hints.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV;
    addrinfo* numeric = nullptr;
    if (::getaddrinfo(host.c_str(), service.c_str(), &hints, &numeric) == 0) {
        lookup->addresses.first = numeric;
        lookup->done = true;
        return lookup;
    }
    hints.ai_flags = AI_NUMERICSERV;
    std::thread([lookup, host, service, hints] {
        addrinfo* first = nullptr;
        const int status = ::getaddrinfo(host.c_str(), service.c_str(), &hints, &first);
        const int systemError = errno;
        const std::lock_guard hold(lookup->mutex);
        lookup->status = status;
        lookup->systemError = systemError;
        if (status == 0)
            lookup->addresses.first = first;
        lookup->done = true;
        lookup->answered.notify_all();
    }).detach();
    std::unique_lock hold(lookup->mutex);
    while (!lookup->answered.wait_for(hold, std::chrono::milliseconds(50), [&] { return lookup->done; })) {
        if (exchangeTimedOut(timeout))
            throw vmime::exceptions::connection_error(host + ": the name was not found within the time-out");
    }
    if (lookup->status != 0)
        throw vmime::exceptions::connection_error(host + ": " +
                                                  (lookup->status == EAI_SYSTEM
                                                       ? systemText(lookup->systemError)
                                                       : ::gai_strerror(lookup->status)));
    return lookup;
}

class BoundedSocket final : public vmime::net::socket
{
public:
    explicit BoundedSocket(vmime::shared_ptr<vmime::net::timeoutHandler> timeout)
        : m_timeout(std::move(timeout))
    {
    }
    ~BoundedSocket() override { disconnect(); }

    void connect(const vmime::string& address, const vmime::port_t port) override
    {
        disconnect();
        m_host = address;
        m_status = 0;
        if (m_timeout)
            m_timeout->resetTimeOut();
        const std::shared_ptr<NameLookup> lookup = lookUp(address, port, m_timeout.get());
        int error = EADDRNOTAVAIL;
        // Each address in turn, each with the whole time-out: a server whose first address is dead (an
        // IPv6 route that goes nowhere) is still reached at the next.
        for (const addrinfo* a = lookup->addresses.first; a; a = a->ai_next) {
            if (a->ai_family != AF_INET && a->ai_family != AF_INET6)
                continue;
            const int fd =
                ::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, a->ai_protocol);
            if (fd < 0) {
                error = errno;
                continue;
            }
            if (m_timeout)
                m_timeout->resetTimeOut();
            error = connectTo(fd, *a);
            if (error == 0) {
                m_fd = fd;
                return;
            }
            ::close(fd);
        }
        throw vmime::exceptions::connection_error(address + ':' + std::to_string(port) + ": " +
                                                  systemText(error));
    }

    void disconnect() override
    {
        if (m_fd < 0)
            return;
        ::shutdown(m_fd, SHUT_RDWR);
        ::close(m_fd);
        m_fd = -1;
    }

    // Connected until the server has closed its side.
    bool isConnected() const override
    {
        if (m_fd < 0)
            return false;
        char byte;
        return ::recv(m_fd, &byte, 1, MSG_PEEK | MSG_DONTWAIT) != 0;
    }

    bool waitForRead(const int msecs) override { return waitFor(POLLIN, msecs); }
    bool waitForWrite(const int msecs) override { return waitFor(POLLOUT, msecs); }

    void receive(vmime::string& buffer) override
    {
        const size_t n = receiveRaw(m_buffer, sizeof m_buffer);
        buffer.assign(reinterpret_cast<const char*>(m_buffer), n);
    }

    // What has come, up to count bytes; 0 with STATUS_WOULDBLOCK when nothing has come yet (the caller
    // asks again), a failure when the server closed the connection or the exchange timed out.
    size_t receiveRaw(vmime::byte_t* buffer, const size_t count) override
    {
        m_status &= ~STATUS_WOULDBLOCK;
        if (!waitFor(POLLIN, 50)) {
            m_status |= STATUS_WOULDBLOCK;
            return 0;
        }
        const ssize_t n = ::recv(m_fd, buffer, count, 0);
        if (n > 0) {
            if (m_timeout)
                m_timeout->resetTimeOut();
            return size_t(n);
        }
        if (n == 0)
            throw vmime::exceptions::socket_exception(m_host + ": the server closed the connection");
        if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) {
            m_status |= STATUS_WOULDBLOCK;
            return 0;
        }
        throw vmime::exceptions::socket_exception(m_host + ": " + systemText(errno));
    }

    void send(const vmime::string& buffer) override
    {
        sendRaw(reinterpret_cast<const vmime::byte_t*>(buffer.data()), buffer.size());
    }
    void send(const char* str) override
    {
        sendRaw(reinterpret_cast<const vmime::byte_t*>(str), std::strlen(str));
    }

    // All of it, waiting while the server does not take it; the time-out counts from the last progress.
    void sendRaw(const vmime::byte_t* buffer, const size_t count) override
    {
        if (m_timeout)
            m_timeout->resetTimeOut();
        size_t done = 0;
        while (done < count) {
            const size_t n = sendSome(buffer + done, count - done);
            if (n > 0)
                done += n;
            else
                waitFor(POLLOUT, 50);
        }
    }

    size_t sendRawNonBlocking(const vmime::byte_t* buffer, const size_t count) override
    {
        m_status &= ~STATUS_WOULDBLOCK;
        const size_t n = sendSome(buffer, count);
        if (n == 0 && count > 0) {
            m_status |= STATUS_WOULDBLOCK;
            if (exchangeTimedOut(m_timeout.get()))
                throw vmime::exceptions::operation_timed_out();
        }
        return n;
    }

    size_t getBlockSize() const override { return 16384; }
    unsigned int getStatus() const override { return m_status; }

    // The server's name as it was given: the name a certificate is checked against.
    const vmime::string getPeerName() const override { return m_host; }

    const vmime::string getPeerAddress() const override
    {
        sockaddr_storage peer{};
        socklen_t size = sizeof peer;
        char text[INET6_ADDRSTRLEN] = {};
        if (m_fd < 0 || ::getpeername(m_fd, reinterpret_cast<sockaddr*>(&peer), &size) != 0 ||
            ::getnameinfo(reinterpret_cast<sockaddr*>(&peer), size, text, sizeof text, nullptr, 0,
                          NI_NUMERICHOST) != 0)
            return m_host;
        return text;
    }

    vmime::shared_ptr<vmime::net::timeoutHandler> getTimeoutHandler() override { return m_timeout; }
    void setTracer(vmime::shared_ptr<vmime::net::tracer> tracer) override { m_tracer = std::move(tracer); }
    vmime::shared_ptr<vmime::net::tracer> getTracer() override { return m_tracer; }

private:
    // 0 when connected, else the system's error (ETIMEDOUT when the time-out ran out first).
    int connectTo(int fd, const addrinfo& a)
    {
        if (::connect(fd, a.ai_addr, a.ai_addrlen) == 0)
            return 0;
        if (errno != EINPROGRESS && errno != EINTR)
            return errno;
        for (;;) {
            pollfd p{fd, POLLOUT, 0};
            const int ready = ::poll(&p, 1, 50);
            if (ready > 0) {
                int error = 0;
                socklen_t size = sizeof error;
                if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0)
                    return errno;
                return error;
            }
            if (ready < 0 && errno != EINTR)
                return errno;
            if (exchangeTimedOut(m_timeout.get()))
                return ETIMEDOUT;
        }
    }

    // Up to msecs for the socket to be ready; a failure when the exchange's time-out runs out first.
    bool waitFor(short events, int msecs)
    {
        if (m_fd < 0)
            throw vmime::exceptions::socket_not_connected_exception();
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(msecs);
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                until - std::chrono::steady_clock::now());
            pollfd p{m_fd, events, 0};
            const int ready = ::poll(&p, 1, int(std::clamp<long long>(left.count(), 0, 50)));
            // An error or a hang-up counts as ready: the read or write that follows reports it.
            if (ready > 0)
                return true;
            if (ready < 0 && errno != EINTR)
                throw vmime::exceptions::socket_exception(m_host + ": " + systemText(errno));
            if (exchangeTimedOut(m_timeout.get()))
                throw vmime::exceptions::operation_timed_out();
            if (std::chrono::steady_clock::now() >= until)
                return false;
        }
    }

    // What the system took at once; 0 when it takes nothing now.
    size_t sendSome(const vmime::byte_t* buffer, size_t count)
    {
        if (m_fd < 0)
            throw vmime::exceptions::socket_not_connected_exception();
        const ssize_t n = ::send(m_fd, buffer, count, MSG_NOSIGNAL);
        if (n > 0) {
            if (m_timeout)
                m_timeout->resetTimeOut();
            return size_t(n);
        }
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
            throw vmime::exceptions::socket_exception(m_host + ": " + systemText(errno));
        return 0;
    }

    vmime::shared_ptr<vmime::net::timeoutHandler> m_timeout;
    vmime::shared_ptr<vmime::net::tracer> m_tracer;
    vmime::string m_host;
    int m_fd = -1;
    unsigned int m_status = 0;
    vmime::byte_t m_buffer[65536];
};

class BoundedSocketFactory final : public vmime::net::socketFactory
{
public:
    vmime::shared_ptr<vmime::net::socket> create() override
    {
        return vmime::make_shared<BoundedSocket>(nullptr);
    }
    vmime::shared_ptr<vmime::net::socket> create(vmime::shared_ptr<vmime::net::timeoutHandler> th) override
    {
        return vmime::make_shared<BoundedSocket>(std::move(th));
    }
};

} // namespace

vmime::shared_ptr<vmime::net::socketFactory> MailSocket_Factory()
{
    static const auto factory = vmime::make_shared<BoundedSocketFactory>();
    return factory;
}

} // namespace lm::mail
