#include "platform/printer/printer_output.h"

#include "platform/printer/toolkit_queues.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <optional>

namespace lm::printer
{

namespace
{

// The print system's own tools ask the scheduler each time they run; the toolkit's printer list is read
// once per process and does not see a queue added while the program runs.
QString cupsTool(const char* name)
{
    return QStandardPaths::findExecutable(QString::fromLatin1(name));
}

std::optional<QString> cupsToolOutput(const char* tool, const QStringList& args)
{
    const QString program = cupsTool(tool);
    if (program.isEmpty())
        return std::nullopt;
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit)
        return std::nullopt;
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

// The queues installed now: `lpstat -e`, or the toolkit's list where the tool is missing.
QStringList installedQueues()
{
    const auto out = cupsToolOutput("lpstat", {QStringLiteral("-e")});
    if (!out)
        return toolkitQueues().queues ? toolkitQueues().queues() : QStringList();
    QStringList queues;
    for (const QString& line : out->split(u'\n', Qt::SkipEmptyParts))
        queues << line.trimmed();
    return queues;
}

// The default queue now: `lpstat -d` answers "system default destination: NAME", or that there is none.
QString defaultQueue()
{
    const auto out = cupsToolOutput("lpstat", {QStringLiteral("-d")});
    if (!out)
        return toolkitQueues().defaultQueue ? toolkitQueues().defaultQueue() : QString();
    const qsizetype colon = out->indexOf(u':');
    return colon < 0 ? QString() : out->mid(colon + 1).trimmed();
}

// Draws the pages into a PDF file of the paper's size, the origin at the paper's top-left corner. False
// (and no file left) when the file cannot be written.
bool writePdf(const QString& file, const QString& docName, const PaperSpec& paper,
              const QVector<PrintPage>& pages)
{
    if (file.isEmpty() || !QDir().mkpath(QFileInfo(file).absolutePath()))
        return false;
    bool written = false;
    {
        QPdfWriter writer(file);
        writer.setResolution(1200);
        writer.setTitle(docName);
        writer.setCreator(QStringLiteral("Lumesta"));
        writer.setPageLayout(QPageLayout(paper.pageSize, paper.orientation, QMarginsF()));
        QPainter painter;
        if (painter.begin(&writer)) {
            written = true;
            for (int i = 0; i < pages.size() && written; ++i) {
                if (i > 0)
                    written = writer.newPage();
                if (written)
                    paintPage(painter, pages[i]);
            }
            written = painter.end() && written;
        }
    }
    if (!written)
        QFile::remove(file);
    return written;
}

} // namespace

ToolkitQueues& toolkitQueues()
{
    static ToolkitQueues hooks;
    return hooks;
}

QString pdfWriterName()
{
    return QStringLiteral("Lumesta PDF");
}

QStringList availablePrinterNames()
{
    QStringList names = installedQueues();
    names.append(pdfWriterName());
    return names;
}

QString defaultPrinterName()
{
    const QString name = toolkitQueues().defaultQueue ? toolkitQueues().defaultQueue() : defaultQueue();
    return name.isEmpty() ? QStringLiteral("NotFound") : name;
}

QString Printer_Choose(const QString& configured, const QStringList& queues, const QString& defaultQueue)
{
    if (configured == pdfWriterName() ||
        (!configured.isEmpty() && queues.contains(configured, Qt::CaseSensitive)))
        return configured;
    if (queues.isEmpty())
        return pdfWriterName();
    const bool notSet = configured.trimmed().isEmpty() || configured == QStringLiteral("NotFound");
    if (notSet && queues.contains(defaultQueue, Qt::CaseSensitive))
        return defaultQueue;
    return {};
}

QString choosePrinter(const QString& configured)
{
    // The PDF writer is always there: the print system need not be asked.
    if (configured == pdfWriterName())
        return configured;
    return Printer_Choose(configured, installedQueues(), defaultQueue());
}

bool PrinterOutput::selectPrinter(const QString& deviceName)
{
    if (deviceName != pdfWriterName() && !availablePrinterNames().contains(deviceName, Qt::CaseSensitive))
        return false;
    device_ = deviceName;
    return true;
}

bool PrinterOutput::endDoc()
{
    if (device_.isEmpty())
        return false;
    const QString docName = paper().name.isEmpty() ? QStringLiteral("Lumesta") : paper().name;
    // The pages are dropped once the document was drawn whole; a document that could not be drawn stays.
    const auto drawn = [this](bool whole) {
        if (whole)
            startDoc();
        return whole;
    };
    if (isPdfWriter())
        return drawn(writePdf(pdfPath_, docName, paper(), pages_));
    // A queue takes the document as a PDF handed to the print system's `lp`, which finds a queue added
    // since the program started; without the tool the toolkit prints to the queue itself.
    const QString lp = cupsTool("lp");
    if (lp.isEmpty())
        return toolkitQueues().print && drawn(toolkitQueues().print({device_, docName, paper(), &pages_}));
    QTemporaryDir spool;
    const QString file = spool.filePath(QStringLiteral("document.pdf"));
    if (!spool.isValid() || !drawn(writePdf(file, docName, paper(), pages_)))
        return false;
    QProcess submit;
    submit.start(lp, {QStringLiteral("-d"), device_, QStringLiteral("-t"), docName, file});
    return submit.waitForFinished(60000) && submit.exitStatus() == QProcess::NormalExit &&
           submit.exitCode() == 0;
}

} // namespace lm::printer
