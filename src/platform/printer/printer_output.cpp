#include "platform/printer/printer_output.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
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
        return QPrinterInfo::availablePrinterNames();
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
        return QPrinterInfo::defaultPrinterName();
    const qsizetype colon = out->indexOf(u':');
    return colon < 0 ? QString() : out->mid(colon + 1).trimmed();
}

} // namespace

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
    const QString name = QPrinterInfo::defaultPrinterName();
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
    // A queue takes the document as a PDF handed to the print system's `lp`, which finds a queue added
    // since the program started; without the tool the toolkit prints to the queue itself.
    const QString lp = isPdfWriter() ? QString() : cupsTool("lp");
    // The spool folder only for a document handed to `lp` (the PDF writer writes its file directly).
    std::optional<QTemporaryDir> spool;
    QString file = pdfPath_;
    if (!lp.isEmpty()) {
        spool.emplace();
        if (!spool->isValid())
            return false;
        file = spool->filePath(QStringLiteral("document.pdf"));
    }
    QPrinter printer(QPrinter::HighResolution);
    if (isPdfWriter() || !lp.isEmpty()) {
        if (file.isEmpty() || !QDir().mkpath(QFileInfo(file).absolutePath()))
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
    } else {
        printer.setPrinterName(device_);
        if (printer.printerName() != device_)
            return false;
    }
    printer.setDocName(paper().name.isEmpty() ? QStringLiteral("Lumesta") : paper().name);
    printer.setFullPage(true);
    printer.setPageLayout(QPageLayout(paper().pageSize, paper().orientation, QMarginsF()));

    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    for (int i = 0; i < pages_.size(); ++i) {
        if (i > 0 && !printer.newPage()) {
            printer.abort();
            painter.end();
            return false;
        }
        paintPage(painter, pages_[i]);
    }
    const bool ended = painter.end();
    startDoc();
    if (!ended || printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted)
        return false;
    if (lp.isEmpty())
        return true;
    QProcess submit;
    submit.start(lp, {QStringLiteral("-d"), device_, QStringLiteral("-t"), printer.docName(), file});
    return submit.waitForFinished(60000) && submit.exitStatus() == QProcess::NormalExit &&
           submit.exitCode() == 0;
}

} // namespace lm::printer
