/*
 * Runs the print and preview commands of the record-book screen and the small edits of its mode,
 * mileages and names. The Book_ functions turn the screen state into the inputs of the checks, the
 * stored values and the drawing. A print goes through checks, style choice, confirmation, saving,
 * drawing and marking as printed, and then offers the parts slip. A preview shares the checks and
 * the drawing sections but saves and marks nothing. BookScreen carries the state between these
 * steps, so their order matters: the slip, for example, reads the line count that drawing the book
 * leaves behind.
 */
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
#include "recordbook/call_mode.h"
#include "recordbook/certificate_line.h"
#include "recordbook/completion_run.h"
#include "recordbook/parts_slip.h"
#include "recordbook/print_state_store.h"
#include "recordbook/vehicle_sections.h"
#include "settings/ehoteki_settings.h"
#include "settings/key_values.h"
#include "settings/mesinit_settings.h"
#include "settings/paths.h"
#include "settings/prtinit_settings.h"
#include "settings/sysinit_settings.h"
#include "store/job_db.h"
#include "store/step_bits.h"

#include <optional>

namespace lm::recordbook
{

// Gathers what PrintState_Fill needs. Values travel together with their enabled flags, so a
// disabled field still hands over its content and the flag tells them apart.
PrintStateInputs Book_PrintInputs(const BookScreen& s)
{
    const SelectionState& sel = s.sel;
    const BookEntries& e = s.entries;
    PrintStateInputs v;
    v.box = sel.box;
    v.dateEnabled = sel.dateEnabled;
    v.dates = sel.dates;
    v.chiefEnabled = sel.chief;
    v.chief = e.chief;
    v.inspectors = e.inspectors;
    v.mileageCheckEnabled = sel.mileageCheck;
    v.mileageInspEnabled = sel.mileageInsp;
    v.mileageCheck = e.mileageCheck;
    v.mileageInsp = e.mileageInsp;
    v.odoReplaced = e.odoReplaced;
    v.fuelEnabled = sel.fuel;
    v.tankCount = e.tankCount;
    v.capacity1 = e.capacity1;
    v.capacity2 = e.capacity2;
    v.otherEnabled = sel.other;
    v.otherText = sel.otherText;
    // The order number counts as enabled only when its field is open and orderNoUnlinked is 1.
    v.orderNoEnabled = sel.orderNo && s.in.orderNoUnlinked == 1;
    v.orderNo = e.orderNo;
    v.lockBoxes = e.lockBoxes;
    v.expiryMode = s.in.expiryMode;
    v.BodyShapeClass = s.in.BodyShapeClass;
    return v;
}

// Takes a snapshot for the print checks from the screen, the job and the settings. Later edits do
// not reach it, so the print and preview commands build a new one on each run.
PrintCheckInputs Book_CheckInputs(const BookScreen& s)
{
    const SelectionState& sel = s.sel;
    const BookEntries& e = s.entries;
    const RecordBookContext& c = s.job.ctx;
    PrintCheckInputs k;
    k.formMode = sel.formMode;
    k.box = sel.box;
    k.boxEnabled = sel.boxEnabled;
    k.steps1 = uint32_t(c.index.進捗状況1);
    k.steps2 = uint32_t(c.index.進捗状況2);
    k.HhcType = s.in.HhcType;
    k.blankMarkCheck = settings::sysInt(settings::sysinit::kMarkBlankCheck);
    k.inspectionHistory = settings::sysInt(settings::sysinit::kFKensa);
    k.eCertificate = settings::eHotekiIni().Operation;
    k.mileageCheckEnabled = sel.mileageCheck;
    k.mileageInspEnabled = sel.mileageInsp;
    k.mileageCheck = e.mileageCheck;
    k.mileageInsp = e.mileageInsp;
    k.mileageInspText = QString::number(e.mileageInsp);
    const int visit = c.index.入庫回数;
    // Visits 1 to 5 index the stored mileages directly. Any other visit number gives 0 instead of
    // reading outside that range.
    k.storedVisitMileage = visit >= 1 && visit <= 5 ? c.sharyo.走行距離[size_t(visit)] : 0;
    k.PrevMileage = s.job.PrevMileage;
    k.PrevInspMileage = s.job.PrevInspMileage;
    k.odoReplaced = e.odoReplaced;
    k.firstInspector = e.inspectors[0];
    k.inspectorFrame = sel.inspectors;
    k.inspectorPrint = settings::prt1Number(settings::prtinit::c1::kInspectorNamePrint);
    k.recordBook = Book_IsRecordBook(c.sharyo.検査, s.in.kinds);
    k.inspectKind = c.sharyo.検査;
    k.bookKind = c.sharyo.記録簿;
    k.layout = s.in.layout;
    k.kinds = s.in.kinds;
    k.padTiming = c.settings.PadTiming;
    return k;
}

// Rebuilds the control values that the drawing code reads from RecordBookContext::controls, so
// that the page can be drawn from the screen state alone.
BookControls Book_Controls(const BookScreen& s)
{
    const SelectionState& sel = s.sel;
    const BookEntries& e = s.entries;
    BookControls bc;
    bc.SSCheck0 = sel.box;
    bc.SSCheck1_11 = e.nutAdvice;
    bc.SSCheck1_11Enabled = sel.nutFrame;
    bc.SSCheck1_12 = e.oneTank;
    bc.SSCheck3 = e.odoReplaced;
    bc.Combo1 = {e.chief, e.inspectors[0], e.inspectors[1], e.inspectors[2]};
    // Slot 0 is the chief mechanic; slots 1 to 3 are the inspectors and share one enabled flag.
    for (size_t i = 0; i < 4; ++i)
        bc.Combo1Enabled[i] = i == 0 ? sel.chief : sel.inspectors;
    bc.Combo1List1 = s.job.names[1].items;
    for (size_t i = 0; i < 5; ++i)
        bc.imDate1[i] = DateField{.Value = sel.dates[i], .Enabled = sel.dateEnabled[i]};
    // The mileages print as the state holds them, in the boxes' format; the tanks as the boxes took them.
    const std::array<int32_t, 5> numbers{e.mileageCheck, e.mileageInsp, e.tankCount, e.capacity1,
                                         e.capacity2};
    // Same order as the numbers above: check mileage, inspection mileage, tank count, two
    // capacities. The second capacity is off when the one-tank box is ticked.
    const std::array<bool, 5> enabled{sel.mileageFrame && sel.mileageCheck,
                                      sel.mileageFrame && sel.mileageInsp, sel.fuel, sel.fuel,
                                      sel.fuel && !e.oneTank};
    for (size_t i = 0; i < 5; ++i)
        bc.ImNumber1[i] = NumberField{
            .Value = numbers[i], .Enabled = enabled[i], .Empty = false, .Text = QString::number(numbers[i])};
    bc.imText1_0 = e.orderNo;
    bc.SSFrame1_1Visible = s.orderFrame;
    bc.SSFrame1_19Enabled = sel.fuel;
    bc.SSFrame2Enabled = sel.other;
    bc.imText2 = sel.otherText;
    bc.imText1_1 = e.phone;
    bc.SSOption5 = e.phoneKind;
    // The completion part's locks and load-bed formula as ticked, the NR and recall answers while their
    // frames are open.
    for (size_t i = 0; i < e.lockBoxes.size(); ++i)
        bc.SSCheck1[i] = e.lockBoxes[i] != 0;
    bc.SSCheck1[10] = e.loadBedFormula;
    bc.SSFrame1_17Enabled = sel.nr;
    bc.SSFrame1_18Enabled = sel.recall;
    bc.SSOption3 = e.nrDevice;
    bc.SSOption4 = e.recall;
    return bc;
}

RecordBookContext Book_Context(const BookScreen& s)
{
    // Works on a copy: the controls and the call mode set here do not reach the job's own context.
    RecordBookContext ctx = s.job.ctx;
    ctx.controls = Book_Controls(s);
    ctx.FormMode = s.sel.formMode;
    return ctx;
}

namespace
{

// Describes the parts column for Print_Parts1. The layout and kinds come from the context being
// drawn, the row limits from the job.
PartsColumn partsColumn(const BookScreen& s, const RecordBookContext& ctx, int otherLines)
{
    PartsColumn c;
    c.layout = ctx.settings.KirokuboKind;
    c.bookKind = ctx.sharyo.記録簿;
    c.inspectKind = ctx.sharyo.検査;
    c.kinds = {ctx.settings.SheetKind, ctx.settings.OtherSheetKind};
    // The book kind is clamped to 0..4 before it indexes the limits; a kind of 7 would use entry
    // 4.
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
    // The preview differs from the print only in its position offsets; the remaining inputs are
    // the same for both.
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
    // Declining the prompt counts as an ordinary end, not as a failure: "stay" lets
    // PrintCommand_Print run on to its normal close.
    if (choice.word.isEmpty() || !PartsSlip_Prompt(choice.word))
        return ScreenOutcome<>::stay();
    const settings::PrtIniSettings& p = settings::prtIni();
    // The slip is a document of its own, so the printer target and its paper are selected again
    // after the book.
    print::usePrinterTarget();
    if (!print::Printer_Select(3, QStringLiteral("交換部品票"), p.FormPos[29], p.FormPos[28]))
        return ScreenOutcome<>::close();
    const bool a4 = settings::prt1Number(settings::prtinit::c1::kPartsSlipBlankA4) != 0;
    const bool ok = a4 ? Print_PartsSlipA4(s.job.parts, choice.startRow, SlipHead_Of(c, true))
                       : Print_PartsSlip(s.job.parts, choice.startRow, SlipHead_Of(c, true));
    // A slip that was not delivered brings a notice but no other outcome, as the book has been
    // dealt with by then.
    if (!ok)
        Msg_Exclamation(QStringLiteral("交換部品票を印字できませんでした｡"),
                        QStringLiteral("交換部品票印字"));
    return ScreenOutcome<>::stay();
}

// Whether a zero maximum load prints as one plain value (the question is asked once per print).
void askMaxLoad(BookScreen& s)
{
    RecordBookContext& c = s.job.ctx;
    // The answer goes into the job's context, so this must run before Book_Context copies that
    // context for drawing.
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
    // The style number is received in a local and reaches the job only when the selection
    // succeeds, so a failed one leaves styleNo as it was.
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
    // PrintState_Fill gets a copy of the verdicts. It goes back to the job only after a successful
    // save, so a failed save leaves the screen's verdicts unchanged.
    measure::BrakeVerdicts verdicts = s.job.verdicts;
    PrintRecords job{s.job.ctx.index, s.job.ctx.sharyo, s.job.ctx.kensa, s.job.ctx.hoken, s.job.ctx.carModel};
    PrintStateFill fill = PrintState_Fill(job, Book_PrintInputs(s), settings::mesIni(0),
                                          measure::ResultOptions_Current(), verdicts);
    const QString carId = s.job.ctx.index.車両ID;
    const DbResult saved = PrintState_SaveValues(fill, carId);
    AllDB_Close();
    if (saved != DbOk) {
        // The printer was selected before the save, so the document has to be dropped on this
        // path.
        print::Print_AbortDoc();
        // Changes made elsewhere lead to the reload question and the screen stays open whatever
        // the answer. Other save failures close it unless Save_KeepsEntries says that the entries
        // are to be kept.
        if (!fill.changedElsewhere.isEmpty()) {
            s.ReloadAsked = PrintState_AskReload(fill);
            return ScreenOutcome<>::stay();
        }
        return ScreenOutcome<>::closeWhen(!Save_KeepsEntries(saved));
    }
    // The screen takes the records only now that they are stored.
    s.job.ctx.sharyo = fill.records.sharyo;
    s.job.ctx.kensa = fill.records.kensa;
    s.job.ctx.hoken = fill.records.hoken;
    s.job.ctx.index.受注番号 = fill.records.index.受注番号;
    // Only the bits stored with the values are applied here. The bits for "printed" are kept apart
    // in fill.printed until the document is delivered and marked.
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
    // The values saved above stay stored after a failed or undelivered run, but the printed steps
    // are not recorded.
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
    // The tally values are passed only while the tally is switched on; otherwise the pointer is
    // null.
    const DbResult marked =
        PrintState_Mark(carId, fill.printed, settings::paths().JuryoTallyOn ? &tally : nullptr);
    AllDB_Close();
    if (marked != DbOk) {
        Msg_Exclamation(QStringLiteral("記録簿は印字しましたが印字済みの記録ができませんでした｡") +
                            QStringLiteral("\r\n") + QStringLiteral("もう一度印字し直して下さい｡"),
                        QStringLiteral("記録簿印字"));
        // The paper is already printed, so the command goes on to the parts slip just as after
        // success. The screen's step words are left without the printed bits, in line with the
        // failed marking.
        return std::nullopt;
    }
    // The job itself takes the printed steps only here; until now only the local drawing context
    // had them.
    s.job.ctx.index.進捗状況1 = int32_t(fill.printed.apply1(uint32_t(s.job.ctx.index.進捗状況1)));
    s.job.ctx.index.進捗状況2 = int32_t(fill.printed.apply2(uint32_t(s.job.ctx.index.進捗状況2)));
    return std::nullopt;
}

} // namespace

// Supplies the drawing callbacks that Print_Run uses for print and preview alike. They hold
// references to ctx and the screen, not copies, so both must outlive the returned object; the
// callers keep ctx in a local until Print_Run is back.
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

// Passes the inspectors' names to the photo program; without the photo button it does nothing.
void BookPhoto_HandOver(const BookScreen& s, const CompanionPorts& companions)
{
    if (!s.photoButton)
        return;
    const std::array<QString, 3>& inspectors = s.entries.inspectors;
    QString names = inspectors[0];
    // Empty second and third names are left out, so "A", "" and "C" become "A,C".
    for (size_t i = 1; i < inspectors.size(); ++i)
        if (!inspectors[i].isEmpty())
            names += u',' + inspectors[i];
    PhotoVehicle v;
    v.検査員 = names;
    LinkProg_Photo(companions, 4, s.job.ctx.index.車両ID, v, false);
}

void PhotoCommand_Preview(const BookScreen& s, const CompanionPorts& companions)
{
    // The names are handed over first, so the photo program has them before the second call below.
    BookPhoto_HandOver(s, companions);
    LinkProg_Photo(companions, 2, s.job.ctx.index.車両ID, PhotoVehicle{}, true);
}

// Runs the whole print command. Declining a check keeps the screen open; cancelling the
// confirmation skips the book but still offers the parts slip, after which the screen closes.
ScreenOutcome<> PrintCommand_Print(BookScreen& s, const CompanionPorts& companions)
{
    BookPhoto_HandOver(s, companions);
    const PrintCheckInputs checks = Book_CheckInputs(s);
    // The inspector check runs only when the earlier questions let the print go on, so a stopped
    // command shows no further notice.
    if (!PrintChecks_Run(checks, true) || !PrintChecks_Inspector(checks))
        return ScreenOutcome<>::stay();
    const QString title = CallMode_Title(s.sel.formMode);
    // A preview has already asked the maximum-load question and set the flag, so a print that
    // follows does not repeat it. The flag is cleared right after, and the next print without a
    // preview asks again.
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
    // Style 1 offers OK and Cancel, and 1 is OK.
    if (Msg_Exclamation(confirm, title, 1) == 1) {
        HandWritten_Notice(checks);
        // This check comes before printBook, so a refused job has neither a document open nor any
        // value saved.
        const QString refused = RecordBook_Check(Book_Context(s));
        if (!refused.isEmpty()) {
            Msg_Critical(refused, QStringLiteral("記録簿印字"));
            return ScreenOutcome<>::stay();
        }
        // An empty result means go on to the parts slip; a filled one is the screen's outcome and
        // ends the command.
        if (const auto stopped = printBook(s))
            return *stopped;
    }
    if (partsSlip(s).closes())
        return ScreenOutcome<>::close();
    s.ReturnToOpener = false;
    return ScreenOutcome<>::close();
}

// Draws the record book on the preview device. vpos is written only once the style has been
// selected, so on an earlier return the caller's value stands.
PreviewFinish PrintCommand_Preview(BookScreen& s, const CompanionPorts& companions,
                                   printer::PrintDevice& preview, int& vpos)
{
    BookPhoto_HandOver(s, companions);
    // The inspector's name is checked before the preview opens: its 印刷 would refuse only then.
    const PrintCheckInputs checks = Book_CheckInputs(s);
    // With false as its second argument, PrintChecks_Run leaves out the blank-mark question, which
    // belongs to the print itself.
    if (!PrintChecks_Run(checks, false) || !PrintChecks_Inspector(checks))
        return PreviewFinish::refused();
    if (s.sel.box[0])
        askMaxLoad(s);
    // Set even when box 0 is not ticked, and it stays set until the next print clears it.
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
        // Unlike in the print command, the target is already selected when the refusal is found,
        // so the document is aborted before the message appears.
        print::Print_AbortDoc();
        Msg_Critical(refused, QStringLiteral("記録簿印字"));
        return PreviewFinish::of(ScreenOutcome<>::stay());
    }
    const BookSections sections = BookSections_For(s, ctx);
    // The page shows the job with the step bits it has now. The printed bits that printBook adds
    // to its drawing context are not applied here.
    Print_Run(runInputs(s, true), sections);
    return PreviewFinish::of(ScreenOutcome<>::stay());
}

