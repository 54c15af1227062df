// The part-link screen: the kinds by edition, the record sheet's item list, the automatic item search, and
// the screen's register (new and overwrite), search, delete and part-name search over BUHIN.ini and the
// record-book parts table; the link list on the recording target and as a PDF.
#include "controls/CSComboBox.h"
#include "controls/ImText.h"
#include "controls/Preview.h"
#include "masters/link_list_print.h"
#include "masters/part_link_rules.h"
#include "masters/ui/BuhinDefForm.h"
#include "masters_fixture.h"
#include "platform/ini/ini_file.h"
#include "platform/printer/printer_output.h"
#include "platform/printer/recording_device.h"
#include "print/print_target.h"
#include "settings/paper_sizes.h"
#include "support/gui/leave_cases.h"
#include "support/paper_check.h"
#include "support/pdf_text.h"
#include "support/shipped_data.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>

namespace lm::test
{
namespace
{

using namespace masters;

// Checks the part-link rules as plain functions, then the BuhinDefForm screen driven through its
// own controls, and last the printed list. The screen tests share one fixture: open() loads the
// form, kind() comes next because the other inputs are disabled until then, and pick(), item() and
// mark() put a link together for the register button SSCommand1[1]. Results are read from
// BUHIN.ini, the M部品９７ rows and the form's lists, which have to agree. The print tests send pages
// to a recorder or to PDF files and check the text and where it stands.
TEST(PartLinkRules, KindsByEditionAndTheAutomaticItemSearch)
{
    const QVector<LinkKind> old = LinkKinds_List(1, true);
    ASSERT_EQ(old.size(), 4);
    EXPECT_EQ(old[1].text, QStringLiteral("自家用貨物 (別表4)"));
    EXPECT_EQ(old[3].text, QStringLiteral("二輪用 (別表5)"));
    EXPECT_EQ(old[3].category, 3);
    const QVector<LinkKind> newer = LinkKinds_List(3, false);
    ASSERT_EQ(newer.size(), 4);
    EXPECT_EQ(newer[3].text, QStringLiteral("トレーラー (別表4)"));
    EXPECT_EQ(newer[3].category, 4) << "the trailer stands at position 3 without the two-wheeler";
    EXPECT_EQ(LinkKinds_List(4, true).size(), 5);

    const QStringList items{QStringLiteral("原動機 マフラーの損傷"),
                            QStringLiteral("原動機 ファンベのゆるみ"),
                            QStringLiteral("原動機 ファンベルトの緩み、損傷"), QStringLiteral("ＡＢＣ")};
    struct Case {
        const char16_t* part;
        int found;
    };
    const Case cases[] = {{u"ファンベルト", 2}, {u"ﾌｧﾝﾍﾞﾙﾄ", 2}, {u"ファンベ", 1}, {u"フード", 0},
                          {u"abc", -1},         {u"ABCD", 3},    {u"ぬ", -1}};
    for (const Case& c : cases)
        EXPECT_EQ(LinkItem_AutoSearch(QString::fromUtf16(c.part), items), c.found)
            << QString::fromUtf16(c.part).toStdString();
}

// Gives each test a data folder with the parts master, the item tables and an A3 record-sheet
// paper, and helpers that work the form as a clerk would. The button numbers used throughout are
// SSCommand1[0] to take the part, 1 to register, 2 to search, 3 to delete, 4 to preview, 5 to
// print and 6 to leave.
class PartLinkScreen : public MastersTest
{
protected:
    void SetUp() override
    {
        MastersTest::SetUp();
        masters({QStringLiteral("部品マスター.mdb")});
        // The SAMPLE links' rows would stand for links this folder's BUHIN.ini does not hold.
        run(QStringLiteral("部品マスター.mdb"), QStringLiteral("DELETE FROM M部品９７"));
        for (const QString& name :
             QDir(shippedDataDir()).entryList({QStringLiteral("NewITM*.tbl")}, QDir::Files))
            QFile::copy(shippedDataDir() + u'/' + name, dataFile(name));
        test::PaperTables_Set(settings::PaperSizeRec{QStringLiteral("指定整備記録簿"), 0,
                                                     QStringLiteral("A3"), 1, 297, 420, false},
                              {0});
        // The print state is shared by the whole process, so what an earlier test selected is
        // dropped before this one starts.
        print::printState().reset();
    }
    void TearDown() override
    {
        // The form goes first, while the fixture it works on still stands. The QPointer is null
        // when no form was opened, and deleting null does nothing.
        delete form.data();
        // A test may end with the print target still set to a recorder that lived on its own
        // stack, so the state must not carry over into the next test.
        print::printState().reset();
        print::appPrinter().abortDoc();
        MastersTest::TearDown();
    }
    void open()
    {
        form = new BuhinDefForm;
        // Without this a close would destroy the form, and the leave test could not ask afterwards
        // whether it is still visible. TearDown deletes it instead.
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        form->load();
        QApplication::processEvents();
    }
    void kind(int position)
    {
        // The argument is a position in the kind list, not a category; the two differ where the
        // list has no two-wheeler. The click handler is called directly after the index is set.
        form->CSComboBox2[0]->setCurrentIndex(position);
        form->CSComboBox2_Click(0);
    }
    // Picks the part of a code from the parts grid (table M部品０１ of the samples unless chosen).
    void pick(const QString& code)
    {
        for (int r = 0; r < form->parts().size(); ++r)
            if (form->parts()[r].code == code) {
                // The button takes over the grid's current row, so the cell has to be set before
                // the click.
                form->TDBGrid1->setCurrentCell(r, 0);
                form->SSCommand1[0]->click();
                // Returning here keeps a found part from reaching the FAIL below, which ends this
                // helper but not the calling test.
                return;
            }
        FAIL() << "no part " << code.toStdString();
    }
    void item(int position) { form->CSComboBox2[1]->setCurrentIndex(position); }
    void mark(int m) { form->CSComboBox2[2]->setCurrentIndex(m); }
    QString key(const QString& k)
    {
        // The section name is fixed to that of the first kind, so this reads the right links after
        // kind(0) and not after another kind.
        return ini::GetPrivateProfileString(QStringLiteral("自家用乗用"), k, QStringLiteral("<none>"),
                                            dataFile(QStringLiteral("BUHIN.ini")));
    }
    QVariantList linkedParts()
    {
        // The rows come in code order, not in link order, so a comparison with several parts must
        // list them sorted.
        return values(QStringLiteral("部品マスター.mdb"),
                      QStringLiteral("SELECT コード FROM M部品９７ ORDER BY コード"));
    }
    QString firstPart() const { return form->parts().first().code; }
    QString partAt(int i) const { return form->parts().at(i).code; }
    QPointer<BuhinDefForm> form;
};

TEST_F(PartLinkScreen, TheFirstLinkWritesTheFileAndThePartsRowOnTheRecordSheetsList)
{
    // The edition decides which item list the form reads, so it is set before the form is opened.
    edition(4);
    open();
    EXPECT_FALSE(form->SSFrame1[1]->isEnabled()) << "nothing but the kind until a kind is chosen";
    kind(0);
    EXPECT_TRUE(form->SSFrame1[2]->isEnabled());
    EXPECT_EQ(form->SSPanel1[1]->text(), QStringLiteral("自家用乗用 (別表6)"));
    // The form has to show the list that the reader returns for category 0 of edition 4, so the
    // positions stored in a link mean the same items in both.
    EXPECT_EQ(form->bookItems(), LinkItems_Read(settings::paths().DataDir, 0, 4, 0));
    EXPECT_GT(form->bookItems().size(), 50);
    for (const QString& i : form->bookItems())
        EXPECT_FALSE(i.startsWith(QStringLiteral("OBD")));
    ASSERT_FALSE(form->parts().isEmpty());

    // Each click on register adds one input to the last try, so the messages come in the order
    // part, item, mark, and nothing is stored until all three are there.
    form->SSCommand1[1]->click();
    EXPECT_EQ(prompter.last().text, QStringLiteral("部品名が選択されていません｡"));
    pick(firstPart());
    form->SSCommand1[1]->click();
    EXPECT_EQ(prompter.last().text, QStringLiteral("記録簿の点検項目名が選択されていません｡"));
    item(5);
    form->SSCommand1[1]->click();
    EXPECT_EQ(prompter.last().text, QStringLiteral("セットする記号が選択されていません｡"));
    mark(2);
    form->SSCommand1[1]->click();
    EXPECT_EQ(key(QStringLiteral("登録数")), QStringLiteral("1"));
    EXPECT_EQ(key(QStringLiteral("部品コード1")), firstPart());
    // The item is stored by its position in the list, counted from 0: choosing index 5 writes 5,
    // and the link shows bookItems()[5].
    EXPECT_EQ(key(QStringLiteral("目視番号1")), QStringLiteral("5"));
    EXPECT_EQ(key(QStringLiteral("記号1")), QStringLiteral("2"));
    EXPECT_EQ(linkedParts(), QVariantList{firstPart()});
    ASSERT_EQ(form->links().size(), 1);
    EXPECT_EQ(form->links()[0].itemName, form->bookItems()[5]);
    // Mark 2 is stored as a number in the file and shown as Ｌ in the fourth column of the grid.
    EXPECT_EQ(form->TDBGrid2->item(0, 3)->text(), QStringLiteral("Ｌ"));
    EXPECT_TRUE(form->SSPanel1[0]->text().isEmpty()) << "the inputs are cleared";
    EXPECT_EQ(form->CSComboBox2[1]->currentIndex(), -1);
}

// Joins the screen fixture with the leave cases. Each case says whether a mark is chosen, whether
// the link is registered first, and whether the form should still be open at the end.
class PartLinkLeaveTest : public PartLinkScreen, public ::testing::WithParamInterface<LeaveCase>
{
};

// A link put together (part, item and mark), registered or not, and the screen left with 終了 or its close
// box; a part and item chosen only to search ask nothing.
TEST_P(PartLinkLeaveTest, ALinkPutTogetherIsDroppedOnlyWhenTheClerkSaysSo)
{
    const LeaveCase& c = GetParam();
    open();
    kind(0);
    pick(firstPart());
    item(3);
    // The mark is what makes the link complete. Without it there is a part and an item, as for a
    // search, and leaving asks nothing.
    if (c.typed) {
        mark(1);
        ASSERT_EQ(form->CSComboBox2[2]->currentIndex(), 1);
    }
    // Registering needs the mark as well, so a stored case must also be a typed one, or the list
    // would stay empty and the assertion would stop the test.
    if (c.stored) {
        form->SSCommand1[1]->click();
        ASSERT_EQ(form->links().size(), 1);
    }
    leaveAnswering(c, prompter, form.data(), form->SSCommand1[6], [&] { QApplication::processEvents(); });
    // The form outlives its close because open() turned off delete on close, so its visibility can
    // still be read.
    EXPECT_EQ(form->isVisible(), c.stays);
    if (c.stays) {
        EXPECT_EQ(form->CSComboBox2[2]->currentIndex(), 1) << "what was chosen is kept";
        EXPECT_EQ(form->SSPanel1[0]->text(), form->parts().first().name.trimmed());
        EXPECT_TRUE(form->links().isEmpty()) << "nothing was stored";
    }
}

// The test body runs once for each leave case, with a fresh form and data folder each time.
INSTANTIATE_TEST_SUITE_P(Leaves, PartLinkLeaveTest, ::testing::ValuesIn(leaveCasesWithStore()),
                         leaveCaseName);

TEST_F(PartLinkScreen, TheSamePartOnTheSameItemIsReMarkedAfterTheQuestion)
{
    open();
    kind(0);
    pick(firstPart());
    item(3);
    mark(0);
    form->SSCommand1[1]->click();
    // The file is read after the first link is stored, so the later comparison covers the answer
    // no and nothing before it.
    const QByteArray file = readFile(dataFile(QStringLiteral("BUHIN.ini")));
    pick(firstPart());
    item(3);
    mark(1);
    prompter.answer(AnsNo);
    form->SSCommand1[1]->click();
    EXPECT_EQ(prompter.last().title, QStringLiteral("上書き確認メッセージ"));
    EXPECT_TRUE(prompter.last().text.contains(QStringLiteral("は既に　記号 = 交換　で登録されています。")));
    EXPECT_EQ(readFile(dataFile(QStringLiteral("BUHIN.ini"))), file) << "No writes nothing";
    EXPECT_TRUE(form->SSPanel1[0]->text().isEmpty());
    // The answer no cleared the inputs, so part, item and mark are all chosen again. The yes then
    // changes 記号1 from 0 to 1 and leaves the count at 1.
    pick(firstPart());
    item(3);
    mark(1);
    prompter.answer(AnsYes);
    form->SSCommand1[1]->click();
    EXPECT_EQ(key(QStringLiteral("登録数")), QStringLiteral("1"));
    EXPECT_EQ(key(QStringLiteral("記号1")), QStringLiteral("1"));
    // The character for mark 1 lies in the private-use range of Unicode, so it is compared by its
    // code point.
    EXPECT_EQ(form->links()[0].markChar, QString(QChar(0xE6DD)));
}

TEST_F(PartLinkScreen, SearchFindsByItemAndGoesOnDeleteKeepsTheRowAndThePartsTable)
{
    open();
    kind(0);
    // Three links: part 0 on items 1 and 2, part 1 on item 1.
    const std::pair<int, int> links[] = {{0, 1}, {0, 2}, {1, 1}};
    for (const auto& [part, at] : links) {
        pick(partAt(part));
        item(at);
        mark(0);
        form->SSCommand1[1]->click();
    }
    ASSERT_EQ(form->links().size(), 3);
    // With the item alone chosen the search matches by item: index 0 and index 2 hold item 1, and
    // index 1 with item 2 is passed over.
    item(1);
    form->SSCommand1[2]->click();
    EXPECT_EQ(form->currentLink(), 0);
    EXPECT_EQ(form->SSCommand1[2]->text(), QStringLiteral("次検索"));
    form->SSCommand1[2]->click();
    EXPECT_EQ(form->currentLink(), 2);
    form->SSCommand1[2]->click();
    EXPECT_EQ(prompter.last().text, QStringLiteral("これ以上データが存在しません。"));
    EXPECT_EQ(form->SSCommand1[2]->text(), QStringLiteral("検索"));
    // The search that ran out also cleared the inputs, so the next click starts a new search with
    // nothing chosen.
    form->SSCommand1[2]->click();
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("部品名、記録簿項目名のいずれも選択されていないため検索できません。"));

