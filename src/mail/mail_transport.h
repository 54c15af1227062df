#pragma once
// The mail link: SMTP sending with one optional attachment and a POP3 mailbox read by mail number.
// Mails go out as text/plain in UTF-8 with RFC 2047 subjects; a received body is decoded by its charset
// (CP932 when it names none). STARTTLS and authentication are used when the server offers them; every
// exchange is bounded by a time-out. Secrets (the POP3 password) never reach a log or an error text.

#include <QString>

#include <memory>
#include <optional>

namespace lm::mail
{

// "host" or "host:port" as the settings hold it.
struct MailServer {
    QString host;
    int port = 0;
};
MailServer MailServer_Parse(const QString& text, int defaultPort);

// A header value that could smuggle a header line of its own (CR or LF) is refused.
bool Mail_HeaderSafe(const QString& value);

struct OutgoingMail {
    QString from, to, subject, body;
    QString attachment; // full path of the one attachment, empty for none
};

struct MailStatus {
    QString subject;
    QString sender; // as the From field reads: "name <address>" or the address alone
};

class Pop3Session;

class MailTransport
{
public:
    explicit MailTransport(int timeoutSeconds = 30);
    ~MailTransport();

    // Sends one mail through the SMTP server ("host[:port]"); false with *error on any failure.
    bool send(const QString& smtpServer, const OutgoingMail& mail, QString* error = nullptr);

    // POP3: logs in and returns the number of mails, -1 when the server or the login failed.
    int popOpen(const QString& server, const QString& user, const QString& password);
    std::optional<MailStatus> popStatus(int number);
    std::optional<QString> popBody(int number);
    bool popDelete(int number);
    // Logs out; deletions take effect here.
    void popClose();

private:
    int m_timeout;
    std::unique_ptr<Pop3Session> m_pop;
};

} // namespace lm::mail