// Toggles between the mode the screen was opened with and the batch mode. The caption names the
// mode the button leads to, so "一括モード" is shown while the handed mode is active.
void BookMode_Switch(BookScreen& s)
{
    SelectionState& sel = s.sel;
    sel.box.fill(false);
    if (s.modeCaption != QStringLiteral("一括モード")) {
        s.modeCaption = QStringLiteral("一括モード");
        sel.formMode = s.handedMode;
        WorkDates_Check(sel, s.in);
        return;
    }
    const QString caption = CallMode_ButtonCaption(s.handedMode);
    // A mode without a button caption leaves the old text in place.
    if (!caption.isEmpty())
        s.modeCaption = caption;
    sel.formMode = 3;
    WorkDates_Check(sel, s.in);
    // Batch mode ticks every enabled box through SSCheck0_Click, as if clicked. The flags are read
    // afresh on each pass, because each click works on the same selection state and may change the
    // boxes still to come.
    for (int i = 0; i < 6; ++i)
        if (sel.boxEnabled[size_t(i)] && !sel.box[size_t(i)])
            SSCheck0_Click(sel, s.in, i, true);
}

// Index 0 is the check mileage, another index the inspection mileage. The result sets the
// odometer-replaced mark, which in turn silences the inspection-mileage question in
// PrintChecks_Run.
void Mileage_Changed(BookScreen& s, int index)
{
    BookEntries& e = s.entries;
    const uint32_t done = uint32_t(s.job.ctx.index.進捗状況1);
    const int32_t check = e.mileageCheck;
    // The inspection mileage follows the check mileage until the certificate is issued or the OCR
    // sheet printed; after that it keeps its own value.
    if (index == 0 && (done & (steps::prog1::CertIssued | steps::prog1::OcrPrinted)) == 0)
        e.mileageInsp = check;
    const int32_t insp = e.mileageInsp;
    // With 52000 at the previous visit, entering 51000 as check mileage sets the mark. A change of
    // the inspection mileage looks only at whether it lies below the check mileage.
    e.odoReplaced = index == 0 ? (s.job.PrevMileage > check || check > insp) : check > insp;
}

QString& Book_Name(BookScreen& s, int index)
{
    // Returns a reference, so callers can also assign through it. The index must be 0 for the
    // chief or 1 to 3 for an inspector; it is not checked.
    return index == 0 ? s.entries.chief : s.entries.inspectors[size_t(index - 1)];
}

void Name_Chosen(BookScreen& s, int index)
{
    QString name = Book_Name(s, index);
    // The "手書き記入" entry is stripped before comparing. If nothing else is left the choice stands,
    // so several fields may hold it at once.
    name.remove(QStringLiteral("手書き記入"));
    if (name.isEmpty())
        return;
    // A name that another inspector field already holds is refused by putting back the field's
    // earlier entry from namesEntered. The field's own slot is skipped, since it would match
    // itself.
    for (int i = 1; i <= 3; ++i)
        if (i != index && !Book_Name(s, i).isEmpty() && Book_Name(s, i) == name) {
            Book_Name(s, index) = s.namesEntered[size_t(index)];
            return;
        }
}

} // namespace lm::recordbook
