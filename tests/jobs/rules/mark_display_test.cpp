// The marks of the sheet: the tables of the mode, the cutting of the stored strings, captions, colours and
// the conversions between shown texts and codes.
#include "jobs/record_sheet/mark_display.h"
#include "print/marks.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

namespace lm::test::mark_display_test
{
namespace
{

using namespace seibi;

// The masters' line of the one stored item name the cases use.
const ItemNameLookup kNames = [](const QString&, const QString& name) -> std::optional<QString> {
    // The line is the code filled up to 15 columns followed by a three-digit number, the same
    // shape as the tag expected for a named box.
    if (name == QStringLiteral("ヘッドライト"))
        return QStringLiteral("H01            001");
    // A name without a master entry is allowed as free text. Its box then gets a tag of 15 blanks
    // and 000.
    return std::nullopt;
};

// A passenger-car state of edition 2 with a few items per group and their labels.
SheetState passenger(int inputMode, int markMode = 0)
{
    SheetState s;
    s.inputMode = inputMode;
    s.set.KirokuboVersion = 2;
    s.set.MarkMode[0] = markMode;
    // The sizes decide where the stored strings are cut. Groups 0 and 1 share one string, so six
    // marks become four for group 0 and two for group 1. Group 4 takes its three from the
    // other-inspection marks.
    s.groupCount = {4, 2, 0, 2, 3, 3, 0};
    s.groupLabels = {LabelArray::Label2, LabelArray::Label3, LabelArray::None, LabelArray::Label3,
                     LabelArray::Label2, LabelArray::None,   LabelArray::None};
    s.groupBoxes = {BoxArray::None,    BoxArray::None,    BoxArray::None, BoxArray::ImText3,
                    BoxArray::imText2, BoxArray::ImText3, BoxArray::None};
    for (int g = 0; g < kGroupCount; ++g)
        for (int i = 0; i < s.groupCount[size_t(g)]; ++i) {
            // Groups with an array of None have no label or box to mark, so the pointers are
            // tested before use.
            if (ItemLabel* l = s.groupLabel(g, i))
                l->loaded = true;
            if (ItemBox* b = s.groupBox(g, i))
                b->loaded = true;
        }
    return s;
}

TEST(MarkDisplay, EmptyStringsBecomeBlanksOfTheGroupSizesAndShowYellow)
{
    SheetState s = passenger(ModeMokushi);
    // The OBD mark is stored although the sheet has edition 2, so the empty group 6 below shows
    // that the edition decides and not the data.
    s.kensa.OBD診断入検目視 = QStringLiteral("_");
    MarkTables_Choose(s);
    Marks_Cut(s, kNames);
    // An empty string is padded to the size of its group: four blanks for group 0, two for group
    // 1. Code that reads a mark by its item index can then rely on the length.
    EXPECT_EQ(s.AcceptMarks[0], QStringLiteral("    "));
    EXPECT_EQ(s.AcceptMarks[1], QStringLiteral("  "));
    EXPECT_TRUE(s.AcceptMarks[6].isEmpty()) << "no OBD group before edition 4";
    EXPECT_EQ(s.ResultMarks[0], QString()) << "results are not padded in 目視入力";
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(s.label(LabelArray::Label2, i).caption, QStringLiteral("　"));
        EXPECT_EQ(s.label(LabelArray::Label2, i).colour, print::kColourToDo);
    }
}

TEST(MarkDisplay, ResultsStartAsTheAcceptanceMarksAndShowTheirGlyphs)
{
    SheetState s = passenger(ModeSeibi);
    s.kensa.入検目視 = QStringLiteral("ﾚ_:&$A");
    MarkTables_Choose(s);
    Marks_Cut(s, kNames);
    // No maintenance result is stored, so in this mode the results take over the acceptance marks,
    // cut at the same place: four and two.
    EXPECT_EQ(s.ResultMarks[0], QStringLiteral("ﾚ_:&"));
    EXPECT_EQ(s.ResultMarks[1], QStringLiteral("$A"));
    // Glyphs and colours stand in the order of the stored marks: ﾚ gives レ in the good colour, _
    // gives × as done, : gives ○ as to do, and & gives Ｐ as good.
    const char16_t* shown[] = {u"レ", u"×", u"○", u"Ｐ"};
    const uint32_t colours[] = {print::kColourGood, print::kColourDone, print::kColourToDo,
                                print::kColourGood};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(s.label(LabelArray::Label2, i).caption, QString::fromUtf16(shown[i])) << i;
        EXPECT_EQ(s.label(LabelArray::Label2, i).colour, colours[i]) << i;
    }
    // Label3 counts group 1 from 140, so 141 is its second item and shows the second character of
    // "$A".
    EXPECT_EQ(s.label(LabelArray::Label3, 141).caption, QStringLiteral("Ａ"));
}

TEST(MarkDisplay, WorkInstructionsShowTheResultsOnceTheyAreRegistered)
{
    SheetState s = passenger(ModeSiji);
    s.kensa.入検目視 = QStringLiteral("ﾚﾚﾚﾚﾚﾚ");
    s.kensa.整備結果 = QStringLiteral("bbbbbb");
    // This progress flag makes the sheet show the results. Item 0 then shows × for b and not レ for
    // ﾚ.
    s.index.進捗状況1 = int32_t(print::prog1::MaintResults);
    MarkTables_Choose(s);
    Marks_Cut(s, kNames);
    EXPECT_EQ(s.label(LabelArray::Label2, 0).caption, QStringLiteral("×"));
    s.index.進捗状況1 = 0;
    // The display is built again from the strings already cut. With the flag gone the acceptance
    // marks come back, without another Marks_Cut.
    MarkDisplay_Build(s, false);
    EXPECT_EQ(s.label(LabelArray::Label2, 0).caption, QStringLiteral("レ"));
}

