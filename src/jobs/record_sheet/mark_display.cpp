/*
 * Turns the record's mark codes into the cells, captions and colours of the sheet. Marks_Cut
 * slices the record into acceptance and result marks per group and starts MarkDisplay_Build, which
 * fills the cells and then the labels from them. Mark strings hold one code character per item,
 * while MarkDisplay holds one or two characters per item depending on the word form, so both must
 * be indexed accordingly. Colours are worked out from the finished captions, which is why captions
 * come first. Building also pads the mark strings to the size of their group and stores them back.
 */
#include "jobs/record_sheet/mark_display.h"

#include "lmstool/code_list.h"
#include "platform/vb/vb.h"
#include "print/marks.h"

namespace lm::seibi
{

namespace
{

using print::MarkForm;

const QString kFullBlank = QStringLiteral("　");

bool isAcceptCode(QChar c)
{
    return print::kAcceptCodes.contains(c);
}

// Defined by exclusion: a code that has a mark but is not an acceptance code.
bool isMaintOrCompletion(QChar c)
{
    return !print::markOfCode(c, true).isEmpty() && !isAcceptCode(c);
}

QString emptyCell(const SheetState& s)
{
    return s.wordForm() ? kFullBlank + kFullBlank : kFullBlank;
}

bool groupSixUsed(const SheetState& s)
{
    return s.set.KirokuboVersion == 4 && s.kind() != 4;
}

// Which strings the display works on for groups 0, 1 and 6 in the input mode; nullptr for none.
std::array<QString, kGroupCount>* displayedMarks(SheetState& s)
{
    // ModeSiji shows the results once they are registered and the acceptance marks until then. The
    // pointer leads to the live strings, into which MarkDisplay_Build writes its padded copies.
    switch (s.inputMode) {
    case ModeSiji:
        return s.resultsRegistered() ? &s.ResultMarks : &s.AcceptMarks;
    case ModeMokushi:
        return &s.AcceptMarks;
    case ModeSeibi:
        return &s.ResultMarks;
    default:
        return nullptr;
    }
}

// Indexed by group minus 3, so the order follows groups 3, 4 and 5 and not the numbers in the
// table names.
const QString kNameTables[3] = {QStringLiteral("M目視８１"), QStringLiteral("M目視８０"),
                                QStringLiteral("M目視８２")};

// Step 6 of the build for one group: the names from the record with their master code lines.
void loadNames(SheetState& s, int g, const ItemNameLookup& names)
{
    for (int i = 0; i < s.groupCount[size_t(g)]; ++i) {
        // The first missing box ends the whole group, so the boxes of a group have to be without
        // gaps.
        ItemBox* box = s.groupBox(g, i);
        if (!box)
            return;
        QString name;
        // The index limits keep within the record's name fields; a box beyond them gets an empty
        // name.
        if (g == 3 && i < 3)
            name = s.kensa.特殊点検名[size_t(i)];
        else if (g == 4 && i < 30)
            name = s.kensa.その他点検名[size_t(i)];
        else if (g == 5 && i < 7)
            name = s.kensa.アドバイス[size_t(i)];
        box->text = name;
        const std::optional<QString> line = names ? names(kNameTables[g - 3], name) : std::nullopt;
        // Without a master line the tag keeps the same layout with a blank code: for
        // WorkCodeDigits 4 that is four spaces followed by 000.
        box->tag = line ? *line : QString(s.set.WorkCodeDigits, u' ') + QStringLiteral("000");
    }
}

// Steps 3 to 5 for one group on its working copy.
void buildGroup(SheetState& s, int g, QString& copy, bool colourEveryKind)
{
    QString& cells = s.MarkDisplay[size_t(g)];
    cells.clear();
    for (const QChar c : copy)
        cells += MarkCell_FromCode(s, c);
    // Counts codes, not cells, because a word-form cell is two characters wide. A group of 5 with
    // two codes gets three spaces and three blank cells; a copy longer than the group is not cut.
    while (copy.size() < s.groupCount[size_t(g)]) {
        copy += u' ';
        cells += emptyCell(s);
    }
    if (g == 2 || g == 5)
        return;
    // For kind 3 the captions and colours of group 4 are left alone in the full build;
    // OtherMarks_Rebuild passes true to have them set all the same.
    const bool kindShowsOther = s.kind() != 3 || colourEveryKind;
    if (g == 4 && !kindShowsOther)
        return;
    for (int i = 0; i < s.groupCount[size_t(g)]; ++i) {
        ItemLabel* l = s.groupLabel(g, i);
        if (!l)
            continue;
        // The caption must be set before recolouring, which reads the colour from it.
        l->caption = MarkCell_Caption(s, g, i);
        Item_Recolour(s, g, i);
    }
}

} // namespace

bool MaintSet_InForce(const SheetState& s)
{
    return s.inputMode == ModeSeibi || s.set.MarkInputLimit == 1;
}

void MarkTables_Choose(SheetState& s)
{
    // Any other input mode keeps the tables chosen last.
    if (s.inputMode != ModeSiji && s.inputMode != ModeMokushi && s.inputMode != ModeSeibi)
        return;
    const bool words = s.wordForm();
    if (!MaintSet_InForce(s)) {
        const QString t =
            print::markTableOf(print::kAcceptCodes, words ? MarkForm::AcceptWord : MarkForm::Mark);
        s.MarkTextCodes = t + t;
        s.PopupMarkList = t + t;
    } else if (!words) {
        // The two tables differ in their maintenance part only: MarkTextCodes uses kMaintCodes and
        // the pop-up list kPopupMaintCodes, each followed by the same completion table.
        s.MarkTextCodes =
            print::markTableOf(print::kMaintCodes, MarkForm::Mark) + print::CompletionGlyphTable();
        s.PopupMarkList =
            print::markTableOf(print::kPopupMaintCodes, MarkForm::Mark) + print::CompletionGlyphTable();
    } else {
        s.MarkTextCodes =
            print::markTableOf(print::kMaintCodes, MarkForm::Word) + print::CompletionMarkTable();
        s.PopupMarkList =
            print::markTableOf(print::kPopupMaintCodes, MarkForm::Word) + print::CompletionMarkTable();
    }
}

void Marks_Cut(SheetState& s, const ItemNameLookup& names)
{
    const int n0 = s.groupCount[0], n1 = s.groupCount[1];
    for (int g : {0, 1, 6}) {
        s.AcceptMarks[size_t(g)].clear();
        s.ResultMarks[size_t(g)].clear();
    }
    if (!s.kensa.入検目視.isEmpty()) {
        // Group 0 is cut from the left and group 1 from the right end: with 50 and 10 items, a
        // string of 60 gives its first 50 and its last 10 characters. The slices meet exactly only
        // when the length is the sum of both counts.
        s.AcceptMarks[0] = s.kensa.入検目視.left(n0);
        s.AcceptMarks[1] = n1 > 0 ? s.kensa.入検目視.right(n1) : QString();
        if (groupSixUsed(s))
            s.AcceptMarks[6] = s.kensa.OBD診断入検目視;
    }
    s.AcceptMarks[3] = s.kensa.特殊点検記号;
    s.AcceptMarks[4] = s.kensa.その他点検記号;
    if (!s.kensa.整備結果.isEmpty()) {
        s.ResultMarks[0] = s.kensa.整備結果.left(n0);
        s.ResultMarks[1] = n1 > 0 ? s.kensa.整備結果.right(n1) : QString();
    } else {
        // Before any results exist, groups 0 and 1 start from the acceptance marks. Group 6 has no
        // such fallback and takes its result field as it is.
        s.ResultMarks[0] = s.AcceptMarks[0];
        s.ResultMarks[1] = s.AcceptMarks[1];
    }
    if (groupSixUsed(s))
        s.ResultMarks[6] = s.kensa.OBD診断整備結果;
    // Groups 3 and 4 keep their marks in AcceptMarks alone, whatever the mode.
    s.ResultMarks[3].clear();
    s.ResultMarks[4].clear();
    MarkDisplay_Build(s, true, names);
}

ItemNameLookup ItemNames_FromMasters()
{
    return [](const QString& table, const QString& name) -> std::optional<QString> {
        const QString wanted = name.trimmed();
        if (wanted.isEmpty())
            return std::nullopt;
        // The first entry with the same trimmed name wins. Blank names returned above, so empty
        // boxes don't have the table read.
        for (const CodeEntry& e : CodeList_Entries(table, true))
            if (e.name.trimmed() == wanted)
                return e.codeText;
        return std::nullopt;
    };
}

void MarkDisplay_Build(SheetState& s, bool loading, const ItemNameLookup& names)
{
    for (int g : {0, 1, 3, 4, 6})
        s.MarkDisplay[size_t(g)].clear();
    std::array<QString, kGroupCount>* shown = displayedMarks(s);
    std::array<QString, kGroupCount> copies;
    for (int g : {0, 1, 6}) {
        if (g == 6 && !groupSixUsed(s))
            continue;
        // In a mode that shows no marks the copies are empty: the cells come out blank, and the
        // write-back below is skipped so the stored marks survive.
        copies[size_t(g)] = shown ? (*shown)[size_t(g)] : QString();
    }
    copies[3] = s.AcceptMarks[3];
    copies[4] = s.AcceptMarks[4];
    for (int g = 0; g < kGroupCount; ++g)
        buildGroup(s, g, copies[size_t(g)], false);
    for (int g : {0, 1, 6}) {
        if (g == 6 && !groupSixUsed(s))
            continue;
        if (shown)
            (*shown)[size_t(g)] = copies[size_t(g)];
    }
    s.AcceptMarks[3] = copies[3];
    s.AcceptMarks[4] = copies[4];
    if (loading)
        for (int g : {3, 4, 5})
            loadNames(s, g, names);
}

void OtherMarks_Rebuild(SheetState& s, bool loading, const ItemNameLookup& names)
{
    QString copy = s.AcceptMarks[4];
    // Works on a copy as the full build does and stores it back padded, but touches group 4 only.
    buildGroup(s, 4, copy, true);
    s.AcceptMarks[4] = copy;
    if (loading)
        loadNames(s, 4, names);
}

QString MarkCode_FromText(const SheetState& s, const QString& text)
{
    if (text.isEmpty())
        return {};
    // In the table a code stands directly before its text, so the character ahead of the match is
    // the answer: in a table starting "xY", Y is found at 1 and gives x. A match at 0 has nothing
    // before it and gives an empty code.
    const qsizetype at = s.MarkTextCodes.indexOf(text);
    return at > 0 ? QString(s.MarkTextCodes.at(at - 1)) : QString();
}

QString MarkText_FromCode(const SheetState& s, const QString& code)
{
    // Only the first character of the code is read, so an empty code has to leave here.
    if (code.isEmpty())
        return {};
    return s.wordForm() ? print::wordOfCode(code.at(0), true) : print::markOfCode(code.at(0), true);
}

QString MarkCell_FromCode(const SheetState& s, QChar c)
{
    if (s.wordForm()) {
        // The added blank lets a one-character acceptance word fill the two places of a word cell.
        // Unknown codes give a blank cell of full width, which keeps later items in position.
        if (isAcceptCode(c))
            return print::acceptWordOfCode(c) + kFullBlank;
        if (isMaintOrCompletion(c))
            return print::wordOfCode(c, true);
        return kFullBlank + kFullBlank;
    }
    const QString mark = print::markOfCode(c, true);
    return mark.isEmpty() ? kFullBlank : mark;
}

QString MarkCell_Caption(const SheetState& s, int g, int i)
{
    const QString& cells = s.MarkDisplay[size_t(g)];
    // In mark form a blank cell gives a full-width blank as caption; in word form both kinds of
    // blank are removed, so the caption becomes empty.
    if (!s.wordForm())
        return cells.mid(i, 1);
    QString cell = cells.mid(2 * i, 2);
    cell.remove(u' ');
    cell.remove(QChar(0x3000));
    return cell;
}

uint32_t ItemColour(const SheetState& s, int g, int i)
{
    // Boxes and labels are addressed by sheet position, that is the group's start plus the item's
    // index.
    const int p = s.groupStart[size_t(g)] + i;
    // An item of group 3 or 4 without a name counts as good, whatever mark it carries.
    if ((g == 3 || g == 4) && s.groupBoxes[size_t(g)] != BoxArray::None &&
        s.box(s.groupBoxes[size_t(g)], p).text.isEmpty())
        return print::kColourGood;
    if (s.groupLabels[size_t(g)] == LabelArray::None)
        return print::kColourGood;
    return print::markColourOf(s.label(s.groupLabels[size_t(g)], p).caption);
}

void Item_Recolour(SheetState& s, int g, int i)
{
    ItemLabel* l = s.groupLabel(g, i);
    if (!l)
        return;
    l->colour = ItemColour(s, g, i);
    // For kind 4, except with KirokuboKind 15, items of groups 0 and 1 have a second label at the
    // same position that must show the same colour.
    if ((g == 0 || g == 1) && s.kind() == 4 && s.set.KirokuboKind != 15)
        s.label(LabelArray::Label6, s.groupStart[size_t(g)] + i).colour = l->colour;
}

// Recolours from the captions and names as they stand, without rebuilding cells, so it has to run
// after they change. Groups 2, 5 and 6 are left out, and groups 3 and 4 as well for kind 4.
void ColourPass(SheetState& s)
{
    for (int g = 0; g <= 4; ++g) {
        if (s.groupCount[size_t(g)] <= 0 || g == 2)
            continue;
        if ((g == 3 || g == 4) && s.kind() == 4)
            continue;
        for (int i = 0; i < s.groupCount[size_t(g)]; ++i)
            Item_Recolour(s, g, i);
    }
}

} // namespace lm::seibi
