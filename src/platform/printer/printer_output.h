#pragma once
// Paper output: an installed printer (CUPS queues through Qt PrintSupport), chosen by its exact device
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
