#include "jobs/record_sheet/sheet_lists.h"

#include "jobs/record_sheet/mark_display.h"
#include "platform/vb/vb.h"
#include "print/marks.h"

namespace lm::seibi
{

namespace
{

QString blankTrimmed(const QString& text)
{
    return vb::Trim(text);
}

} // namespace

QString SagyoTreat_Word(const QString& code)
{
    const QString c = code.trimmed();
    // A blank code counts as "A", so an empty 区分 returns from a load and fill as "A".
    if (c.isEmpty() || c == QStringLiteral("A"))
        return QStringLiteral("今回");
    if (c == QStringLiteral("B"))
        return QStringLiteral("後日");
    if (c == QStringLiteral("C"))
        return QStringLiteral("依頼");
    // An unknown code is passed through unchanged, and SagyoTreat_Code does the same, so it
    // survives a load and fill.
    return code;
}

QString SagyoTreat_Code(const QString& word)
{
    if (word.isEmpty() || word == QStringLiteral("今回"))
        return QStringLiteral("A");
    if (word == QStringLiteral("後日"))
        return QStringLiteral("B");
    if (word == QStringLiteral("依頼"))
        return QStringLiteral("C");
    return word;
}

QString BuhinDue_Word(const SheetState& s, const QString& partCode, const ServiceParts& parts,
                      const QDate& today)
{
    const QString code = partCode.trimmed();
    // Position j in parts is also the index of the due date, so parts must keep its stored order;
    // the limit keeps j inside the date array.
    const int n = std::min<int>(int(parts.size()), ServiceItems);
    for (int j = 0; j < n; ++j) {
        if (parts[j].first != code)
            continue;
        const QDateTime due = s.service.交換予定日[size_t(j)];
        // DateDiff with "m" counts month boundaries, not full months: 31 January to 1 February
        // gives 1, and a due date in an earlier month gives a negative number.
        return QString::number(vb::DateDiff(QStringLiteral("m"), vb::toSerial(today), vb::toSerial(due)));
    }
    return {};
}

void SagyoList_Load(SheetState& s)
{
    s.sagyoRows.clear();
    for (int i = 0; i < LineCount; ++i) {
        const QString code = s.sagyo.コード[size_t(i)];
        const QString name = s.sagyo.指示名[size_t(i)];
        // Blanks are trimmed for the test alone; the row keeps the code with its padding.
        if (blankTrimmed(code).isEmpty() || blankTrimmed(name).isEmpty())
            continue;
        SagyoRow r;
        r.no = int(s.sagyoRows.size()) + 1;
        r.code = code;
        r.markCode = s.sagyo.処置[size_t(i)];
        r.mark = MarkText_FromCode(s, r.markCode);
        r.name = name;
        r.treat = SagyoTreat_Word(s.sagyo.区分[size_t(i)]);
        s.sagyoRows.append(r);
    }
    s.sagyoCurrent = s.sagyoRows.isEmpty() ? -1 : 0;
}

void BuhinList_Load(SheetState& s, const ServiceParts& parts, const QDate& today)
{
    s.buhinRows.clear();
    for (int i = 0; i < LineCount; ++i) {
        const QString code = s.buhin.コード[size_t(i)];
        const QString name = s.buhin.部品名[size_t(i)];
        if (blankTrimmed(code).isEmpty() || blankTrimmed(name).isEmpty())
            continue;
        BuhinRow r;
        r.no = int(s.buhinRows.size()) + 1;
        r.code = code;
        r.name = name;
        r.qty = s.buhin.数量[size_t(i)];
        const QString kind = s.buhin.区分[size_t(i)].trimmed();
        // Kept beside the display text because the text cannot be turned back into the code: for
        // "B" it is a number of months, or empty when no service part matches.
        r.kindCode = kind.isEmpty() ? QStringLiteral("A") : kind;
        if (r.kindCode == QStringLiteral("A"))
            r.kind = QStringLiteral("今回");
        else if (r.kindCode == QStringLiteral("B"))
            r.kind = BuhinDue_Word(s, code, parts, today);
        else if (r.kindCode == QStringLiteral("Z"))
            r.kind = QStringLiteral("済");
        else
            r.kind = s.buhin.区分[size_t(i)];
        s.buhinRows.append(r);
    }
    s.buhinCurrent = s.buhinRows.isEmpty() ? -1 : 0;
}

void SagyoRec_Fill(const SheetState& s, SagyoRec& rec)
{
    for (int i = 0; i < LineCount; ++i) {
        if (i < s.sagyoRows.size()) {
            const SagyoRow& r = s.sagyoRows[i];
            rec.コード[size_t(i)] = r.code;
            rec.指示名[size_t(i)] = r.name;
            // The work list stores its treatment as a word, so the code is derived from it here;
            // the parts list keeps its code in kindCode.
            rec.区分[size_t(i)] = SagyoTreat_Code(r.treat);
            rec.処置[size_t(i)] = r.markCode;
        } else {
            // Clearing the lines past the last row keeps removed rows from living on in the
            // record.
            rec.コード[size_t(i)].clear();
            rec.指示名[size_t(i)].clear();
            rec.区分[size_t(i)].clear();
            rec.処置[size_t(i)].clear();
        }
    }
    rec.車両ID = s.SheetCarId;
    rec.入庫回数 = s.index.入庫回数;
}

void BuhinRec_Fill(const SheetState& s, BuhinRec& rec)
{
    for (int i = 0; i < LineCount; ++i) {
        if (i < s.buhinRows.size()) {
            const BuhinRow& r = s.buhinRows[i];
            rec.コード[size_t(i)] = r.code;
            rec.部品名[size_t(i)] = r.name;
            rec.数量[size_t(i)] = r.qty;
            // The row keeps the code it was loaded or added with: a "C" stays "C", a "B" whose part is
            // not a service part stays "B".
            rec.区分[size_t(i)] = r.kindCode.trimmed().isEmpty() ? QStringLiteral("A") : r.kindCode.trimmed();
        } else {
            rec.コード[size_t(i)].clear();
            rec.部品名[size_t(i)].clear();
            rec.数量[size_t(i)] = 0;
            rec.区分[size_t(i)].clear();
        }
    }
    rec.車両ID = s.SheetCarId;
    rec.入庫回数 = s.index.入庫回数;
}

int ListRow_Index(const SheetState& s, int list, int offset)
{
    const int count = int(list == 0 ? s.sagyoRows.size() : s.buhinRows.size());
    const int current = list == 0 ? s.sagyoCurrent : s.buhinCurrent;
    // With five rows and current row 2, offset 1 gives 3. Without a current row, offset 1 gives 0,
    // offset -1 gives 4, and offset 0 gives kNoRow.
    int i = kNoRow;
    if (current >= 0 && current < count)
        i = current + offset;
    else if (offset > 0)
        i = offset - 1;
    else if (offset < 0)
        i = count + offset;
    // Also catches a step past either end, such as offset 1 from the last row.
    return i >= 0 && i < count ? i : kNoRow;
}

QString SagyoTreat_Next(const QString& word)
{
    if (word == QStringLiteral("今回"))
        return QStringLiteral("依頼");
    if (word == QStringLiteral("依頼"))
        return QStringLiteral("後日");
    if (word == QStringLiteral("後日"))
        return QStringLiteral("今回");
    return word;
}

ListsStored ListsStored_Of(const SheetState& s)
{
    // The struct holds copies, so a snapshot taken before a command can be compared with one taken
    // after it. The current row is not part of it, and selecting another row leaves two snapshots
    // equal.
    return {s.sagyoRows, s.buhinRows, s.AcceptMarks, s.ResultMarks};
}

void Row_Move(SheetState& s, int button)
{
    if (button < 0 || button > 3)
        return;
    // Button 3 gives list 1 and step 1, parts down; even buttons step up.
    const int list = button / 2;
    const int step = button % 2 == 0 ? -1 : 1;
    const int i = ListRow_Index(s, list, 0);
    if (i == kNoRow)
        return;
    const int target = i + step;
    if (list == 0) {
        if (target < 0 || target >= s.sagyoRows.size())
            return;
        // The contents change places but no does not, so the numbers still run from the top. A
        // field added to the row needs its own swap, or it stays behind.
        SagyoRow& a = s.sagyoRows[i];
        SagyoRow& b = s.sagyoRows[target];
        std::swap(a.code, b.code);
        std::swap(a.mark, b.mark);
        std::swap(a.name, b.name);
        std::swap(a.treat, b.treat);
        std::swap(a.markCode, b.markCode);
        // The selection follows the moved line, so repeated clicks carry the same line further.
        s.sagyoCurrent = target;
        s.SijiListChanged = true;
    } else {
        if (target < 0 || target >= s.buhinRows.size())
            return;
        BuhinRow& a = s.buhinRows[i];
        BuhinRow& b = s.buhinRows[target];
        std::swap(a.code, b.code);
        std::swap(a.name, b.name);
        std::swap(a.qty, b.qty);
        std::swap(a.kind, b.kind);
        std::swap(a.kindCode, b.kindCode);
        s.buhinCurrent = target;
    }
    if (!s.FormLoading)
        s.DataChanged = true;
}

int FixedPartsRows(const SheetState& s)
{
    if (s.set.KirokuboKind != 15)
        return 0;
    return s.kind() == 4 ? 2 : 8;
}

std::pair<bool, bool> RowMove_Enabled(const SheetState& s, int list)
{
    const int count = int(list == 0 ? s.sagyoRows.size() : s.buhinRows.size());
    const int i = list == 0 ? s.sagyoCurrent : s.buhinCurrent;
    // With fewer than two rows, or without a valid current row, there is nothing to move.
    if (count < 2 || i < 0 || i >= count)
        return {false, false};
    // Row_Move does not look at the fixed rows itself, so its caller must ask here first to keep
    // them in place.
    const int fixed = list == 1 ? FixedPartsRows(s) : 0;
    if (fixed > 0) {
        if (i < fixed)
            return {false, false};
        // The last row is tested before the first movable one because it can be both. With 8 fixed
        // rows out of 9, row 8 can go nowhere; out of 10, row 8 can go down and row 9 up.
        if (i == count - 1)
            return {i != fixed, false};
        if (i == fixed)
            return {false, true};
        return {true, true};
    }
    if (i == 0)
        return {false, true};
    if (i == count - 1)
        return {true, false};
    return {true, true};
}

bool Lists_Locked(const SheetState& s)
{
    // Nothing is locked before results are registered, and afterwards just the two modes below can
    // lock.
    if (!s.resultsRegistered())
        return false;
    if (s.inputMode == ModeSiji)
        return s.set.ResultsReentry == 0;
    if (s.inputMode == ModeBuhin)
        return s.set.HhcType != 5 && s.set.HhcType != 6;
    return false;
}

bool BuhinRow_Append(SheetState& s, const QString& code, const QString& name, float qty,
                     const QString& kindCode)
{
    if (s.buhinRows.size() >= kListRows)
        return false;
    BuhinRow r;
    r.no = int(s.buhinRows.size()) + 1;
    r.code = code;
    r.name = name;
    r.qty = qty;
    r.kindCode = kindCode;
    // Other codes are shown as they are: the due months of a "B" need the service parts and
    // today's date, which BuhinList_Load has and this function does not.
    r.kind = kindCode == QStringLiteral("A") ? QStringLiteral("今回") : kindCode;
    s.buhinRows.append(r);
    return true;
}

void BuhinRow_Remove(SheetState& s, int i)
{
    if (i < 0 || i >= s.buhinRows.size())
        return;
    s.buhinRows.removeAt(i);
    for (int k = i; k < s.buhinRows.size(); ++k)
        s.buhinRows[k].no = k + 1;
    // The index moves just when it falls off the end: removing the last of three rows takes it
    // from 2 to 1, removing a sole row gives -1. Otherwise it stays and may now point at the
    // following row.
    if (s.buhinCurrent >= s.buhinRows.size())
        s.buhinCurrent = int(s.buhinRows.size()) - 1;
}

void SagyoRow_Remove(SheetState& s, int i)
{
    if (i < 0 || i >= s.sagyoRows.size())
        return;
    s.sagyoRows.removeAt(i);
    // Rows before i keep their numbers, so renumbering starts at the gap.
    for (int k = i; k < s.sagyoRows.size(); ++k)
        s.sagyoRows[k].no = k + 1;
    if (s.sagyoCurrent >= s.sagyoRows.size())
        s.sagyoCurrent = int(s.sagyoRows.size()) - 1;
}

QString ListCode_Pad(const QString& code)
{
    // Adding 15 blanks first ensures that left(15) has enough to cut from: "012" comes out with 12
    // blanks behind it.
    return (code + QString(15, u' ')).left(15);
}

} // namespace lm::seibi
