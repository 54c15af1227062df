// A page printed on an installed printer reaches the print system: a private CUPS daemon with one queue
// whose backend keeps each job as a file. The job (a PDF) holds the recorded texts at the recorded places,
// as the PDF writer's file does.
#include "print/print_text.h"
#include "print_fixture.h"
#include "support/pdf_text.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

namespace lm::test
{
namespace
{

using namespace print;

const QString kQueue = QStringLiteral("LumestaTestQueue");

// cupsd in the foreground on a socket of its own folder, with a queue that copies each job to out/.
class PrivateCupsd
{
public:
    ~PrivateCupsd()
    {
        if (daemon.state() != QProcess::NotRunning) {
            daemon.terminate();
            if (!daemon.waitForFinished(10000))
                daemon.kill();
            daemon.waitForFinished(5000);
        }
    }
    QString socket() const { return dir.filePath(QStringLiteral("cups.sock")); }
    QString outDir() const { return dir.filePath(QStringLiteral("out")); }

    // Empty when the daemon runs (without a queue), else why not.
    QString start(const QString& cupsd)
    {
        QDir root(dir.path());
        for (const char* sub : {"bin/backend", "spool", "cache", "state", "logs", "out"})
            root.mkpath(QString::fromLatin1(sub));
        for (const char* sub : {"filter", "cgi-bin", "daemon", "driver", "notifier", "monitor", "command"}) {
            const QString system = QStringLiteral("/usr/lib/cups/") + QString::fromLatin1(sub);
            if (QFileInfo::exists(system))
                QFile::link(system, root.filePath(QStringLiteral("bin/") + QString::fromLatin1(sub)));
        }
        const QString backend = root.filePath(QStringLiteral("bin/backend/capture"));
        writeText(backend,
                  "#!/bin/sh\n"
                  "if [ $# -eq 0 ]; then echo 'direct capture \"Unknown\" \"Job capture\"'; exit 0; fi\n"
                  "out=\"${DEVICE_URI#capture:}\"\n"
                  "if [ -n \"$6\" ]; then cp \"$6\" \"$out/.job\"; else cat > \"$out/.job\"; fi\n"
                  "mv \"$out/.job\" \"$out/job-$1.pdf\"\n");
        // A backend only the owner may run is run by cupsd as that owner.
        QFile::setPermissions(backend, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        writeText(
            root.filePath(QStringLiteral("cupsd.conf")),
            ("Listen " + socket().toUtf8() +
             "\nLogLevel warn\nWebInterface No\n<Location />\nOrder allow,deny\nAllow all\n</Location>\n"
             "<Location /admin>\nOrder allow,deny\nAllow all\n</Location>\n"));
        const QByteArray r = dir.path().toUtf8();
        writeText(root.filePath(QStringLiteral("cups-files.conf")),
                  "ServerBin " + r + "/bin\nServerRoot " + r + "\nRequestRoot " + r + "/spool\nCacheDir " +
                      r + "/cache\nStateDir " + r + "/state\nTempDir " + r + "/spool\nErrorLog " + r +
                      "/logs/error_log\nAccessLog " + r + "/logs/access_log\nPageLog " + r +
                      "/logs/page_log\nSystemGroup root\n");
        daemon.setProcessChannelMode(QProcess::MergedChannels);
        daemon.start(cupsd,
                     {QStringLiteral("-f"), QStringLiteral("-c"), root.filePath(QStringLiteral("cupsd.conf")),
                      QStringLiteral("-s"), root.filePath(QStringLiteral("cups-files.conf"))});
        if (!daemon.waitForStarted(10000))
            return QStringLiteral("cupsd did not start");
        const QDeadlineTimer deadline(30000);
        while (!QFileInfo::exists(socket())) {
            if (deadline.hasExpired() || daemon.state() == QProcess::NotRunning)
                return QStringLiteral("cupsd gave no socket: ") + QString::fromLocal8Bit(daemon.readAll()) +
                       QString::fromLocal8Bit(readFile(root.filePath(QStringLiteral("logs/error_log"))));
            QTest::qWait(50);
        }
        return {};
    }
    // Empty when the queue was added, else why not.
    QString addQueue()
    {
        QProcess admin;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("CUPS_SERVER"), socket());
        admin.setProcessEnvironment(env);
        admin.setProcessChannelMode(QProcess::MergedChannels);
        admin.start(QStandardPaths::findExecutable(QStringLiteral("lpadmin"), {QStringLiteral("/usr/sbin")}),
                    {QStringLiteral("-p"), kQueue, QStringLiteral("-E"), QStringLiteral("-v"),
                     QStringLiteral("capture:") + outDir(), QStringLiteral("-m"), QStringLiteral("raw")});
        if (!admin.waitForFinished(30000) || admin.exitCode() != 0)
            return QStringLiteral("lpadmin failed: ") + QString::fromLocal8Bit(admin.readAll());
        return {};
    }

