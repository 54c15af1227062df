#include "recordbook/print_command.h"

#include "base/messages.h"
#include "lmstool/link_programs.h"
#include "measure/result_view.h"
#include "platform/printer/print_device.h"
#include "print/eco_import.h"
#include "print/hoteki_issue.h"
#include "print/kiroku_style.h"
#include "print/print_target.h"
#include "print/print_text.h"
#include "recordbook/book_dates.h"
#include "recordbook/book_marks.h"
#include "recordbook/book_run.h"
#include "recordbook/certificate_line.h"
#include "recordbook/completion_run.h"
#include "recordbook/parts_slip.h"
#include "recordbook/print_state_store.h"
#include "recordbook/vehicle_sections.h"
#include "settings/key_values.h"
#include "settings/mesinit_settings.h"
#include "settings/paths.h"
#include "settings/prtinit_settings.h"
#include "store/job_db.h"

#include <optional>

namespace lm::recordbook
{

RecordBookContext Book_Context(const BookScreen& s)
{
    RecordBookContext ctx = s.job.ctx;
    ctx.controls = s.controls;
    ctx.FormMode = s.sel.formMode;
    return ctx;
}

namespace
{

PartsColumn partsColumn(const BookScreen& s, const RecordBookContext& ctx, int otherLines)
{
    PartsColumn c;
    c.layout = ctx.settings.KirokuboKind;
    c.bookKind = ctx.sharyo.記録簿;
    c.inspectKind = ctx.sharyo.検査;
    c.kinds = {ctx.settings.SheetKind, ctx.settings.OtherSheetKind};
    c.limit = s.job.limits[size_t(qBound(0, int(c.bookKind), 4))];
    c.otherCheckLines = otherLines;
    c.strikeLines = settings::prt1Number(settings::prtinit::c1::kPartsStrikeLines) == 1;
    return c;
}

RunInputs runInputs(const BookScreen& s, bool preview)
{
    const RecordBookContext& c = s.job.ctx;
    RunInputs in;
    in.boxes = s.sel.box;
    in.bookKind = c.sharyo.記録簿;
    in.inspectKind = c.sharyo.検査;
    in.kinds = {c.settings.SheetKind, c.settings.OtherSheetKind};
    in.firmStyleChosen = print::printState().FirmBookChosen;
    in.numberFillOn = settings::prt2Int(settings::prtinit::c2::kBookNumberFillAlone) == 1;
    const settings::PrtIniSettings& p = settings::prtIni();
    in.offsets = preview ? p.KirokuboPosPv : p.KirokuboPos;
    return in;
}

// The parts slip after the book, when the mode and the settings offer one.
ScreenOutcome<> partsSlip(BookScreen& s)
{
    const RecordBookContext& c = s.job.ctx;
    if (!PartsSlip_Offered(s.sel.formMode, c.sharyo.検査, {c.settings.SheetKind, c.settings.OtherSheetKind}))
        return ScreenOutcome<>::stay();
    const int limit = s.job.limits[size_t(qBound(0, int(c.sharyo.記録簿), 4))];
    const SlipChoice choice = PartsSlip_Choice(settings::prt1Number(settings::prtinit::c1::kPartsSlipPrint),
                                               s.job.parts.overflow, limit, s.OtherCheckLines);
    if (choice.word.isEmpty() || !PartsSlip_Prompt(choice.word))
        return ScreenOutcome<>::stay();
    const settings::PrtIniSettings& p = settings::prtIni();
    print::usePrinterTarget();
    if (!print::Printer_Select(3, QStringLiteral("交換部品票"), p.FormPos[29], p.FormPos[28]))
        return ScreenOutcome<>::close();
    const bool a4 = settings::prt1Number(settings::prtinit::c1::kPartsSlipBlankA4) != 0;
    const bool ok = a4 ? Print_PartsSlipA4(s.job.parts, choice.startRow, SlipHead_Of(c, true))
                       : Print_PartsSlip(s.job.parts, choice.startRow, SlipHead_Of(c, true));
    if (!ok)
        Msg_Exclamation(QStringLiteral("交換部品票を印字できませんでした｡"),
                        QStringLiteral("交換部品票印字"));
    return ScreenOutcome<>::stay();
}

// Whether a zero maximum load prints as one plain value (the question is asked once per print).
void askMaxLoad(BookScreen& s)
{
    RecordBookContext& c = s.job.ctx;
    c.MaxLoadOneLine = print::MaxLoad_AskBracket(c.sharyo.用途, c.carModel.定員2, c.carModel.定員3,
                                                 c.carModel.積載量1, c.carModel.積載量2, c.carModel.積載量3);
}

int paperIndex(const BookScreen& s)
{
    const RecordBookContext& c = s.job.ctx;
    return Book_PaperIndex(c.sharyo.検査, {c.settings.SheetKind, c.settings.OtherSheetKind},
                           c.settings.KirokuboKind);
}

bool selectStyle(BookScreen& s)
{
    const RecordBookContext& c = s.job.ctx;
    int periodic = 0;
    if (!print::Kiroku_SelectStyle(c.sharyo.記録簿, c.sharyo.検査, periodic, s.job.layoutName,
                                   s.job.pictureName, nullptr, false, s.sel.formMode))
        return false;
    s.job.styleNo = periodic;
    return true;
}

// Stores the values, draws the document and marks it printed once delivered. Nothing once printed (the
// command goes on to the parts slip), else how the screen goes on: it closes after a failed save other
// than a lock.
std::optional<ScreenOutcome<>> printBook(BookScreen& s)
{
    // The printer first: a cancelled choice changes no record.
    print::usePrinterTarget();
    if (!print::Printer_Select(paperIndex(s), s.job.pictureName, 0, 0))
        return ScreenOutcome<>::close();
    measure::BrakeVerdicts verdicts = s.job.verdicts;
    PrintRecords job{s.job.ctx.index, s.job.ctx.sharyo, s.job.ctx.kensa, s.job.ctx.hoken, s.job.ctx.carModel};
    PrintStateFill fill =
        PrintState_Fill(job, s.values, settings::mesIni(0), measure::ResultOptions_Current(), verdicts);
    const QString carId = s.job.ctx.index.車両ID;
    const DbResult saved = PrintState_SaveValues(fill, carId);
    AllDB_Close();
    if (saved != DbOk) {
        print::Print_AbortDoc();
        return saved == DbLocked ? ScreenOutcome<>::stay() : ScreenOutcome<>::close();
    }
    // The screen takes the records only now that they are stored.
    s.job.ctx.sharyo = fill.records.sharyo;
    s.job.ctx.kensa = fill.records.kensa;
    s.job.ctx.hoken = fill.records.hoken;
    s.job.ctx.index.受注番号 = fill.records.index.受注番号;
    s.job.ctx.index.進捗状況1 = int32_t(fill.valueBits.apply1(uint32_t(s.job.ctx.index.進捗状況1)));
    s.job.ctx.index.進捗状況2 = int32_t(fill.valueBits.apply2(uint32_t(s.job.ctx.index.進捗状況2)));
    s.job.verdicts = verdicts;
    // The imported marks are stored now: the device's file of the vehicle has served.
    if (!s.job.EcoMarks.isEmpty())
        print::EcoDiag_CsvDelete(s.job.ctx.index.車両ID);

    // The page is drawn as the job stands once printed (the completion marks print with the completion
    // step); the screen takes those steps only when they are stored after delivery.
    RecordBookContext ctx = Book_Context(s);
    ctx.index.進捗状況1 = int32_t(fill.printed.apply1(uint32_t(ctx.index.進捗状況1)));
    ctx.index.進捗状況2 = int32_t(fill.printed.apply2(uint32_t(ctx.index.進捗状況2)));
    QString error;
    const BookSections sections = BookSections_For(s, ctx);
    const RunResult r = Print_Run(runInputs(s, false), sections, &error);
    if (r == RunResult::Failed)
        return ScreenOutcome<>::stay();
    if (r == RunResult::NotDelivered) {
        Msg_Exclamation(QStringLiteral("記録簿をプリンターへ送れませんでした｡") + QStringLiteral("\r\n") +
                            QStringLiteral("印字済みにはしません｡"),
                        QStringLiteral("記録簿印字"));
        return ScreenOutcome<>::stay();
    }
    TallyValues tally{fieldDate(s.job.ctx.sharyo.車検満了日), fieldDate(s.job.ctx.hoken.完成検査日),
                      s.job.ctx.sharyo.旧ナンバープレート};
    const DbResult marked =
        PrintState_Mark(carId, fill.printed, settings::paths().JuryoTallyOn ? &tally : nullptr);
    AllDB_Close();
    if (marked != DbOk) {
        Msg_Exclamation(QStringLiteral("記録簿は印字しましたが印字済みの記録ができませんでした｡") +
                            QStringLiteral("\r\n") + QStringLiteral("もう一度印字し直して下さい｡"),
                        QStringLiteral("記録簿印字"));
        return std::nullopt;
    }
    s.job.ctx.index.進捗状況1 = int32_t(fill.printed.apply1(uint32_t(s.job.ctx.index.進捗状況1)));
    s.job.ctx.index.進捗状況2 = int32_t(fill.printed.apply2(uint32_t(s.job.ctx.index.進捗状況2)));
    return std::nullopt;
}

} // namespace

BookSections BookSections_For(BookScreen& s, const RecordBookContext& ctx)
{
    BookSections t;
    t.vehicle = [&ctx] { Print_Nuke(ctx); };
    t.completion = [&ctx] { Print_Kake(ctx); };
    t.certificateLine = [&ctx] { Print_HotekiNo(ctx); };
    t.numberFill = [&ctx] { print::Hoteki_PrintNumberFill(ctx.sharyo.記録簿); };
    t.parts = [&s, &ctx] {
        // The parts lines start after the other-check lines the page prints.
        s.OtherCheckLines = Marks_Prepare(ctx).OtherCheckLines;
        PartsColumn c = partsColumn(s, ctx, s.OtherCheckLines);
        Print_Parts1(s.job.parts, c);
    };
    return t;
}

void BookPhoto_HandOver(const BookScreen& s)
{
    if (!s.photoButton)
        return;
    QString names = s.values.inspectors[0];
    for (size_t i = 1; i < s.values.inspectors.size(); ++i)
        if (!s.values.inspectors[i].isEmpty())
            names += u',' + s.values.inspectors[i];
    PhotoVehicle v;
    v.検査員 = names;
    LinkProg_Photo(4, s.job.ctx.index.車両ID, v, false);
}

void PhotoCommand_Preview(const BookScreen& s)
{
    BookPhoto_HandOver(s);
    LinkProg_Photo(2, s.job.ctx.index.車両ID, PhotoVehicle{}, true);
}

ScreenOutcome<> PrintCommand_Print(BookScreen& s)
{
    BookPhoto_HandOver(s);
    if (!PrintChecks_Run(s.checks, true) || !PrintChecks_Inspector(s.checks))
        return ScreenOutcome<>::stay();
    const QString title = CallMode_Title(s.sel.formMode);
    if (s.sel.box[0] && !s.MaxLoadAsked)
        askMaxLoad(s);
    s.MaxLoadAsked = false;
    if (!selectStyle(s)) {
        s.ReturnToOpener = false;
        return ScreenOutcome<>::close();
    }
    const RecordBookContext& c = s.job.ctx;
    const QString confirm = print::Kiroku_PrintConfirm(c.sharyo.記録簿, c.sharyo.検査, s.job.parts.overflow,
                                                       partsNote(), s.sel.box[1], false, s.sel.formMode);
    if (Msg_Exclamation(confirm, title, 1) == 1) {
        HandWritten_Notice(s.checks);
        const QString refused = RecordBook_Check(Book_Context(s));
        if (!refused.isEmpty()) {
            Msg_Critical(refused, QStringLiteral("記録簿印字"));
            return ScreenOutcome<>::stay();
        }
        if (const auto stopped = printBook(s))
            return *stopped;
    }
    if (partsSlip(s).closes())
        return ScreenOutcome<>::close();
    s.ReturnToOpener = false;
    return ScreenOutcome<>::close();
}

PreviewFinish PrintCommand_Preview(BookScreen& s, printer::PrintDevice& preview, int& vpos)
{
    BookPhoto_HandOver(s);
    // The inspector's name is checked before the preview opens: its 印刷 would refuse only then.
    if (!PrintChecks_Run(s.checks, false) || !PrintChecks_Inspector(s.checks))
        return PreviewFinish::refused();
    if (s.sel.box[0])
        askMaxLoad(s);
    s.MaxLoadAsked = true;
    if (!selectStyle(s))
        return PreviewFinish::of(ScreenOutcome<>::stay());
    const RecordBookContext& c = s.job.ctx;
    vpos = Preview_Vpos(c.settings.KirokuboKind, s.sel.formMode, c.sharyo.検査);
    print::usePreviewTarget(preview);
    if (!print::Printer_Select(paperIndex(s), s.job.pictureName, 0, 0))
        return PreviewFinish::of(ScreenOutcome<>::close());
    const RecordBookContext ctx = Book_Context(s);
    const QString refused = RecordBook_Check(ctx);
    if (!refused.isEmpty()) {
        print::Print_AbortDoc();
        Msg_Critical(refused, QStringLiteral("記録簿印字"));
        return PreviewFinish::of(ScreenOutcome<>::stay());
    }
    const BookSections sections = BookSections_For(s, ctx);
    Print_Run(runInputs(s, true), sections);
    return PreviewFinish::of(ScreenOutcome<>::stay());
}

} // namespace lm::recordbook
