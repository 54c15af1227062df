// The master maintenance screen: the categories each mode offers by record-book edition, the buttons a
// table allows, the count, the entry dialog's add, change and delete (given up and carried out) with the
// row the list stands on afterwards, the mark work tables' own change, the order by header and a table in
// use when its category is chosen.
#include "controls/CSComboBox.h"
#include "controls/ImNumber.h"
#include "controls/ImText.h"
#include "controls/LvChoice.h"
#include "lmstool/dialog_watch.h"
#include "lmstool/ui/FreeEntryDialog.h"
#include "lmstool/ui/MasterEntryDialog.h"
#include "masters/bs_master_rules.h"
#include "masters/ui/BSMstForm.h"
#include "masters_fixture.h"
#include "support/gui/box_paste.h"
#include "support/gui/leave_cases.h"
#include "support/gui/typing.h"
#include "support/paper_widest.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTest>

namespace lm::test
{
namespace
{

using namespace masters;

// Cuts each "table;description" entry at its first semicolon, so "M作業１３;表" gives "M作業１３" and the
// order of the entries is kept. An entry without a semicolon comes through whole.
QStringList tableNamesOf(const QStringList& entries)
{
    QStringList out;
    for (const QString& e : entries)
        out << e.section(u';', 0, 0);
    return out;
}

// Works on the rule functions alone, with table lists made in memory: no form is opened and no
// database is read. The name lists are compared as ordered lists, so a right set of tables in a
// wrong order fails too.
TEST(BsMasterCategories, EachModeOffersItsTablesAndTheMarkWorkTablesOfTheEdition)
{
    QVector<TableInfo> tables;
    for (const char16_t* n :
         {u"M作業０１", u"M作業１３", u"M作業８６", u"M作業８７", u"M作業８８", u"M作業８９", u"M作業９０",
          u"M作業９１", u"M作業９２", u"M作業９３", u"M作業９４", u"M作業９５", u"M作業９６", u"M作業９７",
          u"M作業９８", u"M作業９９", u"M目視８０", u"M目視８１", u"M目視８２"})
        tables << TableInfo{QString::fromUtf16(n), QStringLiteral("表")};
    tables << TableInfo{QStringLiteral("M作業０２"), QString()}; // no Description: never offered
    // What mode 0 offers whatever the edition. M作業９４ belongs here although its number lies among
    // the mark work tables, so it is expected even when automatic adding is off. M目視 tables are in
    // the input as well and must not appear in this mode.
    const QStringList ordinary{QStringLiteral("M作業０１"), QStringLiteral("M作業１３"),
                               QStringLiteral("M作業９４")};
    // One setting of the record book with the mark work tables expected after the ordinary ones,
    // in the order offered.
    struct Case {
        int version;
        bool twoWheel;
        int autoAdd;
        std::vector<const char16_t*> marks;
    };
    // The two-wheeler flag alone adds M作業９６ to edition 4: six mark tables without it, seven with
    // it. The last row repeats that two-wheeler setting with automatic adding at 0 and expects no
    // mark table at all.
    const Case cases[] = {
        {4, false, 1, {u"M作業８６", u"M作業８７", u"M作業８８", u"M作業９０", u"M作業９１", u"M作業９２"}},
        {4,
         true,
         1,
         {u"M作業８６", u"M作業８７", u"M作業８８", u"M作業９０", u"M作業９１", u"M作業９２", u"M作業９６"}},
        {3, false, 1, {u"M作業８９", u"M作業９０", u"M作業９１", u"M作業９２"}},
        {2, false, 1, {u"M作業９１", u"M作業９２", u"M作業９３", u"M作業９５"}},
        {1, true, 1, {u"M作業９６", u"M作業９７", u"M作業９８", u"M作業９９"}},
        {4, true, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "edition " << c.version << " two-wheeler " << c.twoWheel << " auto " << c.autoAdd);
        BsSettings s;
        s.formMode = 0;
        s.kirokuboVersion = c.version;
        s.twoWheelBook = c.twoWheel;
        s.workAutoAdd = c.autoAdd;
        // The mark tables follow the ordinary ones instead of being merged by number: for edition
        // 3 the list runs M作業０１, M作業１３, M作業９４, M作業８９, M作業９０ and so on.
        QStringList expected = ordinary;
        for (const char16_t* m : c.marks)
            expected << QString::fromUtf16(m);
        EXPECT_EQ(tableNamesOf(BsMst_Categories(s, tables)), expected);
    }
    BsSettings visual;
    visual.formMode = 2;
    EXPECT_EQ(tableNamesOf(BsMst_Categories(visual, tables)),
              (QStringList{QStringLiteral("M目視８０"), QStringLiteral("M目視８１")}));
    // The table list holds three M目視 tables. With hhcType left alone two of them are offered; at 1
    // M目視８２ joins them, which makes the 3 expected.
    visual.hhcType = 1;
    EXPECT_EQ(BsMst_Categories(visual, tables).size(), 3);
    BsSettings requests;
    requests.formMode = 3;
    // Compared without cutting at the semicolon, so the form of the whole entry, name and
    // description, is checked here.
    EXPECT_EQ(BsMst_Categories(requests, tables), QStringList{QStringLiteral("M作業１３;表")});

    BsSettings parts;
    parts.formMode = 1;
    // Four tables of which one survives: two drop out because their description contains 関連付け,
    // wherever in the text it stands, and one because it has no description.
    const QVector<TableInfo> partTables{
        {QStringLiteral("M部品０１"), QStringLiteral("エンジン部品")},
        {QStringLiteral("M部品９７"), QStringLiteral("自家用乗用 関連付け部品")},
        {QStringLiteral("M部品５０"), QStringLiteral("関連付け用")},
        {QStringLiteral("M部品５１"), QString()}};
    EXPECT_EQ(BsMst_Categories(parts, partTables), QStringList{QStringLiteral("M部品０１;エンジン部品")});

    // The cases stand at the edges of the number ranges: 85 is just below them, 94 is the gap
    // between 93 and 95, and ９３５ shows that a further digit after a matching number is not
    // accepted. M作業99 is written with half-width digits and still counts as a mark table.
    const std::pair<const char16_t*, bool> marks[] = {
        {u"M作業８６", true}, {u"M作業９３", true}, {u"M作業９３５", false}, {u"M作業９４", false},
        {u"M作業９５", true}, {u"M作業99", true},   {u"M作業８５", false},   {u"M作業１３", false}};
    for (const auto& [name, mark] : marks)
        EXPECT_EQ(BsMst_IsMarkWorkTable(QString::fromUtf16(name)), mark)
            << QString::fromUtf16(name).toStdString();
    EXPECT_EQ(BsMst_CountText(12), QStringLiteral("登録件数 = 12件"));
    EXPECT_EQ(BsMst_CountText(0), QStringLiteral("登録件数 = 0件"));
}

// Drives the real form over the masters of the test's folder. A test sets its settings first, then
// calls open(), then choose(); what the screen shows is compared with what codes() and values()
// read from the database file themselves.
class BsMasterScreen : public MastersTest
{
protected:
    void SetUp() override
    {
        MastersTest::SetUp();
        masters();
    }
    void TearDown() override
    {
        // The form goes before the base class takes down what it was opened on. A test that opened
        // no form, or has deleted it already, leaves the pointer null, and deleting null does
        // nothing.
        delete form.data();
        MastersTest::TearDown();
    }
    // Brings the form up in the given mode without showing it; a test that needs a visible window
    // calls show() itself. Settings the form reads while loading must be in place before this
    // call.
    void open(int formMode)
    {
        form = new BSMstForm;
        // Closing the form must not destroy it: tests still ask it for its state after a close,
        // and deletion is left to the test or to TearDown.
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        form->prepare({ItemMasterKind(formMode)});
        form->load();
        QApplication::processEvents();
    }
    void choose(const QString& table)
    {
        // Looks the category up by its table name, not by the description. The assertion ends the
        // helper for an unknown table, before an index of -1 could clear the selection.
        const int i = form->CSComboBox1->findCode(table);
        ASSERT_GE(i, 0) << table.toStdString();
        form->CSComboBox1->setCurrentIndex(i);
    }
    QStringList categories() const
    {
        // Read from the combo box itself, in its order, so a category removed from the screen
        // while it runs is missing here too.
        QStringList out;
        for (int i = 0; i < form->CSComboBox1->count(); ++i)
            out << form->CSComboBox1->column(i, 0);
        return out;
    }
    QString currentCode() const
    {
        // With no current row the result is an empty string; the check keeps item() from being
        // asked for row -1.
        const int r = form->TDBGrid1->currentRow();
        return r >= 0 ? form->TDBGrid1->item(r, 0)->text() : QString();
    }
    QVariantList codes(const QString& table)
    {
        // Ordered by code like the list when it opens, so the first element is the code expected
        // in the first row and index 1 the code in row 1. The table name is put into the text
        // because SQL cannot bind a table name as a parameter.
        return values(QStringLiteral("作業マスター.mdb"),
                      QStringLiteral("SELECT コード FROM \"%1\" ORDER BY コード").arg(table));
    }
    // Becomes null by itself when the form is deleted, which lets tests delete the form midway and
    // open another without a second delete in TearDown.
    QPointer<BSMstForm> form;
};

TEST_F(BsMasterScreen, WorkModeOnEditionFourOffersItsMarkWorkTables)
{
    // Set before the form is opened. The categories then end with M作業９６, as in the edition 4
    // two-wheeler case of the rule test.
    settings::prtIni().NirinLayoutExists = true;
    open(0);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("作業マスター保守"));
    EXPECT_EQ(categories(), (QStringList{QStringLiteral("M作業０１"), QStringLiteral("M作業０２"),
                                         QStringLiteral("M作業１３"), QStringLiteral("M作業８６"),
                                         QStringLiteral("M作業８７"), QStringLiteral("M作業８８"),
                                         QStringLiteral("M作業９０"), QStringLiteral("M作業９１"),
                                         QStringLiteral("M作業９２"), QStringLiteral("M作業９６")}));
    EXPECT_EQ(form->currentTable(), QStringLiteral("M作業０１"));
    // The count and the code box are held against the table read directly, so the test does not
    // depend on how many rows the sample data has.
    EXPECT_EQ(form->SSPanel1->text(), BsMst_CountText(int(codes(QStringLiteral("M作業０１")).size())));
    EXPECT_EQ(form->ImText1[0]->text(), codes(QStringLiteral("M作業０１")).first().toString());
    EXPECT_EQ(form->SSFrame1[2]->title(), QStringLiteral(" 【 一覧 （コード順に表示中）】"));
    EXPECT_FALSE(form->SSCommand2[1]->isVisible());
}

// The boxes of the master's contents that take no typing look so: the code always, the name and price
// where the category is not edited here.
TEST_F(BsMasterScreen, BoxesThatTakeNoTypingLookReadOnly)
{
    settings::prtIni().NirinLayoutExists = true;
    open(0);
    // Read-only look means that the box's background is the button colour of the application's
    // palette for that widget, not a fixed colour, so the check holds under any colour scheme.
    const auto looksReadOnly = [](const QLineEdit* box) {
        return box->palette().color(QPalette::Base) == QApplication::palette(box).color(QPalette::Button);
    };
    EXPECT_TRUE(form->ImText1[0]->isReadOnly());
    EXPECT_TRUE(looksReadOnly(form->ImText1[0]));
    for (const QString& table : categories()) {
        SCOPED_TRACE(table.toStdString());
        choose(table);
        // Compares look with state instead of expecting one value, so the same two lines serve
        // categories that are edited on the screen and those that are not.
        EXPECT_EQ(looksReadOnly(form->ImText1[1]), form->ImText1[1]->isReadOnly());
        EXPECT_EQ(looksReadOnly(form->ImNumber1), form->ImNumber1->isReadOnly());
    }
}

TEST_F(BsMasterScreen, PartsModeKeepsTheRecordBookTablesAndCountsAnEmptyTable)
{
    // A parts table without rows, to see what the screen shows when there is nothing to stand on.
    run(QStringLiteral("部品マスター.mdb"),
        QStringLiteral("CREATE TABLE M部品５０ (コード TEXT, 部品名 TEXT, 単価 INTEGER, 優先度 INTEGER)"));
    {
        auto db = dao::Database::open(master(QStringLiteral("部品マスター.mdb")));
        // A table without a description is not offered as a category, so the new table needs one
        // before the form is opened.
        db->setTableDescription(QStringLiteral("M部品５０"), QStringLiteral("空の分類"));
        db->close();
    }
    open(1);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("部品マスター保守"));
    EXPECT_FALSE(categories().contains(QStringLiteral("M部品９７"))) << "関連付け tables are not offered";
    {
        auto db = dao::Database::open(master(QStringLiteral("部品マスター.mdb")));
        // Nothing but the description changes, and that decides whether the table is offered: once
        // 関連付け is gone from it, M部品９７ can be chosen.
        db->setTableDescription(QStringLiteral("M部品９７"), QStringLiteral("自家用乗用の部品"));
        db->close();
    }
    // The form was loaded under the old description; a new one is opened to build the category
    // list again.
    delete form.data();
    open(1);
    choose(QStringLiteral("M部品９７"));
    EXPECT_FALSE(form->SSCommand1[1]->isEnabled()) << "削除 on a record-book parts table";
    EXPECT_TRUE(form->SSCommand1[0]->isEnabled());
    EXPECT_TRUE(form->SSCommand1[2]->isEnabled());
    choose(QStringLiteral("M部品５０"));
    EXPECT_TRUE(form->SSCommand1[1]->isEnabled());
    // On an empty table the boxes must be cleared, not left with the values of the M部品９７ row shown
    // just before.
    EXPECT_EQ(form->SSPanel1->text(), QStringLiteral("登録件数 = 0件"));
    EXPECT_TRUE(form->ImText1[0]->text().isEmpty());
    EXPECT_TRUE(form->ImText1[1]->text().isEmpty());
    EXPECT_EQ(form->ImNumber1->Value().toDouble(), 0);
}

