#pragma once
// The one print target of the process and the document being drawn on it: the application's printer
// (an installed printer or the PDF writer) or a screen's preview, the document's print offsets and
// colour. Printer_Select opens a document; the primitives draw on it until the screen ends it.

#include "platform/printer/print_device.h"
#include "platform/printer/printer_output.h"

#include <QString>

namespace lm::print
{

// A colour as the documents pass it: red in the low byte, then green, then blue.
constexpr qint32 vbRGB(int r, int g, int b)
{
    return qint32(r & 0xFF) | (qint32(g & 0xFF) << 8) | (qint32(b & 0xFF) << 16);
}
QColor toQColor(qint32 vbColor);

inline constexpr qint32 kBlack = 0;
inline constexpr qint32 kBlue = vbRGB(0, 0, 255);
inline constexpr qint32 kMagenta = vbRGB(255, 0, 255);

struct PrintState {
    printer::PrintDevice* PrtTarget = nullptr;
    int PrtPreview = 0; // 1 while the target is a preview
    float PrtOfsX = 0;  // mm, added to every x
    float PrtOfsY = 0;  // mm, subtracted from every y
    qint32 PrtColor = kBlack;
    bool PrtKeepBlanks = false;
    // The chain's own record book was chosen in the last record-book style selection.
    bool FirmBookChosen = false;

    void reset() { *this = PrintState{}; }
};
PrintState& printState();
// The watch a check set on the target's device (PrintDevice::setWatch), or nullptr: none in the program.
const printer::PrintWatch* targetWatch();

// The application's printer: the paper target of every document.
printer::PrinterOutput& appPrinter();

// Sets the paper target (PrtPreview 0) or a preview (PrtPreview 1) as the print target. A preview that
// closes or goes away gives the target back to the printer.
void usePrinterTarget();
void usePreviewTarget(printer::PrintDevice& preview);

// The target of one print or preview flow for its run: the screen's preview it is handed, or the printer
// when it is handed none. When the flow ends, however it ends, the target it found is the target again
// (the printer, outside a flow), so no screen sets the target and none finds a preview left as the
// target of its next print. Flows called by a flow nest.
class PrintTargetScope
{
public:
    explicit PrintTargetScope(printer::PrintDevice* preview = nullptr);
    ~PrintTargetScope();
    PrintTargetScope(const PrintTargetScope&) = delete;
    PrintTargetScope& operator=(const PrintTargetScope&) = delete;

private:
    printer::PrintDevice* before_;
    int beforePreview_;
};

// Opens a document on the target. False when the configured printer is not installed (paper only).
bool Printer_Select(int paperIndex, const QString& paperName, float offsetX, float offsetY,
                    const QString& fontName = QString());
// Opens the next document of a print made of several documents (the sheets of a register run) as
// Printer_Select does, on the printer the print's first Printer_Select chose: the print system is not
// asked again for every sheet. Without a printer chosen yet it is Printer_Select.
bool Printer_SelectNext(int paperIndex, const QString& paperName, float offsetX, float offsetY,
                        const QString& fontName = QString());
// The document just opened on the target takes other offsets, and font, size, pen and colour as
// Printer_Select leaves them, on the same printer and paper.
void Print_StartOver(float offsetX, float offsetY, const QString& fontName = QString());
// Sets the colour of what the primitives draw; without an argument the target's default colour.
void Print_SetColor();
void Print_SetColor(qint32 color);
// Line style: 0 solid, 2 dotted.
void Print_DrawStyle(int style);

// Starts a new page of the open document.
void Print_NewPage();
// Ends the document: true when it reached the printer or the PDF file (a preview always ends). Callers
// mark a document printed only then. A document that cut a value to fit its item names the cuts to the
// clerk (print/print_cuts.h; the notes stay readable until the next document starts).
bool Print_EndDoc();
// Drops the open document: nothing of it is printed.
void Print_AbortDoc();

// The PDF file a document of this paper name written now goes to: DataDir/PDF/<paper>_<time>.pdf,
// never replacing a file that exists.
QString pdfPathFor(const QString& paperName);

} // namespace lm::print
