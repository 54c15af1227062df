#include "platform/printer/printer_output.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace lm::printer
{

QString pdfWriterName()
{
    return QStringLiteral("Lumesta PDF");
}

QStringList availablePrinterNames()
{
    QStringList names = QPrinterInfo::availablePrinterNames();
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
    return Printer_Choose(configured, QPrinterInfo::availablePrinterNames(),
                          QPrinterInfo::defaultPrinterName());
}

bool PrinterOutput::selectPrinter(const QString& deviceName)
{
    if (!availablePrinterNames().contains(deviceName, Qt::CaseSensitive))
        return false;
    device_ = deviceName;
    return true;
}

bool PrinterOutput::endDoc()
{
    if (device_.isEmpty())
        return false;
    QPrinter printer(QPrinter::HighResolution);
    if (isPdfWriter()) {
        if (pdfPath_.isEmpty() || !QDir().mkpath(QFileInfo(pdfPath_).absolutePath()))
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfPath_);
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
    return ended && printer.printerState() != QPrinter::Error && printer.printerState() != QPrinter::Aborted;
}

} // namespace lm::printer
