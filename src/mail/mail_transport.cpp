#include "mail/mail_transport.h"

#include "mail/mail_certificates.h"
#include "mail/mail_socket.h"

#include "platform/codepage/codepage.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringList>

#include <vmime/contentTypeField.hpp>
#include <vmime/platforms/posix/posixHandler.hpp>
#include <vmime/security/cert/defaultCertificateVerifier.hpp>
#include <vmime/vmime.hpp>

#include <atomic>
#include <mutex>
#include <sstream>

namespace lm::mail
{

namespace
{

std::string utf8(const QString& s)
{
    return s.toStdString();
}

QString fromUtf8(const std::string& s)
{
    return QString::fromStdString(s);
}

void usePlatform()
{
    static std::once_flag once;
    std::call_once(once, [] { vmime::platform::setHandler<vmime::platforms::posix::posixHandler>(); });
}

// Gives up an exchange that has been silent for the given number of seconds.
class Timeout : public vmime::net::timeoutHandler
{
public:
    explicit Timeout(int seconds) : m_seconds(seconds) { resetTimeOut(); }
    bool isTimeOut() override { return m_start.secsTo(QDateTime::currentDateTimeUtc()) >= m_seconds; }
    void resetTimeOut() override { m_start = QDateTime::currentDateTimeUtc(); }
    bool handleTimeOut() override { return false; }

private:
    int m_seconds;
    QDateTime m_start;
};

class TimeoutFactory : public vmime::net::timeoutHandlerFactory
{
public:
    explicit TimeoutFactory(int seconds) : m_seconds(seconds) {}
    vmime::shared_ptr<vmime::net::timeoutHandler> create() override
    {
        return vmime::make_shared<Timeout>(m_seconds);
    }

private:
    int m_seconds;
};

// The system's root authorities, read from its bundle (some hundred certificates: reading them takes longer
// than a whole POP3 exchange).
std::atomic<bool> rootsRead{false};

std::vector<vmime::shared_ptr<vmime::security::cert::X509Certificate>> readSystemRoots()
{
    std::vector<vmime::shared_ptr<vmime::security::cert::X509Certificate>> roots;
    QFile bundle(QStringLiteral("/etc/ssl/certs/ca-certificates.crt"));
    if (bundle.open(QIODevice::ReadOnly)) {
        const QByteArray all = bundle.readAll();
        const QByteArray begin = "-----BEGIN CERTIFICATE-----", end = "-----END CERTIFICATE-----";
        for (qsizetype at = all.indexOf(begin); at >= 0; at = all.indexOf(begin, at + 1)) {
            const qsizetype stop = all.indexOf(end, at);
            if (stop < 0)
                break;
            const QByteArray pem = all.mid(at, stop + end.size() - at);
            if (auto cert = vmime::security::cert::X509Certificate::import(
                    reinterpret_cast<const vmime::byte_t*>(pem.constData()), size_t(pem.size())))
                roots.push_back(cert);
        }
    }
    rootsRead = true;
    return roots;
}

// Server certificates are checked against the system's root authorities, read once per run and only when
// a server first shows a certificate: a connect that is refused, or a server that offers no TLS, never
// costs the reading (the board's first look for reservations at every start is such a connect).
class SystemRootsVerifier : public vmime::security::cert::certificateVerifier
{
public:
    void verify(vmime::shared_ptr<vmime::security::cert::certificateChain> chain,
                const vmime::string& hostname) override
    {
        std::call_once(once_, [this] {
            checker_ = vmime::make_shared<vmime::security::cert::defaultCertificateVerifier>();
            checker_->setX509RootCAs(readSystemRoots());
        });
        checker_->verify(chain, hostname);
    }

private:
    std::once_flag once_;
    vmime::shared_ptr<vmime::security::cert::defaultCertificateVerifier> checker_;
};

vmime::shared_ptr<vmime::security::cert::certificateVerifier> systemVerifier()
{
    static const auto verifier = vmime::make_shared<SystemRootsVerifier>();
    return verifier;
}

void prepare(vmime::net::service& service, int timeout)
{
    service.setProperty("connection.tls", true);
    service.setProperty("connection.tls.required", false);
    service.setTimeoutHandlerFactory(vmime::make_shared<TimeoutFactory>(timeout));
    // The link's own sockets: each step bounded, and one connect safe to follow another at once.
    service.setSocketFactory(MailSocket_Factory());
    service.setCertificateVerifier(systemVerifier());
}

// The text of a received part by its charset; a part that names none is CP932, as the shops' mailers
// wrote. Nothing when the bytes are no text of that charset, or the charset is unknown: such a text
// would reach the booking with replacement characters.
std::optional<QString> decodeText(const std::string& bytes,
                                  const vmime::shared_ptr<const vmime::header>& header)
{
    const QByteArray raw = QByteArray::fromStdString(bytes);
    const auto asCp932 = [&]() -> std::optional<QString> {
        // CP932 maps no byte sequence to U+FFFD: one in the text marks bytes that did not decode.
        QString text = cp932::decode(raw);
        return text.contains(QChar::ReplacementCharacter) ? std::nullopt : std::optional<QString>(text);
    };
    auto field = vmime::dynamicCast<vmime::contentTypeField>(header->findField(vmime::fields::CONTENT_TYPE));
    if (!field || !field->hasCharset())
        return asCp932();
    const vmime::charset cs = field->getCharset();
    const QString name = fromUtf8(cs.getName()).toLower();
    if (name == QLatin1String("utf-8") || name == QLatin1String("utf8")) {
        QStringDecoder utf(QStringDecoder::Utf8);
        QString text = utf(raw);
        return utf.hasError() ? std::nullopt : std::optional<QString>(text);
    }
    if (name == QLatin1String("shift_jis") || name == QLatin1String("windows-31j") ||
        name == QLatin1String("cp932") || name == QLatin1String("x-sjis"))
        return asCp932();
    std::string out;
    try {
        vmime::charsetConverterOptions strict;
        strict.silentlyReplaceInvalidSequences = false;
        vmime::charset::convert(bytes, out, cs, vmime::charset(vmime::charsets::UTF_8), strict);
    } catch (const vmime::exception&) {
        return std::nullopt;
    }
    return fromUtf8(out);
}

// The first text/plain part of a message (the message itself when it is not multipart).
vmime::shared_ptr<const vmime::bodyPart> textPart(const vmime::shared_ptr<const vmime::bodyPart>& part)
{
    auto field = vmime::dynamicCast<vmime::contentTypeField>(
        part->getHeader()->findField(vmime::fields::CONTENT_TYPE));
    const vmime::mediaType type =
        field ? *field->getValue<vmime::mediaType>() : vmime::mediaType("text/plain");
    if (type.getType() == vmime::mediaTypes::MULTIPART) {
        for (size_t i = 0; i < part->getBody()->getPartCount(); ++i)
            if (auto found = textPart(part->getBody()->getPartAt(i)))
                return found;
        return nullptr;
    }
    return type.getType() == vmime::mediaTypes::TEXT ? part : nullptr;
}

// The library's words for a failure, for the log: each failure of its chain (a failed connect carries
// the socket's error beneath it) with the server's answer where one was given. Of a refused command only
// its verb is said: the line itself may carry a login's secret.
QString failureText(const std::exception& e)
{
    const auto* failure = dynamic_cast<const vmime::exception*>(&e);
    if (!failure)
        return fromUtf8(e.what());
    QStringList parts;
    for (; failure; failure = failure->other()) {
        std::string answer;
        QString part = fromUtf8(failure->what());
        if (const auto* g = dynamic_cast<const vmime::exceptions::connection_greeting_error*>(failure)) {
            answer = g->response();
        } else if (const auto* a = dynamic_cast<const vmime::exceptions::authentication_error*>(failure)) {
            answer = a->response();
        } else if (const auto* c = dynamic_cast<const vmime::exceptions::command_error*>(failure)) {
            const std::string& line = c->command();
            part = QStringLiteral("command ") + fromUtf8(line.substr(0, line.find_first_of(" :"))) +
                   QStringLiteral(" failed");
            answer = c->response();
        }
        const QString said = fromUtf8(answer).trimmed();
        if (!said.isEmpty())
            part += QStringLiteral(" (the server said: ") + said + QLatin1Char(')');
        parts << part;
    }
    return parts.join(QStringLiteral("; "));
}

} // namespace

bool MailRootCertificates_Read()
{
    return rootsRead;
}

vmime::shared_ptr<vmime::security::cert::certificateVerifier> MailCertificate_Verifier()
{
    return systemVerifier();
}

MailServer MailServer_Parse(const QString& text, int defaultPort)
{
    MailServer s{text.trimmed(), defaultPort};
    const qsizetype colon = s.host.lastIndexOf(QLatin1Char(':'));
    if (colon > 0) {
        bool ok = false;
        const int port = s.host.mid(colon + 1).toInt(&ok);
        if (ok && port > 0 && port < 65536) {
            s.port = port;
            s.host.truncate(colon);
        }
    }
    return s;
}

bool Mail_HeaderSafe(const QString& value)
{
    return !value.contains(QLatin1Char('\r')) && !value.contains(QLatin1Char('\n'));
}

class Pop3Session
{
public:
    vmime::shared_ptr<vmime::net::session> session;
    vmime::shared_ptr<vmime::net::store> store;
    vmime::shared_ptr<vmime::net::folder> folder;
    std::map<int, vmime::shared_ptr<vmime::net::message>> messages;

