// The mail link against a real SMTP/POP3 peer on 127.0.0.1: what goes over the wire and what comes back.

#include "mail/mail_certificates.h"
#include "mail/mail_transport.h"
#include "platform/codepage/codepage.h"

#include "support/mail_peer.h"
#include "support/refusing_port.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <vmime/security/cert/X509Certificate.hpp>
#include <vmime/security/cert/serverIdentityException.hpp>

namespace lm::mail
{
namespace
{

using test::MailPeer;

// The peer's port is known only at run time, so it goes into the server text as host:port, the
// form MailServer_Parse splits.
QString smtpOf(const MailPeer& p)
{
    return QStringLiteral("127.0.0.1:%1").arg(p.smtpPort());
}
QString popOf(const MailPeer& p)
{
    return QStringLiteral("127.0.0.1:%1").arg(p.popPort());
}

TEST(MailServerParse, HostWithAndWithoutPort)
{
    // The text is trimmed, and a colon splits it only when a number follows. " host:x " therefore
    // stays the whole host "host:x" with the default port, and an empty text gives an empty host
    // with that port.
    struct Case {
        QString text;
        QString host;
        int port;
    } cases[] = {{QStringLiteral("mail.example.jp"), QStringLiteral("mail.example.jp"), 25},
                 {QStringLiteral("127.0.0.1:2525"), QStringLiteral("127.0.0.1"), 2525},
                 {QStringLiteral(" host:x "), QStringLiteral("host:x"), 25},
                 {QString(), QString(), 25}};
    for (const Case& c : cases) {
        const MailServer s = MailServer_Parse(c.text, 25);
        EXPECT_EQ(s.host, c.host) << c.text.toStdString();
        EXPECT_EQ(s.port, c.port) << c.text.toStdString();
    }
}

TEST(MailTransport, SendsUtf8TextWithEncodedSubjectAndReadsItBack)
{
    MailPeer peer;
    ASSERT_TRUE(peer.listening());
    // Mail for this address goes into the peer's own mailbox, so the POP3 half of the test reads
    // back what the SMTP half sent.
    peer.setDeliverTo({QStringLiteral("shop@example.jp")});
    MailTransport t(10);
    // The fields are sender, recipient, subject, body and attachment path; an empty path sends no
    // attachment. The body mixes a full-width space and half-width kana, which have to come back
    // unchanged.
    OutgoingMail m{QStringLiteral("cust@example.jp"),
                   QStringLiteral("shop@example.jp"),
                   QStringLiteral("車検/整備予約依頼"),
                   QStringLiteral("お名前=山田　太郎\r\n備考=ｶﾅ\r\n"),
                   {}};
    QString error;
    ASSERT_TRUE(t.send(smtpOf(peer), m, &error)) << error.toStdString();
    ASSERT_EQ(peer.sent().size(), 1);
    const MailPeer::Sent s = peer.sent()[0];
    EXPECT_EQ(s.from, "cust@example.jp");
    EXPECT_EQ(s.to, QList<QByteArray>{"shop@example.jp"});
    EXPECT_TRUE(peer.smtpCommands().contains("MAIL FROM:<cust@example.jp>"));
    // Charset names are not case-sensitive, so either spelling is right. The same reason stands
    // behind toLower() two checks further on.
    EXPECT_TRUE(s.data.contains("Subject: =?utf-8?") || s.data.contains("Subject: =?UTF-8?"))
        << s.data.toStdString();
    EXPECT_TRUE(s.data.contains("text/plain")) << s.data.toStdString();
    EXPECT_TRUE(s.data.toLower().contains("charset=utf-8")) << s.data.toStdString();
    EXPECT_FALSE(s.data.contains("\xe8\xbb\x8a"))
        << "raw UTF-8 in the headers or body: " << s.data.toStdString();

    // popOpen returns the number of mails waiting, with -1 for a failure, so 1 is the mail just
    // sent. Messages are then numbered from 1.
    ASSERT_EQ(t.popOpen(popOf(peer), QStringLiteral("user"), QStringLiteral("pass")), 1);
    const auto st = t.popStatus(1);
    ASSERT_TRUE(st.has_value());
    EXPECT_EQ(st->subject, m.subject);
    EXPECT_EQ(st->address, m.from);
    // The sender was given as a bare address, so there is no display name to return.
    EXPECT_EQ(st->name, QString());
    EXPECT_EQ(t.popBody(1).value_or(QString()), m.body);
    t.popClose();
    // The peer masks the password in its command log; the entry still proves that the login went
    // through PASS.
    EXPECT_TRUE(peer.popCommands().contains("PASS ****"));
}

TEST(MailTransport, OneAttachmentGoesAsItsFileName)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("mailform.zip"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The length is passed explicitly: 2 letters, 2 control bytes and 8 letters make 12.
    f.write(QByteArray("PK\x03\x04zipbytes", 12));
    // Closing writes the buffered bytes to disk before send() reads the file by its path.
    f.close();
    MailPeer peer;
    MailTransport t(10);
    ASSERT_TRUE(t.send(smtpOf(peer), {QStringLiteral("a@example.jp"), QStringLiteral("b@example.jp"),
                                      QStringLiteral("s"), QStringLiteral("body"), path}));
    // value(0) gives an empty entry if nothing was sent, so the checks below fail with a message
    // where an index would run out of range.
    const QByteArray data = peer.sent().value(0).data;
    EXPECT_TRUE(data.contains("mailform.zip")) << data.toStdString();
    // Twelve bytes become 16 base64 characters with no padding, short enough to stand on one line,
    // so the text can be looked for as one run.
    EXPECT_TRUE(data.contains(QByteArray("PK\x03\x04zipbytes", 12).toBase64())) << data.toStdString();
}

TEST(MailTransport, AnAttachmentNameIsQuotedAndEncodedOrRefused)
{
    QTemporaryDir dir;
    // Creates a file of the given name and returns its full path. The QFile is local, so the file
    // is closed and written by the time the mail is sent.
    const auto file = [&](const QString& name) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("PK");
        return f.fileName();
    };
    MailPeer peer;
    MailTransport t(10);
    const auto mailWith = [&](const QString& path) {
        return OutgoingMail{QStringLiteral("a@example.jp"), QStringLiteral("b@example.jp"),
                            QStringLiteral("s"), QStringLiteral("body"), path};
    };
    // A quote and a name that is not ASCII: one header parameter each, nothing of them raw.
    ASSERT_TRUE(t.send(smtpOf(peer), mailWith(file(QStringLiteral("予約\"form.zip")))));
    const QByteArray data = peer.sent().value(0).data;
    EXPECT_FALSE(data.contains("\xe4\xba\x88")) << "raw UTF-8 in a header: " << data.toStdString();
    EXPECT_FALSE(data.contains("filename=\"\xe4")) << data.toStdString();
    // A name that is not ASCII goes into the extended parameter, percent-encoded with its charset.
    // The ASCII name sent next keeps the plain filename form, with a backslash before its quote.
    EXPECT_TRUE(data.contains("filename*")) << "the RFC 2231 form: " << data.toStdString();
    ASSERT_TRUE(t.send(smtpOf(peer), mailWith(file(QStringLiteral("form\"x.zip")))));
    EXPECT_TRUE(peer.sent().value(1).data.contains("filename=\"form\\\"x.zip\""))
        << "the quote escaped inside the quoted name: " << peer.sent().value(1).data.toStdString();
    // A line break in the name could add a header line: refused, nothing sent.
    for (const QString& name : {QStringLiteral("a\r\nX-Injected: 1.zip"), QStringLiteral("tab\t.zip")}) {
        // The tab is refused just as the line break is. file() checks that each of these files
        // could be created, so the refusal comes from the name and not from a file that is not
        // there.
        QString error;
        EXPECT_FALSE(t.send(smtpOf(peer), mailWith(file(name)), &error)) << name.toStdString();
        EXPECT_FALSE(error.isEmpty());
    }
    // The two mails sent before the loop, and no more.
    EXPECT_EQ(peer.sent().size(), 2);
}

TEST(MailTransport, RefusedMailUnreachableServerAndLineBreaksFail)
{
    MailPeer peer;
    peer.setRefuseMail(true);
    MailTransport t(5);
    const OutgoingMail ok{QStringLiteral("a@example.jp"),
                          QStringLiteral("b@example.jp"),
                          QStringLiteral("s"),
                          QStringLiteral("x"),
                          {}};
    QString error;
    MailFailure failure = MailFailure::None;
    EXPECT_FALSE(t.send(smtpOf(peer), ok, &error, &failure));
    // The connection was made and the refusal came during the exchange, so it counts as Deliver.
    // Connect, further down, is for a server that was not reached.
    EXPECT_EQ(failure, MailFailure::Deliver);
    // The refused command by its verb and the server's answer; not the command line.
    EXPECT_EQ(error, QStringLiteral("command MAIL failed (the server said: Transaction failed)"));
    // The peer accepts mail again, so from here only the line break can be what stops a mail.
    peer.setRefuseMail(false);
    // One break each in the recipient, the sender and the subject, the three texts that end up in
    // header lines. The second uses a bare line feed, which has to be caught like the full CR LF.
    const std::function<void(OutgoingMail&)> breaks[] = {
        [](OutgoingMail& m) { m.to += QStringLiteral("\r\nBcc: x@example.jp"); },
        [](OutgoingMail& m) { m.from += QStringLiteral("\nBcc: x@example.jp"); },
        [](OutgoingMail& m) { m.subject += QStringLiteral("\r\nBcc: x@example.jp"); }};
    for (const auto& brk : breaks) {
        // A new copy for each round, so that a break added before does not hide whether this one
        // is noticed.
        OutgoingMail bad = ok;
        brk(bad);
        EXPECT_FALSE(t.send(smtpOf(peer), bad));
    }
    EXPECT_TRUE(peer.sent().isEmpty());
    const lm::test::RefusingPort closed; // a server nobody answers at
    const QString gone = QStringLiteral("127.0.0.1:%1").arg(closed.port());
    const QString& popGone = gone;
    // The error and failure variables still hold the values of the refused mail, so this also
    // shows that a new failure overwrites them.
    EXPECT_FALSE(t.send(gone, ok, &error, &failure));
    EXPECT_EQ(failure, MailFailure::Connect);
    EXPECT_TRUE(error.contains(gone) && error.contains(QStringLiteral("refused"), Qt::CaseInsensitive))
        << "where and what the system answered: " << error.toStdString();
    // popOpen answers -1 here and not 0, which would mean a mailbox that was reached and is empty.
    EXPECT_EQ(t.popOpen(popGone, QStringLiteral("user"), QStringLiteral("pass")), -1);
}

// The login's password is asked for only when the server asks for the login: a server that is not reached
// leaves the secret (and the keychain behind it) alone.
TEST(MailTransport, Pop3AsksForThePasswordOnlyWhenTheServerAsksForTheLogin)
{
    int asked = 0;
    // The password is handed over as a function, and the counter in it tells how often it was
    // really fetched.
    const std::function<QString()> password = [&asked] {
        ++asked;
        return QStringLiteral("secret");
    };
    const lm::test::RefusingPort closed;
    const QString popGone = QStringLiteral("127.0.0.1:%1").arg(closed.port());
    MailTransport t(10);
    EXPECT_EQ(t.popOpen(popGone, QStringLiteral("shop"), password), -1);
    EXPECT_EQ(asked, 0);
    MailPeer peer;
    ASSERT_TRUE(peer.listening());
    peer.setAccount("shop", "secret");
    QString error;
    // The login succeeds and the mailbox is empty, hence 0. One session asks once; fetching the
    // password again for a second step would show in the counter.
    EXPECT_EQ(t.popOpen(popOf(peer), QStringLiteral("shop"), password, &error), 0) << error.toStdString();
    EXPECT_EQ(asked, 1);
    t.popClose();
}

// A failed open says, for the log, what the server or the system answered and where; the password never.
TEST(MailTransport, AFailedPop3OpenSaysWhatTheServerOrTheSystemAnswered)
{
    MailPeer peer;
    ASSERT_TRUE(peer.listening());
    peer.setAccount("shop", "secret");
    const lm::test::RefusingPort closed;
    // Unlike the refusing port, this one lets the client connect and then says nothing, so only
    // the transport's own time limit ends the wait.
    const lm::test::SilentPort silent;
    ASSERT_NE(closed.port(), 0);
    ASSERT_NE(silent.port(), 0);
    const QString refused = QStringLiteral("127.0.0.1:%1").arg(closed.port());
    // Each case fails at a different stage: before any connect, at the connect, at the name
    // lookup, at the greeting and at the login. For the unknown name only the name itself is
    // expected, since the resolver's wording differs between systems. The ending .invalid is
    // reserved and does not resolve.
    struct Case {
        const char* why;
        QString server;
        QString password;
        QStringList said; // each in the error text
    } cases[] = {
        {"no server set", QString(), QStringLiteral("secret"), {QStringLiteral("no POP3 server")}},
        {"nobody listens", refused, QStringLiteral("secret"), {refused, QStringLiteral("refused")}},
        {"a name that is nowhere",
         QStringLiteral("nowhere.invalid:110"),
         QStringLiteral("secret"),
         {QStringLiteral("nowhere.invalid")}},
        {"a server that never greets",
         QStringLiteral("127.0.0.1:%1").arg(silent.port()),
         QStringLiteral("secret"),
         {QStringLiteral("timed out")}},
        {"a wrong password",
         popOf(peer),
         QStringLiteral("wrong-word"),
         {QStringLiteral("-ERR authentication failed")}},
    };
    MailTransport t(1);
    for (const Case& c : cases) {
        QString error;
        EXPECT_EQ(t.popOpen(c.server, QStringLiteral("shop"), c.password, &error), -1) << c.why;
        for (const QString& said : c.said)
            EXPECT_TRUE(error.contains(said, Qt::CaseInsensitive)) << c.why << ": " << error.toStdString();
        // The password tried has to stay out of the text even where the login was refused. It is a
        // word the server's answer does not contain, so a match could only come from the password.
        EXPECT_FALSE(error.contains(c.password)) << c.why << ": " << error.toStdString();
    }
}

// Exchanges that meet no server certificate (a refused connect, as the board's look for reservations at a
// start where no mail server runs; a server that offers no TLS) do not read the system's root authorities;
// the first certificate a server shows is checked against them.
TEST(MailTransport, TheRootAuthoritiesAreReadAtTheFirstServerCertificate)
{
    MailPeer peer;
    ASSERT_TRUE(peer.listening());
    peer.setAccount("shop", "secret");
    const lm::test::RefusingPort closed;
    ASSERT_NE(closed.port(), 0);
    // One transport makes all three exchanges, the refused one, the POP3 login and the SMTP send,
    // before the roots are looked at.
    MailTransport t(5);
    QString error;
    EXPECT_EQ(t.popOpen(QStringLiteral("127.0.0.1:%1").arg(closed.port()), QStringLiteral("shop"),
                        QStringLiteral("secret"), &error),
              -1);
    EXPECT_EQ(t.popOpen(popOf(peer), QStringLiteral("shop"), QStringLiteral("secret"), &error), 0)
        << error.toStdString();
    t.popClose();
    EXPECT_TRUE(t.send(smtpOf(peer),
                       {QStringLiteral("shop@example.jp"), QStringLiteral("to@example.jp"),
                        QStringLiteral("s"), QStringLiteral("b"), QString()},
                       &error))
        << error.toStdString();
    // The question is asked without a transport, so its answer belongs to the whole process. This
    // holds only as long as nothing that ran earlier in the same process has checked a server
    // certificate.
    EXPECT_FALSE(MailRootCertificates_Read());

    // A root authority of the system shown as a server's certificate: its issuer is trusted (the roots
    // were read), and only the name it was shown for is wrong.
    QFile bundle(QStringLiteral("/etc/ssl/certs/ca-certificates.crt"));
    // The rest needs a system bundle at this path. Where there is none the test is reported as
    // skipped, though the checks above have already been made.
    if (!bundle.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "no system certificate bundle";
    const QByteArray all = bundle.readAll();
    const QByteArray end = "-----END CERTIFICATE-----";
    // Cuts the bundle after the first END line, which leaves a single certificate for the import.
    const QByteArray pem = all.left(all.indexOf(end) + end.size());
    auto root = vmime::security::cert::X509Certificate::import(
        reinterpret_cast<const vmime::byte_t*>(pem.constData()), size_t(pem.size()));
    ASSERT_TRUE(root);
    // The root alone makes the chain, so it has to be found among the system's authorities to be
    // trusted.
    auto chain = vmime::make_shared<vmime::security::cert::certificateChain>(
        std::vector<vmime::shared_ptr<vmime::security::cert::certificate>>{root});
    // The type of the exception carries the result. An authority that was not known would be
    // reported as a different exception, so a complaint about the server's name means the trust
    // check was passed.
    EXPECT_THROW(MailCertificate_Verifier()->verify(chain, "mail.invalid"),
                 vmime::security::cert::serverIdentityException);
    // The verification just made is what caused the reading.
    EXPECT_TRUE(MailRootCertificates_Read());
}

// A server given by its name is looked up and reached, as one given by its address is.
TEST(MailTransport, AServerGivenByItsNameIsReached)
{
    MailPeer peer;
    ASSERT_TRUE(peer.listening());
    peer.setDeliverTo({QStringLiteral("shop@example.jp")});
    MailTransport t(10);
    QString error;
    // On many systems localhost stands for an IPv6 address as well, while the peer listens on
    // 127.0.0.1. Reaching it can therefore take more than the first address the lookup returns.
    ASSERT_TRUE(t.send(QStringLiteral("localhost:%1").arg(peer.smtpPort()),
                       {QStringLiteral("cust@example.jp"),
                        QStringLiteral("shop@example.jp"),
                        QStringLiteral("s"),
                        QStringLiteral("body\r\n"),
                        {}},
                       &error))
        << error.toStdString();
    // The answer 1 is the mail sent above, so both the SMTP and the POP3 connect went through the
    // lookup.
    EXPECT_EQ(t.popOpen(QStringLiteral("localhost:%1").arg(peer.popPort()), QStringLiteral("user"),
                        QStringLiteral("pass"), &error),
              1)
        << error.toStdString();
    t.popClose();
}

// Connects made one right after another, as a run of direct mails and a fetch that answers each request
// make them, each get through: the one before never answers for the next.
TEST(MailTransport, ConnectsMadeOneRightAfterAnotherEachGetThrough)
{
    MailPeer peer;
    ASSERT_TRUE(peer.listening());
    const lm::test::RefusingPort closed;
    const QString refused = QStringLiteral("127.0.0.1:%1").arg(closed.port());
    MailTransport t(10);
    const OutgoingMail mail{QStringLiteral("a@example.jp"),
                            QStringLiteral("b@example.jp"),
                            QStringLiteral("s"),
                            QStringLiteral("x"),
                            {}};
    // Each round makes three connects on the one transport, a refused one, a POP3 and an SMTP, so
    // 300 in all. The refused one comes first, so that a result left over from it would spoil the
    // login that follows.
    constexpr int rounds = 100;
    for (int i = 0; i < rounds; ++i) {
        QString error;
        EXPECT_EQ(t.popOpen(refused, QStringLiteral("user"), QStringLiteral("pass"), &error), -1) << i;
        EXPECT_TRUE(error.contains(QStringLiteral("refused"), Qt::CaseInsensitive))
            << i << ": " << error.toStdString();
        // Zero in each round, although mails are being sent: no delivery address is set on this
        // peer, so they are recorded in sent() and do not reach the mailbox.
        ASSERT_EQ(t.popOpen(popOf(peer), QStringLiteral("user"), QStringLiteral("pass"), &error), 0)
            << i << ": " << error.toStdString();
        t.popClose();
        ASSERT_TRUE(t.send(smtpOf(peer), mail, &error)) << i << ": " << error.toStdString();
    }
    // One accepted mail a round, none lost and none sent twice.
    EXPECT_EQ(peer.sent().size(), rounds);
}

TEST(MailTransport, Pop3DecodesByCharsetLoginAndDeletesAtLogout)
{
    MailPeer peer;
    peer.setAccount("shop", "secret");
    const QString text = QStringLiteral("お名前=鈴木\r\n");
    // This mail mixes three encodings: the sender's name in ISO-2022-JP, the subject in UTF-8
    // after a plain "Re: ", and a CP932 body with no Content-Type at all. Each header word names
    // its own charset; a body that names none is read as CP932.
    peer.addMail("From: =?ISO-2022-JP?B?GyRCOzNFRBsoQg==?= <yamada@example.jp>\r\nSubject: Re: "
                 "=?UTF-8?B?6LuK5qScL+aVtOWCmeS6iOe0hOS+nemgvA==?=\r\n\r\n" +
                 cp932::encode(text));
    // The second mail declares its charset, so the body has to be decoded by that and not by the
    // CP932 used for the first.
    peer.addMail(
        "From: b@example.jp\r\nSubject: hello\r\nContent-Type: text/plain; charset=ISO-2022-JP\r\n\r\n"
        "\x1b$B;3ED\x1b(B\r\n");
    MailTransport t(10);
    // A refused login answers -1 and leaves the transport usable: the next line opens the mailbox
    // with the same object.
    EXPECT_EQ(t.popOpen(popOf(peer), QStringLiteral("shop"), QStringLiteral("wrong")), -1);
    ASSERT_EQ(t.popOpen(popOf(peer), QStringLiteral("shop"), QStringLiteral("secret")), 2);
    const auto first = t.popStatus(1);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->subject, QStringLiteral("Re: 車検/整備予約依頼"));
    EXPECT_EQ(first->address, QStringLiteral("yamada@example.jp"));
    EXPECT_EQ(first->name, QStringLiteral("山田"));
    // An 8-bit body loses the line break that ends the message.
    EXPECT_EQ(t.popBody(1).value_or(QString()), QStringLiteral("お名前=鈴木"));
    EXPECT_EQ(t.popBody(2).value_or(QString()), QStringLiteral("山田"));
    // POP3 only marks a message on deletion and removes it when the session ends with QUIT. That
    // is why the mailbox still holds both until popClose(), and a session cut off before then
    // would delete nothing.
    EXPECT_TRUE(t.popDelete(1));
    EXPECT_EQ(peer.mailbox().size(), 2) << "deleted before the logout";
    t.popClose();
    ASSERT_EQ(peer.mailbox().size(), 1);
    // The message left over is the second, so number 1 meant the first mail and not the last.
    EXPECT_TRUE(peer.mailbox()[0].contains("Subject: hello"));
    // The log masks the password, so the plain word must not appear in it.
    EXPECT_FALSE(peer.popCommands().contains("PASS secret"));
}

TEST(MailTransport, ABodyThatDoesNotDecodeInItsCharsetIsNotRead)
{
    MailPeer peer;
    // Builds a raw message around one Content-Type line and a body, so the cases differ in nothing
    // else.
    const auto mail = [](const QByteArray& type, const QByteArray& body) {
        return "From: c@example.jp\r\nSubject: s\r\n" + type + "\r\n\r\n" + body;
    };
    const QByteArray cp932Name = cp932::encode(QStringLiteral("名前=鈴木\r\n"));
    // The body is optional because a mail that cannot be read has to be told from one whose text
    // is empty: nullopt means not decoded, where an empty string would be a valid body.
    struct Case {
        const char* why;
        QByteArray raw;
        std::optional<QString> body;
    } cases[] = {
        {"CP932 bytes said to be UTF-8", mail("Content-Type: text/plain; charset=UTF-8", cp932Name),
         std::nullopt},
        {"a stray CP932 lead byte", mail("Content-Type: text/plain; charset=Shift_JIS", "a=\x81\r\n"),
         std::nullopt},
        {"no charset: CP932 with a stray lead byte", mail("Content-Type: text/plain", "a=\x81\r\n"),
         std::nullopt},
        {"a charset nobody knows", mail("Content-Type: text/plain; charset=x-unknown-9", "a=b\r\n"),
         std::nullopt},
        {"broken ISO-2022-JP",
         mail("Content-Type: text/plain; charset=ISO-2022-JP", "\x1b$B\xff\xfe\x1b(B\r\n"), std::nullopt},
        {"CP932 as declared", mail("Content-Type: text/plain; charset=Shift_JIS", cp932Name),
         QStringLiteral("名前=鈴木")},
        {"UTF-8 as declared",
         mail("Content-Type: text/plain; charset=UTF-8", QStringLiteral("名前=鈴木\r\n").toUtf8()),
         QStringLiteral("名前=鈴木")},
    };
    for (const Case& c : cases)
        peer.addMail(c.raw);
    MailTransport t(10);
    // The mails were added in the order of the cases, so case i is message i + 1; a different
    // count would pair bodies with the wrong cases, hence the ASSERT.
    ASSERT_EQ(t.popOpen(popOf(peer), QStringLiteral("user"), QStringLiteral("pass")), int(std::size(cases)));
    for (int i = 0; i < int(std::size(cases)); ++i)
        EXPECT_EQ(t.popBody(i + 1), cases[i].body) << cases[i].why;
    t.popClose();
}

} // namespace
} // namespace lm::mail