    // Deleting the first of part 0's two links keeps its row; the last row deleted makes the new last
    // current.
    form->TDBGrid2->setCurrentCell(0, 0);
    // The question is asked during the click, so the answer has to be waiting before it.
    prompter.answer(AnsYes);
    form->SSCommand1[3]->click();
    EXPECT_EQ(prompter.last().title, QStringLiteral("削除確認メッセージ"));
    // Part 0 is still linked to item 2, so its row in M部品９７ must stay and both parts are still
    // listed.
    EXPECT_EQ(linkedParts().size(), 2);
    ASSERT_EQ(form->links().size(), 2);
    EXPECT_EQ(key(QStringLiteral("部品コード3")), QString());
    // Row 1 is now part 1 on item 1, the only link of that part, so its row in the parts table
    // goes too.
    form->TDBGrid2->setCurrentCell(1, 0);
    prompter.answer(AnsYes);
    form->SSCommand1[3]->click();
    EXPECT_EQ(form->currentLink(), 0);
    EXPECT_EQ(linkedParts(), QVariantList{partAt(0)});
    prompter.answer(AnsNo);
    form->SSCommand1[3]->click();
    EXPECT_EQ(form->links().size(), 1) << "No keeps it";
}

// Another workstation's screen changes the section while this one shows its list.
TEST_F(PartLinkScreen, WhatAnotherWorkstationLinkedOrUnlinkedMeanwhileStays)
{
    open();
    kind(0);
    const PartLinkPlace place = PartLinks_Place(0);
    // Builds a link from this form's parts list with the mark's code beside its number, so that it
    // can be stored directly, past the form, as another screen would do it.
    const auto other = [&](int part, int at, int m) {
        PartLink l;
        l.code = partAt(part);
        l.name = form->parts().at(part).name.trimmed();
        l.position = at;
        l.markNo = m;
        l.mark = LinkMarkCode(m);
        return l;
    };
    // Added elsewhere after this list was loaded: this screen's link is numbered after it.
    ASSERT_EQ(PartLinks_Add(place, other(1, 7, 0)), LinkChange::Done);
    pick(partAt(0));
    item(3);
    mark(0);
    form->SSCommand1[1]->click();
    // The form's list was empty when it registered, yet its link gets number 2: the number comes
    // from the file at the time of storing, not from the list shown.
    EXPECT_EQ(key(QStringLiteral("登録数")), QStringLiteral("2"));
    EXPECT_EQ(key(QStringLiteral("部品コード1")), partAt(1));
    EXPECT_EQ(key(QStringLiteral("部品コード2")), partAt(0));
    EXPECT_EQ(linkedParts().size(), 2);
    ASSERT_EQ(form->links().size(), 2) << "the list shows the file";
    EXPECT_EQ(form->currentLink(), 1);

    // Deleted elsewhere: a deletion from this list does not bring it back.
    ASSERT_EQ(PartLinks_Add(place, other(2, 9, 1)), LinkChange::Done);
    form->CSComboBox2_Click(0); // the list as the file holds it: three links
    ASSERT_EQ(form->links().size(), 3);
    // The file loses its first link, part 1 on item 7, while the form goes on showing three. From
    // here on the row numbers of the grid and of the file differ by one.
    ASSERT_EQ(PartLinks_Delete(place, PartLinks_Load(place.file, place.section)[0]), LinkChange::Done);
    // Row 2 of the grid is part 2 on item 9, now second in the file. It must be found by what it
    // holds, because its old number no longer fits.
    form->TDBGrid2->setCurrentCell(2, 0);
    prompter.answer(AnsYes);
    form->SSCommand1[3]->click();
    // One link was deleted elsewhere and one here, so part 0 is left alone and moves up to number
    // 1.
    EXPECT_EQ(key(QStringLiteral("登録数")), QStringLiteral("1"));
    EXPECT_EQ(key(QStringLiteral("部品コード1")), partAt(0));
    EXPECT_EQ(linkedParts(), QVariantList{partAt(0)});
    EXPECT_EQ(form->links().size(), 1);

    // A link whose mark was changed elsewhere, or that is gone, is neither re-marked nor deleted; the
    // list is shown anew and the inputs stay.
    ASSERT_EQ(PartLinks_SetMark(place, PartLinks_Load(place.file, place.section)[0], 2), LinkChange::Done);
    // Read after the mark was changed elsewhere, so any later difference would be the form's own
    // writing.
    const QByteArray file = readFile(dataFile(QStringLiteral("BUHIN.ini")));
    pick(partAt(0));
    item(3);
    mark(1);
    // The form still shows the old mark, so it asks its overwrite question first. The yes then
    // meets the changed mark in the file, and the message about the other terminal follows.
    prompter.answer(AnsYes);
    form->SSCommand1[1]->click();
    EXPECT_EQ(prompter.last().title, QStringLiteral("部品関連付け登録"));
    EXPECT_EQ(prompter.last().text, QStringLiteral("関連付けデータが他の端末で変更されています｡\r\n"
                                                   "最新の内容を表示しますので確認して下さい｡"));
    EXPECT_EQ(readFile(dataFile(QStringLiteral("BUHIN.ini"))), file);
    EXPECT_EQ(form->links()[0].markChar, QStringLiteral("Ｌ"));
    EXPECT_FALSE(form->SSPanel1[0]->text().isEmpty()) << "the inputs stay";
    EXPECT_EQ(form->CSComboBox2[2]->currentIndex(), 1);
    // Now the link is gone from the file while the grid still shows it. The deletion has nothing
    // to remove, reports that and shows the emptied list.
    ASSERT_EQ(PartLinks_Delete(place, PartLinks_Load(place.file, place.section)[0]), LinkChange::Done);
    form->TDBGrid2->setCurrentCell(0, 0);
    prompter.answer(AnsYes);
    form->SSCommand1[3]->click();
    EXPECT_EQ(prompter.last().title, QStringLiteral("部品関連付け削除"));
    EXPECT_TRUE(form->links().isEmpty());
    EXPECT_EQ(key(QStringLiteral("登録数")), QStringLiteral("0"));
}

TEST_F(PartLinkScreen, APartNameSearchTakesTheTextLiterally)
{
    // X1 and X2 differ in the character after 100. Taken as a wildcard, the percent sign in "0%"
    // would find both; taken literally it finds X1 alone. The doubled quote stores O'Brien with a
    // single one.
    run(QStringLiteral("部品マスター.mdb"),
        QStringLiteral("INSERT INTO M部品０１ (コード, 部品名, 単価) VALUES ('X1', '100%オイル', 0), "
                       "('X2', '1000オイル', 0), ('X3', 'O''Brien', 0)"));
    open();
    kind(0);
    form->SSCommand2[0]->click();
    EXPECT_TRUE(form->imText1->isVisible());
    // An underscore as a wildcard would match any name of one character or more, so an empty
    // result shows that it is taken literally. "O'B" checks that a quote does not break the query.
    const std::pair<const char16_t*, QStringList> cases[] = {
        {u"0%", {QStringLiteral("X1")}}, {u"O'B", {QStringLiteral("X3")}}, {u"_", {}}};
    for (const auto& [text, codes] : cases) {
        form->imText1->setText(QString::fromUtf16(text));
        form->SSCommand2[1]->click();
        QStringList got;
        // The whole list is compared, so a sample part that matched by mistake would fail the test
        // as well.
        for (const MasterRow& r : form->parts())
            got << r.code;
        EXPECT_EQ(got, codes) << QString::fromUtf16(text).toStdString();
    }
    // From the keyboard: Enter in the text goes to サーチ, Enter there searches.
    form->imText1->setText(QStringLiteral("O'B"));
    QTest::keyClick(form->imText1, Qt::Key_Return);
    QTest::keyClick(form->SSCommand2[1], Qt::Key_Return);
    // The last case above left the list empty, so the one row here comes from the search started
    // by the keyboard.
    ASSERT_EQ(form->parts().size(), 1);
    EXPECT_EQ(form->parts()[0].code, QStringLiteral("X3"));
    // The button that opened the search box also closes it, and closing drops the filter.
    form->SSCommand2[0]->click();
    EXPECT_GT(form->parts().size(), 3) << "closing the box shows the whole table";
}

// The part-link list on paper with the longest codes and names a link holds, and with empty rows.
TEST_F(PartLinkScreen, TheListOnPaperAtItsWidestAndEmptiest)
{
    // Replaces the single A3 entry from SetUp, so the layout is checked on the default paper
    // tables.
    test::PaperTables_Defaults();
    for (const bool full : {true, false}) {
        LinkListDoc doc;
        doc.kindText = QStringLiteral("自家用乗用 (別表6)");
        doc.section = QStringLiteral("自家用乗用");
        doc.today = QDate(2028, 12, 28);
        // 61 rows are what one A3 page of 420 mm holds, so the page is filled to its last row.
        for (int i = 0; i < 61; ++i) {
            PartLink l;
            l.code = full ? QString(15, u'W') : QString();
            l.name = full ? QString(40, QChar(u'長')) : QString();
            // Positions print one higher than they are stored, so 99 comes out as 100 and tests
            // the number column with three digits.
            l.position = 99;
            doc.rows << LinkRow{l, full ? QString(40, QChar(u'項')) : QString(), LinkMarkChar(0)};
        }
        printer::RecordingDevice rec;
        print::usePreviewTarget(rec);
        ASSERT_TRUE(print::Printer_Select(0, QStringLiteral("部品関連付けデータ"), 0, 0));
        // The font is set after the printer is selected and before the page is drawn, in the same
        // order as in the other print test.
        LinkList_Font();
        LinkList_PrintPage(doc);
        EXPECT_TRUE(test::PaperIsClean(rec.finished(), rec.paper().sizeMm(),
                                       full ? QStringLiteral("部品関連付けデータ widest")
                                            : QStringLiteral("部品関連付けデータ empty")));
        // The recorder is destroyed at the end of each round, so the target is put back before
        // that happens.
        print::usePrinterTarget();
    }
}

TEST_F(PartLinkScreen, SixtyTwoLinksPrintOnTwoA3Pages)
{
    // The first argument is the paper height in mm and the second the number of links. At 420 mm a
    // page takes 61 rows, so link 62 opens a second page.
    EXPECT_EQ(LinkList_Pages(420, 61).pageCount, 1);
    EXPECT_EQ(LinkList_Pages(420, 61).rowsPerPage, 61);
    EXPECT_EQ(LinkList_Pages(420, 62).pageCount, 2);
    EXPECT_EQ(LinkList_Pages(50, 3).rowsPerPage, 1) << "paper too low for a row still prints one a page";
    EXPECT_EQ(LinkList_Pages(50, 3).pageCount, 3);

    LinkListDoc doc;
    doc.kindText = QStringLiteral("自家用乗用 (別表6)");
    doc.section = QStringLiteral("自家用乗用");
    doc.today = QDate(2024, 6, 3);
    // Rows are numbered from 0, so P60 is the 61st and last row of page one and P61 the single row
    // of page two.
    for (int i = 0; i < 62; ++i) {
        PartLink l;
        // The first row holds a part code of the widest the parts master stores (15 characters).
        l.code = i == 0 ? QStringLiteral("WWWWWWWWWWWWWWW") : QStringLiteral("P%1").arg(i);
        l.name = i == 0 ? QString(60, QChar(u'長')) : QStringLiteral("部品%1").arg(i);
        l.position = i;
        doc.rows << LinkRow{l, QStringLiteral("項目%1").arg(i), LinkMarkChar(0)};
    }
    printer::RecordingDevice rec;
    print::usePreviewTarget(rec);
    ASSERT_TRUE(print::Printer_Select(0, QStringLiteral("部品関連付けデータ"), 0, 0));
    LinkList_Font();
    // The return value tells whether this was the last page: false for page 1 of 2, and true below
    // once doc.page is 2.
    EXPECT_FALSE(LinkList_PrintPage(doc));
    ASSERT_EQ(rec.finished().size(), 1);
    QStringList texts;
    const printer::PrintOp* number = nullptr;
    for (const printer::PrintOp& op : rec.finished()[0]) {
        texts << op.text;
        // Takes the first text that is exactly "1", which is the item number of the first row,
        // stored as position 0.
        if (op.text == QStringLiteral("1") && !number)
            number = &op;
    }
    EXPECT_TRUE(texts.contains(QStringLiteral("☆ ☆ ☆ ☆ ☆ 部 品 関 連 付 け デ ー タ (1/2) ☆ ☆ ☆ ☆ ☆")));
    EXPECT_TRUE(texts.contains(QStringLiteral("2024 年 06 月 03 日")));
    EXPECT_TRUE(texts.contains(QStringLiteral("P60")));
    EXPECT_FALSE(texts.contains(QStringLiteral("P61")));
    ASSERT_NE(number, nullptr) << "stored 0 prints as 1";
    // The left edge plus the text width gives 153 mm, so the number is set against a right edge
    // and longer numbers grow to the left.
    EXPECT_NEAR(number->x1 + printer::measureTextWidth(number->style, number->text), 153, 0.01);
    EXPECT_EQ(number->style.fontName, QStringLiteral("ＭＳ ゴシック"));
    for (const QString& t : texts)
        if (t.startsWith(u'長')) {
            EXPECT_EQ(t.size(), 60) << "a name wider than 90 mm at 10 pt is set smaller, not cut";
        }
    for (const printer::PrintOp& op : rec.finished()[0])
        if (op.text.startsWith(u'長')) {
            // At 10 pt a full-width character is about 3.5 mm wide, so 60 of them would need some
            // 212 mm. To fit into 90 mm each may take 1.5 mm at most.
            EXPECT_LE(printer::measureTextWidth(op.style, op.text), 90.01) << "within its 90 mm";
        }
    int codes = 0;
    for (const printer::PrintOp& op : rec.finished()[0])
        if (op.text.startsWith(QStringLiteral("WWW"))) {
            ++codes;
            // The code starts at 26.5 mm and must end before 50 mm, which leaves 23.5 mm for 15
            // characters.
            EXPECT_LT(op.x1 + printer::measureTextWidth(op.style, op.text), 50)
                << "the code ends before the name";
            EXPECT_NEAR(op.x1, 26.5, 0.01);
        }
    // Without this count the checks in the loop would pass unnoticed if no code had been drawn.
    EXPECT_EQ(codes, 1);
    doc.page = 2;
    EXPECT_TRUE(LinkList_PrintPage(doc));
    QStringList second;
    for (const printer::PrintOp& op : rec.finished()[0])
        second << op.text;
    EXPECT_TRUE(second.contains(QStringLiteral("☆ ☆ ☆ ☆ ☆ 部 品 関 連 付 け デ ー タ (2/2) ☆ ☆ ☆ ☆ ☆")));
    EXPECT_TRUE(second.contains(QStringLiteral("P61")));
}

TEST_F(PartLinkScreen, ThePaperRunAsksBeforeEachSheetAndWritesOnePdfAPage)
{
    // The PDF writer is chosen as the printer before the form is opened, so the paper run ends in
    // files that the test can read.
    settings::sysIni().PrinterName = printer::pdfWriterName();
    open();
    form->SSCommand1[5]->click();
    EXPECT_EQ(prompter.last().text, QStringLiteral("記録簿の種類が選択されていません｡"));
    kind(0);
    form->SSCommand1[4]->click();
    EXPECT_EQ(prompter.last().text, QStringLiteral("自家用乗用の関連付けデータは何も設定されていません。"));
    for (int i = 0; i < 62; ++i) {
        // The parts alternate between two while the item changes each time, so no pair repeats and
        // no overwrite question comes up. 62 links are one more than an A3 page holds.
        pick(partAt(i % 2));
        item(i);
        mark(0);
        form->SSCommand1[1]->click();
    }
    ASSERT_EQ(form->links().size(), 62);
    form->SSCommand1[4]->click();
    EXPECT_EQ(form->preview()->shownPages().size(), 1);
    form->Preview_PrevBtnClick(0);
    form->Preview_PrevBtnClick(1);
    form->Preview_PrevBtnClick(1);
    form->Preview_PrevBtnClick(2);
    // After the preview the target must be the real printer again, or the paper run below would
    // draw into the preview.
    EXPECT_EQ(print::printState().PrtTarget, &print::appPrinter());

    // The paper run asks questions of its own, and a default answer covers them without one being
    // queued for each.
    prompter.defaultAnswer = AnsOk;
    form->SSCommand1[5]->click();
    int sheets = 0;
    // The record also holds the earlier messages, so the question before sheet 2 is picked out by
    // its beginning. Two pages give exactly one such question.
    for (const MessageRequest& r : prompter.asked)
        sheets += r.text.startsWith(QStringLiteral("2枚目の部品関連付けデータを印字します。"));
    EXPECT_EQ(sheets, 1);
    const QString folder = dataFile(QStringLiteral("PDF"));
    // The files are sorted by name, and index 1 must hold page two, so the names have to sort in
    // page order.
    const QStringList pdfs = QDir(folder).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
    ASSERT_EQ(pdfs.size(), 2);
    QVector<PdfWord> words;
    ASSERT_TRUE(pdfWords(folder + u'/' + pdfs[1], words));
    QStringList text;
    for (const PdfWord& w : words)
        text << w.text;
    // The words are joined with spaces because the reader returns them singly, and the page mark
    // is then looked for in the whole text.
    EXPECT_TRUE(text.join(u' ').contains(QStringLiteral("(2/2)")));
}

} // namespace
} // namespace lm::test