TEST_F(BsMasterScreen, TheEntryDialogAddsChangesAndDeletesAndTheListStandsOnTheRow)
{
    open(0);
    choose(QStringLiteral("M作業０２"));
    const QVariantList before = codes(QStringLiteral("M作業０２"));
    // Row 1 is used below, which needs two rows. With the row added later there are at least
    // three, which the deletion at row 2 relies on.
    ASSERT_GE(before.size(), 2);
    // Not the first row, so that coming back to it after the dialog can be told from a list that
    // simply starts again at the top.
    form->TDBGrid1->setCurrentCell(1, 0);
    const QString second = before[1].toString();

    // Given up: nothing written, the list back on the row shown before.
    {
        // The watch has to exist before the click: its function acts on the dialog that the click
        // opens, and the checks after the click count on that dialog being closed.
        DialogWatch<MasterEntryDialog> watch([](MasterEntryDialog* d) { d->reject(); });
        form->SSCommand1[2]->click();
        EXPECT_EQ(watch.shown, 1);
    }
    EXPECT_EQ(codes(QStringLiteral("M作業０２")), before);
    EXPECT_EQ(currentCode(), second);

    // Added into the table shown, the list on the new row.
    {
        DialogWatch<MasterEntryDialog> watch([](MasterEntryDialog* d) {
            d->codeField()->setText(QStringLiteral("Z99"));
            d->nameField()->setText(QStringLiteral("新しい作業"));
            d->priceField()->setValue(1500);
            d->ok();
        });
        form->SSCommand1[2]->click();
    }
    EXPECT_EQ(codes(QStringLiteral("M作業０２")).size(), before.size() + 1);
    // Name and fee are joined into one column so that a single comparison covers both.
    EXPECT_EQ(values(QStringLiteral("作業マスター.mdb"),
                     QStringLiteral("SELECT 指示名 || '/' || 工賃 FROM M作業０２ WHERE コード = 'Z99'")),
              QVariantList{QStringLiteral("新しい作業/1500")});
    EXPECT_EQ(currentCode(), QStringLiteral("Z99"));
    EXPECT_EQ(form->SSPanel1->text(), BsMst_CountText(int(before.size()) + 1));

    // A code that is taken is refused inside the dialog.
    {
        // The code is already taken on the first ok(), yet the message is about the empty name:
        // the name is checked before the code. Only after a name is entered does the second ok()
        // reach the taken code.
        DialogWatch<MasterEntryDialog> watch([&](MasterEntryDialog* d) {
            d->codeField()->setText(second);
            d->ok();
            EXPECT_EQ(prompter.last().text, QStringLiteral("作業名称を入力して下さい｡"));
            EXPECT_EQ(d->focusWidget(), d->nameField()) << "an empty name takes the focus";
            d->nameField()->setText(QStringLiteral("重複"));
            d->ok();
            EXPECT_EQ(prompter.last().text,
                      QStringLiteral("コード [") + second + QStringLiteral("] は既に登録されています｡"));
            EXPECT_EQ(d->focusWidget(), d->codeField()) << "a taken code takes the focus";
            EXPECT_TRUE(d->isVisible()) << "refused inside the dialog";
            // A refusal leaves the dialog open, so the function has to close it itself.
            d->reject();
        });
        form->SSCommand1[2]->click();
    }

    // Changed: the dialog gets the row's values; the list stands on it.
    form->TDBGrid1->setCurrentCell(0, 0);
    // The code identifies the row and is read-only when changing, so the same code can be used to
    // find the row again in the table and in the list.
    const QString first = currentCode();
    {
        DialogWatch<MasterEntryDialog> watch([&](MasterEntryDialog* d) {
            EXPECT_EQ(d->codeField()->text(), first);
            EXPECT_TRUE(d->codeField()->isReadOnly());
            d->nameField()->setText(QStringLiteral("名前を変えた"));
            d->ok();
        });
        form->SSCommand1[0]->click();
    }
    EXPECT_EQ(values(QStringLiteral("作業マスター.mdb"),
                     QStringLiteral("SELECT 指示名 FROM M作業０２ WHERE コード = ?"), {first}),
              QVariantList{QStringLiteral("名前を変えた")});
    EXPECT_EQ(currentCode(), first);
    EXPECT_EQ(form->ImText1[1]->text(), QStringLiteral("名前を変えた"));

    // Deleted: the list on its first row.
    form->TDBGrid1->setCurrentCell(2, 0);
    // Taken from row 2, so that the list standing on row 0 afterwards is a real move and not the
    // place where it already was.
    const QString third = currentCode();
    // The deletion asks for confirmation from within ok(), so the answer must be ready before the
    // click.
    prompter.answer(AnsYes);
    {
        DialogWatch<MasterEntryDialog> watch([](MasterEntryDialog* d) { d->ok(); });
        form->SSCommand1[1]->click();
    }
    EXPECT_FALSE(codes(QStringLiteral("M作業０２")).contains(third));
    EXPECT_EQ(form->TDBGrid1->currentRow(), 0);
}

