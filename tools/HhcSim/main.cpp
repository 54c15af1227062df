// HhcSim: a stand-in for the PDA handheld terminal (HHC種別 3), for demonstrations. It watches the
// handheld folder for the download files the equipment screen writes (H<vehicle>.TXT, one 255-byte
// handheld frame) and, a few seconds after each, writes that vehicle's upload (H<vehicle>.bin, two
// blocks) as the mechanic's PDA would after the entry visual check: every item of the record book
// marked, the set pattern's marks kept where the download carried one and "ﾚ" (good) elsewhere.
//
//   HhcSim <handheld folder> [seconds]      e.g.  build/tools/HhcSim/HhcSim var/data/HhcTemp
//
// The record book's items are counted by the print settings (PRTINIT.ini) of the folder above the
// handheld folder, the data folder of a default installation. The PDA takes a vehicle in once: its
// download file is removed when the upload is written. It stops with Ctrl+C.

#include "../demo_sim_args.h"
#include "line/hhc_link.h"
#include "line/line_frame.h"
#include "platform/codepage/codepage.h"
#include "platform/ini/ini_file.h"
#include "print/kiroku_style.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QTextStream>
#include <QTimer>

namespace
{

using namespace lm;

constexpr int kFrame = line::kHhcFrameSize;
const QString kGood = QStringLiteral("ﾚ");

// The record-book edition of the installation: regulation version and layout kind (the program's
// defaults when the file or its keys are missing).
struct Edition {
    int version = 2, kind = 0;
};

Edition editionOf(const QString& prtinit)
{
    const QString section = QStringLiteral("印字条件1");
    return {ini::GetPrivateProfileInt(section, QStringLiteral("記録簿バージョン"), 2, prtinit),
            ini::GetPrivateProfileInt(section, QStringLiteral("記録簿の種類"), 0, prtinit)};
}

// A download frame as the equipment screen writes it: STX, a handheld block (byte 2 not &HFF), ETX, CR.
bool isDownload(const QByteArray& f)
{
    return f.size() == kFrame && uint8_t(f[0]) == line::STX && uint8_t(f[1]) != 0xFF &&
           uint8_t(f[253]) == line::ETX && f[254] == '\r';
}

// The acceptance marks of the upload: one per main and severe item of the vehicle's record book. The
// set pattern of the download (main items, the 2021 books' OBD item, severe items) gives its marks;
// items it leaves blank, and every item without a pattern, are marked good.
QString acceptanceMarks(const QByteArray& download, const Edition& e)
{
    QByteArray area = download.mid(55, 149);
    if (const int ff = area.indexOf(char(0xFF)); ff >= 0)
        area.truncate(ff);
    QString pattern = cp932::decode(area);
    print::StyleLengths l;
    const int kiroku = download[19] - '0';
    if (!print::kirokuStyleLengths(kiroku, e.version, e.kind, false, l))
        return pattern; // no style for this book: the pattern as it came
    if (l.obd && pattern.size() > l.main)
        pattern.remove(l.main, 1); // the OBD item is not part of the uploaded marks
    QString marks;
    for (int p = 0; p < l.main + l.severe; ++p) {
        const QChar c = p < pattern.size() ? pattern[p] : QChar(u' ');
        marks += c == u' ' ? kGood : QString(c);
    }
    return marks;
}

QByteArray finished(QByteArray block, uint8_t end)
{
    block[252] = char(line::Hhc_Bcc(block));
    block[253] = char(end);
    block[254] = '\r';
    return block;
}

// The upload of an entry visual check on `date`: block 1 names the vehicle as the download did, with
// the odometer it carried, the date and the marks; block 2 carries no measuring keys and leaves the
// pads and tyres as they are (blank fields).
QByteArray uploadOf(const QByteArray& download, const Edition& e, const QDate& date)
{
    QByteArray b1 = download;
    b1[20] = '0'; // any kind digit but "4" (the completion inspection) names the acceptance inspection
    b1.replace(47, 8, date.toString(QStringLiteral("yyyyMMdd")).toLatin1());
    for (int p = 56; p <= 235; ++p)
        b1[p - 1] = char(0xFF);
    const QByteArray marks = cp932::encode(acceptanceMarks(download, e)).left(149);
    b1.replace(55, marks.size(), marks);
    QByteArray b2(kFrame, ' ');
    b2[0] = char(line::STX);
    b2.replace(1, 8, "00000000");
    return finished(b1, line::ETB) + finished(b2, line::ETX);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const std::optional<DemoSimArgs> sim =
        demoSimArgs(app.arguments(), out, "HhcSim <handheld folder> [seconds]", 2);
    if (!sim)
        return 2;
    const QDir folder = sim->folder;
    const int delayMs = sim->delayMs;
    QDir().mkpath(folder.path());
    const QString prtinit = QFileInfo(folder.absolutePath()).dir().filePath(QStringLiteral("PRTINIT.ini"));
    // Each download (file and time written) is handled once: one that is not a handheld frame is told of
    // once, and one whose file could not be removed is not answered again.
    QHash<QString, QDateTime> handled;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        const QFileInfoList downloads =
            folder.entryInfoList({QStringLiteral("H*.TXT")}, QDir::Files, QDir::Name);
        for (const QFileInfo& fi : downloads) {
            if (handled.value(fi.fileName()) == fi.lastModified() ||
                fi.lastModified().msecsTo(QDateTime::currentDateTime()) < delayMs)
                continue;
            QFile in(fi.filePath());
            if (!in.open(QIODevice::ReadOnly))
                continue;
            const QByteArray download = in.readAll();
            in.close();
            if (!isDownload(download)) {
                handled.insert(fi.fileName(), fi.lastModified());
                out << "not a handheld download: " << fi.fileName() << Qt::endl;
                continue;
            }
            const QByteArray upload = uploadOf(download, editionOf(prtinit), QDate::currentDate());
            const QString name = line::HhcRecvFile_Name(upload.left(kFrame));
            QSaveFile f(folder.filePath(name));
            if (!(f.open(QIODevice::WriteOnly) && f.write(upload) == 2 * kFrame && f.commit())) {
                out << "cannot write " << name << ": " << f.errorString() << Qt::endl;
                continue;
            }
            handled.insert(fi.fileName(), fi.lastModified());
            QFile::remove(fi.filePath());
            out << "entry visual check uploaded: " << name << Qt::endl;
        }
    });
    poll.start(500);
    out << "HhcSim watching " << folder.absolutePath() << Qt::endl;
    return app.exec();
}
