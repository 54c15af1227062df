/*
 * Runs the free-text name boxes of the record sheet: clicks, focus, edits, the Enter key and the
 * placing of the pick list. The functions share SheetState, where a box is found by its array and
 * its sheet position, and positions fall into groups given by a start and a count. Focus saves a
 * box's look and lost focus puts it back, so the two work as a pair. The Flow functions wrap a
 * plain decision with the messages the user sees, which keeps the decision itself free of dialogs.
 */
#include "jobs/record_sheet/free_names.h"

#include "base/messages.h"

#include "jobs/record_sheet/mark_display.h"
#include "jobs/record_sheet/mark_entry.h"
#include "print/marks.h"

namespace lm::seibi
{

namespace
{

using Member = InputTiming KensaRec::*;

// その他の点検項目 / その他の点検記号 ① to ⑦ and 08 to 30, by row 0 to 29.
const std::array<Member, 30>& otherNameMembers()
{
    // The order of the entries is the lookup key: row 0 is ① at position 180, row 7 is 08 at 187
    // and row 29 is 30 at 209. An entry out of place would stamp the timing of another row.
    static const std::array<Member, 30> m = {
        &KensaRec::その他の点検項目①入力タイミング,  &KensaRec::その他の点検項目②入力タイミング,
        &KensaRec::その他の点検項目③入力タイミング,  &KensaRec::その他の点検項目④入力タイミング,
        &KensaRec::その他の点検項目⑤入力タイミング,  &KensaRec::その他の点検項目⑥入力タイミング,
        &KensaRec::その他の点検項目⑦入力タイミング,  &KensaRec::その他の点検項目08入力タイミング,
        &KensaRec::その他の点検項目09入力タイミング, &KensaRec::その他の点検項目10入力タイミング,
        &KensaRec::その他の点検項目11入力タイミング, &KensaRec::その他の点検項目12入力タイミング,
        &KensaRec::その他の点検項目13入力タイミング, &KensaRec::その他の点検項目14入力タイミング,
        &KensaRec::その他の点検項目15入力タイミング, &KensaRec::その他の点検項目16入力タイミング,
        &KensaRec::その他の点検項目17入力タイミング, &KensaRec::その他の点検項目18入力タイミング,
        &KensaRec::その他の点検項目19入力タイミング, &KensaRec::その他の点検項目20入力タイミング,
        &KensaRec::その他の点検項目21入力タイミング, &KensaRec::その他の点検項目22入力タイミング,
        &KensaRec::その他の点検項目23入力タイミング, &KensaRec::その他の点検項目24入力タイミング,
        &KensaRec::その他の点検項目25入力タイミング, &KensaRec::その他の点検項目26入力タイミング,
        &KensaRec::その他の点検項目27入力タイミング, &KensaRec::その他の点検項目28入力タイミング,
        &KensaRec::その他の点検項目29入力タイミング, &KensaRec::その他の点検項目30入力タイミング};
    return m;
}

const std::array<Member, 30>& otherMarkMembers()
{
    // Must keep the same row order as the name table, since both are indexed by position minus
    // 180.
    static const std::array<Member, 30> m = {
        &KensaRec::その他の点検記号①入力タイミング,  &KensaRec::その他の点検記号②入力タイミング,
        &KensaRec::その他の点検記号③入力タイミング,  &KensaRec::その他の点検記号④入力タイミング,
        &KensaRec::その他の点検記号⑤入力タイミング,  &KensaRec::その他の点検記号⑥入力タイミング,
        &KensaRec::その他の点検記号⑦入力タイミング,  &KensaRec::その他の点検記号08入力タイミング,
        &KensaRec::その他の点検記号09入力タイミング, &KensaRec::その他の点検記号10入力タイミング,
        &KensaRec::その他の点検記号11入力タイミング, &KensaRec::その他の点検記号12入力タイミング,
        &KensaRec::その他の点検記号13入力タイミング, &KensaRec::その他の点検記号14入力タイミング,
        &KensaRec::その他の点検記号15入力タイミング, &KensaRec::その他の点検記号16入力タイミング,
        &KensaRec::その他の点検記号17入力タイミング, &KensaRec::その他の点検記号18入力タイミング,
        &KensaRec::その他の点検記号19入力タイミング, &KensaRec::その他の点検記号20入力タイミング,
        &KensaRec::その他の点検記号21入力タイミング, &KensaRec::その他の点検記号22入力タイミング,
        &KensaRec::その他の点検記号23入力タイミング, &KensaRec::その他の点検記号24入力タイミング,
        &KensaRec::その他の点検記号25入力タイミング, &KensaRec::その他の点検記号26入力タイミング,
        &KensaRec::その他の点検記号27入力タイミング, &KensaRec::その他の点検記号28入力タイミング,
        &KensaRec::その他の点検記号29入力タイミング, &KensaRec::その他の点検記号30入力タイミング};
    return m;
}

// Registered results lock the sheet in every mode but ModeSeibi.
bool resultsBlock(const SheetState& s)
{
    return s.inputMode != ModeSeibi && s.resultsRegistered();
}

// Searches by position alone, without looking at the box array. Each range is half open: a group
// starting at 180 with 7 boxes covers 180 to 186. The answer is 3, 4, 5 or -1, and callers must
// test for -1 before using it as an index.
int groupOfBox(const SheetState& s, int p)
{
    for (int g : {3, 4, 5})
        if (p >= s.groupStart[size_t(g)] && p < s.groupStart[size_t(g)] + s.groupCount[size_t(g)])
            return g;
    return -1;
}

} // namespace

// The pointer refers into the record passed in, so it is valid only as long as that record.
// Positions 176 to 179 and those outside 173 to 209 give null.
InputTiming* NameTiming_Member(KensaRec& k, int position)
{
    switch (position) {
    case 173:
        return &k.特殊構造点検項目①入力タイミング;
    case 174:
        return &k.特殊構造点検項目②入力タイミング;
    case 175:
        return &k.特殊構造点検項目③入力タイミング;
    default:
        break;
    }
    if (position >= 180 && position < 210)
        return &(k.*otherNameMembers()[size_t(position - 180)]);
    return nullptr;
}

// Unlike the name lookup, this has no members for positions 173 to 175 and returns null for them.
InputTiming* OtherMarkTiming_Member(KensaRec& k, int position)
{
    if (position >= 180 && position < 210)
        return &(k.*otherMarkMembers()[size_t(position - 180)]);
    return nullptr;
}

bool NameBox_GotFocus(SheetState& s, BoxArray a, int p)
{
    const bool pictureBox = a == BoxArray::imText2 || a == BoxArray::ImText3;
    const bool handheld = s.set.HhcType == 5 || s.set.HhcType == 6;
    // A refusal comes before any colour changes, so the caller gets false with the state
    // untouched. With HhcType 5 or 6, imText2 and ImText3 still take focus after the results are
    // registered.
    if (resultsBlock(s) && s.set.ResultsReentry == 0 && !(pictureBox && handheld))
        return false;
    if (a == BoxArray::imText2) {
        for (int i = 0; i < s.groupCount[0]; ++i)
            Item_Recolour(s, 0, i);
    } else if (a == BoxArray::ImText3) {
        for (int i = 0; i < s.groupCount[1]; ++i)
            Item_Recolour(s, 1, i);
    } else {
        // Only labels in the selected colour are clicked; a click on the others would act on marks
        // the user had not selected.
        for (int i = 0; i < s.groupCount[4]; ++i) {
            const int q = s.groupStart[4] + i;
            if (s.label(LabelArray::Label10, q).colour == print::kColourSelected)
                Label10_Click(s, q);
        }
    }
    ItemBox& b = s.box(a, p);
    // A box focused twice without losing focus in between already has the selected colour and the
    // hint. Saving those would make NameBox_LostFocus restore the highlight instead of the
    // original look.
    if (b.colour != print::kColourSelected) {
        b.colourBeforeFocus = b.colour;
        b.toolTipBeforeFocus = b.toolTip;
    }
    b.colour = print::kColourSelected;
    b.toolTip = kNameListHint;
    if (pictureBox)
        MarkSelection_Clear(s);
    return true;
}

void NameBox_LostFocus(SheetState& s, BoxArray a, int p)
{
    ItemBox& b = s.box(a, p);
    // A box without the selected colour was never highlighted or has been recoloured since, so the
    // saved look must not overwrite it.
    if (b.colour != print::kColourSelected)
        return;
    b.colour = b.colourBeforeFocus;
    b.toolTip = b.toolTipBeforeFocus;
}

std::optional<print::Box> NameBox_Printed(const SheetState& s, BoxArray a, int p)
{
    // Here array and position must both match, because a position alone does not tell which box
    // array is meant. The test for None keeps a group without boxes from matching a call without
    // an array.
    const auto inGroup = [&](int g) {
        return a != BoxArray::None && s.groupBoxes[size_t(g)] == a && p >= s.groupStart[size_t(g)] &&
               p < s.groupStart[size_t(g)] + s.groupCount[size_t(g)];
    };
    if (inGroup(3))
        return print::Box::SpecialCheckName;
    if (inGroup(4))
        return print::Box::OtherCheckName;
    if (inGroup(5))
        return print::Box::AdviceName;
    return std::nullopt;
}

void NameBox_Changed(SheetState& s, BoxArray a, int p)
{
    // Filling the form also changes the boxes; leaving here keeps that from marking the data as
    // changed or overwriting stored timings.
    if (s.FormLoading)
        return;
    s.DataChanged = true;
    // Each array has its own timed positions: 183 counts in ImText3 and imText10 but not in
    // imText2. An edit elsewhere still sets DataChanged.
    const bool timed = (a == BoxArray::imText2 && ((p >= 173 && p <= 175) || (p >= 180 && p <= 182))) ||
                       (a == BoxArray::ImText3 && ((p >= 173 && p <= 175) || (p >= 180 && p <= 186))) ||
                       (a == BoxArray::imText10 && p >= 180 && p <= 209);
    if (!timed)
        return;
    InputTiming* t = NameTiming_Member(s.kensa, p);
    // All the ranges above have a member, so this matters only if a range is widened without
    // extending the lookup.
    if (!t)
        return;
    // The edit is stamped 0 in ModeSiji and ModeMokushi and 1 in ModeSeibi; in another mode the
    // earlier stamp stays.
    if (s.inputMode == ModeSiji || s.inputMode == ModeMokushi)
        *t = 0;
    else if (s.inputMode == ModeSeibi)
        *t = 1;
}

int NameBox_EnterTarget(const SheetState& s, BoxArray a, int p)
{
    if (a == BoxArray::imText10)
        return 180;
    const int g = groupOfBox(s, p);
    // A box outside the three groups keeps the focus where it is.
    if (g < 0)
        return p;
    const int last = s.groupStart[size_t(g)] + s.groupCount[size_t(g)] - 1;
    // The last box wraps to the first: in a group of 7 starting at 180, Enter goes from 182 to 183
    // and from 186 back to 180.
    return p >= last ? s.groupStart[size_t(g)] : p + 1;
}

BoxClick NameBox_Click(SheetState& s, BoxArray a, int p, bool decorated)
{
    const int layout = s.set.KirokuboKind;
    const int kind = s.kind();
    const bool car = kind >= 0 && kind <= 2;
    // The layout refusals come before the check for registered results, so a box that fails both
    // is answered with RefusedA.
    if (a == BoxArray::imText2 && layout == 7 && car && p >= 175 && p <= 177)
        return BoxClick::RefusedA;
    if (a == BoxArray::ImText3 && (layout == 7 || layout == 14)) {
        if (car && (p == 173 || p == 174))
            return BoxClick::RefusedA;
        if (kind == 4 && p >= 175 && p <= 181)
            return BoxClick::RefusedA;
    }
    if (resultsBlock(s)) {
        // ImText3 is refused here whatever ResultsReentry says. When re-entry is allowed, imText2
        // ignores the click without a message, and the other arrays go on to the decorated test.
        if (a == BoxArray::ImText3 || s.set.ResultsReentry == 0)
            return BoxClick::RefusedB;
        if (a == BoxArray::imText2)
            return BoxClick::Ignore;
    }
    return decorated ? BoxClick::OpenList : BoxClick::Ignore;
}

ScreenOutcome<SheetControl> NameBoxFlow_Click(SheetState& s, BoxArray a, int p, bool decorated,
                                              const std::function<void()>& openList)
{
    ScreenOutcome<SheetControl> out;
    switch (NameBox_Click(s, a, p, decorated)) {
    case BoxClick::RefusedA:
        Msg_Exclamation(QStringLiteral("本システム専用の記録簿を使う環境ではないため入力できません。\r\n"
                                       "作業進捗画面「交換部品」処理で交換部品として入力して下さい。"),
                        QStringLiteral("記録簿の印字に関する注意事項"));
        break;
    case BoxClick::RefusedB:
        Msg_Exclamation(QStringLiteral("既に整備結果の入力が済んでいるので変更できません。"),
                        QStringLiteral("目視欄項目名入力"));
        // Only this refusal asks for a focus move; it is returned as a request for the caller to
        // carry out.
        out.request.focus = Control<SheetControl>{SheetControl::SSTab1};
        break;
    case BoxClick::OpenList:
        openList();
        break;
    case BoxClick::Ignore:
        break;
    }
    return out;
}

std::optional<PickList> FreeItemListFlow_Place(const SheetState& s, int p, int sheetLeft, int sheetTop,
                                               int tabLeft, int tabTop, bool otherTabVisible)
{
    const PickList list = FreeItemList_Place(s, p, sheetLeft, sheetTop, tabLeft, tabTop, otherTabVisible);
    // Only a missing group is reported as an error. A list that has a group but no offset for the
    // sheet kind is returned with placed false, so the caller still has to look at that flag.
    if (!list.noGroup)
        return list;
    Msg_Critical(QStringLiteral("リスト表示するための座標が指定されていません！\r\n"
                                "このプログラムは未完成です！　修正して下さい！"),
                 QStringLiteral("DLLポップアップ座標エラー！"));
    return std::nullopt;
}

PickList FreeItemList_Place(const SheetState& s, int p, int sheetLeft, int sheetTop, int tabLeft, int tabTop,
                            bool otherTabVisible)
{
    PickList out;
    const int g = groupOfBox(s, p);
    if (g < 0) {
        out.noGroup = true;
        return out;
    }
    static const QString kTitles[3] = {QStringLiteral("特殊な構造および装置の点検項目"),
                                       QStringLiteral("その他の点検項目"),
                                       QStringLiteral("メンテナンスに関するアドバイス")};
    static const QString kTables[3] = {QStringLiteral("M目視８１"), QStringLiteral("M目視８０"),
                                       QStringLiteral("M目視８２")};
    // groupOfBox has returned 3, 4 or 5 by now, so the index stays within 0 to 2.
    out.title = kTitles[g - 3];
    out.table = kTables[g - 3];
    const int x = sheetLeft + tabLeft, y = sheetTop + tabTop;
    struct Offset {
        bool set;
        int dx, dy;
    };
    const int kind = s.kind();
    // An empty table entry, as for kind 3, or a kind outside 0 to 4 leaves set false; x and y then
    // hold the bare sheet and tab origin. With a sheet left of 100, a tab left of 200, group 3 and
    // kind 0, x becomes 100 + 200 + 5500 = 5800.
    Offset o{false, 0, 0};
    if (g == 3) {
        static const Offset k[5] = {{true, 5500, 4400}, {true, 5500, 3200}, {true, 5500, 3800}, {}, {}};
        if (kind >= 0 && kind <= 4)
            o = k[kind];
    } else if (g == 4 && otherTabVisible) {
        static const Offset k[5] = {
            {true, 6000, 1800}, {true, 6000, 5400}, {true, 6000, 5400}, {}, {true, 6000, 1800}};
        if (kind >= 0 && kind <= 4)
            o = k[kind];
    } else if (g == 4) {
        static const Offset k[5] = {
            {true, 8300, 5800}, {true, 8300, 4800}, {true, 8300, 5800}, {}, {true, 300, 4350}};
        if (kind >= 0 && kind <= 4)
            o = k[kind];
        // Must follow the table lookup, since it replaces the offset just taken for kind 2.
        if (kind == 2 && s.set.KirokuboVersion == 3)
            o = {true, 5500, 1650};
    } else {
        static const Offset k[5] = {
            {true, 5500, 4400}, {true, 8300, 5760}, {true, 5500, 3800}, {}, {true, 300, 1410}};
        if (kind >= 0 && kind <= 4)
            o = k[kind];
    }
    out.placed = o.set;
    out.x = x + o.dx;
    out.y = y + o.dy;
    const ItemBox& b =
        s.box(s.groupBoxes[size_t(g)] == BoxArray::None ? BoxArray::imText10 : s.groupBoxes[size_t(g)], p);
    // The tag begins with the code in a fixed width, and the padding is trimmed: with 4 digits,
    // "12  x" gives "12".
    out.currentCode = b.tag.left(s.set.WorkCodeDigits).trimmed();
    return out;
}

// Deselects by sending each highlighted label through its click function instead of recolouring it
// here. The label array passed to the click depends on the group, the sheet kind and
// KirokuboVersion, so a new layout needs its own choice below.
void MarkSelection_Clear(SheetState& s)
{
    const bool trailer = s.kind() == 4;
    const int v = s.set.KirokuboVersion;
    auto clear = [&](int g, LabelArray clickArray) {
        for (int i = 0; i < s.groupCount[size_t(g)]; ++i) {
            // A group can lack a label at an index, so the pointer is tested before its colour is
            // read.
            ItemLabel* l = s.groupLabel(g, i);
            if (l && l->colour == print::kColourSelected) {
                const int p = s.groupStart[size_t(g)] + i;
                if (clickArray == LabelArray::Label10)
                    Label10_Click(s, p);
                else
                    Label_Click(s, clickArray, p);
            }
        }
    };
    clear(0, LabelArray::Label2);
    clear(1, trailer ? LabelArray::Label2 : LabelArray::Label3);
    clear(2, LabelArray::Label3);
    clear(3, LabelArray::Label3);
    // When group 4 uses Label10, the array is already known; otherwise kind and version decide.
    // For kind 2, version 2 clicks Label2 and version 3 clicks Label3, while a kind not listed
    // leaves the group as it is.
    if (s.groupLabels[4] == LabelArray::Label10) {
        clear(4, LabelArray::Label10);
    } else {
        switch (s.kind()) {
        case 0:
        case 1:
            clear(4, v == 4 ? LabelArray::Label3 : LabelArray::Label2);
            break;
        case 2:
            clear(4, v < 3 ? LabelArray::Label2 : LabelArray::Label3);
            break;
        case 4:
            clear(4, LabelArray::Label3);
            break;
        default:
            break;
        }
    }
    if (v == 4 && !trailer)
        clear(6, LabelArray::Label3);
}

} // namespace lm::seibi
