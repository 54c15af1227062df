#pragma once
// The mail link: SMTP sending with one optional attachment and a POP3 mailbox read by mail number.
// Mails go out as text/plain in UTF-8 with RFC 2047 subjects; a received body is decoded by its charset
// (CP932 when it names none), and a body whose bytes are no text of that charset is not read at all. STARTTLS
// and authentication are used when the server offers them; every exchange is bounded by a time-out. Secrets
// (the POP3 password) never reach a log or an error text.

#include <QString>

#include <functional>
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

// Where a send failed: the mail could not be made (a header value or an attachment), the server could
// not be reached or greeted, or it did not take the mail.
enum class MailFailure { None, Message, Connect, Deliver };

struct OutgoingMail {
    QString from, to, subject, body;
    QString attachment; // full path of the one attachment, empty for none
};

struct MailStatus {
    QString subject;
    QString address; // the mailbox address of the From field, as parsed
    QString name;    // its display name (text only: never taken for an address)
};

class Pop3Session;

class MailTransport
{
public:
    explicit MailTransport(int timeoutSeconds = 30);
    ~MailTransport();

    // Sends one mail through the SMTP server ("host[:port]"); false with *error (the library's words, for
    // the log) and *failure (the step that failed) on any failure.
    bool send(const QString& smtpServer, const OutgoingMail& mail, QString* error = nullptr,
              MailFailure* failure = nullptr);

    // POP3: logs in and returns the number of mails, -1 when the server or the login failed, with *error
    // (the library's words, for the log).
    int popOpen(const QString& server, const QString& user, const QString& password,
                QString* error = nullptr);
    // The same with the password asked for only once the server asks for the login.
    int popOpen(const QString& server, const QString& user, const std::function<QString()>& password,
                QString* error = nullptr);
    std::optional<MailStatus> popStatus(int number);
    // The first text part, decoded; nothing when it cannot be fetched or does not decode in its charset.
    std::optional<QString> popBody(int number);
    bool popDelete(int number);
    // Logs out; deletions take effect here.
    void popClose();

private:
    int m_timeout;
    std::unique_ptr<Pop3Session> m_pop;
};

} // namespace lm::mail
