// Entering marks on an opened sheet: selection by clicks, the popup's mark on the selected items, the
// linked parts and the automatic work instructions that follow, and the refusal after the results.
#include "jobs/record_sheet/list_commands.h"
#include "jobs/record_sheet/mark_entry.h"
#include "jobs/record_sheet/sagyo_auto.h"
#include "jobs/record_sheet/sheet_fixture.h"
#include "print/marks.h"

namespace lm::test::mark_entry_test
{
namespace
{

using namespace seibi;

// Opens a real sheet over test databases and enters marks as a user would: click labels to select,
// choose a mark in the popup, then commit. The commit writes the mark strings and brings the part
// and work rows in line with the marks. The part links come from BUHIN.ini and the instruction
// names from the work master, so both must be in place before a sheet is opened.
class MarkEntry : public SheetTest
{
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        styleFiles(QStringLiteral("乗用"), QStringLiteral("(2007)"), 82);
        // P001 is linked to items 5 and 7, P002 to item 5.
        dataIni(QStringLiteral("BUHIN.ini"),
                QStringLiteral("[自家用乗用]\r\n登録数=3\r\n"
                               "部品コード1=P001\r\n部品名1=エンジンオイル\r\n目視番号1=5\r\n記号1=0\r\n"
                               "部品コード2=P002\r\n部品名2=オイルフィルター\r\n目視番号2=5\r\n記号2=0\r\n"
                               "部品コード3=P001\r\n部品名3=エンジンオイル\r\n目視番号3=7\r\n記号3=2\r\n"));
    }
    // All 90 items start as ﾚ, so any other mark comes from the test. The default flags 0x21 stand
    // for a job without results; the cases after the results pass 0xA1, which adds the bit 0x80.
    SheetSession opened(int mode, uint32_t flags1 = 0x21)
    {
        addJob(0, flags1, 0, QString(90, u'ﾚ'));
        SheetSession x = session(mode);
        EXPECT_TRUE(Sheet_Open(x, context()));
        return x;
    }
    // Selects the items and puts the mark on them through the popup.
    void mark(SheetState& s, const QVector<int>& items, const QString& shown)
    {
        // The order matters: the clicks build the selection, Popup_Apply works on that selection,
        // and Marks_Commit carries the change into the strings and lists. The items must belong to
        // Label2.
        for (int n : items)
            Label_Click(s, LabelArray::Label2, n);
        Popup_Apply(s, shown, MarkCode_FromTextFor(s, shown));
        Marks_Commit(s);
    }
    static QString MarkCode_FromTextFor(const SheetState& s, const QString& shown)
    {
        // The popup list holds each code directly before its shown character, so × found at
        // position n has its code at n - 1. The test for more than 0 covers both a text that is
        // not found (-1) and one with nothing before it.
        const qsizetype at = s.PopupMarkList.indexOf(shown);
        return at > 0 ? QString(s.PopupMarkList.at(at - 1)) : QString();
    }
    QString workName(const QString& code)
    {
        // The expected name is read from the master itself, so the tests depend on the code and
        // not on the sample's wording. An unknown code gives an empty name.
        auto db = dao::Database::open(dbDir + QStringLiteral("/作業マスター.mdb"));
        dao::Recordset rs =
            db->openQuery(QStringLiteral("SELECT 指示名 FROM ") + db->qualified(QStringLiteral("M作業９１")) +
                              QStringLiteral(" WHERE コード = ?"),
                          {code});
        const QString name = rs.eof() ? QString() : rs.value(0).toString();
        rs.close();
        db->close();
        return name;
    }
    int partRows(const SheetState& s, const QString& code)
    {
        // Row codes are padded to 15 characters, so they are trimmed before the comparison.
        // Counting instead of searching makes a part listed twice visible.
        int n = 0;
        for (const BuhinRow& r : s.buhinRows)
            n += r.code.trimmed() == code ? 1 : 0;
        return n;
    }
};

TEST_F(MarkEntry, AReplacedItemTurnsCyanAndBringsItsPartAndInstruction)
{
    SheetSession x = opened(ModeMokushi);
    SheetState& s = x.s;
    // Both lists must start empty, because the counts below are totals and not differences.
    ASSERT_TRUE(s.sagyoRows.isEmpty());
    ASSERT_TRUE(s.buhinRows.isEmpty());

    const MarkClick click = Label_Click(s, LabelArray::Label2, 5);
    EXPECT_TRUE(click.popup);
    // The selection is kept as item numbers, each followed by a colon.
    EXPECT_EQ(click.selection, QStringLiteral("5:"));
    EXPECT_EQ(click.outcome.request.focus, std::optional(Control<SheetControl>{SheetControl::SSTab1}))
        << "a selecting click puts the focus in the tab control";
    EXPECT_EQ(s.label(LabelArray::Label2, 5).colour, print::kColourSelected);
    Popup_Apply(s, QStringLiteral("×"), QStringLiteral("_"));
    Marks_Commit(s);

    EXPECT_EQ(s.label(LabelArray::Label2, 5).caption, QStringLiteral("×"));
    EXPECT_EQ(s.label(LabelArray::Label2, 5).colour, print::kColourDone);
    // The commit changes only the character at the item's index. The same index is used in the
    // result string.
    EXPECT_EQ(s.AcceptMarks[0].at(5), u'_');
    EXPECT_EQ(s.ResultMarks[0].at(5), u'_') << "目視入力 copies the change into the results";
    // Item 5 is linked to P001 and P002, so one mark brings two part rows but only one work
    // instruction.
    ASSERT_EQ(s.buhinRows.size(), 2);
    EXPECT_EQ(s.buhinRows[0].code, QStringLiteral("P001           "));
    EXPECT_EQ(s.buhinRows[0].qty, 1.0f);
    EXPECT_EQ(s.buhinRows[0].kind, QStringLiteral("今回"));
    EXPECT_EQ(s.buhinRows[1].name, QStringLiteral("オイルフィルター"));
    ASSERT_EQ(s.sagyoRows.size(), 1);
    // The instruction for item 5 has the master code 006, and the one for item 7 below has 008.
    EXPECT_EQ(s.sagyoRows[0].name, workName(QStringLiteral("006")));
    EXPECT_EQ(s.sagyoRows[0].markCode, QStringLiteral("_"));
    EXPECT_TRUE(s.DataChanged);

    // Item 7 links P001 too; P001 stays while 7 is replaced, and goes with it.
    mark(s, {7}, QStringLiteral("Ｌ"));
    EXPECT_EQ(partRows(s, QStringLiteral("P001")), 1) << "a part already listed is not added twice";
    mark(s, {5}, QStringLiteral("レ"));
    EXPECT_EQ(partRows(s, QStringLiteral("P001")), 1);
    EXPECT_EQ(partRows(s, QStringLiteral("P002")), 0);
    ASSERT_EQ(s.sagyoRows.size(), 1) << "the instruction of item 5 is taken back";
    EXPECT_EQ(s.sagyoRows[0].name, workName(QStringLiteral("008")));
    // Item 7 was the last one that needed P001, so setting it back to レ empties both lists.
    mark(s, {7}, QStringLiteral("レ"));
    EXPECT_EQ(partRows(s, QStringLiteral("P001")), 0);
    EXPECT_TRUE(s.sagyoRows.isEmpty());
    EXPECT_EQ(s.label(LabelArray::Label2, 7).colour, print::kColourGood);
}

TEST_F(MarkEntry, AfterTheResultsTheAcceptanceMarksAreRefused)
{
    SheetSession x = opened(ModeMokushi, 0xA1);
    SheetState& s = x.s;
    // The refusal comes at the click. Nothing is selected and no popup is asked for, so no mark
    // can reach the strings.
    const MarkClick click = Label_Click(s, LabelArray::Label2, 5);
    EXPECT_FALSE(click.popup);
    EXPECT_EQ(messages().last(),
              QStringLiteral("目視入力|既に整備結果を行っているので受入目視は変更できません｡"));
    EXPECT_NE(s.label(LabelArray::Label2, 5).colour, print::kColourSelected);
}

TEST_F(MarkEntry, WorkInstructionsAfterTheResultsEditTheResultsShown)
{
    settings::sysIni().key.I[79] = 1; // 整備結果後の作業指示再入力
    // Acceptance marks are all ﾚ and results all a. Both are shown as レ, so the strings must be
    // compared to see which of them was changed.
    addJob(0, 0xA1, 0, QString(90, u'ﾚ'), QString(90, u'a'));
    SheetSession x = session(ModeSiji);
    ASSERT_TRUE(Sheet_Open(x, context()));
    SheetState& s = x.s;
    // Copied before the change, because the mark must leave the whole acceptance string as it was.
    const QString acceptBefore = s.AcceptMarks[0];
    EXPECT_EQ(s.label(LabelArray::Label2, 3).caption, QStringLiteral("レ"));
    mark(s, {3}, QStringLiteral("×"));
    EXPECT_EQ(s.AcceptMarks[0], acceptBefore) << "the acceptance marks are not overwritten";
    EXPECT_EQ(s.ResultMarks[0].at(3), u'_') << "the change goes into the results the sheet shows";
    EXPECT_EQ(s.ResultMarks[0].at(4), u'a') << "the other results stay";
}

TEST_F(MarkEntry, PairedItemsOfLayout7AreSelectedTogether)
{
    edition(2, 7);
    SheetSession x = opened(ModeMokushi);
    SheetState& s = x.s;
    // Items 36 and 37 act as one here: a click on either selects both, and a click on the other
    // lets both go. The selection is therefore empty after the second click, not "36:".
    MarkClick c = Label_Click(s, LabelArray::Label2, 36);
    EXPECT_EQ(c.selection, QStringLiteral("36:37:"));
    c = Label_Click(s, LabelArray::Label2, 37);
    EXPECT_EQ(c.selection, QString());
    EXPECT_EQ(c.outcome.request.focus, std::nullopt) << "a click that lets go selects nothing to go on with";
    EXPECT_NE(s.label(LabelArray::Label2, 36).colour, print::kColourSelected);
}

TEST_F(MarkEntry, AFullWorkListRefusesTheAutomaticInstruction)
{
    SheetSession x = opened(ModeSiji);
    SheetState& s = x.s;
    // The rows have names of their own, so the instruction is refused because the list is full and
    // not because it is a duplicate.
    for (int i = 0; i < kListRows; ++i)
        s.sagyoRows.append({i + 1, QStringLiteral("X%1").arg(i), QString(), QStringLiteral("作業%1").arg(i),
                            QStringLiteral("今回"), QStringLiteral(" ")});
    mark(s, {10}, QStringLiteral("×"));
    EXPECT_EQ(s.sagyoRows.size(), kListRows);
    EXPECT_EQ(messages().last(), QStringLiteral("作業指示追加|これ以上は作業指示を追加できません｡"));
}

TEST_F(MarkEntry, LinkedPartsStopAtAFullListWithOneMessage)
{
    SheetSession x = opened(ModeSeibi);
    SheetState& s = x.s;
    // One row is left free while item 5 brings two parts. The first takes the last row, and the
    // second finds the list full.
    for (int i = 0; i < kListRows - 1; ++i)
        s.buhinRows.append({i + 1, QStringLiteral("Q%1").arg(i), QStringLiteral("部品%1").arg(i), 1,
                            QStringLiteral("今回"), QStringLiteral("A")});
    // Cleared so that the whole list of messages can be compared, which would show a second
    // message for the same mark.
    prompter.asked.clear();
    mark(s, {5}, QStringLiteral("×"));
    EXPECT_EQ(s.buhinRows.size(), kListRows);
    EXPECT_EQ(messages(), QStringList{QStringLiteral("部品自動追加|これ以上は部品を追加できません｡")});
}

} // namespace
} // namespace lm::test::mark_entry_test
