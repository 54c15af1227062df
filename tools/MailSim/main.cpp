// MailSim: the shop's mail servers for demonstrations. SMTP on 127.0.0.1:10025 keeps every mail the
// program sends in <folder>/sent; POP3 on 127.0.0.1:10110 (account shop, password demo) serves the mails
// of <folder>/inbox, and mails sent to the shop's address (shop@example.jp) arrive there too.
//
//   MailSim <folder>                       runs the servers until Ctrl+C
//   MailSim <folder> --form "2025/01/20 10:00" [office class kana serial]
//                                          puts one web-form reservation request into the inbox
//   MailSim <folder> --ports 20025 20110   runs the servers on other ports (a second demo on one machine;
//                                          set EMSMTP and EMPOP of its var/data/MAILINIT.ini to match)
//
// The ports, the account and the address are by default those of data/samples/MAILINIT.ini.

#include "mail_peer.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QStringList>
#include <QTextStream>

#include <csignal>
#include <semaphore>

namespace
{

std::binary_semaphore stopRequested{0};

void onSignal(int)
{
    stopRequested.release();
}

// A reservation request as the web form posts it: the values in their order, as text, in UTF-8.
QByteArray formMail(const QString& when, const QStringList& plate)
{
    const QStringList values{QStringLiteral("見本　花子"),
                             QStringLiteral("ミホン　ハナコ"),
                             QStringLiteral("140-0001"),
                             QStringLiteral("東京都品川区見本町1-2-3"),
                             QStringLiteral("03-0000-1234"),
                             QStringLiteral("0:新規予約"),
                             when,
                             QStringLiteral("0:車検"),
                             QStringLiteral("1:持込"),
                             QStringLiteral("0:不要"),
                             plate.value(0, QStringLiteral("品川")),
                             plate.value(1, QStringLiteral("500")),
                             plate.value(2, QStringLiteral("あ")),
                             plate.value(3, QStringLiteral("1234")),
                             QStringLiteral("2019/04/01"),
                             QStringLiteral("2025/03/31"),
                             QStringLiteral("35000"),
                             QStringLiteral("12345"),
                             QStringLiteral("1"),
                             QStringLiteral("1:トヨタ"),
                             QStringLiteral("DBA-NZE161"),
                             QStringLiteral("オイル交換もお願いします。")};
    const char* names[22] = {"name",   "kana",    "zip",     "address",  "tel",     "kind",
                             "when",   "work",    "arrival", "courtesy", "office",  "class",
                             "plkana", "serial",  "first",   "expiry",   "mileage", "model",
                             "class2", "carname", "type",    "memo"};
    QByteArray body;
    for (int i = 0; i < 22; ++i)
        body += QByteArray(names[i]) + '=' + values[i].toUtf8() + "\r\n";
    return "From: hanako@example.jp\r\nTo: shop@example.jp\r\nSubject: =?UTF-8?B?" +
           QStringLiteral("車検/整備予約依頼").toUtf8().toBase64() +
           "?=\r\nMIME-Version: 1.0\r\nContent-Type: text/plain; charset=UTF-8\r\n"
           "Content-Transfer-Encoding: 8bit\r\nDate: " +
           QDateTime::currentDateTime().toString(Qt::RFC2822Date).toLatin1() + "\r\n\r\n" + body;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        out << "usage: MailSim <folder> [--form \"yyyy/mm/dd hh:mm\" [office class kana serial]]\n";
        return 2;
    }
    const QString folder = args[1];
    if (args.size() > 3 && args[2] == QLatin1String("--form")) {
        lm::test::MailPeer box(0, 0); // no servers needed: only the spool is written
        box.setSpool(folder);
        box.addMail(formMail(args[3], args.mid(4)));
        out << "request for " << args[3] << " put into " << folder << "/inbox\n";
        return 0;
    }
    quint16 smtpPort = 10025;
    quint16 popPort = 10110;
    if (args.size() > 2 && args[2] == QLatin1String("--ports")) {
        bool smtpOk = false;
        bool popOk = false;
        smtpPort = args.value(3).toUShort(&smtpOk);
        popPort = args.value(4).toUShort(&popOk);
        if (!smtpOk || !popOk || smtpPort == 0 || popPort == 0) {
            out << "usage: MailSim <folder> --ports <SMTP port> <POP3 port>\n";
            return 2;
        }
    }
    lm::test::MailPeer peer(smtpPort, popPort);
    if (!peer.listening()) {
        out << "MailSim: ports " << smtpPort << " and " << popPort << " on 127.0.0.1 are not free\n";
        return 1;
    }
    peer.setSpool(folder);
    peer.setAccount("shop", "demo");
    peer.setDeliverTo({QStringLiteral("shop@example.jp")});
    out << "MailSim: SMTP 127.0.0.1:" << smtpPort << ", POP3 127.0.0.1:" << popPort << ", mails in " << folder
        << "\n";
    out.flush();
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    stopRequested.acquire();
    return 0;
}
