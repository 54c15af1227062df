/*
 * One thread polls both listening sockets and gives each accepted connection a thread of its own,
 * which reads lines through Conn and answers them in serveSmtp or servePop until QUIT, a lost
 * connection or the peer's end. The two protocols meet in the state under m_mutex: a mail taken
 * over SMTP is kept as sent and, if it goes to a delivery address, appended to the mailbox that a
 * later POP3 login reads. loadBox, storeBox and storeSent expect their caller to hold that mutex,
 * which is not recursive.
 */
#include "mail_peer.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <set>

namespace lm::test
{

namespace
{

// Returns a listening socket reachable from this machine only, or -1 with `bound` left untouched.
// For port 0 the system picks a port and getsockname reads it back, so `bound` holds the real
// number either way.
int listenOn(quint16 port, quint16& bound)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd, 8) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) != 0) {
        ::close(fd);
        return -1;
    }
    bound = ntohs(a.sin_port);
    return fd;
}

// How long a client may stay silent before it is dropped: minutes, as a real server allows (RFC 1939
// asks at least ten for POP3, RFC 5321 five for SMTP), so that a program busy between two commands on a
// loaded machine is not cut off. The peer's own end stops a client at once.
constexpr int kIdleLimitMs = 5 * 60 * 1000;

// One client connection: lines in, text out, each read bounded so that a stalled client is dropped.
class Conn
{
public:
    Conn(int fd, const std::atomic<bool>& stop) : m_fd(fd), m_stop(stop) {}
    ~Conn() { ::close(m_fd); }
    void send(const QByteArray& bytes)
    {
        qsizetype done = 0;
        while (done < bytes.size()) {
            // One call may take only part of the bytes, hence the loop. MSG_NOSIGNAL makes writing
            // to a client that has gone an error rather than a SIGPIPE, which would end the whole
            // process.
            const ssize_t n =
                ::send(m_fd, bytes.constData() + done, size_t(bytes.size() - done), MSG_NOSIGNAL);
            if (n <= 0)
                return;
            done += n;
        }
    }
    // One line without its CR LF; false when the client went away or stayed silent too long.
    bool line(QByteArray& out)
    {
        // Bytes behind the first line feed stay in m_buf: if one recv brings "NOOP\r\nQUIT\r\n",
        // this call gives NOOP and the next gives QUIT without touching the socket.
        for (;;) {
            const qsizetype nl = m_buf.indexOf('\n');
            if (nl >= 0) {
                out = m_buf.left(nl);
                if (out.endsWith('\r'))
                    out.chop(1);
                m_buf.remove(0, nl + 1);
                return true;
            }
            pollfd p{m_fd, POLLIN, 0};
            // Waiting in steps of 100 ms lets m_stop end a silent connection within about one
            // step. The count restarts whenever bytes arrive, so it limits silence, not the length
            // of a session.
            int waited = 0;
            while (::poll(&p, 1, 100) == 0) {
                if (m_stop || (waited += 100) >= kIdleLimitMs)
                    return false;
            }
            char chunk[4096];
            const ssize_t n = ::recv(m_fd, chunk, sizeof chunk, 0);
            if (n <= 0)
                return false;
            m_buf.append(chunk, n);
        }
    }

private:
    int m_fd;
    const std::atomic<bool>& m_stop;
    QByteArray m_buf;
};

// Parameters behind the brackets drop out: "<a@b> SIZE=10" gives "a@b", and the null sender "<>"
// gives an empty address. An argument without brackets is taken whole, trimmed.
QByteArray addressOf(const QByteArray& arg)
{
    const qsizetype lt = arg.indexOf('<'), gt = arg.indexOf('>');
    if (lt >= 0 && gt > lt)
        return arg.mid(lt + 1, gt - lt - 1);
    return arg.trimmed();
}

// A message in the POP3 form: dot-stuffed and closed by a lone dot.
QByteArray stuffed(const QByteArray& raw, int maxBodyLines = -1)
{
    QByteArray out;
    bool inBody = false;
    int bodyLines = 0;
    const QList<QByteArray> lines = raw.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArray l = lines[i];
        if (i == lines.size() - 1 && l.isEmpty())
            break;
        if (l.endsWith('\r'))
            l.chop(1);
        // The blank line after the headers sets inBody only after this test, so it goes out
        // uncounted. A limit of 1 sends the headers, the blank line and one body line, 0 stops
        // after the blank line, and -1 sends everything.
        if (inBody && maxBodyLines >= 0 && bodyLines++ >= maxBodyLines)
            break;
        if (!inBody && l.isEmpty())
            inBody = true;
        if (l.startsWith('.'))
            l.prepend('.');
        out += l + "\r\n";
    }
    return out + ".\r\n";
}

} // namespace

