/*
 * Prepares a sheet for its first display by running a fixed chain of reads and choices over one
 * SheetState. The job's index row is read first because later steps take the visit number and the
 * progress bits from it; the style, the mark tables and the layout then build on the records
 * before them. Helpers signal a failed read by throwing DbError, which Sheet_Open turns into a
 * message and false. The last step records the filled sheet as its proposals, the baseline for a
 * later registration. The opening questions run separately, after a successful set-up.
 */
#include "jobs/record_sheet/sheet_open.h"

#include "base/config_paths.h"
#include "base/messages.h"
#include "base/run_state.h"
#include "jobs/record_sheet/mark_display.h"
#include "jobs/record_sheet/master_tables.h"
#include "jobs/record_sheet/sheet_save.h"
#include "jobs/record_sheet/style_choice.h"
#include "jobs/record_sheet/style_items.h"
#include "jobs/record_sheet/visit_fields.h"
#include "jobs/record_sheet/visit_load.h"
#include "platform/vb/vb.h"
#include "print/kiroku_style.h"
#include "print/marks.h"
#include "store/job_db.h"
#include "store/job_row_access.h"
#include "store/kensa_access.h"
#include "store/service_parts.h"

namespace lm::seibi
{

namespace
{

using lm::vb::kCrLf;

// Never returns. The error takes its database and table names from the shared store state, so call
// it straight after the access that failed, before another access can change those names.
[[noreturn]] void fail(DbResult r)
{
    throw DbError::fromResult(r, storeState().AccDbName, storeState().AccTblName);
}

// Reads customer, vehicle, model and insurance in turn; the first failure throws and skips the
// rest. The vehicle comes before the model because Shashu_ReadJobModel works from s.sharyo.
void readBaseRecords(SheetState& s)
{
    const JobAccess oneJob; // the accesses share the index probe and one read of each file
    int msg = 0;
    s.kokyaku.車両ID = s.SheetCarId;
    if (const DbResult r = Kokyaku_Access(ModeRead, s.kokyaku, msg); r != DbOk)
        fail(r);
    s.sharyo.車両ID = s.SheetCarId;
    if (const DbResult r = Sharyo_Access(ModeRead, s.sharyo, msg); r != DbOk)
        fail(r);
    bool own = false;
    if (const DbResult r = Shashu_ReadJobModel(s.sharyo, s.shashu, s.carModel, own, msg); r != DbOk)
        fail(r);
    s.hoken.車両ID = s.SheetCarId;
    // A job without an insurance row is normal, so DbNotFound passes here, while for the other
    // records a result other than DbOk ends the set-up.
    if (const DbResult h = Hoken_Access(ModeRead, s.hoken, msg, QString(), std::nullopt, 0);
        h != DbOk && h != DbNotFound)
        fail(h);
}

// Needs s.index already read: the row is addressed by the car ID together with the visit number
// taken from 入庫回数.
void readKensa(SheetState& s)
{
    int msg = 0;
    s.kensa.車両ID = s.SheetCarId;
    s.kensa.VisitSlot = s.index.入庫回数;
    if (const DbResult r = Kensa_Access(ModeRead, s.kensa, msg); r != DbOk)
        fail(r);
}

// The results confirmation of 整備結果; false when the user declines.
bool confirmResults(const SheetState& s, const OpenContext& ctx)
{
    // The warning concerns the first registration of results, so other modes and jobs whose
    // results are already registered go through without a question.
    if (s.inputMode != ModeSeibi || s.resultsRegistered())
        return true;
    const QString a = ctx.boardInstructions.trimmed(), b = ctx.boardParts.trimmed();
    // Joins whichever captions are present: with "A" and "B" the text names "AやB", with just one
    // it names that one. With both blank there is no separate step to lose, so nothing is asked.
    const QString names = a.isEmpty() ? b : b.isEmpty() ? a : a + QStringLiteral("や") + b;
    if (names.isEmpty())
        return true;
    // In VB's message box values, 4 shows Yes and No and 6 is the answer Yes; another answer
    // counts as declining.
    int buttons = 4;
    return Msg_Question(QStringLiteral("整備結果を実行すると") + names +
                            QStringLiteral("を単独実行した場合に") + kCrLf +
                            QStringLiteral("追加･削除できなくなりますが構いませんか？"),
                        QStringLiteral("整備結果の実行確認"), buttons) == 6;
}

// Reports the current error under the title; the set-up stops.
bool report(const QString& title)
{
    DbError_Report(title);
    return false;
}

// Copies the first t.count rows of the shared part table, columns 0 and 1. Sheet_Open calls it
// after SkrPartName_Lookup has succeeded.
ServiceParts serviceParts()
{
    ServiceParts parts;
    const SkrPartTable& t = skrPartTbl();
    for (int i = 0; i < t.count; ++i)
        parts.append({t.rows[size_t(i)][0], t.rows[size_t(i)][1]});
    return parts;
}

} // namespace

// Works from the mode, the settings and the registered-results bit and changes nothing in the
// sheet; Sheet_Open copies the tabs into s.f. The defaults show all five tabs and the print
// button, so a case states just its departures from that.
ModeLayout Mode_Layout(const SheetState& s)
{
    ModeLayout m;
    m.caption = InputMode_Caption(s.inputMode);
    m.instructionFrame = s.inputMode != ModeBuhin && s.set.AutoSiji != 0;
    const bool results = s.resultsRegistered();
    switch (s.inputMode) {
    case ModeSiji:
        m.startTab = 0;
        m.tabVisible[3] = s.set.PartsInSiji == 1;
        m.tips = {QStringLiteral("作業指示データを登録します｡"), QStringLiteral("作業指示を中断します｡"),
                  QStringLiteral("作業指示書を印字します｡")};
        // Once results exist, work instructions are locked unless the ResultsReentry setting is
        // nonzero. The parts buttons are marked hidden only where the parts tab itself is shown.
        if (results && s.set.ResultsReentry == 0) {
            m.registerHidden = true;
            m.workButtonsHidden = true;
            m.partsButtonsHidden = m.tabVisible[3];
        }
        break;
    case ModeBuhin:
        m.startTab = 3;
        m.tabVisible = {false, false, false, true, false};
        m.tips = {QStringLiteral("交換部品データを登録します｡"), QStringLiteral("交換部品を中断します｡"),
                  QStringLiteral("記録簿へ交換部品を印字します｡")};
        // Unlike the instruction mode, registered results lock parts entry whatever ResultsReentry
        // says.
        if (results) {
            m.registerHidden = true;
            m.partsButtonsHidden = true;
        }
        break;
    case ModeMokushi:
        m.tabVisible[2] = m.tabVisible[3] = false;
        m.printVisible = s.set.KirokuboVersion > 1;
        m.tips = {QStringLiteral("目視入力データを登録します｡"), QStringLiteral("目視入力を中断します｡"),
                  QStringLiteral("記録簿へ受入検査結果を印字します｡")};
        m.registerHidden = results;
        break;
    case ModeSeibi:
        m.tabVisible[2] = s.set.InstrHandwritten != 1;
        m.tabVisible[3] = s.set.PartsHandwritten != 1;
        m.printVisible = s.set.KirokuboVersion > 1;
        m.tips = {QStringLiteral("整備結果データを登録します｡"), QStringLiteral("整備結果を中断します｡"),
                  QStringLiteral("記録簿へ中間検査結果を印字します｡")};
        break;
    // ModeIrai lands here, as would a mode without a case of its own: tab 2 alone and no printing,
    // hence the empty third tip.
    default:
        m.startTab = 2;
        m.tabVisible = {false, false, true, false, false};
        m.printVisible = false;
        m.tips = {QStringLiteral("依頼事項データを登録します｡"),
                  QStringLiteral("依頼事項の入力を中断します｡"), QString()};
        break;
    }
    return m;
}

// Needs s.f.tabVisible, the style's kind and the group counts to be settled beforehand. When the
// tab does not apply, the result has used = false and the sheet is untouched. Otherwise group 4 is
// moved to its own label and box arrays and laid out there.
OtherItemsTab OtherItems_Setup(SheetState& s, const ItemNameLookup& names)
{
    OtherItemsTab t;
    const int layout = s.set.KirokuboKind;
    const int kind = s.kind();
    // The bound on kind also protects the five-entry tables below, which are indexed by it.
    if (!s.f.tabVisible[1] || s.set.KirokuboVersion < 2 || (layout != 11 && layout != 14) || kind > 4)
        return t;
    t.used = true;
    s.otherItemsTab = true;
    // Hides the group's previous controls. This has to happen before the arrays are switched
    // below, because groupLabel and groupBox find their controls through groupLabels[4] and
    // groupBoxes[4] and would otherwise hide the new ones.
    if (kind <= 2)
        for (int i = 0; i < s.groupCount[4]; ++i) {
            if (ItemLabel* l = s.groupLabel(4, i))
                l->visible = false;
            if (ItemBox* b = s.groupBox(4, i))
                b->visible = false;
        }
    s.groupLabels[4] = LabelArray::Label10;
    s.groupBoxes[4] = BoxArray::imText10;
    static const int kColumns[5] = {1, 2, 2, 2, 1};
    static const uint32_t kColours[5] = {0x000000, 0x0040C0, 0xC0C000, 0x808080, 0x00C000};
    s.otherColumns = kColumns[kind];
    t.frameColour = kColours[kind];
    const bool words = s.wordForm();
    const int rows = s.groupCount[4];
    // Rows advance by 270 - 15 = 255 twips, so neighbours overlap by 15. Row 2 starts at 150 + 2 *
    // 255 = 660.
    const int step = kOtherRowHeight - 15;
    if (layout == 11) {
        static const int kHeights[5] = {1860, 1350, 2610, 8340, 2130};
        t.frame = QRect(420, 780, 4980, kHeights[kind]);
        // Layout 11 is a single column with the name box on the left, from 150 to 4215, and the
        // mark label directly after it, whatever otherColumns says.
        for (int n = 0; n < rows; ++n) {
            ItemLabel& l = s.label(LabelArray::Label10, 180 + n);
            l = ItemLabel{true,
                          true,
                          QString(),
                          0xE0E0E0,
                          QString(),
                          QRect(4215, 150 + n * step, kOtherLabelWidth, kOtherRowHeight),
                          words ? 10.0 : 11.0,
                          1};
            ItemBox& b = s.box(BoxArray::imText10, 180 + n);
            b = ItemBox{true,
                        true,
                        QString(),
                        QString(),
                        0xE0E0E0,
                        kOtherItemTip,
                        QRect(150, 150 + n * step, 4215 - 150, kOtherRowHeight),
                        50,
                        0xE0E0E0,
                        QString()};
        }
        if (s.set.KirokuboVersion == 4 && kind != 4) {
            t.severeFrameHeight = 1390;
            static const QString kObd[3] = {QStringLiteral("OBDのみ_乗用"), QStringLiteral("OBDのみ_貨物"),
                                            QStringLiteral("OBDのみ_事業用")};
            // The picture names cover kinds 0 to 2, so kind 3 gets the lowered frame and the
            // severe frame's height but no picture.
            if (kind <= 2)
                t.obdPicture = cfgpath::join(s.set.BmpDir, kObd[kind] + QStringLiteral(".gif"));
            t.frame.moveTop(2780);
        }
    } else {
        static const int kHeights[5] = {5160, 3360, 3120, 4140, 5160};
        t.frame = QRect(420, 780, kind == 0 || kind == 4 ? 4980 : 9810, kHeights[kind]);
        // Items run down the left column and then down the right. With 20 rows in 2 columns h is
        // 10, so item 13 goes right at row 3, top 150 + 3 * 255 = 915. An odd count puts the extra
        // item on the right.
        const int h = rows / s.otherColumns;
        for (int n = 0; n < rows; ++n) {
            const bool right = s.otherColumns > 1 && n >= h;
            const int r = right ? n - h : n;
            ItemLabel& l = s.label(LabelArray::Label10, 180 + n);
            l = ItemLabel{true,
                          true,
                          QString(),
                          0xE0E0E0,
                          QString(),
                          QRect(right ? 4980 : 150, 150 + r * step, kOtherLabelWidth, kOtherRowHeight),
                          words ? 10.0 : 11.0,
                          1};
            ItemBox& b = s.box(BoxArray::imText10, 180 + n);
            b = ItemBox{true,
                        true,
                        QString(),
                        QString(),
                        0xE0E0E0,
                        kOtherItemTip,
                        QRect(right ? 5565 : 735, 150 + r * step, 4150, kOtherRowHeight),
                        50,
                        0xE0E0E0,
                        QString()};
        }
    }
    // Runs last, since the loops above have just reset the labels and boxes to empty text and the
    // marks and names have to go into the new arrays.
    OtherMarks_Rebuild(s, true, names);
    return t;
}

bool Sheet_Open(SheetSession& x, const OpenContext& ctx)
{
    const JobDbSession session;
    SheetState& s = x.s;
    runState().WorkAbort = false;
    const QString designCaption = QStringLiteral("整備結果");
    const QString workPath = cfgpath::join(s.set.DataBaseDir, s.set.SagyoMstFile);
    const QString partsPath = cfgpath::join(s.set.DataBaseDir, s.set.BuhinMstFile);
    x.work = std::make_unique<MasterList>(0, workPath, s.set.WorkMasterOrder == 1, s.set.Learning != 0);
    x.parts = std::make_unique<MasterList>(1, partsPath, s.set.PartsMasterOrder == 1, s.set.Learning != 0);
    try {
        x.work->setEntries(MasterTables_Load(s, workPath, 0));
    } catch (const DbError& e) {
        // report() takes just a title and shows the current error, so the caught exception is made
        // current first.
        e.raise();
        return report(designCaption);
    } catch (const dao::DaoError& e) {
        Err_FromDao(e, s.set.SagyoMstFile);
        return report(designCaption);
    }
    if (SkrPartName_Lookup() != DbOk)
        return false;
    x.serviceParts = serviceParts();
    QString title = designCaption;
    try {
        int msg = 0;
        s.index.車両ID = s.SheetCarId;
        // Comes before the other job reads: readKensa needs 入庫回数 from this row, and Mode_Layout
        // needs its progress bits.
        if (const DbResult r = Index_Access(ModeRead, s.index, msg); r != DbOk)
            fail(r);
        // Remembers the bit as it stood at opening, so that StepBits_Apply can keep it even if the
        // row has lost it by the time of saving.
        s.ResultsOnOpen = hasBits(s.index.進捗状況1, print::prog1::CompletionVisual);
        readBaseRecords(s);

        StyleResult style = Style_Choose(s);
        // The files are checked only for a style that was actually chosen; either step can replace
        // the result whose message is shown below.
        if (style.ok)
            style = Style_CheckFiles(s);
        if (!style.ok) {
            Msg_Critical(Style_MessageText(style), InputMode_Name(s.inputMode));
            return false;
        }
        Style_Adjust(s, true);
        // Has its own handlers so that a DAO failure is reported against the parts master file;
        // the outer handler would name SeibiForm.
        try {
            x.parts->setEntries(MasterTables_Load(s, partsPath, 1));
        } catch (const DbError& e) {
            e.raise();
            return report(title);
        } catch (const dao::DaoError& e) {
            Err_FromDao(e, s.set.BuhinMstFile);
            return report(title);
        }
        StyleItems_Build(s);
        readKensa(s);
        if (!print::KirokuStyle_Check(s.kind(), s.kensa))
            return false;
        MarkTables_Choose(s);
        Marks_Cut(s, ctx.itemNames);
        VisitDates_Fill(s, ctx.today, ctx.formMode);
        VisitLists_Load(s, ctx.today, x.serviceParts, ctx.host);
        BodyShape_Lookup(s);
        TyreTab_Setup(s);
        x.layout = Mode_Layout(s);
        // Must precede OtherItems_Setup and Sheet_TakeProposed, which both test s.f.tabVisible.
        s.f.tabVisible = x.layout.tabVisible;
        // From here a failure is reported under the mode's own caption; until now the title was
        // the design caption.
        title = x.layout.caption;
        s.CurGroup = 0;
        s.PopupGroup = 0;
        if (s.inputMode != ModeIrai) {
            x.work->chooseInitial(s.set.WorkTableDefault);
            x.parts->chooseInitial(s.set.PartsTableDefault);
        } else {
            // Request mode ignores the configured default table and takes the first entry, or -1
            // when the master has none.
            x.work->choose(x.work->entries().isEmpty() ? -1 : 0);
        }
        x.otherTab = OtherItems_Setup(s, ctx.itemNames);
        // For this kind two texts live in fixed boxes; KensaRec_FillVisit reads the same boxes
        // back into the same columns.
        if (s.set.KirokuboKind == 15) {
            s.f.ImText4[0] = s.kensa.特殊点検名[0];
            s.f.ImText4[1] = s.kensa.アドバイス[0];
        }
        s.FormLoading = false;
        ColourPass(s);
        // Has to stay after every step that fills fields, marks or names. A value filled in later
        // would differ from the proposal and be saved as if the user had entered it.
        Sheet_TakeProposed(s);
    } catch (const DbError& e) {
        e.raise();
        return report(title);
    } catch (const dao::DaoError& e) {
        Err_FromDao(e, QStringLiteral("SeibiForm"));
        return report(title);
    }
    AllDB_Close();
    return true;
}

bool Sheet_OpenQuestions(SheetState& s, const OpenContext& ctx)
{
    if (!confirmResults(s, ctx))
        return false;
    // Runs after Sheet_TakeProposed, so a date changed by the answer differs from its proposal and
    // counts as the user's own entry.
    DateOrder_Ask(s);
    return true;
}

} // namespace lm::seibi
