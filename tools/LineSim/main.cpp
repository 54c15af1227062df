// LineSim: a stand-in for the controller PC of a networked inspection line, for demonstrations. It
// watches the line's OA2FA folder for reservation files (frames 1, 9 and 3, 765 bytes, named by the
// vehicle's 10-character number) and, a few seconds after each, writes that vehicle's result frame
// (function 4, every reserved item measured and passed) into the FA2OA folder, as the line would.
//
//   LineSim <line folder> [seconds]      e.g.  build/tools/LineSim/LineSim var/Line1
//
// It answers each reservation once, never touches the program's files and stops with Ctrl+C.

#include "../demo_sim_args.h"
#include "line/line_frame.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QTextStream>
#include <QTimer>

namespace
{

using lm::line::LineFrame;

// The result frame of a reservation frame: the same vehicle, row and stage, each requested item with a
// plausible value and a pass by both standards.
QByteArray resultOf(const LineFrame& reserve)
{
    LineFrame f = lm::line::Line_FrameStart(4);
    for (int p = 5; p <= 251; ++p)
        f.set(p, 0);
    f.set(5, 'I');
    f.setNum(6, 12);
    f.set(8, 'I');
    f.setNum(9, 8);
    for (int a = 0; a < 4; ++a) {
        f.setNum(11 + 2 * a, 320 - 20 * a);
        f.setNum(19 + 2 * a, 310 - 20 * a);
        f.setNum(27 + 2 * a, 10);
    }
    f.setNum(63, 250);
    f.setNum(67, 200);
    f.setNum(71, 385);
    f.setNum(73, 12);
    f.setNum(75, 35);
    f.setNum(77, 105);
    for (int p = 0; p < 4; ++p) {
        f.setNum(79 + 2 * p, p == 1 || p == 2 ? 210 : 0);
        f.setNum(87 + 2 * p, p == 1 || p == 2 ? 5 : 0);
        f.setNum(95 + 2 * p, p == 1 || p == 2 ? -8 : 0);
    }
    f.setNum(103, reserve.le16(34));
    f.setNum(105, reserve.le16(32));
    f.set(107, 1);
    for (int p = 212; p <= 228; ++p)
        f.set(p, 47);
    f.set(212, reserve.at(37));
    f.set(213, reserve.at(38));
    bool groups[7] = {};
    for (int p = 39; p <= 53; ++p) {
        const int code = reserve.at(p);
        f.set(214 + (p - 39), uint8_t(code));
        if (code == 1 || code == 25 || code == 26)
            groups[6] = true;
        else if (code == 2)
            groups[0] = true;
        else if (code >= 3 && code <= 6)
            groups[1] = true;
        else if (code >= 7 && code <= 10)
            groups[2] = true;
        else if (code >= 11 && code <= 14)
            groups[3] = true;
        else if (code == 15 || code == 20)
            groups[4] = true;
        else if (code == 16 || code == 17 || code == 24)
            groups[5] = true;
    }
    for (int g = 0; g < 7; ++g) {
        f.set(161 + g, groups[g] ? 1 : 0);
        f.set(168 + g, groups[g] ? 1 : 0);
    }
    for (int i = 0; i < 15; ++i)
        f.set(229 + i, reserve.at(5 + i));
    f.set(252, 0);
    f.set(253, 0);
    lm::line::Bcc_Set(0, f);
    return f.bytes();
}

bool isReservation(const QFileInfo& fi)
{
    return fi.fileName().size() == 10 && !fi.fileName().contains(u'.') && fi.size() == 765;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const std::optional<DemoSimArgs> sim =
        demoSimArgs(app.arguments(), out, "LineSim <line folder> [seconds]", 5);
    if (!sim)
        return 2;
    const QDir line = sim->folder;
    const int delayMs = sim->delayMs;
    QDir().mkpath(line.filePath(QStringLiteral("OA2FA")));
    QDir().mkpath(line.filePath(QStringLiteral("FA2OA")));
    QHash<QString, QDateTime> answered; // reservation file and the time it was written
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        const QDir oa(line.filePath(QStringLiteral("OA2FA")));
        for (const QFileInfo& fi : oa.entryInfoList(QDir::Files)) {
            if (!isReservation(fi) || answered.value(fi.fileName()) == fi.lastModified())
                continue;
            if (fi.lastModified().msecsTo(QDateTime::currentDateTime()) < delayMs)
                continue;
            QFile in(fi.filePath());
            if (!in.open(QIODevice::ReadOnly))
                continue;
            const LineFrame reserve(in.readAll().mid(510, 255));
            answered.insert(fi.fileName(), fi.lastModified());
            QSaveFile result(line.filePath(QStringLiteral("FA2OA/") + fi.fileName()));
            if (result.open(QIODevice::WriteOnly) && result.write(resultOf(reserve)) == 255 &&
                result.commit())
                out << "result written for " << fi.fileName() << Qt::endl;
        }
    });
    poll.start(1000);
    out << "LineSim watching " << line.absolutePath() << Qt::endl;
    return app.exec();
}
