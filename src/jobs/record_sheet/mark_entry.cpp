/*
 * Carries a click on an item label through to the stored mark strings. clickOnce and Label10_Click
 * turn labels green and make their group both CurGroup and PopupGroup, Popup_Apply puts the chosen
 * caption and tag on the green labels of PopupGroup, and Marks_Commit reads the green labels of
 * CurGroup back into the code strings. The green colour is the sole record of the selection
 * between these steps, so recolouring a group before the commit loses it. The commit then adjusts
 * the linked parts and reports them once for the whole group.
 */
#include "jobs/record_sheet/mark_entry.h"

#include "base/messages.h"
#include "jobs/record_sheet/free_names.h"
#include "jobs/record_sheet/mark_display.h"
#include "jobs/record_sheet/sagyo_auto.h"
#include "jobs/record_sheet/sheet_lists.h"
#include "platform/vb/vb.h"
#include "print/marks.h"

namespace lm::seibi
{

namespace
{

using lm::vb::kCrLf;

bool isGreen(const ItemLabel& l)
{
    return l.colour == print::kColourSelected;
}

// i counts from the start of the group, while box() takes the absolute index. A group without name
// boxes counts as empty, so clickOnce ignores its labels when it is group 3 or 4.
bool boxEmpty(const SheetState& s, int g, int i)
{
    if (s.groupBoxes[size_t(g)] == BoxArray::None)
        return true;
    return s.box(s.groupBoxes[size_t(g)], s.groupStart[size_t(g)] + i).text.isEmpty();
}

// The range is half open: start 40 and count 3 accept 40, 41 and 42. A group with count 0 holds no
// label.
bool inGroup(const SheetState& s, int g, int n)
{
    return n >= s.groupStart[size_t(g)] && n < s.groupStart[size_t(g)] + s.groupCount[size_t(g)];
}

// The group a click on label n addresses (step 1).
int clickedGroup(const SheetState& s, LabelArray array, int n)
{
    if (array == LabelArray::Label2) {
        if (inGroup(s, 0, n))
            return 0;
        if (inGroup(s, 1, n))
            return 1;
        // Group 3 lies on this picture for this kind and version alone. Group 4 is the fallback
        // and is returned without a range test.
        if (s.kind() == 1 && s.set.KirokuboVersion == 4)
            return inGroup(s, 3, n) ? 3 : 4;
        return 4;
    }
    for (int g : {1, 3, 6})
        if (inGroup(s, g, n))
            return g;
    return 4;
}

// Step 2: the name boxes being edited lose their focus decoration.
void closeNameBoxes(SheetState& s, LabelArray array)
{
    const int kind = s.kind();
    const int v = s.set.KirokuboVersion;
    QVector<int> groups;
    if (array == LabelArray::Label2) {
        if (kind == 0 && v != 4)
            groups = {4};
        else if (kind == 1)
            groups = {v == 4 ? 3 : 4, 5};
        else if (kind == 2 && v < 2)
            groups = {4};
    } else {
        if (kind == 0 || kind == 2 || (kind == 1 && v != 4))
            groups << 3;
        if ((kind == 2 && v > 2) || kind == 4)
            groups << 4;
        if ((kind == 0 && v != 4) || kind == 2 || kind == 4)
            groups << 5;
    }
    // The selected colour on a box marks it as being edited; boxes in another colour are left
    // alone.
    for (int g : groups)
        for (int i = 0; i < s.groupCount[size_t(g)]; ++i)
            if (ItemBox* b = s.groupBox(g, i); b && b->colour == print::kColourSelected)
                NameBox_LostFocus(s, s.groupBoxes[size_t(g)], s.groupStart[size_t(g)] + i);
}

// The partner of a paired item of the maintenance picture, or -1.
int pairedItem(const SheetState& s, int n)
{
    struct Pair {
        int layout, kind, a, b;
    };
    // The indexes hold only for the given layout and kind. The lookup works both ways: in layout
    // 7, kind 0, item 36 gives 37 and 37 gives 36.
    static const Pair kPairs[] = {{7, 0, 36, 37}, {7, 0, 44, 47}, {7, 0, 61, 62}, {7, 0, 79, 80},
                                  {7, 1, 66, 69}, {7, 2, 40, 43}, {7, 4, 15, 18}, {14, 0, 79, 80}};
    for (const Pair& p : kPairs) {
        if (p.layout != s.set.KirokuboKind || p.kind != s.kind())
            continue;
        if (n == p.a)
            return p.b;
        if (n == p.b)
            return p.a;
    }
    return -1;
}

bool splitItemQuestion(const SheetState& s, int n)
{
    if (s.set.KirokuboKind != 7)
        return false;
    if (s.kind() == 0)
        return n >= 144 && n <= 146;
    return (s.kind() == 1 || s.kind() == 2) && n >= 142 && n <= 144;
}

// Steps 1 to 9 of a click; `question` was answered already.
MarkClick clickOnce(SheetState& s, LabelArray array, int n)
{
    MarkClick out;
    const int g = clickedGroup(s, array, n);
    // A row without a name takes no mark. This test comes before the first change of state, so
    // such a click leaves the groups and the current selection as they were.
    if ((g == 3 || g == 4) && boxEmpty(s, g, n - s.groupStart[size_t(g)]))
        return out;
    s.CurGroup = g;
    closeNameBoxes(s, array);
    // Only one group holds a selection at a time. PopupGroup still names the group of the previous
    // click here, and giving its labels their state colours deselects them.
    if (s.PopupGroup != s.CurGroup) {
        const int pg = s.PopupGroup;
        for (int i = 0; i < s.groupCount[size_t(pg)]; ++i)
            Item_Recolour(s, pg, i);
    }
    // Once results are registered the acceptance marks are locked, unless ResultsReentry is set.
    // PopupGroup moves all the same, because the labels of the old group have just lost their
    // selection.
    if ((s.inputMode == ModeSiji || s.inputMode == ModeMokushi) && s.set.ResultsReentry == 0 &&
        s.resultsRegistered()) {
        s.PopupGroup = s.CurGroup;
        Msg_Critical(QStringLiteral("既に整備結果を行っているので受入目視は変更できません｡"),
                     QStringLiteral("目視入力"));
        return out;
    }
    ItemLabel& l = s.label(array, n);
    // Kept before the colour changes, since the focus request at the end depends on what the click
    // did.
    const bool selecting = !isGreen(l);
    if (selecting)
        l.colour = print::kColourSelected;
    else
        l.colour = print::markColourOf(l.caption);
    // The label with the same index in Label6 must follow the colour, on selecting and on
    // deselecting.
    if (array == LabelArray::Label2 && s.kind() == 4 && s.set.KirokuboKind != 15)
        s.label(LabelArray::Label6, n).colour = l.colour;
    out.popup = true;
    out.selection = Selection_Text(s, s.CurGroup);
    s.PopupGroup = s.CurGroup;
    // The flag keeps the partner's click from clicking back: without it 36 would call 37 and 37
    // would call 36 without end. The partner is toggled by its own colour, not set to match the
    // first item.
    if (array == LabelArray::Label2 && !s.PairClickActive) {
        const int partner = pairedItem(s, n);
        if (partner >= 0) {
            s.PairClickActive = true;
            const MarkClick second = clickOnce(s, array, partner);
            // The second text was built after both labels changed, so it replaces the first. With
            // 36 and 37 newly selected in one group it reads "36:37:", where the first had only
            // "36:".
            s.PairClickActive = false;
            if (second.popup)
                out.selection = second.selection;
        }
    }
    if (selecting)
        out.outcome.request.focus = Control<SheetControl>{SheetControl::SSTab1};
    return out;
}

// The strings the commit works on for groups 0, 1 and 6: the ones the labels show.
std::array<QString, kGroupCount>& shownMarks(SheetState& s)
{
    // With results already registered, the instruction mode shows and edits the result marks
    // instead of the acceptance marks.
    if (s.inputMode == ModeSeibi || (s.inputMode == ModeSiji && s.resultsRegistered()))
        return s.ResultMarks;
    return s.AcceptMarks;
}

void showLinkMessages(const SheetState& s, const LinkChanges& c)
{
    // This silences the messages only; the parts list was already changed by LinkedParts_Apply.
    if (s.set.PartsHandwritten != 0 || !hasBits(s.index.進捗状況1, print::prog1::Parts))
        return;
    if (c.added > 0) {
        // A name is shown for a single addition only, because LinkChanges keeps just the last one.
        QString text = c.added == 1 ? QStringLiteral("部品名 [") + c.addedName +
                                          QStringLiteral("] が数量=1.0 で交換部品に追加されました｡")
                                    : QStringLiteral("複数の部品が数量=1.0 で交換部品に追加されました｡");
        text += kCrLf;
        if (s.inputMode == ModeSiji || s.inputMode == ModeMokushi)
            text += QStringLiteral("数量を変更する場合は登録後､交換部品フォームを開いて") + kCrLf +
                    QStringLiteral("交換部品リストの数量欄をダブルクリックして数量を変更して下さい｡") + kCrLf;
        else if (s.inputMode == ModeSeibi)
            text +=
                QStringLiteral(
                    "数量を変更する場合は交換部品リストの数量欄をダブルクリックして数量を変更して下さい｡") +
                kCrLf;
        text += QStringLiteral("なお処理が中断された場合は追加されません｡");
        Msg_Exclamation(text, QStringLiteral("部品自動追加"));
    }
    if (c.removed > 0) {
        const QString text = (c.removed == 1 ? QStringLiteral("部品名 [") + c.removedName +
                                                   QStringLiteral("] を交換部品から削除しました｡")
                                             : QStringLiteral("複数の部品が交換部品から削除されました｡")) +
                             kCrLf + QStringLiteral("なお処理が中断された場合は削除は行なわれません｡");
        Msg_Exclamation(text, QStringLiteral("部品自動削除"));
    }
}

} // namespace

// Both code sets are tested together and case matters: 'L' is a replacement code, 'l' is not. A
// blank is not in the set, so an unmarked item counts as not replaced.
bool isReplacementCode(QChar c)
{
    return QStringLiteral("_iLbg").contains(c);
}

// The numbers are absolute label indexes in ascending order. With a group starting at 40 and its
// first and third labels green, the text is "40:42:"; without a green label it is empty.
QString Selection_Text(const SheetState& s, int g)
{
    QString text;
    for (int i = 0; i < s.groupCount[size_t(g)]; ++i) {
        const int p = s.groupStart[size_t(g)] + i;
        if (s.groupLabels[size_t(g)] != LabelArray::None && isGreen(s.label(s.groupLabels[size_t(g)], p)))
            text += QString::number(p) + u':';
    }
    return text;
}

MarkClick Label_Click(SheetState& s, LabelArray array, int n)
{
    if (s.FormLoading)
        return {};
    if (array == LabelArray::Label3 && splitItemQuestion(s, n)) {
        const bool green = isGreen(s.label(array, n));
        int buttons = 4 + 256;
        const int answer = Msg_Question(
            QStringLiteral("記録簿は複数の項目に分かれています。") + kCrLf + QStringLiteral("この項目を") +
                (green ? QStringLiteral("解除") : QStringLiteral("選択")) + QStringLiteral("しますか？"),
            QStringLiteral("記録簿の印字に関する注意事項"), buttons);
        // An answer other than 6 ends the click before the group, the colours or the popup are
        // touched.
        if (answer != 6)
            return {};
    }
    return clickOnce(s, array, n);
}

MarkClick ItemLabel_Click(SheetState& s, LabelArray array, int n)
{
    return array == LabelArray::Label10 ? Label10_Click(s, n) : Label_Click(s, array, n);
}

MarkClick Label10_Click(SheetState& s, int p)
{
    MarkClick out;
    if (s.FormLoading || s.box(BoxArray::imText10, p).text.isEmpty())
        return out;
    s.CurGroup = 4;
    // The boxes of the group are all passed through the focus handler, without the colour test
    // that closeNameBoxes makes.
    for (int i = 0; i < s.groupCount[4]; ++i)
        NameBox_LostFocus(s, BoxArray::imText10, s.groupStart[4] + i);
    // As in clickOnce, the group left behind gets its state colours back and so loses its
    // selection.
    if (s.PopupGroup != 4) {
        const int pg = s.PopupGroup;
        for (int i = 0; i < s.groupCount[size_t(pg)]; ++i)
            Item_Recolour(s, pg, i);
    }
    if ((s.inputMode == ModeSiji || s.inputMode == ModeMokushi) && s.set.ResultsReentry == 0 &&
        s.resultsRegistered()) {
        Msg_Critical(QStringLiteral("既に整備結果を行っているので受入目視は変更できません｡"),
                     QStringLiteral("目視入力"));
        s.PopupGroup = 4;
        return out;
    }
    ItemLabel& l = s.label(LabelArray::Label10, p);
    const bool selecting = !isGreen(l);
    if (selecting)
        l.colour = print::kColourSelected;
    else
        Item_Recolour(s, 4, p - s.groupStart[4]);
    out.popup = true;
    out.selection = Selection_Text(s, 4);
    s.PopupGroup = 4;
    if (selecting)
        out.outcome.request.focus = Control<SheetControl>{SheetControl::SSTab1};
    return out;
}

void Popup_Apply(SheetState& s, const QString& text, const QString& code)
{
    // The labels stay green afterwards, because Marks_Commit finds the items to store by that
    // colour.
    const int g = s.PopupGroup;
    for (int i = 0; i < s.groupCount[size_t(g)]; ++i) {
        ItemLabel* l = s.groupLabel(g, i);
        if (!l || !isGreen(*l))
            continue;
        // Compared before the caption is overwritten. Choosing the mark already shown must not set
        // DataChanged or alter the input timing.
        const bool changed = l->caption != text;
        l->caption = text;
        // Set even when the caption stays the same, since Marks_Commit compares the tag with the
        // stored code to decide whether the item changed.
        l->tag = code;
        if (changed)
            Label_Changed(s, s.groupLabels[size_t(g)], s.groupStart[size_t(g)] + i);
    }
}

// Indexes 173 to 175 and 180 to 182 are accepted for any array, but 183 to 186 only for Label3:
// 183 on Label2 gives nullptr. The pointer leads into k and is good only while that record lives.
InputTiming* MarkTiming_Member(KensaRec& k, LabelArray array, int n)
{
    switch (n) {
    case 173:
        return &k.特殊構造点検記号①入力タイミング;
    case 174:
        return &k.特殊構造点検記号②入力タイミング;
    case 175:
        return &k.特殊構造点検記号③入力タイミング;
    case 180:
        return &k.その他の点検記号①入力タイミング;
    case 181:
        return &k.その他の点検記号②入力タイミング;
    case 182:
        return &k.その他の点検記号③入力タイミング;
    default:
        break;
    }
    if (array != LabelArray::Label3)
        return nullptr;
    switch (n) {
    case 183:
        return &k.その他の点検記号④入力タイミング;
    case 184:
        return &k.その他の点検記号⑤入力タイミング;
    case 185:
        return &k.その他の点検記号⑥入力タイミング;
    case 186:
        return &k.その他の点検記号⑦入力タイミング;
    default:
        return nullptr;
    }
}

void Label_Changed(SheetState& s, LabelArray array, int n)
{
    // Captions set while the sheet loads are not user input and must leave the record's timing
    // untouched.
    if (s.FormLoading)
        return;
    s.DataChanged = true;
    InputTiming* t = array == LabelArray::Label10 ? OtherMarkTiming_Member(s.kensa, n)
                                                  : MarkTiming_Member(s.kensa, array, n);
    if (!t)
        return;
    // The timing is 0 for a mark entered at instruction or visual inspection and 1 for one entered
    // with the results. Another mode keeps the stored value.
    if (s.inputMode == ModeSiji || s.inputMode == ModeMokushi)
        *t = 0;
    else if (s.inputMode == ModeSeibi)
        *t = 1;
}

// p and the link positions count from the start of the group. groupMarks must already hold the new
// marks of the whole group, because the removal looks there for other replaced items.
void LinkedParts_Apply(SheetState& s, int p, QChar code, const QString& groupMarks, LinkChanges& changes)
{
    const int fixed = FixedPartsRows(s);
    if (isReplacementCode(code)) {
        for (const PartLink& link : s.partLinks) {
            if (link.position != p)
                continue;
            int at = -1;
            // Rows hold padded codes, so blanks are removed before comparing.
            for (int r = 0; r < s.buhinRows.size(); ++r)
                if (QString(s.buhinRows[r].code).remove(u' ') == link.code) {
                    at = r;
                    break;
                }
            if (at >= 0) {
                // A part already listed gets no second row, even when several items link to it. In
                // layout 15 a row with quantity 0 is brought back to 1.
                if (s.set.KirokuboKind == 15 && s.buhinRows[at].qty == 0)
                    s.buhinRows[at].qty = 1;
                continue;
            }
            if (!BuhinRow_Append(s, ListCode_Pad(link.code), link.name, 1, QStringLiteral("A"))) {
                // fullShown lives in the caller's LinkChanges, so one commit shows the message
                // once. The loop goes on, as later links may point to rows that already exist.
                if (!changes.fullShown)
                    Msg_Critical(QStringLiteral("これ以上は部品を追加できません｡"),
                                 QStringLiteral("部品自動追加"));
                changes.fullShown = true;
                continue;
            }
            ++changes.added;
            changes.addedName = link.name;
        }
        return;
    }
    if (s.buhinRows.isEmpty())
        return;
    for (const PartLink& link : s.partLinks) {
        if (link.position != p)
            continue;
        // A part shared by items 5 and 9 stays when 5 is cleared while 9 still has a replacement
        // code.
        bool kept = false;
        for (const PartLink& other : s.partLinks)
            if (other.code == link.code && other.position != p && other.position >= 0 &&
                other.position < groupMarks.size() && isReplacementCode(groupMarks.at(other.position))) {
                kept = true;
                break;
            }
        if (kept)
            continue;
        // Runs from the bottom up, so a removal does not shift rows still to be visited.
        for (int r = int(s.buhinRows.size()) - 1; r >= 0; --r) {
            if (QString(s.buhinRows[r].code).remove(u' ') != link.code)
                continue;
            // The fixed rows at the head stay in the list with quantity 0 and are not counted as
            // removed. With 3 fixed rows, row 2 is zeroed and row 3 is deleted.
            if (r < fixed) {
                s.buhinRows[r].qty = 0;
                continue;
            }
            BuhinRow_Remove(s, r);
            ++changes.removed;
            changes.removedName = link.name;
        }
    }
}

void Marks_Commit(SheetState& s)
{
    const int g = s.CurGroup;
    std::array<QString, kGroupCount>& shown = shownMarks(s);
    // Work is done on a copy that is stored at the end. Groups 3 and 4 have their marks in
    // AcceptMarks in all modes.
    QString copy = (g == 3 || g == 4) ? s.AcceptMarks[size_t(g)] : shown[size_t(g)];
    QString& cells = s.MarkDisplay[size_t(g)];
    // The range test on the kind protects the index into MarkMode.
    const bool words = s.kind() >= 0 && s.kind() <= 4 && s.set.MarkMode[size_t(s.kind())] == 1;
    for (int i = 0; i < s.groupCount[size_t(g)]; ++i) {
        ItemLabel* l = s.groupLabel(g, i);
        if (!l || !isGreen(*l))
            continue;
        // A short string is padded with blanks so that position i exists and the items after it
        // keep their places.
        while (copy.size() <= i)
            copy += u' ';
        if (l->tag == QString(copy.at(i)))
            continue;
        // The stored code comes from the caption, not the tag. A caption the table does not know
        // is stored as a blank, which keeps one character per item.
        const QString code = MarkCode_FromText(s, l->caption);
        copy.replace(i, 1, code.isEmpty() ? QStringLiteral(" ") : code);
        if (words) {
            QString cell = l->caption;
            if (s.inputMode != ModeSeibi || QStringLiteral("空　／").contains(l->caption))
                cell += QStringLiteral("　");
            cell = (cell + QStringLiteral("　　")).left(2);
            // In word form each item takes two characters: item 3 fills positions 6 and 7, so the
            // string must be at least 8 long.
            while (cells.size() < 2 * i + 2)
                cells += QStringLiteral("　");
            cells.replace(2 * i, 2, cell);
        } else {
            while (cells.size() <= i)
                cells += QStringLiteral("　");
            cells.replace(i, 1, l->caption.left(1));
        }
        // The item number passed is one-based: the first item of a group starting at 0 is sent as
        // 1.
        if (g == 0 || g == 6)
            SagyoAuto_Add(s, s.groupStart[size_t(g)] + i + 1, code);
        s.SijiListChanged = true;
    }
    LinkChanges changes;
    // A second loop is needed because LinkedParts_Apply must see all marks of this commit,
    // including those of later items.
    for (int i = 0; i < s.groupCount[size_t(g)]; ++i) {
        ItemLabel* l = s.groupLabel(g, i);
        if (!l)
            continue;
        // Must come before the recolouring below, which would remove the green that picks the
        // item.
        if (g == 0 && isGreen(*l) && i < copy.size())
            LinkedParts_Apply(s, i, copy.at(i), copy, changes);
        const int layout = s.set.KirokuboKind;
        if (g == 0 || g == 1 || (g == 6 && s.set.KirokuboVersion == 4) ||
            ((g == 3 || g == 4) && (layout == 0 || layout == 3 || layout == 11 || layout == 14)))
            Item_Recolour(s, g, i);
    }
    showLinkMessages(s, changes);
    if (g == 3 || g == 4) {
        s.AcceptMarks[size_t(g)] = copy;
    } else if (s.inputMode == ModeSeibi || (s.inputMode == ModeSiji && s.resultsRegistered())) {
        // Result entry leaves the acceptance mark as it was. Acceptance entry writes both strings,
        // so the results start from the accepted marks.
        s.ResultMarks[size_t(g)] = copy;
    } else if (s.inputMode == ModeSiji || s.inputMode == ModeMokushi) {
        s.AcceptMarks[size_t(g)] = copy;
        s.ResultMarks[size_t(g)] = copy;
    }
}

} // namespace lm::seibi