MailPeer::MailPeer(quint16 smtpPort, quint16 popPort)
{
    m_smtpFd = listenOn(smtpPort, m_smtpPort);
    m_popFd = listenOn(popPort, m_popPort);
    if (::pipe2(m_wake, O_CLOEXEC) != 0)
        m_wake[0] = m_wake[1] = -1;
    // Started last, because the thread uses the sockets and the pipe. A socket that could not be
    // opened stays -1, which poll ignores and listening() reports.
    m_thread = std::thread([this] { run(); });
}

MailPeer::~MailPeer()
{
    // The order matters: the flag is set before the byte wakes run(), whose poll has no time
    // limit. run() is joined before the clients because it is what adds to m_clients, and the
    // descriptors are closed only once no thread uses them.
    m_stop = true;
    if (m_wake[1] >= 0)
        (void)!::write(m_wake[1], "x", 1);
    m_thread.join();
    for (std::thread& t : m_clients)
        t.join();
    for (int fd : {m_smtpFd, m_popFd, m_wake[0], m_wake[1]})
        if (fd >= 0)
            ::close(fd);
}

void MailPeer::setAccount(const QByteArray& user, const QByteArray& password)
{
    std::lock_guard g(m_mutex);
    m_user = user;
    m_password = password;
}

void MailPeer::setDeliverTo(const QStringList& addresses)
{
    std::lock_guard g(m_mutex);
    m_deliverTo = addresses;
}

void MailPeer::setSpool(const QString& folder)
{
    std::lock_guard g(m_mutex);
    m_spool = folder;
    QDir().mkpath(folder + QStringLiteral("/inbox"));
    QDir().mkpath(folder + QStringLiteral("/sent"));
}

void MailPeer::setRefuseMail(bool refuse)
{
    std::lock_guard g(m_mutex);
    m_refuse = refuse;
}

void MailPeer::addMail(const QByteArray& raw)
{
    std::lock_guard g(m_mutex);
    QList<QByteArray> box = loadBox();
    box << raw;
    storeBox(box);
}

QList<QByteArray> MailPeer::mailbox() const
{
    std::lock_guard g(m_mutex);
    return loadBox();
}

QList<MailPeer::Sent> MailPeer::sent() const
{
    std::lock_guard g(m_mutex);
    return m_sent;
}

QList<QByteArray> MailPeer::popCommands() const
{
    std::lock_guard g(m_mutex);
    return m_pop;
}

QList<QByteArray> MailPeer::smtpCommands() const
{
    std::lock_guard g(m_mutex);
    return m_smtp;
}

