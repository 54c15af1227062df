#pragma once
// The printer queues as the toolkit's print support sees them. The printer layer asks the print
// system's own tools (lpstat, lp) first and draws its documents without the toolkit's printer classes,
// which bring the widget library with them; the answers only those classes give (the papers of a
// queue, the queues where the tools are missing, printing straight to a queue) come through these
// hooks, which the widget library fills when the program starts. Unfilled, a machine without the tools
// has no queue and an installed queue lists no papers.

#include "platform/printer/print_device.h"
#include "platform/printer/printer_papers.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <optional>

namespace lm::printer
{

// One document for a queue, drawn whole.
struct QueueDocument {
    QString deviceName;
    QString docName;
    PaperSpec paper;
    const QVector<PrintPage>* pages = nullptr;
};

struct ToolkitQueues {
    std::function<QStringList()> queues;
    std::function<QString()> defaultQueue; // empty: none
    std::function<std::optional<QList<PrinterPaper>>(const QString& deviceName)> papers;
    // True when the whole document reached the queue.
    std::function<bool(const QueueDocument& document)> print;
};

ToolkitQueues& toolkitQueues();

} // namespace lm::printer