// The entry dialog's name box of every mode and table takes what the name's printed items hold (the table
// of printed items): a work or request name its request lines, a part's its parts lines, a visual item's
// its check or advice row.
TEST_F(BsMasterScreen, TheEntryDialogsNameTakesWhatItsPrintedItemsHold)
{
    // Counts the dialogs really opened. Categories whose add button is off are passed over, and
    // without the final check the test would pass even if that were all of them; more than four
    // means at least five dialogs.
    int tables = 0;
    for (const int mode : {0, 1, 2, 3}) {
        open(mode);
        for (const QString& table : categories()) {
            SCOPED_TRACE(table.toStdString());
            // Modes 0 and 3 share the work name's box and mode 1 has the part name's. In mode 2
            // the table decides: M目視８０ and M目視８１ have a box each, and a remaining table falls to
            // the advice name.
            const print::Box box = mode == 1                              ? print::Box::PartName
                                   : mode != 2                            ? print::Box::WorkName
                                   : table == QStringLiteral("M目視８０") ? print::Box::OtherCheckName
                                   : table == QStringLiteral("M目視８１") ? print::Box::SpecialCheckName
                                                                          : print::Box::AdviceName;
            choose(table);
            if (!form->SSCommand1[2]->isEnabled())
                continue; // a mark work table takes no new rows
            DialogWatch<MasterEntryDialog> watch([&](MasterEntryDialog* d) {
                BoxPastes_HeldWithinTheirItems({{d->nameField(), box}});
                d->reject();
            });
            form->SSCommand1[2]->click();
            EXPECT_EQ(watch.shown, 1);
            ++tables;
        }
        // Each mode gets a form of its own; the next round's open() replaces the pointer.
        delete form.data();
    }
    EXPECT_GT(tables, 4);
}