bool MailPeer::waitSent(int count, int ms) const
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < until) {
        {
            // Held only while looking at the count; sleeping with the lock would keep serveSmtp
            // from storing the very mail being waited for.
            std::lock_guard g(m_mutex);
            if (m_sent.size() >= count)
                return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

QList<QByteArray> MailPeer::loadBox() const
{
    if (m_spool.isEmpty())
        return m_box;
    QList<QByteArray> box;
    const QDir dir(m_spool + QStringLiteral("/inbox"));
    // Name order is mailbox order because storeBox pads the numbers: 000002.eml sorts before
    // 000010.eml, where a plain 2.eml would come after 10.eml.
    for (const QString& name : dir.entryList({QStringLiteral("*.eml")}, QDir::Files, QDir::Name)) {
        QFile f(dir.filePath(name));
        if (f.open(QIODevice::ReadOnly))
            box << f.readAll();
    }
    return box;
}

void MailPeer::storeBox(const QList<QByteArray>& box)
{
    if (m_spool.isEmpty()) {
        m_box = box;
        return;
    }
    const QDir dir(m_spool + QStringLiteral("/inbox"));
    // The inbox is written anew, numbered from 1, so no file of a removed message stays behind to
    // be read as mail.
    for (const QString& name : dir.entryList({QStringLiteral("*.eml")}, QDir::Files))
        QFile::remove(dir.filePath(name));
    for (qsizetype i = 0; i < box.size(); ++i) {
        QSaveFile f(dir.filePath(QStringLiteral("%1.eml").arg(i + 1, 6, 10, QLatin1Char('0'))));
        if (f.open(QIODevice::WriteOnly)) {
            f.write(box[i]);
            f.commit();
        }
    }
}

void MailPeer::storeSent(const Sent& s)
{
    m_sent << s;
    if (m_spool.isEmpty())
        return;
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmsszzz"));
    QSaveFile f(QStringLiteral("%1/sent/%2-%3.eml").arg(m_spool, stamp).arg(m_sent.size()));
    if (f.open(QIODevice::WriteOnly)) {
        f.write(s.data);
        f.commit();
    }
}

void MailPeer::run()
{
    while (!m_stop) {
        pollfd p[3] = {{m_smtpFd, POLLIN, 0}, {m_popFd, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
        if (::poll(p, 3, -1) <= 0)
            continue;
        if (p[2].revents)
            return;
        for (int i = 0; i < 2; ++i) {
            if (!(p[i].revents & POLLIN))
                continue;
            const int fd = ::accept4(p[i].fd, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0)
                continue;
            // Each client on its own thread: the program keeps its POP3 session open while it sends answers.
            m_clients.emplace_back([this, fd, i] {
                if (i == 0)
                    serveSmtp(fd);
                else
                    servePop(fd);
            });
        }
    }
}

void MailPeer::serveSmtp(int fd)
{
    Conn c(fd, m_stop);
    c.send("220 localhost ESMTP mail peer\r\n");
    Sent cur;
    QByteArray l;
    while (c.line(l)) {
        {
            std::lock_guard g(m_mutex);
            m_smtp << l;
        }
        const QByteArray verb = l.left(4).toUpper();
        if (verb == "EHLO") {
            c.send("250-localhost\r\n250 8BITMIME\r\n");
        } else if (verb == "HELO" || verb == "NOOP") {
            c.send("250 OK\r\n");
        } else if (verb == "RSET") {
            cur = Sent{};
            c.send("250 OK\r\n");
        } else if (verb == "MAIL") {
            bool refuse;
            {
                std::lock_guard g(m_mutex);
                refuse = m_refuse;
            }
            if (refuse) {
                c.send("554 Transaction failed\r\n");
                continue;
            }
            cur = Sent{};
            cur.from = addressOf(l.mid(l.indexOf(':') + 1));
            c.send("250 OK\r\n");
        } else if (verb == "RCPT") {
            cur.to << addressOf(l.mid(l.indexOf(':') + 1));
            c.send("250 OK\r\n");
        } else if (verb == "DATA") {
            c.send("354 End data with <CR><LF>.<CR><LF>\r\n");
            QByteArray d;
            // The end is looked for before a doubled dot is cut: "." closes the message, while
            // ".." is text and is kept as ".".
            while (c.line(d) && d != ".")
                cur.data += (d.startsWith("..") ? d.mid(1) : d) + "\r\n";
            // The mail is stored before the 250 goes out, so a client that has its answer finds it
            // in sent() and, if delivered, in the mailbox. Calling mailbox() or addMail() under
            // this lock would deadlock.
            std::lock_guard g(m_mutex);
            storeSent(cur);
            bool deliver = false;
            for (const QByteArray& to : cur.to)
                deliver = deliver || m_deliverTo.contains(QString::fromUtf8(to), Qt::CaseInsensitive);
            if (deliver) {
                QList<QByteArray> box = loadBox();
                box << cur.data;
                storeBox(box);
            }
            c.send("250 OK queued\r\n");
        } else if (verb == "QUIT") {
            c.send("221 Bye\r\n");
            return;
        } else {
            c.send("502 Command not implemented\r\n");
        }
    }
}

void MailPeer::servePop(int fd)
{
    Conn c(fd, m_stop);
    c.send("+OK POP3 mail peer ready\r\n");
    QByteArray user;
    bool in = false;
    // The maildrop's lock goes with the session, however it ends.
    struct Unlock {
        MailPeer& peer;
        bool& in;
        // Runs before the socket is closed, as `c` is declared earlier. `in` is a reference and
        // shows the session's last state: a login refused with [IN-USE] never set it, so the
        // holder's lock is left alone.
        ~Unlock()
        {
            std::lock_guard g(peer.m_mutex);
            if (in)
                peer.m_popLocked = false;
        }
    } unlock{*this, in};
    QList<QByteArray> box;
    std::set<int> deleted;
    QByteArray l;
    // Gives back a message number, counted from 1, if it names a message of this session not yet
    // marked deleted, otherwise 0. With three messages and 2 deleted, "3" gives 3, while "2", "4"
    // and "x" give 0.
    const auto number = [&](const QByteArray& arg) {
        bool ok = false;
        const int n = arg.trimmed().toInt(&ok);
        return ok && n >= 1 && n <= box.size() && !deleted.count(n) ? n : 0;
    };
    while (c.line(l)) {
        const qsizetype sp = l.indexOf(' ');
        const QByteArray verb = (sp < 0 ? l : l.left(sp)).toUpper();
        const QByteArray arg = sp < 0 ? QByteArray() : l.mid(sp + 1);
        {
            std::lock_guard g(m_mutex);
            m_pop << (verb == "PASS" ? QByteArray("PASS ****") : l);
        }
        if (verb == "CAPA") {
            c.send("+OK\r\nUSER\r\nTOP\r\nUIDL\r\n.\r\n");
        } else if (verb == "USER") {
            user = arg;
            c.send("+OK\r\n");
        } else if (verb == "PASS") {
            // Checking and taking m_popLocked under one hold of the mutex keeps two simultaneous
            // logins from both getting in.
            std::lock_guard g(m_mutex);
            if (user != m_user || arg != m_password) {
                c.send("-ERR authentication failed\r\n");
            } else if (m_popLocked) {
                // One session at a time holds the maildrop, as a POP3 server's exclusive lock does.
                c.send("-ERR [IN-USE] maildrop locked\r\n");
            } else {
                in = true;
                m_popLocked = true;
                // The session numbers this copy; mail arriving later shows up at the next login.
                box = loadBox();
                c.send("+OK logged in\r\n");
            }
        } else if (verb == "QUIT") {
            // The deletions are made and the maildrop let go before the answer, as a POP3 server's update
            // state does: a client that has its +OK may log in again at once.
            if (in) {
                std::lock_guard g(m_mutex);
                if (!deleted.empty()) {
                    // Loaded again because mail may have arrived since the login, and storing the
                    // session's copy would lose it. Messages are matched by content, one removed
                    // per deleted number, so if one of two identical mails was deleted, the other
                    // stays.
                    QList<QByteArray> now = loadBox();
                    for (int n : deleted)
                        now.removeOne(box[n - 1]);
                    storeBox(now);
                }
                // Clearing `in` along with the lock makes Unlock do nothing later; otherwise it
                // could release a lock the next session has taken by then.
                m_popLocked = false;
                in = false;
            }
            c.send("+OK Bye\r\n");
            return;
        } else if (!in) {
            c.send("-ERR not logged in\r\n");
        } else if (verb == "STAT") {
            qsizetype count = 0, size = 0;
            for (int i = 1; i <= box.size(); ++i)
                if (!deleted.count(i))
                    ++count, size += box[i - 1].size();
            c.send("+OK " + QByteArray::number(count) + ' ' + QByteArray::number(size) + "\r\n");
        } else if (verb == "LIST" || verb == "UIDL") {
            const auto entry = [&](int n) {
                return QByteArray::number(n) + ' ' +
                       (verb == "LIST" ? QByteArray::number(box[n - 1].size())
                                       : "uid" + QByteArray::number(n));
            };
            if (!arg.isEmpty()) {
                const int n = number(arg);
                c.send(n ? "+OK " + entry(n) + "\r\n" : QByteArray("-ERR no such message\r\n"));
            } else {
                QByteArray out = "+OK\r\n";
                for (int i = 1; i <= box.size(); ++i)
                    if (!deleted.count(i))
                        out += entry(i) + "\r\n";
                c.send(out + ".\r\n");
            }
        } else if (verb == "RETR" || verb == "TOP") {
            const QList<QByteArray> a = arg.split(' ');
            const int n = number(a.value(0));
            if (!n) {
                c.send("-ERR no such message\r\n");
                continue;
            }
            // TOP without a line count reads as 0 and sends no body lines; RETR passes -1 for the
            // whole message.
            c.send("+OK\r\n" + stuffed(box[n - 1], verb == "TOP" ? a.value(1).toInt() : -1));
        } else if (verb == "DELE") {
            // Only marks the message: RSET clears the marks, and a session that ends without QUIT
            // drops them, leaving the mailbox as it was.
            const int n = number(arg);
            if (n)
                deleted.insert(n);
            c.send(n ? QByteArray("+OK deleted\r\n") : QByteArray("-ERR no such message\r\n"));
        } else if (verb == "RSET") {
            deleted.clear();
            c.send("+OK\r\n");
        } else if (verb == "NOOP") {
            c.send("+OK\r\n");
        } else {
            c.send("-ERR unknown command\r\n");
        }
    }
}

} // namespace lm::test
