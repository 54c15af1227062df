/*
 * Keeps the process's single print target and takes a document on it from opening to end. A flow
 * sets the target, usually through PrintTargetScope; Printer_Select or Printer_SelectNext then
 * gives it paper, starts the document, empties the cut notes and resets font, pen, colour and
 * offsets. Print_EndDoc finishes it and reports the cuts, Print_AbortDoc drops it. PrtTarget and
 * PrtPreview must change together, because the flag decides the paper table, the default colour
 * and whether a printer is chosen.
 */
#include "print/print_target.h"

#include "base/messages.h"
#include "platform/env/env.h"
#include "print/print_cuts.h"
#include "settings/paper_sizes.h"
#include "settings/paths.h"
#include "settings/sysinit_settings.h"

#include <QDir>
#include <QFileInfo>

namespace lm::print
{

// kBlue is 0xFF0000 in this byte order, so the last shift yields blue 255 and the other two yield
// 0.
QColor toQColor(qint32 vbColor)
{
    return QColor(vbColor & 0xFF, (vbColor >> 8) & 0xFF, (vbColor >> 16) & 0xFF);
}

PrintState& printState()
{
    static PrintState state;
    return state;
}

const printer::PrintWatch* targetWatch()
{
    const printer::PrintDevice* target = printState().PrtTarget;
    return target ? target->watch() : nullptr;
}

// One object serves the whole run, so the device chosen for one document is still there when
// Printer_SelectNext opens the next.
printer::PrinterOutput& appPrinter()
{
    static printer::PrinterOutput device;
    return device;
}

void usePrinterTarget()
{
    printState().PrtTarget = &appPrinter();
    printState().PrtPreview = 0;
}

namespace
{
// A preview that closes while it is the target hands the target back to the printer; shown again, it
// takes it back.
bool previewReleased(printer::PrintDevice& device)
{
    // A preview that is no longer the target must not displace whatever replaced it.
    if (printState().PrtTarget != &device)
        return false;
    usePrinterTarget();
    return true;
}
void previewRetaken(printer::PrintDevice& device)
{
    usePreviewTarget(device);
}
} // namespace

void usePreviewTarget(printer::PrintDevice& preview)
{
    printer::PrintDevice_SetHooks({&previewReleased, &previewRetaken});
    printState().PrtTarget = &preview;
    printState().PrtPreview = 1;
}

// The old target is saved in the initializer list, before the body switches it; saving it later
// would record the new one.
PrintTargetScope::PrintTargetScope(printer::PrintDevice* preview)
    : before_(printState().PrtTarget), beforePreview_(printState().PrtPreview)
{
    if (preview)
        usePreviewTarget(*preview);
    else
        usePrinterTarget();
}

PrintTargetScope::~PrintTargetScope()
{
    // A target that was no preview, or none yet, is the printer.
    if (before_ && beforePreview_ != 0) {
        // Only the target and its flag are put back. Offsets and colour stay as the flow left them
        // until the next document opens.
        printState().PrtTarget = before_;
        printState().PrtPreview = beforePreview_;
    } else {
        usePrinterTarget();
    }
}

QString pdfPathFor(const QString& paperName)
{
    QString base = paperName.isEmpty() ? QStringLiteral("document") : paperName;
    // A paper name never leaves the PDF folder or breaks the file name.
    for (const QChar c : {u'/', u'\\', u':', u'*', u'?', u'"', u'<', u'>', u'|'})
        base.replace(c, QLatin1Char('_'));
    // Keeps the name from starting with a dot: ".x" becomes "_.x".
    if (base.startsWith(QLatin1Char('.')))
        base.prepend(QLatin1Char('_'));
    const QString folder = QDir(settings::paths().DataDir).filePath(QStringLiteral("PDF"));
    const QString stamp = env::now().toString(QStringLiteral("yyyyMMddHHmmss"));
    QString path = QDir(folder).filePath(base + QLatin1Char('_') + stamp + QStringLiteral(".pdf"));
    // The first retry ends in "_2", then "_3" and so on. The three-argument arg replaces all
    // markers in one pass, so a "%2" inside the paper name is left alone.
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = QDir(folder).filePath(QStringLiteral("%1_%2_%3.pdf").arg(base, stamp, QString::number(n)));
    return path;
}

namespace
{

bool selectDocument(int paperIndex, const QString& paperName, float offsetX, float offsetY,
                    const QString& fontName, bool choosePrinter)
{
    PrintState& s = printState();
    if (!s.PrtTarget)
        usePrinterTarget();
    printer::PrintDevice& target = *s.PrtTarget;
    // Preview and paper read different size tables with the same index, so paperIndex must be
    // valid in whichever table applies.
    if (s.PrtPreview != 0) {
        const settings::PaperSizeRec& row = settings::paperSizeTblPv().at(size_t(paperIndex));
        printer::PaperSpec paper;
        paper.name = paperName;
        paper.pageSize = printer::paperPageSize(256, row.FormName, row.Width, row.Height);
        // A landscape form is drawn across its length in the preview as on paper.
        paper.orientation = row.Orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait;
        target.setPaper(paper);
    } else {
        printer::PrinterOutput& out = appPrinter();
        // Without choosePrinter an already named device is kept and no choice is made; an empty
        // device name forces the choice anyway.
        if ((choosePrinter || out.deviceName().isEmpty()) &&
            !out.selectPrinter(printer::choosePrinter(settings::sysIni().PrinterName))) {
            Msg_Critical(QStringLiteral("ﾌﾟﾘﾝﾀﾄﾞﾗｲﾊﾞがありません｡\r\n処理を中断します｡"),
                         QStringLiteral("ｴﾗｰﾒｯｾｰｼﾞ"));
            // Nothing has been started yet, and the previous document's cut notes are still in
            // place.
            return false;
        }
        const settings::PaperSizeRec& row = settings::paperSizeTbl().at(size_t(paperIndex));
        out.setPaper(
            printer::paperFor(row.Code, row.FormName, row.Orientation, row.Width, row.Height, paperName));
        // Asked after the printer choice, which decides whether the device is the PDF writer.
        // Every document gets a path of its own.
        if (out.isPdfWriter())
            out.setPdfPath(pdfPathFor(paperName));
        s.PrtTarget = &out;
    }
    target.startDoc();
    // Cleared here and not in Print_StartOver, so changing offsets within a document keeps the
    // cuts noted so far.
    PrintCuts_Clear();
    Print_StartOver(offsetX, offsetY, fontName);
    return true;
}

} // namespace

void Print_StartOver(float offsetX, float offsetY, const QString& fontName)
{
    PrintState& s = printState();
    if (!s.PrtTarget)
        return;
    printer::PrintDevice& target = *s.PrtTarget;
    // An empty font name means the configured PrintFont.
    target.setFontName(fontName.isEmpty() ? settings::sysIni().PrintFont : fontName);
    target.setFontSize(10);
    target.setBold(false);
    Print_DrawStyle(0);
    target.setDrawWidth(1);
    Print_SetColor();
    s.PrtOfsX = offsetX;
    s.PrtOfsY = offsetY;
}

bool Printer_Select(int paperIndex, const QString& paperName, float offsetX, float offsetY,
                    const QString& fontName)
{
    return selectDocument(paperIndex, paperName, offsetX, offsetY, fontName, true);
}

bool Printer_SelectNext(int paperIndex, const QString& paperName, float offsetX, float offsetY,
                        const QString& fontName)
{
    return selectDocument(paperIndex, paperName, offsetX, offsetY, fontName, false);
}

void Print_SetColor()
{
    PrintState& s = printState();
    s.PrtColor = s.PrtPreview != 0 ? kBlue : kBlack;
}

void Print_SetColor(qint32 color)
{
    PrintState& s = printState();
    // Monochrome applies to paper only: with MonoPrint at 1, kMagenta becomes black on the printer
    // and stays magenta in a preview.
    s.PrtColor = (s.PrtPreview == 0 && settings::sysIni().MonoPrint() == 1) ? kBlack : color;
}

void Print_DrawStyle(int style)
{
    if (printState().PrtTarget)
        printState().PrtTarget->setDrawStyle(style);
}

void Print_NewPage()
{
    if (printState().PrtTarget)
        printState().PrtTarget->newPage();
}

bool Print_EndDoc()
{
    PrintState& s = printState();
    // A failed end returns before the notice, so the clerk sees no cut message for a document that
    // did not come out.
    if (!s.PrtTarget || !s.PrtTarget->endDoc())
        return false;
    // A value its item could not hold whole was cut to fit: the clerk is told which, once a document.
    if (const QString notice = PrintCuts_Notice(PrintCuts_Noted()); !notice.isEmpty())
        Msg_Exclamation(notice, PrintCuts_Title());
    // A document the PDF writer took says where its file went.
    if (s.PrtTarget == &appPrinter() && appPrinter().isPdfWriter())
        Status_Show(QStringLiteral("PDFファイルに出力しました｡ ") +
                    QDir::toNativeSeparators(appPrinter().pdfPath()));
    return true;
}

// The cut notes are neither shown nor cleared here; opening the next document clears them.
void Print_AbortDoc()
{
    if (printState().PrtTarget)
        printState().PrtTarget->abortDoc();
}

} // namespace lm::print