// A name stored longer than its box (an older database) shows its head; a change of the fee alone keeps the
// stored name whole, a name the clerk changed is taken as typed.
TEST_F(BsMasterScreen, AChangeOfTheFeeKeepsANameStoredLongerThanItsBox)
{
    // Twelve characters more than the box takes, worked out from the box's own limit, so the name
    // stays too long if that limit changes.
    const QString stored = PaperDistinct(print::Box_Limit(print::Box::WorkName).chars + 12);
    open(0);
    choose(QStringLiteral("M作業０２"));
    form->TDBGrid1->setCurrentCell(0, 0);
    const QString first = currentCode();
    run(QStringLiteral("作業マスター.mdb"),
        QStringLiteral("UPDATE M作業０２ SET 指示名 = ? WHERE コード = ?"), {stored, first});
    // The open form had loaded its rows before the long name was stored, so it is opened again to
    // read it.
    delete form.data();
    open(0);
    choose(QStringLiteral("M作業０２"));
    form->TDBGrid1->setCurrentCell(0, 0);
    // Renaming does not move the row, since the list is ordered by code; this makes sure the
    // following steps work on the row that was updated.
    ASSERT_EQ(currentCode(), first);
    // Reads the table anew at each call, so the same expression serves after both changes.
    const auto row = [&] {
        return values(QStringLiteral("作業マスター.mdb"),
                      QStringLiteral("SELECT 指示名 || '/' || 工賃 FROM M作業０２ WHERE コード = ?"),
                      {first});
    };
    {
        DialogWatch<MasterEntryDialog> watch([&](MasterEntryDialog* d) {
            EXPECT_EQ(d->nameField()->text(), print::Box_Head(print::Box::WorkName, stored));
            d->priceField()->setValue(2468);
            d->ok();
        });
        form->SSCommand1[0]->click();
    }
    // The dialog held only the head of the name. Writing the box back along with the fee would
    // have cut the stored name, so the full length must still be there beside 2468.
    EXPECT_EQ(row(), QVariantList{stored + QStringLiteral("/2468")});
    {
        DialogWatch<MasterEntryDialog> watch([&](MasterEntryDialog* d) {
            d->nameField()->setText(QStringLiteral("短い名前"));
            d->ok();
        });
        form->SSCommand1[0]->click();
    }
    // This time only the name was edited, and the fee of the first change is still there.
    EXPECT_EQ(row(), QVariantList{QStringLiteral("短い名前/2468")});
}

