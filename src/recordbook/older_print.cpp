/*
 * Takes one visit's record book from the database to the paper. OlderJob_Open fills an OlderJob
 * with the records and an OlderScreen with the inputs, and the print and preview commands then
 * work on those two. Each run combines them into an OlderBook, a value of its own, which
 * Print_Main hands to the section printers. A print saves the entered values first, prints next,
 * and stores the printed bits only once the document was delivered, so a failed delivery leaves
 * the job unprinted in the database. The preview goes through the same checks and sections but
 * stores nothing.
 */
#include "recordbook/older_print.h"

#include "base/messages.h"
#include "base/run_state.h"
#include "measure/result_view.h"
#include "platform/printer/print_device.h"
#include "print/eco_import.h"
#include "print/kiroku_style.h"
#include "print/print_target.h"
#include "print/print_text.h"
#include "recordbook/older_sections.h"
#include "recordbook/parts_slip.h"
#include "recordbook/print_checks.h"
#include "recordbook/print_state.h"
#include "recordbook/print_state_store.h"
#include "settings/ehoteki_settings.h"
#include "settings/key_values.h"
#include "settings/mesinit_settings.h"
#include "settings/paths.h"
#include "settings/prtinit_settings.h"
#include "settings/sysinit_settings.h"
#include "store/daicho_table.h"
#include "store/db_error.h"
#include "store/job_db.h"
#include "store/sagyo_buhin_table.h"
#include "store/service_table.h"

#include <optional>