TEST(MarkDisplay, WordFormCellsAndCaptions)
{
    SheetState s = passenger(ModeMokushi, 1);
    // Six marks for two groups again: ":& s" goes to group 0 and "/a" to group 1.
    s.kensa.入検目視 = QStringLiteral(":& s/a");
    MarkTables_Choose(s);
    Marks_Cut(s, kNames);
    // Each mark takes a cell of two characters, so four marks make eight. A one-character word is
    // padded with a full-width blank, and the blank mark fills a whole cell.
    EXPECT_EQ(s.MarkDisplay[0], QStringLiteral("分　省　　　分良"));
    // The caption is the cell without its padding.
    EXPECT_EQ(s.label(LabelArray::Label2, 0).caption, QStringLiteral("分"));
    EXPECT_EQ(s.label(LabelArray::Label2, 0).colour, print::kColourToDo);
    EXPECT_EQ(s.label(LabelArray::Label2, 1).caption, QStringLiteral("省"));
    EXPECT_EQ(s.label(LabelArray::Label2, 1).colour, print::kColourGood);
    EXPECT_EQ(s.label(LabelArray::Label2, 2).caption, QString());
    // A blank mark has an empty caption in word form, where the glyph form shows a full-width
    // blank, but its colour is still to do.
    EXPECT_EQ(s.label(LabelArray::Label2, 2).colour, print::kColourToDo);
    EXPECT_EQ(s.label(LabelArray::Label2, 3).caption, QStringLiteral("分良")) << "a completion code";
    EXPECT_EQ(s.label(LabelArray::Label2, 3).colour, print::kColourDone);
    EXPECT_EQ(s.MarkDisplay[1], QStringLiteral("／　良好"));
}

TEST(MarkDisplay, ATextTurnsBackIntoItsCodeAndACodeIntoItsText)
{
    SheetState s = passenger(ModeSeibi, 1);
    // The tables depend on input mode, mark form and input limit. They must be chosen again after
    // each such change, or the conversions below would still use the old table.
    MarkTables_Choose(s);
    EXPECT_EQ(MarkCode_FromText(s, QStringLiteral("良好")), QStringLiteral("a"));
    // The text is the whole two-character cell with its padding. In this mode it gives p, while
    // the stored acceptance code for the same text is a slash.
    EXPECT_EQ(MarkCode_FromText(s, QStringLiteral("／　")), QStringLiteral("p"));
    EXPECT_EQ(MarkCode_FromText(s, QString()), QString());
    EXPECT_EQ(MarkText_FromCode(s, QStringLiteral("s")), QStringLiteral("分良"));
    s.set.MarkMode[0] = 0;
    MarkTables_Choose(s);
    EXPECT_EQ(MarkCode_FromText(s, QStringLiteral("レ")), QStringLiteral("a"));
    // More than one code shares this glyph: the text turns into h, yet s is shown with it as well.
    // A code turned into text and back therefore need not be the same code.
    EXPECT_EQ(MarkCode_FromText(s, QString(QChar(0xE6DC))), QStringLiteral("h"));
    EXPECT_EQ(MarkText_FromCode(s, QStringLiteral("s")), QString(QChar(0xE6DC)));
    EXPECT_EQ(MarkText_FromCode(s, QStringLiteral("_")), QStringLiteral("×"));
    s.inputMode = ModeMokushi;
    MarkTables_Choose(s);
    EXPECT_EQ(MarkCode_FromText(s, QStringLiteral("レ")), QStringLiteral("ﾚ"));
    // The popup offers the acceptance table twice in a row, so its length is double that of the
    // table used for conversion.
    EXPECT_EQ(s.PopupMarkList, print::markTableOf(print::kAcceptCodes, print::MarkForm::Mark).repeated(2));
    s.set.MarkInputLimit = 1;
    MarkTables_Choose(s);
    EXPECT_EQ(MarkCode_FromText(s, QStringLiteral("レ")), QStringLiteral("a"))
        << "limited input: maintenance codes";
}

TEST(MarkDisplay, NamesComeWithTheirMasterLinesAndEmptyNamesAreGrey)
{
    SheetState s = passenger(ModeMokushi);
    // Only the first two of the three items have a name. All three have the same mark, so any
    // difference in colour comes from the name.
    s.kensa.その他点検名[0] = QStringLiteral("ヘッドライト");
    s.kensa.その他点検名[1] = QStringLiteral("自由な名前");
    s.kensa.その他点検記号 = QStringLiteral("___");
    MarkTables_Choose(s);
    Marks_Cut(s, kNames);
    EXPECT_EQ(s.box(BoxArray::imText2, 180).text, QStringLiteral("ヘッドライト"));
    EXPECT_EQ(s.box(BoxArray::imText2, 180).tag, QStringLiteral("H01            001"));
    EXPECT_EQ(s.box(BoxArray::imText2, 181).tag, QString(15, u' ') + QStringLiteral("000"));
    // Item 182 has the stored mark _ like item 180, but without a name it gets the good colour
    // instead of done.
    ColourPass(s);
    EXPECT_EQ(s.label(LabelArray::Label2, 180).colour, print::kColourDone);
    EXPECT_EQ(s.label(LabelArray::Label2, 182).colour, print::kColourGood) << "no name, no mark";
}

} // namespace
} // namespace lm::test::mark_display_test