// The record sheet's free-entry dialog stores a typed work in the master chosen: an empty code and a code
// the table holds are said inside the dialog, with the focus in the code; a new code is stored and answered.
TEST_F(BsMasterScreen, TheFreeEntryDialogRegistersANewCodeInTheMasterAndRefusesATakenOne)
{
    // No form is opened here: the dialog works on the master file by itself. An existing code is
    // needed for the refusal, hence the check that the table has rows.
    const QVariantList before = codes(QStringLiteral("M作業０２"));
    ASSERT_FALSE(before.isEmpty());
    FreeEntryDialog::Request r;
    r.masterFile = QStringLiteral("作業マスター.mdb");
    r.kindCaption = QStringLiteral("作業指示");
    r.nameCaption = QStringLiteral("作業名称");
    r.nameColumn = QStringLiteral("指示名");
    r.priceCaption = QStringLiteral("工賃");
    r.priceColumn = QStringLiteral("工賃");
    r.tables = {QStringLiteral("M作業０２;エンジン")};
    FreeEntryDialog dialog;
    DialogWatch<FreeEntryDialog> watch([&](FreeEntryDialog* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("作業指示入力"));
        // The checks come in a fixed order, and each call gets one step further: first the missing
        // name, then the missing code, then the taken code, and at last the row is stored.
        d->registerInMaster();
        EXPECT_EQ(prompter.last().text, QStringLiteral("作業名称を入力して下さい｡"));
        EXPECT_EQ(d->focusWidget(), d->nameField());
        // The blanks around the name here and around the code Z77 below are there to be trimmed:
        // both the answer and the stored row are expected without them.
        d->nameField()->setText(QStringLiteral(" 特注作業 "));
        d->registerInMaster();
        EXPECT_EQ(prompter.last().text, QStringLiteral("マスターに登録するにはコードを入力して下さい｡"));
        EXPECT_EQ(d->focusWidget(), d->codeField());
        // The focus is already in the code after the last refusal. Moving it away first makes the
        // later check show that the taken code brought it back.
        d->nameField()->setFocus();
        d->codeField()->setText(before[0].toString());
        d->registerInMaster();
        EXPECT_EQ(prompter.last().text, QStringLiteral("コード [") + before[0].toString().trimmed() +
                                            QStringLiteral("] は既に登録されています｡"));
        EXPECT_EQ(d->focusWidget(), d->codeField()) << "a taken code takes the focus";
        EXPECT_TRUE(d->isVisible()) << "refused inside the dialog";
        d->codeField()->setText(QStringLiteral(" Z77 "));
        d->priceField()->setValue(800);
        // This call succeeds and ends the dialog, so unlike the refused ones it needs no reject()
        // after it.
        d->registerInMaster();
    });
    const FreeEntryDialog::Answer a = dialog.ask(r);
    EXPECT_EQ(watch.shown, 1);
    EXPECT_FALSE(a.ok) << "stored in the master: the sheet adds it from there";
    EXPECT_EQ(a.code, QStringLiteral("Z77"));
    EXPECT_EQ(a.name, QStringLiteral("特注作業"));
    EXPECT_EQ(values(QStringLiteral("作業マスター.mdb"),
                     QStringLiteral("SELECT 指示名 || '/' || 工賃 FROM M作業０２ WHERE コード = 'Z77'")),
              QVariantList{QStringLiteral("特注作業/800")});
}

