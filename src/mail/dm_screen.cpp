/*
 * Carries out the commands of the direct-mail screen over one DmScreen value, which holds the
 * search plan, the rows found, the part schedule, the messages and the preview. A search fills
 * DmPlan and DmRows, and the outputs start from these. An output turns the rows into places with
 * makeOutRows, and for postcards and tack seals gatherSlots then reads each vehicle's data into
 * slots. The layout is loaded and the printer selected before pages are drawn, and a started
 * document is aborted when the command gives up. The flows return an outcome that tells the screen
 * to reload, move the focus or close.
 */
#include "mail/dm_screen.h"

#include "base/messages.h"
#include "mail/dm_labels.h"
#include "mail/dm_list_print.h"
#include "mail/dm_mail.h"
#include "mail/dm_mail_flow.h"
#include "mail/mail_transport.h"
#include "platform/env/env.h"
#include "platform/env/prompter.h"
#include "print/layout_file.h"
#include "print/print_target.h"
#include "settings/prtinit_settings.h"
#include "store/db_error.h"

#include <algorithm>

namespace lm::mail
{

namespace
{

// Used both for loading the layout and for selecting the printer, so the two must keep the same
// name.
const QString kLabelLayout = QStringLiteral("タックシール");

// FormPos of [印字位置]: the postcard sides and the label sheet, horizontal then vertical.
constexpr int kFrontH = 23, kFrontV = 22, kBackH = 41, kBackV = 40, kLabelH = 31, kLabelV = 30;

// The second argument tells whether several postcards share a sheet. It is taken from
// DmSideMarker, so a postcard command has to set the marker before it builds the places.
void makeOutRows(DmScreen& s)
{
    s.DmOutRows = DmOutRows_Make(s.DmRows, !s.DmSideMarker.isEmpty());
}

// The vehicles of the output list gathered place by place; `stop` when a record read failed.
QVector<DmOutSlot> gatherSlots(const DmScreen& s, bool& stop)
{
    // `stop` is set only when a gather asks for it. A source that cannot be begun is reported here
    // and gives an empty list with `stop` still false, so the screen stays open.
    stop = false;
    QVector<DmOutSlot> slots;
    DmOutSource src = DmScreen_Source(s);
    QString error;
    if (!DmOut_Begin(src, &error)) {
        DmDbError_Show(-1, error);
        return slots;
    }
    // Each entry gives one slot, even when it names no row or its vehicle is skipped, so that a
    // slot's position stays its place on the sheet. Entries 0, -1, 2 give three slots, the middle
    // one without a vehicle.
    for (int row : s.DmOutRows) {
        DmOutSlot slot;
        if (row >= 0 && row < s.DmRows.size()) {
            slot.row = s.DmRows[row];
            // Each vehicle starts from its own copy of the output part list, so the schedule of
            // one cannot show up under the next.
            slot.parts = s.DmPartsOut;
            error.clear();
            const DmGathered g = DmOut_Gather(src, slot.row, slot.vehicle, slot.parts, &error);
            if (g == DmGathered::Stop) {
                stop = true;
                break;
            }
            // A skip with a reason is reported and the run goes on with the next vehicle; a skip
            // without one is silent.
            if (g == DmGathered::Skip && !error.isEmpty())
                DmDbError_Show(-1, error);
            slot.filled = g == DmGathered::Output;
        }
        slots << slot;
    }
    // Reached after a stop as well, because the loop is left with break and not return: a source
    // that was begun is also ended.
    DmOut_End(src);
    return slots;
}

// Refreshes the shown message before copying it, so the cards carry the text of the kind now
// chosen. This changes the screen's state (text[0], the split lines, messageToShow), which is why
// the screen is not const here.
DmCardRun cardRun(DmScreen& s)
{
    DmMsg_ShowKind(s);
    DmCardRun run;
    run.kind = s.shown.kind;
    run.condition = s.shown.condition;
    run.kindText = s.DmMsg.text[0].kindText;
    run.partHead = s.DmMsg.text[0].partHead;
    run.message = s.DmMsgLines_;
    run.settings = DmPrintSettings_Loaded();
    return run;
}

// The mail of the postcards printed recorded in their service rows, waiting for a held database with the
// clerk's consent. The next search for vehicles not yet mailed would list the others again: the clerk is
// told which.
void recordCards(const DmScreen& s, const QVector<DmOutSlot>& slots, int condition)
{
    // Failures are collected and named in one message after the loop, so one vehicle that cannot
    // be recorded does not keep the others from being tried.
    QStringList unrecorded;
    for (const DmOutSlot& slot : slots)
        if (slot.filled && !DmIssue_RecordWaiting(s.DmPlan, slot.vehicle.carId, slot.parts, condition, 1))
            unrecorded << slot.vehicle.carId.trimmed();
    if (!unrecorded.isEmpty())
        Msg_Exclamation(QStringLiteral("次の車両のはがきは印刷しましたが、DM発行の記録が出来ませんでした。") +
                            QStringLiteral("\r\n") + unrecorded.join(QStringLiteral("\r\n")),
                        DmError_Title());
}

// Has to run before Printer_Select, so that the selection already finds the preview as its target.
printer::PrintDevice& openPreview(const DmPreviewPort& preview, const DmPreviewSize& size)
{
    printer::PrintDevice& device = preview(size);
    print::usePreviewTarget(device);
    return device;
}

DmOutcome printCards(DmScreen& s, int index, const QString& layout)
{
    const bool front = index <= 2;
    if (!DmPrint_Confirm(s, index))
        return {};
    // Lives until the function returns, so the selection, the drawing and any abort all fall
    // within it.
    const print::PrintTargetScope onPaper;
    makeOutRows(s);
    const auto& pos = settings::prtIni().FormPos;
    if (!print::Printer_Select(19, layout, pos[front ? kFrontH : kBackH], pos[front ? kFrontV : kBackV]))
        return {};
    bool stop = false;
    const QVector<DmOutSlot> slots = gatherSlots(s, stop);
    // The printer is already selected at this point, so each early way out from here aborts the
    // document first.
    if (stop) {
        print::Print_AbortDoc();
        return DmOutcome::close();
    }
    const DmCardRun run = cardRun(s);
    // Only the address side is checked for lines that do not fit. The clerk can decline here,
    // before a card is drawn.
    if (front && !DmNotFitting_Confirm(DmOut_LinesNotFitting(slots, false, run.settings))) {
        print::Print_AbortDoc();
        return {};
    }
    const bool printed = front ? DmCardFront_Print(run, slots) : DmCardBack_Print(run, slots);
    // The message side of later maintenance tells the planned parts: their mail is recorded once the
    // postcards reached the printer.
    if (printed && !front && run.kind == DmLater)
        recordCards(s, slots, run.condition);
    return {};
}

} // namespace

DmOutSource DmScreen_Source(const DmScreen& s)
{
    DmOutSource src;
    src.plan = s.DmPlan;
    src.kind = s.shown.kind;
    src.condition = s.shown.condition;
    src.personChoice = s.shown.personChoice;
    src.vintraMode = settings::prtIni().VintraMode();
    return src;
}

DmOutcome DmOutcome_ToStart()
{
    DmOutcome out;
    out.request.focus = Control<DmControl>{DmControl::imDate1, 0};
    return out;
}

DmOutcome DmFlow_LoadParts(DmScreen& s, const QString& dataDir)
{
    QString error;
    // Returning here leaves DmPartsOut and the messages as they were, and without a reload the
    // screen is not asked to show anything.
    if (!DmPartList_Read(settings::prtIni().VintraMode(), settings::prtIni().SindanLimit(), s.DmParts,
                         &error)) {
        DmDbError_Show(DbTableError, error);
        return {};
    }
    // Copied before a search has filled in a schedule, so the output list starts with names and
    // slots only, while DmParts goes on to hold the schedule of the row shown.
    s.DmPartsOut = s.DmParts;
    DmOutcome out;
    out.request.reload = true;
    if (s.DmParts.isEmpty())
        return out;
    // A message file that fails is reported and the activation continues with the others.
    for (const QString& failure : DmMsg_Load(dataDir, s.DmMsg))
        DmDbError_Show(-1, failure);
    DmMsg_ShowKind(s);
    out.request.focus = Control<DmControl>{DmControl::imDate1, 0};
    return out;
}

// text[0] is the shown message and kind k has its own at k + 1: kind 0 is read from text[1], kind
// 2 from text[3]. Whatever text[0] held is overwritten, so an edit has to be in the kind's own
// entry to last.
bool DmMsg_ShowKind(DmScreen& s)
{
    const int k = s.shown.kind;
    if (k < 0 || k >= kDmKindCount)
        return false;
    s.DmMsg.text[0] = s.DmMsg.text[size_t(k + 1)];
    s.DmMsgLines_ = DmMsg_Split(s.DmMsg.text[0].body, k);
    s.messageToShow = true;
    return true;
}

DmSearchInput DmScreen_SearchInput(const DmScreen& s)
{
    DmSearchInput in;
    in.kind = s.shown.kind;
    in.condition = s.shown.condition;
    in.startMonth = s.shown.startMonth;
    in.endMonth = s.shown.endMonth;
    in.vintraMode = settings::prtIni().VintraMode();
    in.sindanLimit = settings::prtIni().SindanLimit();
    // Passes the slot numbers of the parts, not their positions in the list; the two differ once a
    // part has been left out of the list.
    for (const DmPart& p : s.DmParts)
        if (p.selected == 1)
            in.partSlots << p.slot;
    return in;
}

// Row 0 of an empty result also fails the range check, so a search that finds nothing clears the
// schedule without a read.
void DmScreen_FillParts(DmScreen& s, int row)
{
    if (s.shown.kind != DmLater || row < 0 || row >= s.DmRows.size()) {
        DmParts_Clear(s.DmParts);
        return;
    }
    DmParts_FillForRow(s.DmPlan, s.DmRows[row], s.DmParts);
}

namespace
{

// The rows found shown again, with `label` under them.
DmOutcome resultsShown(DmScreen& s, const QString& label)
{
    // The flag and the label are left in the state for the screen to pick up; the reload request
    // makes it look.
    s.resultsToShow = true;
    s.resultLabel = label;
    DmOutcome out;
    out.request.reload = true;
    return out;
}

} // namespace

DmOutcome DmScreen_Search(DmScreen& s, const DmSearchPlan& plan)
{
    if (plan.action == DmSearchPlan::NoVehicles) {
        // No part selected: no query can find a vehicle.
        s.DmPlan = plan;
        // The old rows are dropped too, so no output can run on the hits of an earlier search.
        s.DmRows.clear();
        DmParts_Clear(s.DmParts);
        return resultsShown(s, DmResult_CountText(0));
    }
    const DmBuild b = DmResult_Build(plan, s.shown.kind, s.shown.condition, s.shown.personChoice,
                                     settings::prtIni().VintraMode());
    // Checked before `ok`, because the failure behind a close has been reported already and must
    // not be shown twice.
    if (b.outcome.closes())
        return DmOutcome::close();
    if (!b.ok) {
        DmDbError_Show(DbSqlError, b.error);
        return {};
    }
    // Plan and rows are replaced together and only after success, so the rows kept after a failed
    // query still belong to their own plan. Both must be set before the schedule is filled, which
    // reads them.
    s.DmPlan = plan;
    s.DmRows = b.rows;
    DmScreen_FillParts(s, 0);
    return resultsShown(s, b.label);
}

DmOutcome DmSearchFlow_Run(DmScreen& s, const std::function<void()>& searching)
{
    const DmSearchPlan plan = DmSearch_Plan(DmScreen_SearchInput(s));
    // Leaves before `searching` is called, so no note appears for a search that does not run.
    if (plan.action == DmSearchPlan::Nothing)
        return {};
    searching();
    return DmScreen_Search(s, plan);
}

bool DmPrint_Confirm(const DmScreen& s, int index)
{
    // An incomplete search or an empty result refuses the output without a message.
    if (!s.shown.startMonth.isValid() || !s.shown.endMonth.isValid() || s.shown.kind < 0 ||
        s.shown.condition < 0 || s.DmRows.isEmpty())
        return false;
    const bool previewing = print::printState().PrtPreview != 0;
    const QString postcard = QStringLiteral("\r\nﾌﾟﾘﾝﾀに葉書をｾｯﾄし印字可状態にして下さい。");
    QString title = QStringLiteral("ﾀﾞｲﾚｸﾄﾒｰﾙ印字確認"), prompt;
    switch (index) {
    case 0:
        prompt = QStringLiteral(
            "検索結果ﾘｽﾄを印刷します。\r\nﾌﾟﾘﾝﾀに11ｲﾝﾁ連続ﾌｫｰﾑをｾｯﾄし印字可状態にして下さい。");
        break;
    case 1:
        prompt = QStringLiteral("宛名面（表面）を印刷します。") + postcard;
        break;
    case 3:
        prompt = QStringLiteral("ご案内（裏面）を印刷します。") + postcard;
        break;
    case 5:
        title = QStringLiteral("ﾀﾞｲﾚｸﾄﾒｰﾙ送信確認");
        prompt = QStringLiteral("ご案内を各顧客のE-MAILｱﾄﾞﾚｽへ送信します。");
        break;
    case 7:
        title = QStringLiteral("ﾀｯｸｼｰﾙ印字確認");
        prompt = QStringLiteral(
            "ﾀｯｸｼｰﾙに宛名を印刷します。\r\nﾌﾟﾘﾝﾀに2×6片のﾀｯｸｼｰﾙをｾｯﾄし印字可状態にして下さい。");
        break;
    default:
        break;
    }
    // OK and Cancel, Cancel the default button.
    const bool ok = Msg_Exclamation(prompt, title, 257) != AnsCancel;
    if (!ok && !previewing) {
        // The mail is sent, not printed: the clerk is told in the words of what was asked.
        if (index == 5)
            Msg_Info(QStringLiteral("送信を中止しました｡何も送信していません｡"), title);
        else
            Msg_PrintCancelled(title);
    }
    return ok || previewing;
}

DmOutcome DmListFlow_Print(DmScreen& s)
{
    // The sheet functions of the preview choose between labels and postcards by this mode.
    s.DmLabelMode = false;
    if (s.DmRows.isEmpty())
        return DmOutcome_ToStart();
    const print::PrintTargetScope onPaper;
    // The printer is selected only after the clerk has agreed, since the second test is skipped
    // when the first one fails.
    if (!DmPrint_Confirm(s, 0) || !print::Printer_Select(23, QStringLiteral("DM検索結果ﾘｽﾄ"), 0, 0))
        return {};
    // Must come before the input is filled, which copies DmOutRows.
    makeOutRows(s);
    DmListInput in;
    in.source = DmScreen_Source(s);
    in.rows = s.DmRows;
    in.outRows = s.DmOutRows;
    in.parts = s.DmPartsOut;
    in.startMonth = s.shown.startMonth;
    in.endMonth = s.shown.endMonth;
    in.today = env::today();
    in.reportError = [](const QString& description) { DmDbError_Show(-1, description); };
    return DmOutcome::closeWhen(DmList_Print(in).stopped);
}

DmOutcome DmMailFlow_Run(DmScreen& s, const std::function<void(bool on)>& sending)
{
    MailTransport transport;
    return DmMailFlow_Run(s, transport, sending);
}

DmOutcome DmMailFlow_Run(DmScreen& s, MailTransport& transport, const std::function<void(bool on)>& sending)
{
    s.DmLabelMode = false;
    if (s.DmRows.isEmpty())
        return DmOutcome_ToStart();
    if (!DmPrint_Confirm(s, 5))
        return {};
    makeOutRows(s);
    // Tested before the sending note goes up, so this way out leaves no note on the screen.
    if (!DmMail_Configured())
        return {};
    // Brings the split lines and headings up to date before the snapshot copies them.
    DmMsg_ShowKind(s);
    sending(true);
    DmMailSnapshot snap;
    snap.source = DmScreen_Source(s);
    snap.rows = s.DmRows;
    snap.outRows = s.DmOutRows;
    snap.partsOut = s.DmPartsOut;
    snap.messageLines = s.DmMsgLines_.lines;
    snap.kindText = s.DmMsg.text[0].kindText;
    snap.partHead = s.DmMsg.text[0].partHead;
    const ScreenOutcome<> sent = DmMailFlow_Send(snap, transport);
    // Takes the note down whatever the result was; no return may be put between this and the call
    // that shows it.
    sending(false);
    return DmOutcome::closeWhen(sent.closes());
}

DmCardPreview DmCard_Preview(const QString& layout)
{
    if (layout.contains(QStringLiteral("縦1列")))
        return {{7620, 9520, 100}, 9.0f, -4.5f};
    if (layout.contains(QStringLiteral("縦2列")))
        return {{13540, 9260, 100}, 11.0f, -4.5f};
    if (layout.contains(QStringLiteral("縦3列")))
        return {{15250, 7780, 80}, 10.0f, -4.5f};
    return {{8000, 10000, 100}, 0, 0};
}

DmOutcome DmCardFlow_Command(DmScreen& s, int index, const DmPreviewPort& preview)
{
    s.DmLabelMode = false;
    if (s.DmRows.isEmpty())
        return DmOutcome_ToStart();
    const bool front = index <= 2;
    const QString layout = front ? settings::prtIni().DmFrontLayout() : settings::prtIni().DmBackLayout();
    // Set before either branch, as both build their places from it.
    s.DmSideMarker = DmSide_FirstMarker(DmPrintSettings_Loaded().paperType);
    if (!DmLayout_Load(layout))
        return {};
    // Paper goes its own way with the question and the recording; the preview below neither asks
    // nor records.
    if (index == 1 || index == 3)
        return printCards(s, index, layout);
    const DmCardPreview size = DmCard_Preview(layout);
    openPreview(preview, size.size);
    makeOutRows(s);
    // The offsets come from the layout's name here, not from the print positions in the settings
    // that paper uses.
    if (!print::Printer_Select(19, layout, size.horizontal, size.vertical))
        return {};
    // Remembered so that turning to another sheet draws the same side again.
    s.DmPreviewSide = front ? 1 : 2;
    bool stop = false;
    // Kept in the state, so later sheets are drawn without reading the vehicles again.
    s.previewSlots = gatherSlots(s, stop);
    if (stop)
        return DmOutcome::close();
    s.previewSheet = 0;
    DmCard_PrintSheet(front ? DmCardSide::Front : DmCardSide::Back, cardRun(s), s.previewSlots, 0);
    return {};
}

DmOutcome DmLabelFlow_Run(DmScreen& s, int index, const DmPreviewPort& preview)
{
    if ((index != 0 && index != 1) || !DmLayout_Load(kLabelLayout))
        return {};
    const DmPrintSettings settings = DmPrintSettings_Loaded();
    bool stop = false;
    if (index == 1) {
        openPreview(preview, {7310, 9995, 60});
        if (print::Printer_Select(24, kLabelLayout, 6.0f, -4.0f)) {
            makeOutRows(s);
            s.previewSlots = gatherSlots(s, stop);
            s.previewSheet = 0;
            // After a stop nothing is drawn, and the outcome below closes the screen.
            if (!stop)
                DmLabel_PrintSheet(s.previewSlots, s.DmLabelStart, 0, settings);
        }
    } else if (DmPrint_Confirm(s, 7)) {
        const print::PrintTargetScope onPaper;
        const auto& pos = settings::prtIni().FormPos;
        if (print::Printer_Select(24, kLabelLayout, pos[kLabelH], pos[kLabelV])) {
            makeOutRows(s);
            const QVector<DmOutSlot> slots = gatherSlots(s, stop);
            // `stop` is tested first, so the clerk is not asked about lines of an incomplete list.
            // Either case aborts the document already selected.
            if (stop || !DmNotFitting_Confirm(DmOut_LinesNotFitting(slots, true, settings)))
                print::Print_AbortDoc();
            else
                DmLabel_Print(slots, s.DmLabelStart, settings);
        }
    }
    // Only a failed record read closes the screen; a cancelled question or a refused printer
    // leaves it open.
    return DmOutcome::closeWhen(stop);
}

// Sheets count from 0. The vehicles come from the stored slots, but the card's message and the
// settings are taken afresh for each sheet, so a change to them shows on the next one drawn.
void DmPreview_ShowSheet(DmScreen& s, int sheet)
{
    s.previewSheet = sheet;
    if (s.DmLabelMode)
        DmLabel_PrintSheet(s.previewSlots, s.DmLabelStart, sheet, DmPrintSettings_Loaded());
    else
        DmCard_PrintSheet(s.DmPreviewSide == 1 ? DmCardSide::Front : DmCardSide::Back, cardRun(s),
                          s.previewSlots, sheet);
}

int DmPreview_SheetCount(const DmScreen& s)
{
    // Labels also need the starting label, since the places left free before it take up room on
    // the first sheet.
    return s.DmLabelMode ? DmLabel_SheetCount(s.DmLabelStart, int(s.previewSlots.size()))
                         : DmCard_SheetCount(int(s.previewSlots.size()), DmPrintSettings_Loaded().paperType);
}

bool DmLayout_Load(const QString& name)
{
    // Only a layout error becomes a message and false; other exceptions pass on to the caller.
    try {
        print::Layout_Load(name, false);
        return true;
    } catch (const print::LayoutError&) {
        Msg_Exclamation(QStringLiteral("レイアウトファイル「") + print::layoutFilePath(name) +
                            QStringLiteral("」が読めません。"),
                        DmError_Title());
        return false;
    }
}

bool DmMsgFlow_SaveOnExit(const DmScreen& s, const QString& dataDir)
{
    const bool edited = std::any_of(s.DmMsg.changed.begin(), s.DmMsg.changed.end(), [](bool c) { return c; });
    const QString title = QStringLiteral("ﾀﾞｲﾚｸﾄﾒｰﾙ用ﾒｯｾｰｼﾞ登録");
    // With no edit the question is not asked. Declining also returns true: the screen may close,
    // and the edits are not written.
    if (!edited || Msg_Info(QStringLiteral("お客様へのメッセージをファイルに登録します。\r\n"
                                           "登録したメッセージは次回のDM処理の際に使用可能です。"),
                            title, 1) != AnsOk)
        return true;
    const QStringList failures = DmMsg_SaveAll(dataDir, s.DmMsg);
    if (failures.isEmpty())
        return true;
    Msg_Exclamation(failures.join(QStringLiteral("\r")), title);
    return false;
}

} // namespace lm::mail