    // The first job file, waiting at most the bound for it.
    QString waitForJob()
    {
        const QDeadlineTimer deadline(60000);
        while (!deadline.hasExpired()) {
            const QStringList jobs = QDir(outDir()).entryList({QStringLiteral("job-*.pdf")}, QDir::Files);
            if (!jobs.isEmpty())
                return QDir(outDir()).filePath(jobs.first());
            QTest::qWait(50);
        }
        return {};
    }

private:
    static void writeText(const QString& path, const QByteArray& text)
    {
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.write(text);
    }
    QTemporaryDir dir{QStringLiteral("/tmp/lmcups-XXXXXX")};
    QProcess daemon;
};

class CupsPrintTest : public PrintFixture
{
protected:
    // Draws the sample document on the opened paper target; returns its texts as recorded.
    QVector<printer::PrintOp> drawSample()
    {
        writeLayout(QStringLiteral("頁"), QStringLiteral("車台番号,10.5,25,40\r\n氏名,12,30,80\r\n"));
        Layout_Load(QStringLiteral("頁"), false);
        Print_ItemText(QStringLiteral("車台番号"), QStringLiteral("ABC-1234567"), AlignLeft, 0, 0, false);
        Print_ItemText(QStringLiteral("氏名"), QStringLiteral("山田太郎"), AlignLeft, 0, 0, false);
        Print_TextAt(9, 180, 250, QStringLiteral("Page1"), false, AlignRight);
        Print_Box(20, 30, 120, 60, true);
        QVector<printer::PrintOp> texts;
        for (const printer::PrintOp& op : appPrinter().pages().first())
            if (op.kind == printer::PrintOp::Text)
                texts.append(op);
        return texts;
    }
    static void expectTextsAtTheirPlaces(const QString& pdf, const QVector<printer::PrintOp>& texts)
    {
        QVector<PdfWord> words;
        ASSERT_TRUE(pdfWords(pdf, words)) << pdf.toStdString();
        ASSERT_EQ(words.size(), texts.size());
        for (int i = 0; i < texts.size(); ++i) {
            SCOPED_TRACE(texts[i].text.toStdString());
            EXPECT_EQ(words[i].text, texts[i].text.normalized(QString::NormalizationForm_KC));
            EXPECT_NEAR(ptToMm(words[i].xMin), texts[i].x1, 0.5);
            EXPECT_NEAR(ptToMm(words[i].yMin), texts[i].y1, 0.8);
        }
    }
};

QString cupsdProgram()
{
    return QStandardPaths::findExecutable(QStringLiteral("cupsd"), {QStringLiteral("/usr/sbin")});
}

TEST_F(CupsPrintTest, PagePrintedOnAnInstalledPrinterArrivesWithItsTextsInPlace)
{
    const QString cupsd = cupsdProgram();
    if (cupsd.isEmpty())
        GTEST_SKIP() << "cupsd is not installed (Debian package cups-daemon)";
    PrivateCupsd server;
    QString why = server.start(cupsd);
    ASSERT_TRUE(why.isEmpty()) << why.toStdString();
    why = server.addQueue();
    ASSERT_TRUE(why.isEmpty()) << why.toStdString();
    qputenv("CUPS_SERVER", server.socket().toUtf8());

    settings::sysIni().PrinterName = kQueue;
    usePrinterTarget();
    ASSERT_TRUE(Printer_Select(0, QStringLiteral("A4"), 1.5f, -2.0f));
    EXPECT_EQ(appPrinter().deviceName(), kQueue);
    const auto texts = drawSample();
    ASSERT_TRUE(Print_EndDoc());
    const QString job = server.waitForJob();
    ASSERT_FALSE(job.isEmpty()) << "no job reached the queue";
    expectTextsAtTheirPlaces(job, texts);

    // The PDF writer gives the same document.
    settings::sysIni().PrinterName = printer::pdfWriterName();
    ASSERT_TRUE(Printer_Select(0, QStringLiteral("A4"), 1.5f, -2.0f));
    const QString pdf = appPrinter().pdfPath();
    EXPECT_EQ(drawSample().size(), texts.size());
    ASSERT_TRUE(Print_EndDoc());
    expectTextsAtTheirPlaces(pdf, texts);
}

// The printers are read when a print starts: the configured printer is not there yet on a machine without
// any queue, so the page goes to the PDF writer; once the queue is added the next print reaches it
// without a restart. A name that is set but not installed on a machine with queues stops the print.
TEST_F(CupsPrintTest, AQueueAddedWhileTheProgramRunsTakesTheNextPrint)
{
    const QString cupsd = cupsdProgram();
    if (cupsd.isEmpty())
        GTEST_SKIP() << "cupsd is not installed (Debian package cups-daemon)";
    PrivateCupsd server;
    QString why = server.start(cupsd);
    ASSERT_TRUE(why.isEmpty()) << why.toStdString();
    qputenv("CUPS_SERVER", server.socket().toUtf8());

    settings::sysIni().PrinterName = kQueue;
    usePrinterTarget();
    ASSERT_TRUE(Printer_Select(0, QStringLiteral("A4"), 1.5f, -2.0f));
    EXPECT_TRUE(appPrinter().isPdfWriter());
    const QString pdf = appPrinter().pdfPath();
    const auto texts = drawSample();
    ASSERT_TRUE(Print_EndDoc());
    expectTextsAtTheirPlaces(pdf, texts);

    why = server.addQueue();
    ASSERT_TRUE(why.isEmpty()) << why.toStdString();
    ASSERT_TRUE(Printer_Select(0, QStringLiteral("A4"), 1.5f, -2.0f));
    EXPECT_EQ(appPrinter().deviceName(), kQueue);
    EXPECT_EQ(drawSample().size(), texts.size());
    ASSERT_TRUE(Print_EndDoc());
    const QString job = server.waitForJob();
    ASSERT_FALSE(job.isEmpty()) << "no job reached the queue added after the start";
    expectTextsAtTheirPlaces(job, texts);
    EXPECT_TRUE(prompter.asked.isEmpty());

    settings::sysIni().PrinterName = QStringLiteral("Laser on the 2nd floor");
    printState().PrtOfsX = 7;
    EXPECT_FALSE(Printer_Select(0, QStringLiteral("A4"), 3, 3));
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().text, QStringLiteral("ﾌﾟﾘﾝﾀﾄﾞﾗｲﾊﾞがありません｡\r\n処理を中断します｡"));
    EXPECT_EQ(prompter.last().title, QStringLiteral("ｴﾗｰﾒｯｾｰｼﾞ"));
    EXPECT_EQ(printState().PrtOfsX, 7) << "the offsets stay as they were";
}

} // namespace
} // namespace lm::test