// Another workstation changes the row while the entry dialog is open.
TEST_F(BsMasterScreen, TheEntryDialogWritesOnlyWhatWasChangedAndIsRefusedOverARowChangedMeanwhile)
{
    open(0);
    choose(QStringLiteral("M作業０２"));
    form->TDBGrid1->setCurrentCell(0, 0);
    const QString first = currentCode();
    const auto row = [&] {
        return values(QStringLiteral("作業マスター.mdb"),
                      QStringLiteral("SELECT 指示名 || '/' || 工賃 FROM M作業０２ WHERE コード = ?"),
                      {first});
    };
    // The fee changed there, the name here: both stay.
    {
        DialogWatch<MasterEntryDialog> watch([&](MasterEntryDialog* d) {
            // Runs after the dialog has taken the row's values and before ok(), which is the
            // moment at which another workstation's write matters.
            run(QStringLiteral("作業マスター.mdb"),
                QStringLiteral("UPDATE M作業０２ SET 工賃 = 4321 WHERE コード = ?"), {first});
            d->nameField()->setText(QStringLiteral("こちらの名前"));
            d->ok();
        });
        form->SSCommand1[0]->click();
    }
    // 4321 survives because the dialog writes the columns edited in it and not the whole row; the
    // old fee it was opened with is not put back.
    EXPECT_EQ(row(), QVariantList{QStringLiteral("こちらの名前/4321")});

    // The name changed there too: refused, nothing written; a deletion of a renamed row is refused too.
    {
        DialogWatch<MasterEntryDialog> watch([&](MasterEntryDialog* d) {
            run(QStringLiteral("作業マスター.mdb"),
                QStringLiteral("UPDATE M作業０２ SET 指示名 = 'よその名前' WHERE コード = ?"), {first});
            d->nameField()->setText(QStringLiteral("また別の名前"));
            // The fee is not in conflict, but it must not be written when the name is: the row
            // afterwards still has 4321 and not 1, so a refusal covers the whole change.
            d->priceField()->setValue(1);
            d->ok();
            EXPECT_EQ(prompter.last().text,
                      QStringLiteral("コード [") + first +
                          QStringLiteral("]は他の端末で変更されています｡\r\n"
                                         "保存されている内容を確認してから登録し直して下さい｡"));
            d->reject();
        });
        form->SSCommand1[0]->click();
    }
    EXPECT_EQ(row(), QVariantList{QStringLiteral("よその名前/4321")});
    form->TDBGrid1->setCurrentCell(0, 0);
    {
        DialogWatch<MasterEntryDialog> watch([&](MasterEntryDialog* d) {
            run(QStringLiteral("作業マスター.mdb"),
                QStringLiteral("UPDATE M作業０２ SET 指示名 = '三つ目の名前' WHERE コード = ?"), {first});
            // The clerk's yes is given ahead, and the deletion is still refused: the last prompt
            // shows the name now stored and says that nothing was deleted.
            prompter.answer(AnsYes);
            d->ok();
            EXPECT_TRUE(prompter.last().text.contains(QStringLiteral("指示名【三つ目の名前】")))
                << prompter.last().text.toStdString();
            EXPECT_TRUE(prompter.last().text.contains(QStringLiteral("削除していません")));
            d->reject();
        });
        form->SSCommand1[1]->click();
    }
    EXPECT_EQ(row(), QVariantList{QStringLiteral("三つ目の名前/4321")});
}

