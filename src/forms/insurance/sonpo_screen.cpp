/*
 * Drives an insurance-master screen by changing one SonpoSnap, from which the widget then shows
 * values and focus. Sonpo_Open has to come first: it fills the three tabs and clears
 * firstActivate, which changes how later list events behave. On the premium and insurer tabs a
 * list row is copied into editing fields, a command passes these to the editor functions, and the
 * list is then read again and a row chosen by name or line. The base tab instead writes keys to
 * SYSINIT.ini, measured against a baseline taken when it was filled. iniChanged collects the need
 * to reload the settings until Sonpo_Close, and Sonpo_Unsaved compares the fields with their list
 * rows and the baseline.
 */
#include "forms/insurance/sonpo_screen.h"

#include "base/config_paths.h"
#include "base/messages.h"
#include "base/run_state.h"
#include "forms/insurance/insurance_masters.h"
#include "platform/env/prompter.h"
#include "platform/ini/ini_file.h"
#include "platform/vb/vb.h"
#include "settings/ini_reader.h"
#include "settings/paths.h"
#include "settings/prtinit_keys.h"
#include "settings/prtinit_settings.h"
#include "settings/registration.h"
#include "settings/sysinit_keys.h"
#include "settings/sysinit_settings.h"
#include "store/db_error.h"

#include <algorithm>

