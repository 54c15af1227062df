// The printer queues: a document for a queue goes whole to the print system's `lp` as a PDF of the
// paper's size, where the print system's tools are missing the toolkit's hooks answer, and without
// either a queue print fails rather than reporting success. The print system is played by small
// programs of the same names on the search path.
#include "platform/printer/printer_output.h"
#include "platform/printer/printer_papers.h"
#include "platform/printer/toolkit_queues.h"
#include "support/pdf_text.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace lm::test
{
namespace
{

// The page sizes of a PDF in points, as poppler's pdfinfo reports them.
QVector<QSizeF> pdfPageSizes(const QString& pdf)
{
    QProcess p;
    p.start(QStandardPaths::findExecutable(QStringLiteral("pdfinfo")),
            {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("99"), pdf});
    QVector<QSizeF> sizes;
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return sizes;
    static const QRegularExpression kSize(QStringLiteral(R"(Page\s+\d+ size:\s+([\d.]+) x ([\d.]+) pts)"));
    auto it = kSize.globalMatch(QString::fromUtf8(p.readAllStandardOutput()));
    while (it.hasNext()) {
        const auto m = it.next();
        sizes.append(QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()));
    }
    return sizes;
}

class PrinterQueues : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        ASSERT_TRUE(QDir().mkpath(bin()));
        savedPath = qgetenv("PATH");
        // Only the played tools and the PDF reader are found.
        qputenv("PATH", QFile::encodeName(bin()));
        pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"), {QStringLiteral("/usr/bin")});
        saved = printer::toolkitQueues();
        printer::toolkitQueues() = {};
    }
    void TearDown() override
    {
        qputenv("PATH", savedPath);
        printer::toolkitQueues() = saved;
    }
    QString bin() const { return tmp.filePath(QStringLiteral("bin")); }
    QString file(const char* name) const { return tmp.filePath(QString::fromLatin1(name)); }

    // A tool of the print system: a shell script that records its arguments and does `body`.
    void playTool(const char* name, const QString& body)
    {
        const QString path = bin() + u'/' + QString::fromLatin1(name);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(("#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + file(name).toUtf8() + ".args'\n" + body.toUtf8() +
                 "\n"));
        f.close();
        ASSERT_TRUE(f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    // lpstat with two queues, Laser1 the default.
    void playScheduler()
    {
        playTool("lpstat", QStringLiteral("case \"$1\" in -e) printf 'Laser1\\nInk2\\n';; "
                                          "-d) echo 'system default destination: Laser1';; esac"));
    }
    QStringList argsOf(const char* tool) const
    {
        QFile f(file(tool) + QStringLiteral(".args"));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }
    // A two-page landscape A4 document with a text on each page.
    void draw(printer::PrinterOutput& out)
    {
        out.setPaper(printer::paperFor(9, {}, 2, 0, 0, QStringLiteral("車検証")));
        out.startDoc();
        out.setFontName(QStringLiteral("ＭＳ ゴシック"));
        out.setFontSize(12);
        out.drawText(30, 20, QStringLiteral("LASER1"));
        out.newPage();
        out.drawText(200, 150, QStringLiteral("PAGE2"));
    }

    QTemporaryDir tmp;
    QByteArray savedPath;
    QString pdfinfo;
    printer::ToolkitQueues saved;
};

TEST_F(PrinterQueues, AQueueTakesTheWholeDocumentAsAPdfOfThePaperThroughLp)
{
    playScheduler();
    // The played lp keeps the spooled file, which the printer layer removes after the hand-over.
    playTool("lp",
             QStringLiteral("for a; do last=\"$a\"; done; /bin/cp \"$last\" '%1'").arg(file("spooled.pdf")));
    EXPECT_EQ(printer::availablePrinterNames(),
              (QStringList{QStringLiteral("Laser1"), QStringLiteral("Ink2"), printer::pdfWriterName()}));
    EXPECT_EQ(printer::choosePrinter(QString()), QStringLiteral("Laser1"));
    EXPECT_EQ(printer::defaultPrinterName(), QStringLiteral("Laser1"));

    printer::PrinterOutput out;
    ASSERT_TRUE(out.selectPrinter(QStringLiteral("Ink2")));
    draw(out);
    ASSERT_TRUE(out.endDoc());
    const QStringList args = argsOf("lp");
    ASSERT_EQ(args.size(), 5);
    EXPECT_EQ(args.mid(0, 4), (QStringList{QStringLiteral("-d"), QStringLiteral("Ink2"), QStringLiteral("-t"),
                                           QStringLiteral("車検証")}));
    EXPECT_FALSE(QFile::exists(args[4])) << "the spool file outlives the hand-over";
    EXPECT_TRUE(out.pages().value(0).isEmpty()) << "the printed document stays open";

    ASSERT_FALSE(pdfinfo.isEmpty());
    qputenv("PATH", savedPath);
    const QVector<QSizeF> sizes = pdfPageSizes(file("spooled.pdf"));
    ASSERT_EQ(sizes.size(), 2);
    for (const QSizeF& size : sizes) { // A4 landscape: 297 x 210 mm
        EXPECT_NEAR(ptToMm(size.width()), 297, 0.5);
        EXPECT_NEAR(ptToMm(size.height()), 210, 0.5);
    }
    QVector<PdfWord> words;
    ASSERT_TRUE(pdfWords(file("spooled.pdf"), words));
    ASSERT_EQ(words.size(), 2);
    EXPECT_EQ(words[1].text, QStringLiteral("PAGE2"));
    EXPECT_EQ(words[1].page, 1);
    EXPECT_NEAR(ptToMm(words[1].xMin), 200, 0.5);
}

TEST_F(PrinterQueues, ARefusedHandOverIsAFailedPrint)
{
    playScheduler();
    playTool("lp", QStringLiteral("echo 'lp: The printer or class does not exist.' >&2; exit 1"));
    printer::PrinterOutput out;
    ASSERT_TRUE(out.selectPrinter(QStringLiteral("Laser1")));
    draw(out);
    EXPECT_FALSE(out.endDoc());
}

// Without the print system's tools the toolkit's hooks answer: its queues and default, its papers, and
// the document printed straight to the queue. Without the hooks there is no queue and nothing is sent.
TEST_F(PrinterQueues, WithoutThePrintSystemToolsTheToolkitAnswers)
{
    EXPECT_EQ(printer::availablePrinterNames(), QStringList{printer::pdfWriterName()});
    EXPECT_EQ(printer::choosePrinter(QStringLiteral("Laser1")), printer::pdfWriterName());
    EXPECT_EQ(printer::defaultPrinterName(), QStringLiteral("NotFound"));
    EXPECT_FALSE(printer::Printer_Papers(QStringLiteral("Laser1")).has_value());

    QStringList printed;
    int pages = 0;
    printer::ToolkitQueues& hooks = printer::toolkitQueues();
    hooks.queues = [] { return QStringList{QStringLiteral("Laser1")}; };
    hooks.defaultQueue = [] { return QStringLiteral("Laser1"); };
    hooks.papers = [](const QString& device) -> std::optional<QList<printer::PrinterPaper>> {
        if (device != QStringLiteral("Laser1"))
            return std::nullopt;
        return printer::Printer_PapersOf({QPageSize(QPageSize::A4), QPageSize(QPageSize::JisB4)});
    };
    hooks.print = [&](const printer::QueueDocument& d) {
        printed << d.deviceName << d.docName;
        pages = int(d.pages->size());
        return true;
    };
    EXPECT_EQ(printer::choosePrinter(QString()), QStringLiteral("Laser1"));
    EXPECT_EQ(printer::defaultPrinterName(), QStringLiteral("Laser1"));
    EXPECT_EQ(
        printer::Printer_Papers(QStringLiteral("Laser1")),
        (QList<printer::PrinterPaper>{{9, QStringLiteral("A4")}, {12, QPageSize(QPageSize::JisB4).name()}}));

    printer::PrinterOutput out;
    ASSERT_TRUE(out.selectPrinter(QStringLiteral("Laser1")));
    draw(out);
    ASSERT_TRUE(out.endDoc());
    EXPECT_EQ(printed, (QStringList{QStringLiteral("Laser1"), QStringLiteral("車検証")}));
    EXPECT_EQ(pages, 2);

    hooks.print = {};
    draw(out);
    EXPECT_FALSE(out.endDoc()) << "a queue print without any way to the queue reported success";
    EXPECT_FALSE(out.pages().value(0).isEmpty()) << "the document that was not printed is kept";
}

} // namespace
} // namespace lm::test