    vmime::shared_ptr<vmime::net::message> message(int number)
    {
        auto& m = messages[number];
        if (!m)
            m = folder->getMessage(size_t(number));
        return m;
    }
};

MailTransport::MailTransport(int timeoutSeconds) : m_timeout(timeoutSeconds) {}

MailTransport::~MailTransport()
{
    popClose();
}

bool MailTransport::send(const QString& smtpServer, const OutgoingMail& mail, QString* error,
                         MailFailure* failure)
{
    MailFailure stage = MailFailure::Message;
    const auto fail = [&](const QString& why) {
        if (error)
            *error = why;
        if (failure)
            *failure = stage;
        return false;
    };
    if (failure)
        *failure = MailFailure::None;
    if (!Mail_HeaderSafe(mail.from) || !Mail_HeaderSafe(mail.to) || !Mail_HeaderSafe(mail.subject))
        return fail(QStringLiteral("header value with a line break"));
    const MailServer server = MailServer_Parse(smtpServer, 25);
    if (server.host.isEmpty()) {
        stage = MailFailure::Connect;
        return fail(QStringLiteral("no SMTP server"));
    }
    usePlatform();
    try {
        vmime::messageBuilder mb;
        mb.setExpeditor(vmime::mailbox(utf8(mail.from)));
        mb.getRecipients().appendAddress(vmime::make_shared<vmime::mailbox>(utf8(mail.to)));
        mb.setSubject(vmime::text(utf8(mail.subject), vmime::charset(vmime::charsets::UTF_8)));
        mb.getTextPart()->setCharset(vmime::charset(vmime::charsets::UTF_8));
        mb.getTextPart()->setText(vmime::make_shared<vmime::stringContentHandler>(utf8(mail.body)));
        if (!mail.attachment.isEmpty()) {
            // The name goes into the part's header as a parameter (vmime quotes it and encodes what is
            // not ASCII by RFC 2231); a control character would break the header line, so it is refused.
            const QString name = QFileInfo(mail.attachment).fileName();
            for (const QChar c : name)
                if (c.unicode() < 0x20 || c.unicode() == 0x7F)
                    return fail(QStringLiteral("attachment name with a control character"));
            QFile f(mail.attachment);
            if (!f.open(QIODevice::ReadOnly))
                return fail(QStringLiteral("attachment not readable: ") + mail.attachment);
            auto data = vmime::make_shared<vmime::stringContentHandler>(f.readAll().toStdString());
            mb.appendAttachment(vmime::make_shared<vmime::fileAttachment>(
                data, vmime::word(utf8(name), vmime::charset(vmime::charsets::UTF_8)),
                vmime::mediaType("application/octet-stream")));
        }
        const auto message = mb.construct();
        auto session = vmime::net::session::create();
        auto transport = session->getTransport(vmime::utility::url("smtp", utf8(server.host), server.port));
        prepare(*transport, m_timeout);
        transport->setProperty("options.need-authentication", false);
        stage = MailFailure::Connect;
        transport->connect();
        stage = MailFailure::Deliver;
        transport->send(message);
        transport->disconnect();
        return true;
    } catch (const std::exception& e) {
        return fail(failureText(e));
    }
}

namespace
{

// The login's password, taken from its giver only when the server asks for it: a server that is not
// reached never has the secret read.
class AskedPassword : public vmime::security::defaultAuthenticator
{
public:
    explicit AskedPassword(std::function<QString()> give) : give_(std::move(give)) {}
    const vmime::string getPassword() const override { return utf8(give_()); }

private:
    std::function<QString()> give_;
};

} // namespace

int MailTransport::popOpen(const QString& server, const QString& user, const QString& password,
                           QString* error)
{
    return popOpen(server, user, std::function<QString()>([password] { return password; }), error);
}

int MailTransport::popOpen(const QString& server, const QString& user,
                           const std::function<QString()>& password, QString* error)
{
    const auto fail = [&](const QString& why) {
        if (error)
            *error = why;
        return -1;
    };
    popClose();
    const MailServer s = MailServer_Parse(server, 110);
    if (s.host.isEmpty())
        return fail(QStringLiteral("no POP3 server"));
    usePlatform();
    auto pop = std::make_unique<Pop3Session>();
    try {
        pop->session = vmime::net::session::create();
        pop->store = pop->session->getStore(vmime::utility::url("pop3", utf8(s.host), s.port));
        prepare(*pop->store, m_timeout);
        pop->store->setProperty("options.apop", false);
        pop->store->setProperty("options.sasl", false);
        pop->store->setProperty("auth.username", utf8(user));
        pop->store->setAuthenticator(vmime::make_shared<AskedPassword>(password));
        pop->store->connect();
        pop->folder = pop->store->getDefaultFolder();
        pop->folder->open(vmime::net::folder::MODE_READ_WRITE);
        const int count = int(pop->folder->getMessageCount());
        m_pop = std::move(pop);
        return count;
    } catch (const std::exception& e) {
        return fail(failureText(e));
    }
}

std::optional<MailStatus> MailTransport::popStatus(int number)
{
    if (!m_pop)
        return std::nullopt;
    try {
        auto m = m_pop->message(number);
        m_pop->folder->fetchMessage(m, vmime::net::fetchAttributes::ENVELOPE);
        const auto header = m->getHeader();
        MailStatus st;
        if (auto f = header->findField(vmime::fields::SUBJECT))
            st.subject = fromUtf8(f->getValue<vmime::text>()->getConvertedText(vmime::charsets::UTF_8));
        if (auto f = header->findField(vmime::fields::FROM)) {
            const auto box = f->getValue<vmime::mailbox>();
            const vmime::emailAddress& email = box->getEmail();
            // A From without a domain (a bare name, a group) gets this computer's host name from the
            // parser: that is no address of the sender's.
            const bool ownHost =
                email.getDomainName().getBuffer() == vmime::platform::getHandler()->getHostName();
            if (!email.isEmpty() && !ownHost)
                st.address = fromUtf8(email.toString());
            st.name = fromUtf8(box->getName().getConvertedText(vmime::charsets::UTF_8));
        }
        return st;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<QString> MailTransport::popBody(int number)
{
    if (!m_pop)
        return std::nullopt;
    try {
        const auto parsed = m_pop->message(number)->getParsedMessage();
        const auto part = textPart(parsed);
        if (!part)
            return QString();
        std::string bytes;
        vmime::utility::outputStreamStringAdapter out(bytes);
        part->getBody()->getContents()->extract(out);
        return decodeText(bytes, part->getHeader());
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool MailTransport::popDelete(int number)
{
    if (!m_pop)
        return false;
    try {
        m_pop->folder->deleteMessages(vmime::net::messageSet::byNumber(size_t(number)));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void MailTransport::popClose()
{
    if (!m_pop)
        return;
    try {
        if (m_pop->folder && m_pop->folder->isOpen())
            m_pop->folder->close(true);
        if (m_pop->store && m_pop->store->isConnected())
            m_pop->store->disconnect();
    } catch (const std::exception&) {
    }
    m_pop.reset();
}

} // namespace lm::mail