// Mark work tables have no entry dialog: the boxes on the screen are edited directly, and the
// change button follows what is typed in them.
TEST_F(BsMasterScreen, AMarkWorkTableIsChangedOnTheScreenAfterTheQuestion)
{
    open(0);
    choose(QStringLiteral("M作業８６"));
    for (QPushButton* b : form->SSCommand1)
        EXPECT_FALSE(b->isEnabled());
    EXPECT_FALSE(form->ImText1[1]->isReadOnly());
    const QString code = form->ImText1[0]->text();
    const QString name = form->ImText1[1]->text();
    ASSERT_FALSE(code.isEmpty());
    form->ImText1[1]->setText(name + QStringLiteral("点検"));
    EXPECT_TRUE(form->SSCommand1[0]->isEnabled());
    // The button goes by comparison with the row's values, not by whether something was typed:
    // putting the old name back turns it off again.
    form->ImText1[1]->setText(name);
    EXPECT_FALSE(form->SSCommand1[0]->isEnabled()) << "edited back";
    form->ImNumber1->setValue(2500);
    EXPECT_TRUE(form->SSCommand1[0]->isEnabled());
    // The fee still differs at this point, 2500 having been entered above, but an empty name keeps
    // the button off whatever else has changed.
    form->ImText1[1]->setText(QString());
    EXPECT_FALSE(form->SSCommand1[0]->isEnabled()) << "no name";

    form->ImText1[1]->setText(QStringLiteral(" 交換作業 "));
    // Answering no writes nothing and keeps the boxes as they are: the next click stores the same
    // name and the same 2500 without their being entered again.
    prompter.answer(AnsNo);
    form->SSCommand1[0]->click();
    EXPECT_EQ(values(QStringLiteral("作業マスター.mdb"),
                     QStringLiteral("SELECT 指示名 FROM M作業８６ WHERE コード = ?"), {code}),
              QVariantList{name});
    prompter.answer(AnsYes);
    form->SSCommand1[0]->click();
    EXPECT_EQ(prompter.last().title, QStringLiteral("目視記号による作業指示の変更"));
    EXPECT_EQ(values(QStringLiteral("作業マスター.mdb"),
                     QStringLiteral("SELECT 指示名 || '/' || 工賃 FROM M作業８６ WHERE コード = ?"), {code}),
              QVariantList{QStringLiteral(" 交換作業 /2500")})
        << "the name as typed, untrimmed";
    EXPECT_EQ(currentCode(), code);

    // Another workstation's fee stays under this screen's name change; its name change refuses this one's.
    run(QStringLiteral("作業マスター.mdb"),
        QStringLiteral("UPDATE M作業８６ SET 工賃 = 3100 WHERE コード = ?"), {code});
    // Only the name is edited after the other workstation's write, so the stored row must combine
    // this name with 3100, not with the 2500 this screen stored before.
    form->ImText1[1]->setText(QStringLiteral("分解作業"));
    prompter.answer(AnsYes);
    form->SSCommand1[0]->click();
    EXPECT_EQ(values(QStringLiteral("作業マスター.mdb"),
                     QStringLiteral("SELECT 指示名 || '/' || 工賃 FROM M作業８６ WHERE コード = ?"), {code}),
              QVariantList{QStringLiteral("分解作業/3100")});
    ASSERT_EQ(currentCode(), code) << "the rows read again, on the changed row";
    // Column 2 holds the fee, formatted with a thousands separator, so 3100 reads "3,100". The
    // screen shows a value it never wrote itself, which proves that the rows were read again.
    EXPECT_EQ(form->TDBGrid1->item(form->TDBGrid1->currentRow(), 2)->text(), QStringLiteral("3,100"))
        << "the other workstation's fee as the rows read again show it";
    run(QStringLiteral("作業マスター.mdb"),
        QStringLiteral("UPDATE M作業８６ SET 指示名 = 'よそ' WHERE コード = ?"), {code});
    // Now both sides have changed the same column, so even after a yes the change is refused and
    // the other name stays in the table.
    form->ImText1[1]->setText(QStringLiteral("こちら"));
    prompter.answer(AnsYes);
    form->SSCommand1[0]->click();
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("コード [") + code.trimmed() +
                  QStringLiteral("]は他の端末で変更されています｡\r\n"
                                 "保存されている内容を確認してから登録し直して下さい｡"));
    EXPECT_EQ(form->ImText1[1]->text(), QStringLiteral("こちら")) << "what was typed stays";
    EXPECT_EQ(values(QStringLiteral("作業マスター.mdb"),
                     QStringLiteral("SELECT 指示名 FROM M作業８６ WHERE コード = ?"), {code}),
              QVariantList{QStringLiteral("よそ")});
}

// The same screen fixture run once for each way of leaving; the parameter says whether a name is
// typed, whether it is stored first, and whether the screen should stay.
class BsMasterLeaveTest : public BsMasterScreen, public ::testing::WithParamInterface<LeaveCase>
{
};

