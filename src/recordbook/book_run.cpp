/*
 * Checks, prints and proofs the vehicle-data section of a record book. The check and the print
 * both build the mark tables through Marks_Prepare, so a list that fails there is refused before a
 * proof opens its document. Printing picks one sheet routine and turns the exceptions it catches
 * into an abort, a message and false. The proof runs the check, loads the layout, opens a PDF and
 * then uses the same print path, so layout and document must be in place before the section
 * prints.
 */
#include "recordbook/book_run.h"

#include "base/messages.h"
#include "platform/printer/printer_output.h"
#include "platform/vb/vb.h"
#include "print/layout_file.h"
#include "print/layout_set.h"
#include "print/print_target.h"
#include "recordbook/book_marks.h"
#include "recordbook/certificate_line.h"
#include "recordbook/completion_run.h"
#include "recordbook/periodic_sheet.h"
#include "recordbook/vehicle_sections.h"
#include "settings/paper_sizes.h"
#include "settings/sysinit_settings.h"

#include <QDir>
#include <QFileInfo>

namespace lm::recordbook
{

QString RecordBook_Check(const RecordBookContext& ctx)
{
    // Kinds 0 to 4 pass; -1 or 5, for example, is refused here before the tables are tried.
    const int kind = ctx.sharyo.記録簿;
    if (kind < 0 || kind > 4)
        return QStringLiteral("記録簿の様式が指定されていないため実行できません｡");
    // The tables themselves are dropped; what counts is whether building them throws, and the
    // exception's text becomes the answer.
    try {
        // The tables are built from the list exactly as the run builds them.
        (void)Marks_Prepare(ctx);
    } catch (const RecordBookError& e) {
        return e.text();
    }
    return {};
}

bool RecordBook_PrintSection(const RecordBookContext& ctx)
{
    QString error;
    try {
        Print_Nuke(ctx);
        if (ctx.controls.SSCheck0[2])
            Print_HotekiNo(ctx);
        if (ctx.controls.SSCheck0[5])
            Print_Kake(ctx);
        return true;
    } catch (const RecordBookError& e) {
        error = e.text();
    } catch (const vb::VbError& e) {
        error = QStringLiteral("記録簿の印字中にエラーが発生しました｡(") + QString::number(e.number()) +
                QStringLiteral(")");
    } catch (const std::exception& e) {
        error = QStringLiteral("記録簿の印字中にエラーが発生しました｡") + QString::fromUtf8(e.what());
    }
    // Reached from the handlers alone, since success returns inside the try. The caller must not
    // end the document after false.
    print::Print_AbortDoc();
    Msg_Critical(error + QStringLiteral("\r\n印字を中止しました｡"), QStringLiteral("ｴﾗｰﾒｯｾｰｼﾞ"));
    return false;
}

void Print_Nuke(const RecordBookContext& ctx)
{
    // Built ahead of the sheet choice, so a bad list stops even the Other sheet, which takes no
    // tables.
    MarkTables tables = Marks_Prepare(ctx);
    switch (sheetChoice(ctx)) {
    case SheetChoice::Statutory:
        Print_TenkenHoutei(ctx, tables);
        return;
    case SheetChoice::Other:
        Print_TenkenSonota(ctx);
        return;
    case SheetChoice::RecordBook:
        break;
    }
    // Kinds without a case of their own share the default: 5 goes to Print_Nuke3, 7 to
    // Print_Nuke1.
    switch (ctx.settings.KirokuboKind) {
    case 1:
        Print_Nuke2(ctx, tables);
        break;
    case 5:
        Print_Nuke3(ctx, tables);
        break;
    case 12:
        Print_Nuke4(ctx, tables);
        break;
    default:
        Print_Nuke1(ctx, tables);
    }
}

bool RecordBook_Proof(const RecordBookContext& ctx, const QString& layoutName, QString& pdfPath,
                      QString& error)
{
    error = RecordBook_Check(ctx);
    if (!error.isEmpty())
        return false;
    try {
        print::Layout_Load(layoutName, true);
    } catch (const print::LayoutError& e) {
        error = QString::fromUtf8(e.what());
        return false;
    }
    print::usePrinterTarget();
    // The shared setting names the PDF writer just for the selection and is put back before the
    // result is tested, so a refused selection leaves it restored too.
    const QString saved = settings::sysIni().PrinterName;
    settings::sysIni().PrinterName = printer::pdfWriterName();
    const bool opened = print::Printer_Select(0, layoutName + QStringLiteral("_proof"), 0, 0);
    settings::sysIni().PrinterName = saved;
    if (!opened) {
        error = QStringLiteral("PDFに出力できません｡");
        return false;
    }
    // A shipped layout is proofed on the paper it was drawn for; a shop's own on the record book's paper.
    if (const print::ShippedLayout* shipped = print::shippedLayout(layoutName)) {
        printer::PaperSpec paper;
        paper.name = layoutName;
        paper.pageSize = QPageSize(shipped->paper, QPageSize::Millimeter);
        print::appPrinter().setPaper(paper);
    }
    // Must precede the mkpath, which reads the path back from the printer to create its folder.
    if (!pdfPath.isEmpty())
        print::appPrinter().setPdfPath(pdfPath);
    QDir().mkpath(QFileInfo(print::appPrinter().pdfPath()).absolutePath());
    if (!RecordBook_PrintSection(ctx)) {
        error = QStringLiteral("印字を中止しました｡");
        return false;
    }
    // Taken before the document ends, so the error text below can name the file.
    pdfPath = print::appPrinter().pdfPath();
    if (!print::Print_EndDoc()) {
        error = pdfPath + QStringLiteral(": PDFに出力できません｡");
        return false;
    }
    return true;
}

} // namespace lm::recordbook
