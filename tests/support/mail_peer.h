#pragma once
// A scripted SMTP and POP3 server on 127.0.0.1 for the mail tests and the demo's mail simulator. It runs
// on threads of its own (the program's mail calls block), one per connection, keeps every line a
// client sent, and holds a mailbox of raw messages. POP3 deletions take effect at QUIT, as on a real
// server, and one session at a time holds the mailbox (a second login is refused while it does). With a
// spool folder the mailbox lives in files (inbox/*.eml) and sent mails are kept in sent/.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace lm::test
{

class MailPeer
{
public:
    struct Sent {
        QByteArray from;
        QList<QByteArray> to;
        QByteArray data; // the message as sent, dot-unstuffed, lines ended by CR LF
    };

    // Ports 0 take free ones.
    explicit MailPeer(quint16 smtpPort = 0, quint16 popPort = 0);
    ~MailPeer();
    MailPeer(const MailPeer&) = delete;
    MailPeer& operator=(const MailPeer&) = delete;

    bool listening() const { return m_smtpFd >= 0 && m_popFd >= 0; }
    quint16 smtpPort() const { return m_smtpPort; }
    quint16 popPort() const { return m_popPort; }

    // The account the POP3 side accepts.
    void setAccount(const QByteArray& user, const QByteArray& password);
    // Mails addressed to one of these also go into the mailbox (the simulator's own shop address).
    void setDeliverTo(const QStringList& addresses);
    // Keep the mailbox and the sent mails in files under this folder.
    void setSpool(const QString& folder);
    // Refuse every SMTP mail with 554 after MAIL FROM.
    void setRefuseMail(bool refuse);

    void addMail(const QByteArray& raw);
    QList<QByteArray> mailbox() const;
    QList<Sent> sent() const;
    QList<QByteArray> popCommands() const;  // every POP3 line received, PASS value masked
    QList<QByteArray> smtpCommands() const; // every SMTP command line (not the DATA lines)
    // Waits (bounded) until `count` SMTP mails have been taken.
    bool waitSent(int count, int ms) const;

private:
    void run();
    void serveSmtp(int fd);
    void servePop(int fd);
    QList<QByteArray> loadBox() const;
    void storeBox(const QList<QByteArray>& box);
    void storeSent(const Sent& s);

    int m_smtpFd = -1, m_popFd = -1;
    int m_wake[2] = {-1, -1};
    quint16 m_smtpPort = 0, m_popPort = 0;
    mutable std::mutex m_mutex;
    QByteArray m_user = "user", m_password = "pass";
    QStringList m_deliverTo;
    QString m_spool;
    bool m_refuse = false;
    bool m_popLocked = false; // a POP3 session holds the maildrop
    QList<QByteArray> m_box;
    QList<Sent> m_sent;
    QList<QByteArray> m_pop, m_smtp;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
    std::vector<std::thread> m_clients;
};

} // namespace lm::test
