#include "controls/toolkit_queues.h"

#include "platform/printer/toolkit_queues.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace lm
{

namespace
{

bool printToQueue(const printer::QueueDocument& document)
{
    QPrinter device(QPrinter::HighResolution);
    device.setPrinterName(document.deviceName);
    if (device.printerName() != document.deviceName)
        return false;
    device.setDocName(document.docName);
    device.setFullPage(true);
    device.setPageLayout(QPageLayout(document.paper.pageSize, document.paper.orientation, QMarginsF()));
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const QVector<printer::PrintPage>& pages = *document.pages;
    for (int i = 0; i < pages.size(); ++i) {
        if (i > 0 && !device.newPage()) {
            device.abort();
            painter.end();
            return false;
        }
        printer::paintPage(painter, pages[i]);
    }
    return painter.end() && device.printerState() != QPrinter::Error &&
           device.printerState() != QPrinter::Aborted;
}

} // namespace

void ToolkitQueues_Install()
{
    printer::ToolkitQueues& hooks = printer::toolkitQueues();
    hooks.queues = [] { return QPrinterInfo::availablePrinterNames(); };
    hooks.defaultQueue = [] { return QPrinterInfo::defaultPrinterName(); };
    hooks.papers = [](const QString& deviceName) -> std::optional<QList<printer::PrinterPaper>> {
        const QPrinterInfo info = QPrinterInfo::printerInfo(deviceName);
        if (info.isNull())
            return std::nullopt;
        return printer::Printer_PapersOf(info.supportedPageSizes());
    };
    hooks.print = printToQueue;
}

} // namespace lm
