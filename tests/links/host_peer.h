#pragma once
// A TCP peer on 127.0.0.1 (an ephemeral port) for the link tests: it takes records of a fixed size and
// answers each with the byte strings its script returns, on the test's own event loop (the client
// under test lets events run while it waits).

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QTcpServer>
#include <QTcpSocket>
#include <functional>

namespace lm::test
{

class HostPeer
{
public:
    explicit HostPeer(int recordSize = 355) : size_(recordSize)
    {
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* c = server_.nextPendingConnection()) {
                ++connections;
                last = c;
                if (greet)
                    greet(c);
                QObject::connect(c, &QTcpSocket::readyRead, [this, c] { take(c); });
            }
        });
    }
    quint16 port() const { return server_.serverPort(); }
    // Answers of one request record (each element written as it is).
    std::function<QList<QByteArray>(const QByteArray& request, int index)> reply;
    // Written to each connection as it is accepted.
    std::function<void(QTcpSocket*)> greet;
    QList<QByteArray> requests;
    int connections = 0;
    QTcpSocket* last = nullptr;

private:
    void take(QTcpSocket* c)
    {
        buffer_ += c->readAll();
        while (buffer_.size() >= size_) {
            const QByteArray r = buffer_.left(size_);
            buffer_.remove(0, size_);
            requests << r;
            if (reply)
                for (const QByteArray& out : reply(r, int(requests.size()) - 1))
                    c->write(out);
            c->flush();
        }
    }
    QTcpServer server_;
    QByteArray buffer_;
    int size_;
};

} // namespace lm::test
