#pragma once
// What the benchmarks' raw references share: the bare-QPainter drawing of a page that our print recorded
// (texts, lines, frames and filled boxes at the same places, into a PDF file of its own), the print
// settings of the printing benchmarks, and the temporary database folder of the store benchmarks.

#include "platform/printer/print_device.h"
#include "platform/printer/printer_output.h"
#include "settings/paper_sizes.h"
#include "settings/paths.h"
#include "settings/sysinit_settings.h"
#include "store/job_db.h"
#include "store/schema.h"

#include <QFont>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <initializer_list>

namespace lm::bench
{

// How the bare reference draws a recorded page: its paper, the kinds of operation it draws (the others
// are left out), and the family of its texts.
struct RawPage {
    QPageSize paper = QPageSize(QPageSize::A4);
    std::initializer_list<printer::PrintOp::Kind> kinds = {printer::PrintOp::Text, printer::PrintOp::Line};
    // Empty: each text in the family the engine takes for its font, drawn without hinting so that it is
    // as wide as the engine measured it.
    QString family = QStringLiteral("IPAGothic");
};

inline QPageSize rawPaperMm(double width, double height)
{
    return QPageSize(QSizeF(width, height), QPageSize::Millimeter);
}

// One recorded page drawn with plain QPainter calls into the PDF file `pdf`.
inline void rawPagePdf(const printer::PrintPage& ops, const RawPage& page, const QString& pdf)
{
    QPdfWriter printer(pdf);
    printer.setResolution(1200);
    printer.setPageLayout(QPageLayout(page.paper, QPageLayout::Portrait, QMarginsF()));
    QPainter p(&printer);
    const double dpmm = printer.logicalDpiX() / 25.4;
    QFont font(page.family);
    for (const printer::PrintOp& op : ops) {
        if (std::find(page.kinds.begin(), page.kinds.end(), op.kind) == page.kinds.end())
            continue;
        const QPointF from(op.x1 * dpmm, op.y1 * dpmm);
        const QPointF to(op.x2 * dpmm, op.y2 * dpmm);
        p.setPen(op.style.color);
        switch (op.kind) {
        case printer::PrintOp::Line:
            p.drawLine(from, to);
            break;
        case printer::PrintOp::Box:
            p.drawRect(QRectF(from, to));
            break;
        case printer::PrintOp::FillBox:
            p.fillRect(QRectF(from, to), op.style.color);
            break;
        case printer::PrintOp::Text:
            if (page.family.isEmpty()) {
                font = QFont(printer::printFontFamily(op.style.fontName));
                font.setHintingPreference(QFont::PreferNoHinting);
            }
            font.setPointSizeF(op.style.fontSize);
            p.setFont(font);
            p.drawText(QPointF(from.x(), from.y() + p.fontMetrics().ascent()), op.text);
            break;
        default:
            break;
        }
    }
    p.end();
}

// The print settings of a printing benchmark: layouts and pictures from `posDir`, files in `dataDir`, the
// PDF writer as the printer, and one paper for every document, printed and previewed.
inline void usePdfPrinting(const QString& posDir, const QString& dataDir, const settings::PaperSizeRec& paper)
{
    settings::paths().PosDir = posDir;
    settings::paths().DataDir = dataDir;
    settings::sysIni().PrintFont = QStringLiteral("ＭＳ ゴシック");
    settings::sysIni().PrinterName = printer::pdfWriterName();
    for (settings::PaperSizeRec& r : settings::paperSizeTbl())
        r = paper;
    for (settings::PaperSizeRec& r : settings::paperSizeTblPv())
        r = paper;
}

// A database folder of the benchmark's own: the store and the folder settings point to it, and the job
// databases are made there.
inline void useStoreFolder(const QString& folder)
{
    storeState().DataBaseDir = folder;
    settings::paths().DataBaseDir = folder;
    settings::paths().DataDir = folder;
    schema::Schema_CreateMissing(folder);
}

} // namespace lm::bench