// A mark work row's name typed, changed with 変更 or not, and the screen left with 終了 or its close box.
TEST_P(BsMasterLeaveTest, ATypedNameIsDroppedOnlyWhenTheClerkSaysSo)
{
    const LeaveCase& c = GetParam();
    open(0);
    // Needed here because the test judges by isVisible() whether the screen was left, and that is
    // false for a form never shown.
    form->show();
    choose(QStringLiteral("M作業８６"));
    const QString code = form->ImText1[0]->text();
    ASSERT_FALSE(code.isEmpty());
    ImText* name = form->ImText1[1];
    if (c.typed) {
        name->setFocus();
        // Selecting the old name first makes the typed text replace it instead of being added to
        // it.
        name->selectAll();
        typeText(name, QStringLiteral("交換作業"));
        ASSERT_EQ(name->text(), QStringLiteral("交換作業"));
    }
    // A case with a stored change relies on the typing step as well: the name expected in the
    // table is the one typed above.
    if (c.stored) {
        prompter.answer(AnsYes);
        form->SSCommand1[0]->click();
        ASSERT_EQ(values(QStringLiteral("作業マスター.mdb"),
                         QStringLiteral("SELECT 指示名 FROM M作業８６ WHERE コード = ?"), {code}),
                  QVariantList{QStringLiteral("交換作業")});
    }
    // The last function lets pending events run. Several rounds are made because handling one
    // event may post another.
    leaveAnswering(c, prompter, form, form->SSCommand2[0], [&] {
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    });
    EXPECT_EQ(form->isVisible(), c.stays);
    if (c.stays) {
        EXPECT_EQ(name->text(), QStringLiteral("交換作業")) << "what was typed is kept";
        // A refused 終了 leaves 終了 working.
        prompter.answer(AnsYes);
        QTest::mouseClick(form->SSCommand2[0], Qt::LeftButton);
        // Closing may take some turns of the event loop, so the check waits for it, up to five
        // seconds.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !form->isVisible(); }, 5000)) << "終了 closes";
    }
}

// Runs the leave test for every shared case, including those that store the change before leaving;
// each case appears under its own name.
INSTANTIATE_TEST_SUITE_P(Leaves, BsMasterLeaveTest, ::testing::ValuesIn(leaveCasesWithStore()),
                         leaveCaseName);

TEST_F(BsMasterScreen, AHeaderClickOrdersByNameUntilTheScreenCloses)
{
    // One row that tells the two orders apart: its code 000 puts it first by code, and its name,
    // beginning with the half-width ﾝ, puts it last by name.
    run(QStringLiteral("作業マスター.mdb"),
        QStringLiteral("INSERT INTO M作業０１ (コード, 指示名, 工賃) VALUES ('000', 'ﾝ最後の作業', 0)"));
    open(2);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("目視点検項目マスター保守"));
    EXPECT_FALSE(form->ImNumber1->isVisible());
    // The first row's flags (0, 1, 1, 1, 0 in the SAMPLE) stand in the check boxes.
    EXPECT_EQ(form->LvCheck1[0]->Value(), QStringLiteral("0"));
    EXPECT_EQ(form->LvCheck1[1]->Value(), QStringLiteral("1"));
    EXPECT_EQ(form->LvCheck1[4]->Value(), QStringLiteral("0"));
    open(0);
    EXPECT_EQ(form->rows().first().code, QStringLiteral("000"));
    // A click on the fee's header is ignored: the order stays by code.
    form->HeadClick(2);
    EXPECT_EQ(form->sortField(), QStringLiteral("コード"));
    // Emits the header's own signal, so the connection from the header to the sorting is tested
    // too, unlike the direct call before it.
    form->TDBGrid1->horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(form->sortField(), QStringLiteral("指示名"));
    EXPECT_EQ(form->rows().last().code, QStringLiteral("000"));
    EXPECT_EQ(form->SSFrame1[2]->title(), QStringLiteral(" 【 一覧 （指示名順に表示中）】"));
}

TEST_F(BsMasterScreen, ATableInUseLeavesTheCategoryList)
{
    open(0);
    const QStringList before = categories();
    // The lock below is held until choose() returns, so a short wait keeps the test from sitting
    // out a longer timeout before the table counts as in use.
    dao::Workspace::setBusyTimeoutMs(100);
    // A separate, named connection, because SQLite's locks work between connections; the default
    // connection is left alone.
    QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bs_holder"));
    other.setDatabaseName(master(QStringLiteral("作業マスター.mdb")));
    ASSERT_TRUE(other.open());
    ASSERT_TRUE(QSqlQuery(other).exec(QStringLiteral("BEGIN EXCLUSIVE")));
    choose(QStringLiteral("M作業１３"));
    // The lock is released only after choose() has come back, so the whole handling of the table
    // in use ran against a locked file.
    QSqlQuery(other).exec(QStringLiteral("ROLLBACK"));
    other.close();
    // Qt wants no QSqlDatabase object left on a connection when it is removed, so the variable is
    // emptied first.
    other = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("bs_holder"));
    // Fatal, because last() on an empty list of prompts is not allowed.
    ASSERT_FALSE(prompter.asked.isEmpty());
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("他の処理で[M作業１３]が使用されているためｵｰﾌﾟﾝできませんでした｡\r\n"
                             "分類ﾘｽﾄから削除します｡"));
    QStringList expected = before;
    // Just the one category goes; the others keep their order, and the screen falls back to the
    // first of them.
    expected.removeAll(QStringLiteral("M作業１３"));
    EXPECT_EQ(categories(), expected);
    EXPECT_EQ(form->currentTable(), before.first());
    // The lock held the whole file, so the first category showed nothing; once it is free, it shows.
    choose(expected[1]);
    // The second category was chosen because the first is already the current one, and selecting
    // it again would be no change. Its rows being there shows that the failed opening did no
    // lasting harm to the screen.
    EXPECT_FALSE(form->rows().isEmpty());
}

} // namespace
} // namespace lm::test