namespace lm::forms
{

namespace
{

const QString kMasterTitle = QStringLiteral("損保マスター");
const QString kOpenTitle = QStringLiteral("保険料(Combo1_Click)");

QString sysinitPath()
{
    return cfgpath::join(settings::paths().DataDir, settings::sysinit::kFileName);
}

SonpoFocus focusOn(SonpoFocus::Kind kind, int index = 0)
{
    return SonpoFocus{kind, index};
}

// ---- tab 0 ----------------------------------------------------------------------------------------------

void premiumFill(PremiumTab& p)
{
    // A row without a name, like a current row of -1, gives empty fields, so callers may pass on
    // "no row" without a check of their own.
    if (p.current >= 0 && p.current < p.rows.size() && !p.rows[p.current].name.isEmpty())
        p.edit = p.rows[p.current];
    else
        p.edit = PremiumRow{};
}

// The first row with exactly this name, or -1. Rows are looked up by name after a reread because a
// registration can shift the lines.
int premiumIndexOf(const PremiumTab& p, const QString& name)
{
    for (int i = 0; i < p.rows.size(); ++i)
        if (p.rows[i].name == name)
            return i;
    return -1;
}

// Reads the list of the table and kind shown; true when it could be read.
void premiumReread(PremiumTab& p)
{
    // A DbError from the read leaves here before the assignment, so the old rows and count stay
    // together. premiumOpen handles it itself; premiumEdited wraps the call in DbError_Catch.
    p.rows = PremiumList_Read(PremiumTable_OfItem(p.tableItem()), p.kind);
    p.count = PremiumCount_Text(int(p.rows.size()));
}

void premiumRevision(PremiumTab& p)
{
    // Item 0 is the table in force before the revision, so its date reads as "until"; the other
    // table's date reads as "from". The item decides this and not the combo index, which shifts
    // once a table has been dropped.
    const int item = p.tableItem();
    p.note = item == 0 ? QStringLiteral("(※改正前(現行)の保険料です！)")
                       : QStringLiteral("(※改正後の保険料です！)");
    p.dateSuffix = item == 0 ? QStringLiteral("まで") : QStringLiteral("から");
    p.revision = Revision_Shown(item, settings::sysIni().PremiumRevisionNext);
    p.caption = QStringLiteral("【 ") + PremiumTable_Items().value(item) + QStringLiteral("マスター内容 】");
}

// Opens the table of Combo1 for the island kind. A table in use is dropped from the list (not during the
// first activation); any other failure closes the screen.
ScreenOutcome<> premiumOpen(SonpoSnap& s, bool force)
{
    PremiumTab& p = s.p;
    // lastTable is set after a successful read, so a table that failed to open is tried again when
    // it is chosen again.
    if (!force && p.table == p.lastTable)
        return {};
    try {
        premiumReread(p);
        p.lastTable = p.table;
        p.current = p.rows.isEmpty() ? -1 : 0;
        premiumFill(p);
        premiumRevision(p);
        s.focus = focusOn(SonpoFocus::PremiumAmount);
    } catch (const DbError& e) {
        // Locked is the one failure the screen survives; the others are reported and turned into a
        // close.
        if (e.number() - ErrBase != DbLocked) {
            e.raise();
            DbError_Report(kOpenTitle);
            return ScreenOutcome<>::close();
        }
        const QString table = PremiumTable_OfItem(p.tableItem());
        Msg_Exclamation(QStringLiteral("他の処理で[") + table + QStringLiteral("]が使用されている為､") +
                            QStringLiteral("ｵｰﾌﾟﾝ出来ませんでした｡\r\n種類ﾘｽﾄから削除します｡"),
                        kOpenTitle);
        // The last remaining table is kept even when it is in use, and the list is shown empty.
        // This also ends the recursion below: with items {0, 1} and both locked, the first pass
        // drops one, the second finds a size of 1 and returns.
        if (s.firstActivate || p.tableItems.size() <= 1) {
            p.rows.clear();
            p.current = -1;
            return {};
        }
        // remove takes the position in the list, not the item number. Index 0 is then the table
        // that is left, and lastTable -1 marks that nothing is open yet.
        p.tableItems.remove(p.table);
        p.table = 0;
        p.lastTable = -1;
        return premiumOpen(s, true);
    }
    return {};
}

// Packs the fields together with the list's row of the same name, as last read. For a name that is
// not in the list, listed is left as it was constructed.
PremiumEdit premiumEdit(const PremiumTab& p)
{
    PremiumEdit e;
    e.tableItem = p.tableItem();
    e.kind = p.kind;
    e.row = p.edit;
    for (const PremiumRow& r : p.rows)
        if (r.name == p.edit.name) {
            e.listed = r;
            break;
        }
    return e;
}

// ---- tab 1 ----------------------------------------------------------------------------------------------

void basePickLayout(BaseTab& b, const SonpoSettings& set)
{
    // The second pick column follows the e-JIBAI link and the third the JA modes; the first is
    // shown in either case.
    b.pickCaption =
        set.eJibaiLink ? QStringLiteral("【 e-JIBAI 使用の本拠地 】") : QStringLiteral("【 使用の本拠地 】");
    b.pickColumns = {true, set.eJibaiLink, set.jaMode()};
}

// The order matters: the location table feeds the row fill, the fill yields the repairs, and the
// baseline comes last so that the file values it takes are those after the repair. A DbError from
// the table read leaves the rest of the tab unfilled.
void baseFill(BaseTab& b, const SonpoSettings& set)
{
    const settings::SysIniSettings& y = settings::sysIni();
    b.table = BaseLocationTable_Read();
    const BaseFill f = BaseRows_Fill(y.JibaiBase, y.KenNoEJibai, y.KenNo, b.table,
                                     ini::ProfileKeyNames(settings::sysinit::kJibai, sysinitPath()));
    b.rows = f.rows;
    if (!BaseRows_Repair(f.repairs, sysinitPath()))
        settings::IniWrite_Failed(sysinitPath(), kBaseTitle);
    // Val turns an empty entry into 0, so both fees have a value from here on and can be
    // dereferenced for the baseline.
    b.fee = vb::Val(y.JibaiFee);
    b.transferFee = vb::Val(y.JibaiTransferFee);
    bool moved = false;
    b.shown = ini::Baseline(sysinitPath(),
                            BaseRegister_Keys(BaseRows_Collect(b.rows, moved), *b.fee, *b.transferFee));
    basePickLayout(b, set);
}

// The focus goes to the name field of the pick row, capped at the last base row in case the pick
// row stands beyond it.
void basePickClose(SonpoSnap& s)
{
    s.b.pickOpen = false;
    s.focus = focusOn(SonpoFocus::BaseField, qMin(s.b.pickRow, kBaseRows - 1));
}

void baseRegister(SonpoSnap& s)
{
    BaseTab& b = s.b;
    // The check must refuse a fee without a value, because both are dereferenced further down.
    if (const auto refusal = BaseRows_Check(b.rows, b.fee, b.transferFee)) {
        Msg_Exclamation(refusal->message, kBaseTitle);
        // Refusals share one number range: below 90 it is a base field, from 90 on a fee. 91
        // becomes BaseFee 1.
        s.focus = refusal->field >= 90 ? focusOn(SonpoFocus::BaseFee, refusal->field - 90)
                                       : focusOn(SonpoFocus::BaseField, refusal->field);
        return;
    }
    bool moved = false;
    // The collected rows replace those on the screen after a Yes; after another answer the tab
    // keeps what was typed. moved goes into the wording of the question.
    const BaseRows collected = BaseRows_Collect(b.rows, moved);
    if (Msg_Question(BaseRegister_Question(moved), kBaseTitle) == AnsYes) {
        b.rows = collected;
        // Only what the tab changed since it was filled; a key another workstation changed meanwhile is told.
        const ini::WriteReport r = ini::WriteFiles(
            {ini::FileWrite{sysinitPath(), BaseRegister_Keys(collected, *b.fee, *b.transferFee), &b.shown}});
        if (settings::Registration_Told(r, kBaseTitle, {&b.shown})) {
            // Settling brings the baseline in line with the write report, so that the next
            // registration and Sonpo_Unsaved measure from what is now stored.
            b.shown.settle(r);
            // Read back from the file instead of taken from the rows, as the file may hold another
            // workstation's value for this key.
            settings::sysIni().JibaiBase = ini::GetPrivateProfileString(
                settings::sysinit::kJibai, JibaiKey(0), QString(), sysinitPath());
        }
    }
    s.focus = focusOn(SonpoFocus::BaseField, 0);
    // Set whatever the answer was; without a write it costs one extra reload at closing.
    s.iniChanged = true;
}

// ---- tab 2 ----------------------------------------------------------------------------------------------

void insurerFill(InsurerTab& i)
{
    // Rows carry a named flag here, where the premium list tests for an empty name; an unnamed row
    // gives empty fields.
    if (i.current >= 0 && i.current < i.rows.size() && i.rows[i.current].named)
        i.fields = i.rows[i.current].fields;
    else
        i.fields = InsurerFields{};
}

void insurerReread(InsurerTab& i)
{
    i.rows = InsurerList_Read();
    i.count = QStringLiteral("登録件数 = ") + QString::number(i.rows.size()) + QStringLiteral("件");
}

int insurerIndexOf(const InsurerTab& i, const QString& name)
{
    for (int r = 0; r < i.rows.size(); ++r)
        if (i.rows[r].named && i.rows[r].fields[0] == name)
            return r;
    return -1;
}

// A row of -1 is allowed and empties the fields.
void insurerShow(InsurerTab& i, int row)
{
    i.current = row;
    insurerFill(i);
}

// After a registration or deletion of a class: false when nothing was written (a refusal puts the focus
// on the class name, a given-up wait leaves everything); else the list is read again.
bool premiumEdited(SonpoSnap& s, PremiumEditResult end)
{
    if (end == PremiumEditResult::Refused)
        s.focus = focusOn(SonpoFocus::PremiumName);
    if (end == PremiumEditResult::Refused || end == PremiumEditResult::GaveUp)
        return false;
    // The outcome of the reread is not looked at: true means that the edit got past refusal and
    // waiting, not that the list is fresh.
    DbError_Catch(kOpenTitle, [&] { premiumReread(s.p); });
    return true;
}

} // namespace

SonpoSettings SonpoSettings_Load(int formMode)
{
    namespace c4 = settings::prtinit::c4;
    const settings::PrtIniSettings& p = settings::prtIni();
    SonpoSettings set;
    set.formMode = formMode;
    set.jibaiPaper = p.cond4.I[c4::kJibaiPaper];
    set.jibaiPaperJa = p.cond4.I[c4::kJibaiPaperJa];
    set.eJibaiLink = p.cond4.I[c4::kEJibaiLink] == 1;
    return set;
}

QString BaseTab_Caption(const SonpoSettings& set)
{
    const QString caption = QStringLiteral("使用本拠地と手数料");
    // The exclusive paper wins when both settings are 1, so the caption then reads 限定 and not 併用.
    if (set.jibaiPaper == 1)
        return caption + QStringLiteral(" (JA共済限定)");
    if (set.jibaiPaperJa == 1)
        return caption + QStringLiteral(" (JA共済併用)");
    return caption;
}

ScreenOutcome<> Sonpo_Open(SonpoSnap& s, const SonpoSettings& set)
{
    runState().WorkAbort = false;
    ScreenOutcome<> end;
    try {
        s.i.ejRows = EJibaiTable_Read(QStringLiteral("損保会社"));
        s.p.codes = EJibaiTable_Read(QStringLiteral("損保車種"));
        s.p.lastKind = s.p.lastTable = -1;
        s.p.kind = 0;
        // With lastKind already 0, a combo event for kind 0 that follows finds nothing changed and
        // does not read the table again.
        s.p.lastKind = 0;
        s.p.table = 0;
        // premiumOpen deals with its own DbErrors, so the other tabs are filled even when it asks
        // for a close; that wish is kept in end and returned last. A failure in one of the reads
        // around it skips the steps after it.
        end = premiumOpen(s, true);
        baseFill(s.b, set);
        insurerReread(s.i);
        insurerShow(s.i, s.i.rows.isEmpty() ? -1 : 0);
    } catch (const DbError& e) {
        // A table another process holds is named as the insurance master in use.
        const bool inUse = e.number() - ErrBase == DbLocked;
        DbError(e.number(), e.source(), inUse ? kMasterTitle : e.description()).raise();
        DbError_Report(kMasterTitle);
    }
    // A mode outside 0 to 2 is clamped, so 5 opens tab 2. This comes after the fills because
    // premiumOpen sets a focus of its own, which the tab's focus has to replace.
    Sonpo_Tab(s, qBound(0, set.formMode, 2));
    // Cleared last: while it is set, a locked table stays in the combo's list and a change of kind
    // does not open a table.
    s.firstActivate = false;
    return end;
}

void Sonpo_Tab(SonpoSnap& s, int tab)
{
    s.tab = tab;
    s.p.codeListOpen = false;
    s.b.pickOpen = false;
    s.i.listOpen = false;
    // What was typed on the tab being left stays in the snapshot; the switch closes lists and
    // moves the focus.
    s.focus = tab == 0   ? focusOn(SonpoFocus::PremiumAmount)
              : tab == 1 ? focusOn(SonpoFocus::BaseField, 0)
                         : focusOn(SonpoFocus::InsurerField, 0);
}

ScreenOutcome<> Sonpo_Escape(SonpoSnap& s, const SonpoSettings& set)
{
    (void)set;
    // Going through the cancel commands also returns the focus to the field each list belongs to.
    // While the base pick list is open Esc changes nothing; Base_Command 5 or 6 closes that list.
    if (s.p.codeListOpen)
        Premium_Command(s, 8);
    else if (s.i.listOpen)
        Insurer_Command(s, 6);
    else
        return ScreenOutcome<>::closeWhen(!s.b.pickOpen);
    return {};
}

ScreenOutcome<> PremiumTable_Choose(SonpoSnap& s, int index)
{
    // index is a position among the offered tables. After item 0 was dropped the list is {1}, and
    // index 0 opens item 1.
    s.p.table = index;
    return premiumOpen(s, false);
}

ScreenOutcome<> IslandKind_Choose(SonpoSnap& s, int index)
{
    if (index == s.p.lastKind)
        return {};
    s.p.kind = index;
    s.p.lastKind = index;
    if (!s.firstActivate) {
        // The table is the same but its rows depend on the kind, so lastTable is reset to get past
        // the early return in premiumOpen.
        s.p.lastTable = -1;
        return premiumOpen(s, false);
    }
    return {};
}

void PremiumRow_Choose(SonpoSnap& s, int row)
{
    s.p.current = row;
    premiumFill(s.p);
}

void PremiumCodeList_Open(SonpoSnap& s)
{
    PremiumTab& p = s.p;
    // If the read fails, the codes read earlier stay and the list still opens with them.
    DbError_Catch(kMasterTitle, [&] { p.codes = EJibaiTable_Read(QStringLiteral("損保車種")); });
    p.codeRow = p.codes.isEmpty() ? -1 : 0;
    // Starts on the code whose name equals the class being edited, otherwise on the first row; -1
    // when there are no codes.
    for (int r = 0; r < p.codes.size(); ++r)
        if (p.codes[r].first == p.edit.name) {
            p.codeRow = r;
            break;
        }
    p.codeListOpen = true;
    s.focus = focusOn(SonpoFocus::CodeList);
}

void Premium_Command(SonpoSnap& s, int index, const std::optional<QDate>& date)
{
    PremiumTab& p = s.p;
    switch (index) {
    case 0:
        p.edit = PremiumRow{};
        s.focus = focusOn(SonpoFocus::PremiumName);
        return;
    case 1: {
        const QString name = p.edit.name;
        if (!premiumEdited(s, Premium_Register(premiumEdit(p))))
            return;
        // If the name is not in the list after the reread, the fields stay as typed.
        if (const int row = premiumIndexOf(p, name); row >= 0)
            PremiumRow_Choose(s, row);
        return;
    }
    case 2: {
        const QString name = p.edit.name;
        const int was = p.current;
        const PremiumEditResult end = Premium_Delete(premiumEdit(p), int(p.rows.size()));
        if (!premiumEdited(s, end))
            return;
        if (end == PremiumEditResult::Done)
            // The row that moved into the deleted one's line, or the new last row.
            PremiumRow_Choose(s, p.rows.isEmpty() ? -1 : qMin(qMax(was, 0), int(p.rows.size()) - 1));
        else
            PremiumRow_Choose(s, premiumIndexOf(p, name));
        return;
    }
    case 5:
        // Without a date nothing is stored, yet the focus still moves on.
        if (date && Revision_Set(p.tableItem(), *date)) {
            // The field goes on showing the date as the chosen table sees it.
            p.revision = Revision_Shown(p.tableItem(), settings::sysIni().PremiumRevisionNext);
            s.iniChanged = true;
        }
        s.focus = focusOn(SonpoFocus::PremiumName);
        return;
    case 6:
        if (Revision_Clear()) {
            p.revision.reset();
            s.iniChanged = true;
        }
        s.focus = focusOn(SonpoFocus::PremiumName);
        return;
    case 7:
    case 8:
        // 7 copies the chosen code into the fields and goes on to the amounts; 8 leaves the code
        // alone and returns to it. Neither stores anything.
        if (index == 7 && p.codeRow >= 0 && p.codeRow < p.codes.size())
            p.edit.code = p.codes[p.codeRow].second;
        p.codeListOpen = false;
        s.focus = focusOn(index == 7 ? SonpoFocus::PremiumAmount : SonpoFocus::PremiumCode);
        return;
    default:
        return;
    }
}

void BasePick_Open(SonpoSnap& s, int field)
{
    BaseTab& b = s.b;
    if (field < 0 || field >= kBaseRows)
        return;
    b.pickField = field;
    // The pick row may differ from the field that was clicked: PickRow_For derives it from the
    // rows already filled.
    b.pickRow = PickRow_For(b.rows, field);
    DbError_Catch(kMasterTitle, [&] { b.table = BaseLocationTable_Read(); });
    b.pickOpen = true;
    s.focus = focusOn(SonpoFocus::PickList);
}

void Base_Command(SonpoSnap& s, const SonpoSettings& set, int index, const QList<int>& chosen)
{
    BaseTab& b = s.b;
    switch (index) {
    case 0:
        b.rows = BaseRows{};
        // The fees become 0 rather than no value, so that they can still be compared and
        // registered. The baseline stays, so clearing a tab that had stored values counts as
        // unsaved.
        b.fee = 0;
        b.transferFee = 0;
        s.focus = focusOn(SonpoFocus::BaseField, 0);
        return;
    case 1:
        baseRegister(s);
        return;
    case 5: {
        QVector<BaseLocationEntry> taken;
        // Positions outside the table are skipped and the order of choosing is kept: with 3 table
        // rows, {2, 7, 0} takes row 2, then row 0.
        for (int row : chosen)
            if (row >= 0 && row < b.table.size())
                taken << b.table[row];
        const PickTake t = Pick_Take(b.rows, b.pickRow, taken, set.jaMode());
        // A refusal is told, but the list closes all the same.
        if (t.refused > 0)
            Msg_Exclamation(t.message, kBaseTitle);
        basePickClose(s);
        return;
    }
    case 6:
        basePickClose(s);
        return;
    default:
        return;
    }
}

void InsurerRow_Choose(SonpoSnap& s, int row)
{
    // Unlike the premium list, choosing a row here also moves the focus to the name field.
    insurerShow(s.i, row);
    s.focus = focusOn(SonpoFocus::InsurerField, 0);
}

void InsurerEJibai_Open(SonpoSnap& s)
{
    InsurerTab& i = s.i;
    DbError_Catch(kMasterTitle, [&] { i.ejRows = EJibaiTable_Read(QStringLiteral("損保会社")); });
    // Starts on the first row without looking for the insurer being edited; -1 when the list is
    // empty.
    i.ejCurrent = i.ejRows.isEmpty() ? -1 : 0;
    i.listOpen = true;
    s.focus = focusOn(SonpoFocus::EJibaiList);
}

void Insurer_Command(SonpoSnap& s, int index)
{
    InsurerTab& i = s.i;
    const QString title = QStringLiteral("損保関係");
    // The row of the name as the list shows it.
    std::optional<InsurerFields> listed;
    // Copied before the switch, since registering and deleting read the rows again. It stays empty
    // for a name not in the list.
    for (const InsurerListRow& r : i.rows)
        if (r.named && r.fields[0] == i.fields[0]) {
            listed = r.fields;
            break;
        }
    switch (index) {
    case 0:
        i.fields = InsurerFields{};
        s.focus = focusOn(SonpoFocus::InsurerField, 0);
        return;
    case 1: {
        const QString name = i.fields[0];
        const InsurerEditResult end = Insurer_Register(i.fields, listed);
        // Set before the result is tested, so a refusal also ends on the name field.
        s.focus = focusOn(SonpoFocus::InsurerField, 0);
        if (end == InsurerEditResult::Refused || end == InsurerEditResult::GaveUp)
            return;
        DbError_Catch(title, [&] { insurerReread(i); });
        if (const int row = insurerIndexOf(i, name); row >= 0)
            insurerShow(i, row);
        return;
    }
    case 2: {
        const int was = i.current;
        const InsurerEditResult end = Insurer_Delete(i.fields[0], int(i.rows.size()), listed);
        s.focus = focusOn(SonpoFocus::InsurerField, 0);
        // Unlike the premium tab, a deletion that was not done leaves the list unread and the
        // fields as they are.
        if (end != InsurerEditResult::Done)
            return;
        DbError_Catch(title, [&] { insurerReread(i); });
        // The deleted row's line keeps the cursor; after the last row the new last row is current.
        insurerShow(i, i.rows.isEmpty() ? -1 : qMin(qMax(was, 0), int(i.rows.size()) - 1));
        return;
    }
    case 3: {
        const int row = Insurer_Search(i.rows, i.fields[0]);
        // A search without a hit keeps the typed text and the current row.
        if (row >= 0)
            insurerShow(i, row);
        s.focus = focusOn(SonpoFocus::InsurerField, 0);
        return;
    }
    case 5:
        // With no current row the condition fails before the take, and the list closes with the
        // fields unchanged.
        if (i.ejCurrent >= 0 && i.ejCurrent < i.ejRows.size() &&
            !InsurerEJibai_Take(i.fields, i.ejRows[i.ejCurrent].first, i.ejRows[i.ejCurrent].second))
            return; // refused: the list stays open
        i.listOpen = false;
        s.focus = focusOn(SonpoFocus::InsurerField, 2);
        return;
    case 6:
        i.listOpen = false;
        s.focus = focusOn(SonpoFocus::InsurerField, 6);
        return;
    default:
        return;
    }
}

void Sonpo_Close(SonpoSnap& s)
{
    if (s.iniChanged)
        settings::SysIni_Read();
    // Cleared so that a second close does not read the settings again.
    s.iniChanged = false;
}

namespace
{
// Amounts of 0 count as empty, so a class with neither name nor code and zeros throughout holds
// nothing to lose.
bool premiumEmpty(const PremiumRow& r)
{
    return r.name.isEmpty() && r.code.isEmpty() &&
           std::all_of(r.amounts.begin(), r.amounts.end(), [](double a) { return a == 0; });
}

// Exact comparison of the amounts works because the fields start as a copy of the row.
bool premiumSame(const PremiumRow& a, const PremiumRow& b)
{
    return a.name == b.name && a.code == b.code && a.amounts == b.amounts;
}

bool insurerEmpty(const InsurerFields& f)
{
    return std::all_of(f.begin(), f.end(), [](const QString& v) { return v.isEmpty(); });
}
} // namespace

bool Sonpo_Unsaved(const SonpoSnap& s)
{
    // Fields emptied by クリア hold nothing, whichever row the list still stands on.
    const PremiumTab& p = s.p;
    const bool premiumListed =
        p.current >= 0 && p.current < p.rows.size() && !p.rows[p.current].name.isEmpty();
    // Filled fields count as stored when they equal the current row. Changing the name of a chosen
    // row is therefore unsaved, even if another row has the new name.
    if (!premiumEmpty(p.edit) && !(premiumListed && premiumSame(p.edit, p.rows[p.current])))
        return true;
    const BaseTab& b = s.b;
    // A fee field left blank differs from what was filled in, and must be caught before the
    // dereference below.
    if (!b.fee || !b.transferFee)
        return true;
    bool moved = false;
    // Compared in collected form, as the baseline was built, so a difference that collecting
    // removes does not count as a change.
    if (b.shown.differs(BaseRegister_Keys(BaseRows_Collect(b.rows, moved), *b.fee, *b.transferFee)))
        return true;
    const InsurerTab& i = s.i;
    const bool insurerListed = i.current >= 0 && i.current < i.rows.size() && i.rows[i.current].named;
    return !insurerEmpty(i.fields) && !(insurerListed && i.fields == i.rows[i.current].fields);
}

} // namespace lm::forms