namespace lm::recordbook::older
{

namespace
{

// Gives a null date for an invalid value and for any year up to 1900, so callers can test for an
// empty date with isValid() alone. A stored 1900-01-01 therefore counts as empty, while 1901-01-01
// is kept.
QDate dateOf(const QDateTime& d)
{
    return d.isValid() && d.date().year() > 1900 ? d.date() : QDate();
}

// The date a work-date field starts with: the stored one (today when empty), or today by the setting.
QDate workDate(const QDateTime& stored, int setting, const QDate& today)
{
    // Any setting other than 0 gives today even when a date is stored; 0 keeps the stored date and
    // falls back to today only when dateOf finds it empty.
    if (setting != 0)
        return today;
    const QDate d = dateOf(stored);
    return d.isValid() ? d : today;
}

// Turns a failed table access into an exception that carries the result and the table name. It
// does not return, so code after a call may rely on the access having worked.
[[noreturn]] void failOlder(DbResult r, const QString& table)
{
    throw DbError(r, QStringLiteral("記録簿印字"), table);
}

// Reads what this book needs beyond the common job. It runs inside the read callback of
// OlderJob_Open, when the context already holds the vehicle record that decides about the service
// row.
void readExtras(OlderJob& j, const QString& carId)
{
    RecordBookContext& c = j.job.ctx;
    int msg = 0;
    DaichoRec d;
    d.車両ID = carId;
    // The register row is optional here: with any result other than DbOk the issue number keeps
    // its former value and opening goes on.
    if (Daicho_Access(8, d, msg) == DbOk)
        c.LastIssueNo = d.交付番号;
    // Inspection kind 3 alone needs the service row. A missing row is accepted, but every other
    // failure throws, because the book would otherwise print without data that does exist.
    if (c.sharyo.検査 == 3) {
        ServiceEstRec est;
        c.service.車両ID = carId;
        const DbResult r = Service_Access(ModeRead, c.service, est, msg, QString(), std::nullopt, -1);
        if (r != DbOk && r != DbNotFound)
            failOlder(r, QStringLiteral("Fサービス"));
    }
}

// The loader of this book: the pad timing 3 means the completion section, and without a handheld
// terminal the tyres always print there.
void olderPadTiming(BookSettings& s)
{
    if (s.PadTiming == 3 || s.HhcType == 0)
        s.PadTiming = 0;
}

// Modes 1 and 3 both print the completion section, so the brake judgement, the lock boxes and the
// inspector check hang on this test.
bool completionOrBatch(int mode)
{
    return mode == 1 || mode == 3;
}

// Copies the stored records into the screen's inputs. It sets values and not what is enabled;
// Mode_Set does that afterwards and also clears the lock boxes the vehicle cannot have. Of the
// dates, index 0 is 点検日, 1 the expiry, 2 整備日 and 3 完成検査日.
void fillScreen(OlderJob& j, OlderScreen& s, OlderTexts& t, int formMode, const QDate& today)
{
    const RecordBookContext& c = j.job.ctx;
    const SharyoRec& v = c.sharyo;
    const int slot = c.index.入庫回数;
    s.numbers[2] = v.燃料タンク数;
    s.numbers[3] = v.タンク容量1;
    s.numbers[4] = v.タンク容量2;
    s.box[12] = v.燃料タンク数 == 1;
    s.other = v.記録簿その他;
    s.dates[1] = dateOf(v.車検満了日);
    s.dates[0] = workDate(c.kensa.点検日, settings::prt1Number(settings::prtinit::c1::kWorkDateCheck), today);
    s.dates[2] = workDate(c.kensa.整備日, settings::prt1Number(settings::prtinit::c1::kWorkDateMaint), today);
    // The completion date comes from the inspection record when it holds a real date, else from
    // the 保険 record. workDate then applies the setting and the fallback to today.
    const QDateTime completed =
        dateOf(c.kensa.完成検査日).isValid() ? c.kensa.完成検査日 : c.hoken.完成検査日;
    s.dates[3] = workDate(completed, settings::prt1Number(settings::prtinit::c1::kWorkDateInspect), today);
    t.phone = c.kokyaku.依頼者電話;
    t.orderNo = c.index.受注番号;
    // A clear bit 0x100000 means the parts have not been printed yet. In mode 1 this makes
    // OlderMode_PrintData add the parts section to the completion section.
    j.PartsPending = (uint32_t(c.index.進捗状況1) & 0x100000u) == 0;
    if (completionOrBatch(formMode))
        for (int i = 0; i < 10; ++i)
            s.box[size_t(i)] = c.kensa.ブレーキロック[size_t(i)] != 0;
    for (int i = 0; i < 2; ++i)
        t.combo[size_t(i)] = j.job.names[size_t(i)].text();
    s.numbers[0] = v.走行距離[0];
    // The visit number indexes the per-visit arrays, so it is checked first. Visits 1 to 5 have a
    // slot; with any other number, such as 0 or 6, the inspection mileage starts at 0 and the
    // odometer box is off.
    const bool inSlot = slot >= 1 && slot <= 5;
    s.numbers[1] = inSlot ? v.検査時走行距離[size_t(slot)] : 0;
    s.odo = s.odoTag = inSlot && v.ODOメーター交換[size_t(slot)] != 0;
    BookJob_FillMileages(j.job);
}

} // namespace

// Works in a fixed order: the records and the screen values inside the read callback, then the
// brake judgement, the style, the inputs for the enabling rules and last Mode_Set. False from the
// read or from the style selection tells the caller to close the screen.
bool OlderJob_Open(const QString& carId, int formMode, const QDate& today, OlderJob& j, OlderScreen& s,
                   OlderTexts& t)
{
    const JobDbSession session;
    BookJob& b = j.job;
    BookSettings bookSettings = BookSettings_FromLoaded();
    olderPadTiming(bookSettings);
    const bool read = BookJob_Read(b, carId, formMode, formMode == 1 ? 1 : 0, today, bookSettings, [&] {
        readExtras(j, carId);
        BookParts_Read(b, carId, OlderParts_Lines(b.ctx.settings.KirokuboKind));
        if (completionOrBatch(formMode)) {
            // Layouts 5 and 12 have no batch mode. The kind is known only after the read, and in
            // the other call modes batchAllowed keeps its default of false.
            const int kind = b.ctx.settings.KirokuboKind;
            j.batchAllowed = kind != 5 && kind != 12;
        }
        fillScreen(j, s, t, formMode, today);
        BookNames_Read(b, 1);
        // The name lists have just been read, after fillScreen had already copied the names, so
        // the two texts are taken again to show the current choice.
        for (int i = 0; i < 2; ++i)
            t.combo[size_t(i)] = b.names[size_t(i)].text();
        return true;
    });
    if (!read)
        return false;
    if (completionOrBatch(formMode))
        BookJob_JudgeBrakes(b);
    const RecordBookContext& c = b.ctx;
    int paper = 0;
    if (!print::Kiroku_SelectStyle(c.sharyo.記録簿, c.sharyo.検査, paper, b.layoutName, b.pictureName,
                                   nullptr, false, formMode))
        return false;
    // The inputs are a snapshot of the context, so they are built once the read is complete. Later
    // changes to the context reach the screen rules only where they are copied over, as
    // OlderJob_Reread does.
    j.in = OlderInputs_From(c, settings::paths().ProgramDir, b.PrevMileage);
    s.FormMode = formMode;
    // Tag keeps the mode the screen was opened in, so that BatchToggle can go back to it after
    // FormMode became 3.
    s.Tag = formMode;
    // Mode_Set switches off just the frames in its own list. Filling the array first leaves the
    // others, such as frame 12, enabled.
    s.frame.fill(true);
    s.batchButton = j.batchAllowed;
    Mode_Set(s, j.in);
    // Cleared last, because the change handlers for the numbers and the tank box ignore events
    // while it is set. Cleared earlier, filling the screen could overwrite loaded values.
    s.FirstActivate = false;
    return true;
}

bool OlderJob_CheckBeforePrint(OlderJob& j, int formMode)
{
    // The check can ask questions, and the short circuit keeps them away from the modes without a
    // completion section, which pass at once.
    return !completionOrBatch(formMode) || BookJob_PrePrintCheck(j.job.ctx);
}

void OlderJob_Reread(OlderJob& j)
{
    const JobDbSession session;
    RecordBookContext& c = j.job.ctx;
    // When the reread does not succeed, the inputs keep their former values, so the screen goes on
    // with what it had.
    if (!BookJob_Reread(c, 1))
        return;
    // These two inputs are refreshed by hand because j.in holds copies. The enabled state changes
    // when Mode_Set or PrintSel_Set next runs with them.
    j.in.steps1 = uint32_t(c.index.進捗状況1);
    j.in.orderNo = c.index.受注番号;
}

// Builds the book by value, so a caller may change the result, for example to set printed bits,
// without touching the job. It must be called again after the job's records change, since an
// earlier book keeps the old ones.
OlderBook OlderBook_For(const OlderJob& j, const OlderScreen& s, const OlderTexts& t)
{
    OlderBook b;
    b.ctx = j.job.ctx;
    b.ctx.FormMode = s.FormMode;
    b.PrintDataChoice = s.PrintDataChoice;
    b.VisualDataChoice = s.VisualDataChoice;
    b.Parts = j.job.parts;
    b.PartsLines = j.job.limits;
    b.NumberFillAlone = settings::prt2Int(settings::prtinit::c2::kBookNumberFillAlone);
    BookControls& k = b.ctx.controls;
    // Resets the controls before filling them, so a control this screen does not have shows its
    // default and not something carried in with the context.
    k = BookControls{};
    k.SSCheck1_11 = s.box[11];
    // The box counts as enabled only together with its frame, as a user could not reach it inside
    // a disabled frame.
    k.SSCheck1_11Enabled = s.boxOn[11] && s.frame[16];
    k.SSCheck1_12 = s.box[12];
    k.SSCheck3 = s.odo;
    k.Combo1[0] = t.combo[0];
    k.Combo1[1] = t.combo[1];
    k.Combo1Enabled = {s.comboOn[0], s.comboOn[1], false, false};
    k.Combo1List1 = j.job.names[1].items;
    for (int i = 0; i < 4; ++i)
        k.imDate1[size_t(i)] = DateField{.Value = s.dates[size_t(i)], .Enabled = s.dateOn[size_t(i)]};
    // Empty is false even for 0, so a zero goes to the print rules as an entered number with the
    // text "0". Whether the field was open to the clerk is told by Enabled.
    for (int i = 0; i < 5; ++i)
        k.ImNumber1[size_t(i)] = NumberField{.Value = s.numbers[size_t(i)],
                                             .Enabled = s.numberOn[size_t(i)],
                                             .Empty = false,
                                             .Text = QString::number(s.numbers[size_t(i)])};
    k.imText1_0 = t.orderNo;
    k.SSFrame1_1Visible = s.orderFrameVisible;
    k.SSFrame1_19Enabled = s.frame[19];
    k.SSFrame2Enabled = s.otherFrame;
    k.imText2 = s.other;
    k.imText1_1 = t.phone;
    // Gives 0 or 1 for the chosen kind of phone and -1 when neither is ticked.
    k.SSOption5 = s.phoneKind[0] ? 0 : s.phoneKind[1] ? 1 : -1;
    for (int i = 0; i < 11; ++i)
        k.SSCheck1[size_t(i)] = s.box[size_t(i)];
    // The NR and recall answers print while their frames are shown.
    k.SSFrame1_17Enabled = s.nrVisible;
    k.SSFrame1_18Enabled = s.recallVisible;
    k.SSOption3 = s.opt3;
    k.SSOption4 = s.opt4;
    return b;
}

// Splits the mode into section boxes: bit 1 sets box 0, bit 2 box 5 and bit 4 box 1. Mode 6,
// completion with parts pending, sets boxes 5 and 1 and leaves the vehicle data out.
RunResult Print_Main(const OlderBook& b, int printDataMode, bool preview, QString* error)
{
    RunInputs in;
    in.boxes[0] = (printDataMode & 1) != 0;
    in.boxes[5] = (printDataMode & 2) != 0;
    in.boxes[1] = (printDataMode & 4) != 0;
    in.bookKind = b.ctx.sharyo.記録簿;
    in.inspectKind = b.ctx.sharyo.検査;
    in.partsInBook = true;
    in.firmStyleChosen = print::printState().FirmBookChosen;
    const settings::PrtIniSettings& p = settings::prtIni();
    // Preview and paper have separate offsets, so adjusting the printer does not shift the
    // preview.
    in.offsets = preview ? p.KirokuboPosPv : p.KirokuboPos;
    BookSections sections;
    // The sections hold the book by reference and are run inside Print_Run, so the book must live
    // until that call returns.
    sections.vehicle = [&b] { Print_Nuke(b); };
    sections.completion = [&b] { Print_Kake(b); };
    sections.parts = [&b] { Print_Parts1(b); };
    return Print_Run(in, sections, error);
}

namespace
{

// Gathers the values for the checks from the screen as it stands now, with stored mileages beside
// the entered ones. The visit number is bounded to 1 to 5 before it is used as an index; outside
// that range the stored mileage is 0.
PrintCheckInputs checkInputs(const OlderJob& j, const OlderScreen& s, const OlderTexts& t)
{
    const RecordBookContext& c = j.job.ctx;
    PrintCheckInputs k;
    k.formMode = s.FormMode;
    k.steps1 = uint32_t(c.index.進捗状況1);
    k.steps2 = uint32_t(c.index.進捗状況2);
    k.mileageCheckEnabled = s.numberOn[0];
    k.mileageInspEnabled = s.numberOn[1];
    k.mileageCheck = s.numbers[0];
    k.mileageInsp = s.numbers[1];
    k.mileageInspText = QString::number(s.numbers[1]);
    const int slot = c.index.入庫回数;
    k.storedVisitMileage = slot >= 1 && slot <= 5 ? c.sharyo.走行距離[size_t(slot)] : 0;
    k.PrevMileage = j.job.PrevMileage;
    k.PrevInspMileage = j.job.PrevInspMileage;
    k.odoReplaced = s.odo;
    k.firstInspector = t.combo[1];
    k.inspectorFrame = true;
    k.inspectionHistory = settings::sysInt(settings::sysinit::kFKensa);
    k.eCertificate = settings::eHotekiIni().Operation;
    k.inspectorPrint = settings::prt1Number(settings::prtinit::c1::kInspectorNamePrint);
    return k;
}

// The answer is kept in the job's context, and OlderBook_For copies it from there. The question
// therefore has to come before the book is built.
void askOlderMaxLoad(OlderJob& j)
{
    RecordBookContext& c = j.job.ctx;
    c.MaxLoadOneLine = print::MaxLoad_AskBracket(c.sharyo.用途, c.carModel.定員2, c.carModel.定員3,
                                                 c.carModel.積載量1, c.carModel.積載量2, c.carModel.積載量3);
}

// The style of this run. The preview button goes with it: a book whose picture is missing loses only its
// preview, the print goes on (the picture is the preview's background, the paper is pre-printed).
bool selectOlderStyle(OlderJob& j, OlderScreen& s, bool preview)
{
    const RecordBookContext& c = j.job.ctx;
    int paper = 0;
    const print::ButtonHandle previewButton{[] { return true; }, [&s](bool on) { s.previewButton = on; }};
    if (!print::Kiroku_SelectStyle(c.sharyo.記録簿, c.sharyo.検査, paper, j.job.layoutName, j.job.pictureName,
                                   &previewButton, true, s.FormMode))
        return false;
    // This run's choice gives the paper (the overhaul book on layouts 0 and 3 prints on the book's own).
    j.PaperNo = paper;
    const int kind = c.settings.KirokuboKind;
    const int inspect = c.sharyo.検査;
    // The paper becomes 0 when all of these hold: a real print, layout 0 or 3, and an inspection
    // kind other than 0 and 3. Layout 3 with kind 1 prints with paper 0, while its preview keeps
    // the number the style gave.
    if (!(inspect == 0 || inspect == 3 || (kind != 0 && kind != 3) || preview))
        j.PaperNo = 0;
    return true;
}

} // namespace

// Translates the run into what is stored, with the enabled flag beside each input so that the
// store can tell offered fields from closed ones. The acceptance bit is split by the print-data
// choice: mode 7 with choice 1 sets boxes 3, 5 and 1, choice 2 adds box 0, and choice -1 sets
// neither 0 nor 3.
PrintStateInputs OlderSave_Inputs(const OlderJob& j, const OlderScreen& s, const OlderTexts& t, int mode)
{
    const RecordBookContext& c = j.job.ctx;
    PrintStateInputs v;
    const bool accept = (mode & 1) != 0;
    v.box[0] = accept && (s.PrintDataChoice == 0 || s.PrintDataChoice == 2);
    v.box[3] = accept && (s.PrintDataChoice == 1 || s.PrintDataChoice == 2);
    v.box[5] = (mode & 2) != 0;
    v.box[1] = (mode & 4) != 0;
    for (int i = 0; i < 4; ++i) {
        v.dateEnabled[size_t(i)] = s.dateOn[size_t(i)];
        v.dates[size_t(i)] = s.dates[size_t(i)];
    }
    v.chiefEnabled = s.comboOn[0];
    v.chief = t.combo[0];
    // The screen offers just the first inspector; the second and third are passed through from the
    // stored record so that they stay as they are.
    v.inspectors = {t.combo[1], c.kensa.検査員氏名2, c.kensa.検査員氏名3};
    v.mileageCheckEnabled = s.numberOn[0];
    v.mileageInspEnabled = s.numberOn[1];
    v.mileageCheck = s.numbers[0];
    v.mileageInsp = s.numbers[1];
    v.odoReplaced = s.odo;
    v.fuelEnabled = s.frame[19];
    v.tankCount = s.numbers[2];
    v.capacity1 = s.numbers[3];
    v.capacity2 = s.numbers[4];
    v.otherEnabled = s.otherFrame;
    v.otherText = s.other;
    v.orderNoEnabled = s.orderNo;
    v.orderNo = t.orderNo;
    for (int b = 0; b < 10; ++b)
        v.lockBoxes[size_t(b)] = s.box[size_t(b)] ? 1 : 0;
    v.expiryMode = 0; // this book keeps the expiry in the vehicle record
    v.BodyShapeClass = c.BodyShapeClass;
    return v;
}

namespace
{

// Step 7: the parts slip after the book.
ScreenOutcome<> olderPartsSlip(OlderJob& j, const OlderScreen& s)
{
    // The acceptance mode has no parts section, so there is no slip to offer.
    if (s.FormMode == 0) {
        j.ReturnToSheet = false;
        return ScreenOutcome<>::close();
    }
    const RecordBookContext& c = j.job.ctx;
    // The book kind is clamped to 0 to 4 before indexing, as Print_Parts1 does, so the slip is
    // judged by the same line limit the book was printed with.
    const int limit = j.job.limits[size_t(qBound(0, int(c.sharyo.記録簿), 4))];
    const SlipChoice choice = PartsSlip_Choice(settings::prt1Number(settings::prtinit::c1::kPartsSlipPrint),
                                               j.job.parts.overflow, limit, 0);
    if (choice.word.isEmpty() || !PartsSlip_Prompt(choice.word)) {
        j.ReturnToSheet = false;
        return ScreenOutcome<>::close();
    }
    const settings::PrtIniSettings& p = settings::prtIni();
    print::usePrinterTarget();
    // When the printer cannot be selected, the screen closes with ReturnToSheet as it was; the
    // other ways out of this function clear it.
    if (!print::Printer_Select(3, QStringLiteral("交換部品票"), p.FormPos[29], p.FormPos[28]))
        return ScreenOutcome<>::close();
    if (!Print_PartsSlip(j.job.parts, choice.startRow, SlipHead_Of(c, false)))
        Msg_Exclamation(QStringLiteral("交換部品票を印字できませんでした｡"),
                        QStringLiteral("交換部品票印字"));
    j.ReturnToSheet = false;
    return ScreenOutcome<>::close();
}

// Values, then the document, then the printed bits once the document was delivered. Nothing once printed
// (the command goes on to the parts slip), else how the screen goes on.
std::optional<ScreenOutcome<>> printOlderBook(OlderJob& j, OlderScreen& s, const OlderTexts& t, int mode)
{
    OlderBook book = OlderBook_For(j, s, t);
    // The mark check concerns the vehicle section and runs before anything is saved, so a refusal
    // leaves the database and the job unchanged.
    if ((mode & 1) != 0) {
        const QString refused = MarkList_Check(book);
        if (!refused.isEmpty()) {
            Msg_Critical(refused, QStringLiteral("記録簿印字"));
            return ScreenOutcome<>::stay();
        }
    }
    print::usePrinterTarget();
    if (!print::Printer_Select(j.PaperNo, j.job.pictureName, 0, 0))
        return ScreenOutcome<>::close();
    RecordBookContext& c = j.job.ctx;
    // A working copy: the job takes the verdicts over only after the save succeeded, so a refused
    // save leaves them as they were.
    measure::BrakeVerdicts verdicts = j.job.verdicts;
    const PrintRecords records{c.index, c.sharyo, c.kensa, c.hoken, c.carModel};
    PrintStateFill fill = PrintState_Fill(records, OlderSave_Inputs(j, s, t, mode), settings::mesIni(0),
                                          measure::ResultOptions_Current(), verdicts);
    const QString carId = c.index.車両ID;
    const DbResult saved = PrintState_SaveValues(fill, carId);
    AllDB_Close();
    // Nothing has been printed at this point. When another user changed the rows, the clerk is
    // asked about reloading and the screen stays; for other failures Save_KeepsEntries decides
    // whether it stays open.
    if (saved != DbOk) {
        print::Print_AbortDoc();
        if (!fill.changedElsewhere.isEmpty()) {
            j.ReloadAsked = PrintState_AskReload(fill);
            return ScreenOutcome<>::stay();
        }
        return ScreenOutcome<>::closeWhen(!Save_KeepsEntries(saved));
    }
    // The saved values go back into the job before the book is rebuilt, so that the page and the
    // database agree. The value bits are applied here, the printed bits not yet.
    c.sharyo = fill.records.sharyo;
    c.kensa = fill.records.kensa;
    c.hoken = fill.records.hoken;
    c.index.受注番号 = fill.records.index.受注番号;
    c.index.進捗状況1 = int32_t(fill.valueBits.apply1(uint32_t(c.index.進捗状況1)));
    c.index.進捗状況2 = int32_t(fill.valueBits.apply2(uint32_t(c.index.進捗状況2)));
    j.job.verdicts = verdicts;
    if (!j.job.EcoMarks.isEmpty())
        print::EcoDiag_CsvDelete(c.index.車両ID);
    // The page shows the job as it stands once printed (the completion marks print with the completion
    // bit); the screen takes those bits when they are stored after the delivery.
    book = OlderBook_For(j, s, t);
    // The printed bits go into the book's own copy. If the print fails, the job still lacks them
    // and a second try starts from the right state.
    book.ctx.index.進捗状況1 = int32_t(fill.printed.apply1(uint32_t(book.ctx.index.進捗状況1)));
    book.ctx.index.進捗状況2 = int32_t(fill.printed.apply2(uint32_t(book.ctx.index.進捗状況2)));
    const RunResult r = Print_Main(book, mode, false);
    if (r == RunResult::Failed)
        return ScreenOutcome<>::stay();
    if (r == RunResult::NotDelivered) {
        Msg_Exclamation(QStringLiteral("記録簿をプリンターへ送れませんでした｡\r\n印字済みにはしません｡"),
                        QStringLiteral("記録簿印字"));
        return ScreenOutcome<>::stay();
    }
    TallyValues tally{dateOf(c.sharyo.車検満了日), dateOf(c.hoken.完成検査日), c.sharyo.旧ナンバープレート};
    const DbResult marked =
        PrintState_Mark(carId, fill.printed, settings::paths().JuryoTallyOn ? &tally : nullptr);
    AllDB_Close();
    // The paper is already out, so the run counts as done and the parts slip follows. The job's
    // bits and PartsPending stay unchanged, which matches the database and lets the book be
    // printed again.
    if (marked != DbOk) {
        Msg_Exclamation(QStringLiteral("記録簿は印字しましたが印字済みの記録ができませんでした｡\r\n"
                                       "もう一度印字し直して下さい｡"),
                        QStringLiteral("記録簿印字"));
        return std::nullopt;
    }
    c.index.進捗状況1 = int32_t(fill.printed.apply1(uint32_t(c.index.進捗状況1)));
    c.index.進捗状況2 = int32_t(fill.printed.apply2(uint32_t(c.index.進捗状況2)));
    j.PartsPending = (uint32_t(c.index.進捗状況1) & 0x100000u) == 0;
    return std::nullopt;
}

} // namespace

// Runs the checks, the questions, the style and the confirmation before the book, and the parts
// slip after it. A refused check keeps the screen open; a style that cannot be selected closes it
// without a slip.
ScreenOutcome<> OlderPrint_Command(OlderJob& j, OlderScreen& s, const OlderTexts& t)
{
    if (!PrintChecks_Run(checkInputs(j, s, t), false))
        return ScreenOutcome<>::stay();
    // The mode is fixed here, before printing, because a successful print clears PartsPending and
    // would change the result.
    const int mode = OlderMode_PrintData(s.FormMode, j.PartsPending);
    const QString title = OlderMode_Title(s.FormMode);
    if (completionOrBatch(s.FormMode) && !PrintChecks_Inspector(checkInputs(j, s, t)))
        return ScreenOutcome<>::stay();
    // Asked only when the certificate items print, and not again when a preview has just asked.
    // The flag is cleared afterwards, so the next print without a preview asks anew.
    if ((s.PrintDataChoice == 0 || s.PrintDataChoice == 2) && !j.MaxLoadAsked)
        askOlderMaxLoad(j);
    j.MaxLoadAsked = false;
    if (!selectOlderStyle(j, s, false)) {
        j.ReturnToSheet = false;
        return ScreenOutcome<>::close();
    }
    const RecordBookContext& c = j.job.ctx;
    const bool withParts = !j.job.parts.row(0).name.isEmpty() && j.PartsPending;
    const QString confirm = print::Kiroku_PrintConfirm(c.sharyo.記録簿, c.sharyo.検査, j.job.parts.overflow,
                                                       partsNote(), withParts, false, s.FormMode);
    // Any answer other than 1 skips the book but not the parts slip, which can thus be printed on
    // its own. A value from printOlderBook ends the command early; nullopt goes on to the slip.
    if (Msg_Exclamation(confirm, title, 1) == 1) {
        if (const auto stopped = printOlderBook(j, s, t, mode))
            return *stopped;
    }
    return olderPartsSlip(j, s);
}

// Shows the book from the job and the screen without saving, so the printed bits are not applied
// and the page reflects the present progress.
PreviewFinish OlderPreview_Command(OlderJob& j, OlderScreen& s, const OlderTexts& t,
                                   printer::PrintDevice& preview, int& vpos)
{
    if (!PrintChecks_Run(checkInputs(j, s, t), false))
        return PreviewFinish::refused();
    // As the print does, before the preview opens (its 印刷 would refuse only then).
    if (completionOrBatch(s.FormMode) && !PrintChecks_Inspector(checkInputs(j, s, t)))
        return PreviewFinish::refused();
    const int mode = OlderMode_PrintData(s.FormMode, j.PartsPending);
    if (s.PrintDataChoice == 0 || s.PrintDataChoice == 2)
        askOlderMaxLoad(j);
    // Set even when no question was needed; the print that follows then uses the same bracket
    // answer the preview showed.
    j.MaxLoadAsked = true;
    // The target is switched before the style and the printer are selected. The print path calls
    // usePrinterTarget again before its own selection, so it does not stay on the preview.
    print::usePreviewTarget(preview);
    if (!selectOlderStyle(j, s, true))
        return PreviewFinish::of(ScreenOutcome<>::stay());
    vpos = s.FormMode == 1 && j.job.ctx.settings.KirokuboKind == 12 ? 9750 : 0;
    const OlderBook book = OlderBook_For(j, s, t);
    if ((mode & 1) != 0) {
        const QString refused = MarkList_Check(book);
        if (!refused.isEmpty()) {
            Msg_Critical(refused, QStringLiteral("記録簿印字"));
            return PreviewFinish::of(ScreenOutcome<>::stay());
        }
    }
    if (!print::Printer_Select(j.PaperNo, j.job.pictureName, 0, 0))
        return PreviewFinish::of(ScreenOutcome<>::close());
    Print_Main(book, mode, true);
    return PreviewFinish::of(ScreenOutcome<>::stay());
}

} // namespace lm::recordbook::older
