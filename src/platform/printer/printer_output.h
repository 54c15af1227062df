#pragma once
// Paper output: an installed printer (CUPS queues, see toolkit_queues.h), chosen by its exact device
// name, or the PDF writer, which the device list offers beside the printers. A document is drawn first
// and sent whole at its end, so a document whose drawing fails never leaves half a job queued.

#include "platform/printer/print_device.h"

#include <QStringList>

namespace lm::printer
{

// The name under which the PDF writer appears in the device list.
QString pdfWriterName();

// Device names of the installed printers, then the PDF writer.
QStringList availablePrinterNames();

// The system's default printer, or "NotFound" when there is none.
QString defaultPrinterName();

// The device a print goes to, decided from the queues installed when the print starts (so a queue added
// while the program runs is used at once): the configured name when it is installed or names the PDF
// writer; a name not set (empty or "NotFound") takes the default queue. On a machine without any queue a
// name that is not set or not installed prints to the PDF writer, so a workshop's first print works.
// Empty when a name that is set is not installed on a machine with queues.
QString Printer_Choose(const QString& configured, const QStringList& queues, const QString& defaultQueue);

// Printer_Choose on the queues installed now.
QString choosePrinter(const QString& configured);

class PrinterOutput : public PrintDevice
{
public:
    // Makes the printer of exactly this device name (case-sensitive) the destination; false when no such
    // device is installed (the destination is then unchanged).
    bool selectPrinter(const QString& deviceName);
    const QString& deviceName() const { return device_; }
    bool isPdfWriter() const { return device_ == pdfWriterName(); }

    // The file the PDF writer writes the next document to.
    void setPdfPath(const QString& path) { pdfPath_ = path; }
    const QString& pdfPath() const { return pdfPath_; }

    // Renders every page to the destination; true when the whole document reached it.
    bool endDoc() override;

private:
    QString device_;
    QString pdfPath_;
};

} // namespace lm::printer
