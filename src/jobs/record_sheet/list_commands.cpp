/*
 * Changes the work and parts lists through one entry point: SSCommand3_Click snapshots the stored
 * lists, lets runCommand pick a helper by index, and raises DataChanged when the snapshot differs
 * afterwards. An add takes the master's current row. A typed entry is either appended as answered
 * or, when the dialog returns only a name, looked up in the master and passed to the same add
 * step. Parts also move inspection marks through the sheet's part links, both when they are added
 * from the master and when they are deleted. The rows, current indexes, search boxes and marks all
 * live in SheetState, so the helpers depend on the order in which they touch it.
 */
#include "jobs/record_sheet/list_commands.h"

#include "base/messages.h"
#include "jobs/record_sheet/mark_display.h"
#include "jobs/record_sheet/sheet_lists.h"
#include "platform/vb/vb.h"
#include "print/marks.h"
#include "store/job_db.h"

namespace lm::seibi
{

namespace
{

using lm::vb::kCrLf;

// Compares names, not codes, with blanks trimmed on both sides: two works that share a code but
// differ in name can stand in the list together.
bool sagyoDuplicate(const SheetState& s, const QString& name)
{
    const QString wanted = vb::Trim(name);
    for (const SagyoRow& r : s.sagyoRows)
        if (vb::Trim(r.name) == wanted)
            return true;
    return false;
}

bool buhinDuplicate(const SheetState& s, const QString& name)
{
    const QString wanted = vb::Trim(name);
    for (const BuhinRow& r : s.buhinRows)
        if (vb::Trim(r.name) == wanted)
            return true;
    return false;
}

// Gives an empty text while no table is chosen (a negative index), so the callers' contains()
// tests then come out false.
QString chooserText(const MasterList& m)
{
    return m.chosen() >= 0 ? m.entries()[m.chosen()] : QString();
}

// Takes the row number before appending and the current index after it: with 4 rows listed, the
// new row gets number 5 and sagyoCurrent becomes 4.
void appendSagyo(SheetState& s, const QString& code, const QString& name, const QString& treat)
{
    SagyoRow r;
    r.no = int(s.sagyoRows.size()) + 1;
    r.code = code;
    r.markCode = QStringLiteral(" ");
    r.mark = MarkText_FromCode(s, r.markCode);
    r.name = name;
    r.treat = treat;
    s.sagyoRows.append(r);
    s.sagyoCurrent = int(s.sagyoRows.size()) - 1;
}

// Repeats an open search after a row was added, so the master keeps showing the matches of the
// text in the box. k is 0 for the work master and 1 for the parts master.
void researchIfOpen(SheetState& s, MasterList& m, int k)
{
    if (!s.searchBoxOpen[size_t(k)])
        return;
    m.searchTextChanged = true;
    m.search(s.searchText[size_t(k)]);
}

// A looked-up name through the master's search box: opened, searched for the whole name, closed.
bool lookUpName(SheetState& s, MasterList& m, int k, const QString& name)
{
    // Whole-name matching stays on until closeLookUp, which therefore has to follow every call,
    // found or not.
    m.searchContains = false;
    s.searchBoxOpen[size_t(k)] = true;
    m.searchTextChanged = true;
    s.searchText[size_t(k)] = name;
    const bool found = m.search(name);
    return found;
}

// Ends a look-up: the box is left closed and empty and searchContains true, whatever they were
// before lookUpName. The reload comes after the text is cleared and before partial matching is
// switched back on.
void closeLookUp(SheetState& s, MasterList& m, int k)
{
    s.searchBoxOpen[size_t(k)] = false;
    s.searchText[size_t(k)].clear();
    m.searchTextChanged = true;
    m.reload();
    m.searchContains = true;
}

// Shows a mark code on item p of group 0 (cell and label) in cyan.
void showLinkMark(SheetState& s, int p, const QString& code)
{
    // Word form gives each item two characters, mark form one: item 3 lies at 6 and 7 in word form
    // and at 3 in mark form. The string is first filled with full-width blanks up to that place,
    // because replace() needs the position to exist.
    const QString text = MarkText_FromCode(s, code);
    QString& cells = s.MarkDisplay[0];
    if (s.wordForm()) {
        while (cells.size() < 2 * p + 2)
            cells += QStringLiteral("　");
        // Padding the text and cutting it to exactly two characters keeps the string's length, so
        // the cells of later items don't shift.
        cells.replace(2 * p, 2, (text + QStringLiteral("　　")).left(2));
    } else {
        while (cells.size() <= p)
            cells += QStringLiteral("　");
        cells.replace(p, 1, (text + QStringLiteral("　")).left(1));
    }
    // The cell is written even when the item has no label. The colour is set to the done colour
    // outright, not worked out from the caption, and linkMarksOff overrides it after calling this.
    if (ItemLabel* l = s.groupLabel(0, p)) {
        l->caption = vb::TrimAll(text);
        l->colour = print::kColourDone;
    }
}

// Pads with spaces up to p, then overwrites one character: p = 4 on a two-character string first
// grows it to five. The code must be exactly one character, since an empty or longer one would
// shift the marks of all later items, and p must not be negative.
void setMark(QString& marks, int p, const QString& code)
{
    while (marks.size() <= p)
        marks += u' ';
    marks.replace(p, 1, code);
}

// Step 7 of the part-add step: the items linked to the part take the link's mark.
void linkMarksOn(SheetState& s, const MasterList& parts, const QString& code)
{
    // Links act only when group 0 has acceptance marks and the chosen parts table is one whose
    // entry contains 関連付け.
    if (s.AcceptMarks[0].isEmpty() || !chooserText(parts).contains(QStringLiteral("関連付け")))
        return;
    for (const PartLink& link : s.partLinks) {
        // The incoming code is padded, so it is trimmed for the comparison. The link's own code is
        // compared as it stands and must already be without blanks.
        if (link.code != code.trimmed() || link.position < 0)
            continue;
        setMark(s.ResultMarks[0], link.position, link.mark);
        // In ModeBuhin the acceptance marks follow the result marks, except that "i" is entered
        // there as "_". In ModeSeibi the visible cell and label are updated too. In other modes
        // only the result mark changes.
        if (s.inputMode == ModeBuhin)
            setMark(s.AcceptMarks[0], link.position,
                    link.mark == QStringLiteral("i") ? QStringLiteral("_") : link.mark);
        else if (s.inputMode == ModeSeibi)
            showLinkMark(s, link.position, link.mark);
    }
}

// Step 7 of the parts delete: an item no other listed part is linked to is set back to good.
void linkMarksOff(SheetState& s, const QString& code)
{
    const QString wanted = code.trimmed();
    for (const PartLink& link : s.partLinks) {
        if (link.code != wanted || link.position < 0)
            continue;
        // Looks for a different part linked to the same item and still in the list. With parts P1
        // and P2 both linked to item 4, deleting P1 leaves the mark while P2 is listed; deleting
        // P2 afterwards resets it. Only the code counts here, so a listed row with quantity 0 also
        // holds the mark.
        bool other = false;
        for (const PartLink& m : s.partLinks) {
            if (m.code == link.code || m.position != link.position)
                continue;
            for (const BuhinRow& r : s.buhinRows)
                if (r.code.trimmed() == m.code)
                    other = true;
        }
        if (other)
            continue;
        // The code for good depends on the mode: ModeBuhin writes ﾚ to both mark strings, the
        // others write "a" to the results and refresh the display.
        if (s.inputMode == ModeBuhin) {
            setMark(s.AcceptMarks[0], link.position, QStringLiteral("ﾚ"));
            setMark(s.ResultMarks[0], link.position, QStringLiteral("ﾚ"));
        } else {
            setMark(s.ResultMarks[0], link.position, QStringLiteral("a"));
            showLinkMark(s, link.position, QStringLiteral("a"));
            // showLinkMark has just painted the label in the done colour; the colour is taken
            // again from the new caption.
            if (ItemLabel* l = s.groupLabel(0, link.position))
                l->colour = print::markColourOf(l->caption);
        }
    }
}

// Index 1: add the work master's current row.
ListOutcome addWork(SheetState& s, MasterList& work)
{
    const QString kind = WorkKind_Word(s);
    // The limit is tested before the master is read, so a full list is reported even when the
    // master shows no row.
    if (s.sagyoRows.size() >= kListRows) {
        Msg_Critical(QStringLiteral("これ以上は") + kind + QStringLiteral("を追加できません｡"),
                     kind + QStringLiteral("追加"));
        return {ListFocus::WorkMaster, false};
    }
    if (work.rows().isEmpty() || work.current() < 0)
        return {ListFocus::Unchanged, false};
    const MasterRow row = work.rows()[work.current()];
    const QString code = ListCode_Pad(row.code);
    // A duplicate is refused with a message but still counts as having run to its end, unlike the
    // limit refusal above.
    if (sagyoDuplicate(s, row.name)) {
        Msg_Exclamation(kind + QStringLiteral("名 [") + row.name +
                            QStringLiteral("] は既に登録されています｡"),
                        kind + QStringLiteral("追加 "));
        return {ListFocus::WorkMaster, true};
    }
    // The chosen table decides the treatment: a row added from a table whose entry contains 依頼事項
    // is a request, any other is work of this visit.
    const bool request = chooserText(work).contains(QStringLiteral("依頼事項"));
    appendSagyo(s, code, row.name, request ? QStringLiteral("依頼") : QStringLiteral("今回"));
    work.promote(code);
    s.SijiListChanged = true;
    researchIfOpen(s, work, 0);
    return {};
}

// The part-add step of indexes 3 and 5; qty < -0.5 asks the quantity. False when the master shows no row.
bool addPart(SheetState& s, MasterList& parts, const ListDialogs& dialogs, float givenQty)
{
    // Only a missing master row gives false. A duplicate and a cancelled quantity return true
    // without adding anything.
    if (parts.rows().isEmpty() || parts.current() < 0)
        return false;
    const MasterRow row = parts.rows()[parts.current()];
    const QString code = ListCode_Pad(row.code);
    if (buhinDuplicate(s, row.name)) {
        Msg_Exclamation(QStringLiteral("部品名 [") + row.name + QStringLiteral("] は既に登録されています｡"),
                        QStringLiteral("交換部品追加 "));
        return true;
    }
    // Quantities below -0.5 stand for "not given", which keeps 0 a valid quantity and avoids an
    // exact float comparison. A given -1 makes the dialog ask; an answer of -1 adds nothing, while
    // an answer of 0 adds a row with quantity 0. Without a quantity dialog the step ends as if
    // cancelled.
    float qty = givenQty;
    if (givenQty < -0.5f)
        qty = dialogs.quantity ? dialogs.quantity(row.name.trimmed()) : -1;
    if (qty < -0.5f)
        return true;
    BuhinRow_Append(s, code, row.name, qty, QStringLiteral("A"));
    s.buhinCurrent = int(s.buhinRows.size()) - 1;
    parts.promote(code);
    linkMarksOn(s, parts, code);
    researchIfOpen(s, parts, 1);
    return true;
}

// The code a typed entry is listed and stored under. The stored lines keep only entries with a code, so an
// entry typed without one takes its name as its code, as the dealer host's parts do.
QString typedEntryCode(const FreeEntryAnswer& a)
{
    const QString code = a.code.trimmed();
    return ListCode_Pad(code.isEmpty() ? a.name.trimmed() : code);
}

// Leaves the request's tables empty; the typed commands fill them from the entries of their
// master.
FreeEntryRequest workRequest(const SheetState& s)
{
    FreeEntryRequest r;
    r.kindNo = s.inputMode == ModeIrai ? 2 : 0;
    r.masterFile = s.set.SagyoMstFile;
    r.kindCaption = s.inputMode == ModeIrai ? QStringLiteral("依頼事項") : QStringLiteral("作業指示");
    r.codeLength = s.set.WorkCodeDigits;
    r.nameCaption = QStringLiteral("作業名称");
    r.nameColumn = QStringLiteral("指示名");
    r.nameBox = print::Box::WorkName;
    r.priceCaption = QStringLiteral("作業工賃");
    r.priceColumn = QStringLiteral("工賃");
    return r;
}

FreeEntryRequest partRequest(const SheetState& s)
{
    FreeEntryRequest r;
    r.kindNo = 1;
    r.masterFile = s.set.BuhinMstFile;
    r.kindCaption = QStringLiteral("交換部品");
    r.codeLength = s.set.PartCodeDigits;
    r.nameCaption = QStringLiteral("部品名称");
    r.nameColumn = QStringLiteral("部品名");
    r.nameBox = print::Box::PartName;
    r.priceCaption = QStringLiteral("部品単価");
    r.priceColumn = QStringLiteral("単価");
    return r;
}

// Index 4: a typed work entry.
ListOutcome typedWork(SheetState& s, MasterList& work, const ListDialogs& dialogs)
{
    const QString kind = WorkKind_Word(s);
    if (s.sagyoRows.size() >= kListRows) {
        Msg_Exclamation(QStringLiteral("これ以上は") + kind + QStringLiteral("を追加できません｡"),
                        kind + QStringLiteral("追加"));
        return {ListFocus::Unchanged, false};
    }
    // The choice of table is dropped while the dialog runs and restored before the look-up below,
    // because addWork reads the chosen entry to tell a request from work of this visit.
    const int remembered = work.chosen();
    FreeEntryRequest request = workRequest(s);
    request.tables = work.entries();
    work.choose(-1);
    const FreeEntryAnswer a = dialogs.freeEntry ? dialogs.freeEntry(request) : FreeEntryAnswer{};
    QString name;
    if (a.ok) {
        // A typed request item is a request; any other typed entry is work of this visit.
        appendSagyo(s, typedEntryCode(a), a.name,
                    s.inputMode == ModeIrai ? QStringLiteral("依頼") : QStringLiteral("今回"));
        s.SijiListChanged = true;
    } else {
        name = a.name.trimmed();
    }
    work.choose(remembered);
    // A name from an answer that isn't ok is a request to take the row from the master. addWork
    // repeats its own limit and duplicate tests and may refuse; its outcome is dropped, and the
    // command still ends in the work master.
    if (!name.isEmpty()) {
        if (lookUpName(s, work, 0, name))
            addWork(s, work);
        closeLookUp(s, work, 0);
    }
    return {ListFocus::WorkMaster, true};
}

// Index 5: a typed part.
ListOutcome typedPart(SheetState& s, MasterList& parts, const ListDialogs& dialogs)
{
    if (s.buhinRows.size() >= kListRows) {
        Msg_Critical(QStringLiteral("これ以上は部品を追加できません｡"), QStringLiteral("交換部品追加"));
        return {ListFocus::Unchanged, false};
    }
    const int remembered = parts.chosen();
    FreeEntryRequest request = partRequest(s);
    // Tables whose entry contains 関連付け are not offered for typed parts.
    for (const QString& entry : parts.entries())
        if (!entry.contains(QStringLiteral("関連付け")))
            request.tables << entry;
    parts.choose(-1);
    const FreeEntryAnswer a = dialogs.freeEntry ? dialogs.freeEntry(request) : FreeEntryAnswer{};
    QString name;
    float qty = 0;
    if (a.ok) {
        BuhinRow_Append(s, typedEntryCode(a), a.name, a.qty, QStringLiteral("A"));
        s.buhinCurrent = int(s.buhinRows.size()) - 1;
    } else {
        name = a.name.trimmed();
        qty = a.qty;
    }
    // Restored before the look-up, because linkMarksOn, reached through addPart, tests the text of
    // the chosen table.
    parts.choose(remembered);
    // The quantity typed in the dialog is handed on, so addPart doesn't ask again: 2 is above -0.5
    // and is used as it is. A quantity of 0 or less skips the look-up altogether.
    if (!name.isEmpty() && qty > 0) {
        if (lookUpName(s, parts, 1, name))
            addPart(s, parts, dialogs, qty);
        closeLookUp(s, parts, 1);
    }
    return {ListFocus::PartsMaster, true};
}

// Index 0: delete the current work row.
ListOutcome deleteWork(SheetState& s)
{
    if (s.sagyoRows.isEmpty())
        return {ListFocus::Unchanged, false};
    const int i = ListRow_Index(s, 0, 0);
    if (i == kNoRow)
        return {ListFocus::Unchanged, false};
    // In ModeIrai only rows treated as 依頼 may go; the refusal puts the focus in the work list, not
    // in the master.
    if (s.inputMode == ModeIrai && s.sagyoRows[i].treat != QStringLiteral("依頼")) {
        Msg_Exclamation(QStringLiteral("依頼事項データ限定モードなので") + kCrLf +
                            QStringLiteral("依頼事項以外は削除できません！"),
                        QStringLiteral("作業指示データ削除"));
        return {ListFocus::WorkList, true};
    }
    // Taken before the removal, which changes the size. Deleting index 2 of 3 rows moves the
    // current row to 1; deleting the only row sets it to -1.
    const bool last = i == s.sagyoRows.size() - 1;
    SagyoRow_Remove(s, i);
    if (last && !s.sagyoRows.isEmpty())
        s.sagyoCurrent = int(s.sagyoRows.size()) - 1;
    else if (s.sagyoRows.isEmpty())
        s.sagyoCurrent = -1;
    s.SijiListChanged = true;
    return {};
}

// Index 2: delete the current parts row.
ListOutcome deletePart(SheetState& s)
{
    if (s.buhinRows.isEmpty())
        return {ListFocus::Unchanged, false};
    const int i = ListRow_Index(s, 1, 0);
    if (i == kNoRow)
        return {ListFocus::Unchanged, false};
    // Copied before the row goes, because linkMarksOff still needs the code afterwards.
    const QString code = s.buhinRows[i].code;
    // The first FixedPartsRows rows are never removed: deleting one only sets its quantity to 0,
    // and the current row stays where it is.
    if (i < FixedPartsRows(s)) {
        s.buhinRows[i].qty = 0;
    } else {
        const bool last = i == s.buhinRows.size() - 1;
        BuhinRow_Remove(s, i);
        if (last && !s.buhinRows.isEmpty())
            s.buhinCurrent = int(s.buhinRows.size()) - 1;
        else if (s.buhinRows.isEmpty())
            s.buhinCurrent = -1;
    }
    linkMarksOff(s, code);
    return {};
}

} // namespace

QString WorkKind_Word(const SheetState& s)
{
    return s.inputMode == ModeSiji ? QStringLiteral("作業指示") : QStringLiteral("依頼事項");
}

// Turns the list a command ends in into a focus request on the sheet's control arrays. Unchanged
// leaves the request as constructed, so no focus is asked for.
ListOutcome::ListOutcome(ListFocus focus, bool ran) : ranToEnd(ran)
{
    switch (focus) {
    case ListFocus::WorkList:
        outcome.request.focus = Control<SheetControl>{SheetControl::TDBGrid1, 0};
        break;
    case ListFocus::WorkMaster:
        outcome.request.focus = Control<SheetControl>{SheetControl::TDBGrid2, 0};
        break;
    case ListFocus::PartsMaster:
        outcome.request.focus = Control<SheetControl>{SheetControl::TDBGrid2, 1};
        break;
    case ListFocus::Unchanged:
        break;
    }
}

namespace
{

ListOutcome runCommand(SheetState& s, int index, MasterList& work, MasterList& parts,
                       const ListDialogs& dialogs)
{
    switch (index) {
    case 0:
        return deleteWork(s);
    case 1:
        return addWork(s, work);
    case 2:
        return deletePart(s);
    case 3:
        // addPart has no limit test of its own, so the full list is refused here; typedPart makes
        // the same test before it opens its dialog.
        if (s.buhinRows.size() >= kListRows) {
            Msg_Critical(QStringLiteral("これ以上は部品を追加できません｡"), QStringLiteral("交換部品追加"));
            return {ListFocus::PartsMaster, false};
        }
        // The -1 makes addPart ask for the quantity, and its return value becomes ranToEnd, which
        // is false when the master shows no row.
        return {ListFocus::PartsMaster, addPart(s, parts, dialogs, -1)};
    case 4:
        return typedWork(s, work, dialogs);
    case 5:
        return typedPart(s, parts, dialogs);
    default:
        return {ListFocus::Unchanged, false};
    }
}

} // namespace

ListOutcome SSCommand3_Click(SheetState& s, int index, MasterList& work, MasterList& parts,
                             const ListDialogs& dialogs)
{
    const JobDbSession session;
    // Comparing the lists before and after spares the commands from reporting changes: a refused,
    // cancelled or ineffective command leaves DataChanged alone. The flag is only ever raised
    // here, and not while the form loads.
    const ListsStored before = ListsStored_Of(s);
    const ListOutcome out = runCommand(s, index, work, parts, dialogs);
    if (!s.FormLoading && ListsStored_Of(s) != before)
        s.DataChanged = true;
    return out;
}

} // namespace lm::seibi
