// LinkSim: stand-ins for the outside systems of the links, for demonstrations, on 127.0.0.1.
//
//   LinkSim host <port>     the dealer host: answers the vehicle command of any order number with a
//                           sample vehicle (the plate 品川 500 さ, serial = the order number's last four
//                           digits), the instruction and parts commands with three lines each, and the
//                           delete command. Set the registry's Setting\HostName 127.0.0.1 and PortNo.
//   LinkSim gauge <port>    the gauge bridge: sends the link state to each connection, then a reading
//                           for each line typed ("tire 3.5", "pad 7.2"), or every 5 seconds a tread
//                           reading when nothing is typed.
//   GaugeBridge             a copy named so in the program folder's Trasas folder runs as the gauge
//                           bridge on the port of the Trasas.ini beside it (the program starts it).
//
// It stops with Ctrl+C and never touches the program's files.

#include "links/ai21_answers.h"
#include "links/ai21_exchange.h"
#include "links/ai21_link.h"
#include "links/ui/trasas.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTextStream>
#include <QTimer>
#include <cstdio>

namespace
{

using namespace lm::links;

QTextStream& out()
{
    static QTextStream s(stdout);
    return s;
}

// The dealer host: one 355-byte request record in, the answer records out.
QList<QByteArray> hostAnswer(const QByteArray& request, int& sequence)
{
    const QString command = QString::fromLatin1(request.mid(108, 6));
    const QString key = QString::fromLatin1(request.mid(114, 8)).trimmed();
    ++sequence;
    out() << "request " << command << " key " << key << Qt::endl;
    const auto record = [&](bool last, const QByteArray& block) {
        return Ai21Answer_TcpRecord(last ? QStringLiteral("1") : QStringLiteral("0"), sequence, block);
    };
    if (command == kCmdVehicle) {
        Ai21VehicleAnswer v;
        v.orderNo = (QStringLiteral("000") + key).right(8);
        v.serial = key.right(4);
        QList<QByteArray> r{record(false, Ai21Answer_Header(command, QStringLiteral("1")))};
        const auto blocks = Ai21Answer_VehicleBlocks(v);
        for (int i = 0; i < 4; ++i)
            r << record(i == 3, blocks[size_t(i)]);
        return r;
    }
    if (command == kCmdInstr || command == kCmdParts) {
        const bool instr = command == kCmdInstr;
        QList<QByteArray> r{record(false, Ai21Answer_Header(command, QStringLiteral("1"), 3))};
        const QByteArray frame =
            instr ? Ai21Answer_InstructionFrames({{QStringLiteral("W001"), QStringLiteral("ｴﾝｼﾞﾝｵｲﾙ交換")},
                                                  {QStringLiteral("W002"), QStringLiteral("ﾌﾞﾚｰｷ調整")},
                                                  {QStringLiteral("W003"), QStringLiteral("ﾀｲﾔﾛｰﾃｰｼｮﾝ")}})[0]
                  : Ai21Answer_PartsFrames(
                        {{QStringLiteral("P0001"), QStringLiteral("ｵｲﾙﾌｨﾙﾀｰ"), QStringLiteral("010")},
                         {QStringLiteral("P0002"), QStringLiteral("ｴﾝｼﾞﾝｵｲﾙ"), QStringLiteral("035")},
                         {QStringLiteral("P0003"), QStringLiteral("ﾜｲﾊﾟｰﾌﾞﾚｰﾄﾞ"), QStringLiteral("020")}})[0];
        r << record(true, frame);
        return r;
    }
    return {record(true, Ai21Answer_Header(command, QStringLiteral("1")))};
}

int runHost(quint16 port)
{
    auto* server = new QTcpServer;
    if (!server->listen(QHostAddress::LocalHost, port)) {
        out() << "cannot listen on port " << port << Qt::endl;
        return 1;
    }
    out() << "dealer host on 127.0.0.1:" << server->serverPort() << Qt::endl;
    QObject::connect(server, &QTcpServer::newConnection, [server] {
        while (QTcpSocket* c = server->nextPendingConnection()) {
            auto* buffer = new QByteArray;
            auto* sequence = new int(0);
            QObject::connect(c, &QTcpSocket::readyRead, [c, buffer, sequence] {
                *buffer += c->readAll();
                while (buffer->size() >= kAi21TcpRecordSize) {
                    const QByteArray r = buffer->left(kAi21TcpRecordSize);
                    buffer->remove(0, kAi21TcpRecordSize);
                    for (const QByteArray& a : hostAnswer(r, *sequence))
                        c->write(a);
                }
            });
            QObject::connect(c, &QTcpSocket::disconnected, [c, buffer, sequence] {
                delete buffer;
                delete sequence;
                c->deleteLater();
            });
        }
    });
    return QCoreApplication::exec();
}

QByteArray gaugeText(const QString& text)
{
    QByteArray b;
    for (const QChar ch : text) {
        b += char(ch.unicode() & 0xFF);
        b += char(ch.unicode() >> 8);
    }
    return b;
}

int runGauge(quint16 port)
{
    auto* server = new QTcpServer;
    if (!server->listen(QHostAddress::LocalHost, port)) {
        out() << "cannot listen on port " << port << Qt::endl;
        return 1;
    }
    out() << "gauge bridge on 127.0.0.1:" << server->serverPort() << Qt::endl;
    auto* clients = new QList<QTcpSocket*>;
    const auto send = [clients](const QString& device, const QString& value) {
        const QByteArray msg = gaugeText(QStringLiteral("STX,%1,ID01,CH1,TEST,%2,ETX").arg(device, value));
        for (QTcpSocket* c : *clients)
            c->write(msg);
        out() << "sent " << device << ' ' << value << Qt::endl;
    };
    QObject::connect(server, &QTcpServer::newConnection, [server, clients] {
        while (QTcpSocket* c = server->nextPendingConnection()) {
            clients->append(c);
            c->write(gaugeText(QStringLiteral("STX,TIRE,ID01,CH1,STATE,TRUE,ETX")));
            QObject::connect(c, &QTcpSocket::disconnected, [c, clients] {
                clients->removeAll(c);
                c->deleteLater();
            });
        }
    });
    auto* typed = new QSocketNotifier(fileno(stdin), QSocketNotifier::Read);
    auto* idle = new QTimer;
    QObject::connect(typed, &QSocketNotifier::activated, [send, idle] {
        char line[128] = {};
        if (!fgets(line, sizeof line, stdin))
            return;
        const QStringList words = QString::fromLocal8Bit(line).simplified().split(u' ');
        if (words.size() == 2)
            send(words[0].toLower() == QStringLiteral("tire") ? QStringLiteral("TIRE")
                                                              : QStringLiteral("PAD"),
                 words[1]);
        idle->start();
    });
    QObject::connect(idle, &QTimer::timeout, [send] { send(QStringLiteral("TIRE"), QStringLiteral("3.5")); });
    idle->start(5000);
    return QCoreApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (QFileInfo(app.applicationFilePath()).baseName() == QStringLiteral("GaugeBridge")) {
        const auto s =
            Trasas_ReadIni(QFileInfo(app.applicationFilePath()).dir().filePath(QStringLiteral("Trasas.ini")));
        return s ? runGauge(quint16(s->port.toUInt())) : 1;
    }
    if (args.size() == 2 && args[0] == QStringLiteral("host"))
        return runHost(quint16(args[1].toUInt()));
    if (args.size() == 2 && args[0] == QStringLiteral("gauge"))
        return runGauge(quint16(args[1].toUInt()));
    out() << "LinkSim host <port> | LinkSim gauge <port>" << Qt::endl;
    return 64;
}
