// The customer master driven through its fields and buttons: the whole list after the repair, a search
// with a quote, a change answered No and Yes, a board vehicle refused, a vehicle deleted, and the bulk
// deletion with its two questions and report.
#include "masters/ui/UserMstForm.h"

#include "controls/ImDate.h"
#include "masters_fixture.h"
#include "masters_screen_fixture.h"
#include "platform/env/env.h"
#include "store/job_db.h"
#include "store/schema_masters.h"
#include "support/box_check.h"
#include "support/gui/leave_cases.h"
#include "support/gui/screen_code_lists.h"
#include "support/gui/typing.h"
#include "support/lists/scripted_code_lists.h"
#include "vehicle/vehicle_id.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableView>
#include <QTest>
#include <memory>

namespace lm::test
{
namespace
{

using namespace masters;

class UserMstFormTest : public MastersTest
{
protected:
    void SetUp() override
    {
        MastersTest::SetUp();
        schema::Schema_CreateMasters(dbDir);
        env::setNow(QDateTime(QDate(2025, 5, 10), QTime(10, 0)));
    }
    void TearDown() override
    {
        form.reset();
        env::setNow(std::nullopt);
        MastersTest::TearDown();
    }
    QString customer(int serial, const QDate& last, const QString& user)
    {
        const QString disp = CarID_Make(QStringLiteral("品川"), QStringLiteral("500"), QStringLiteral("あ"),
                                        QString::number(serial));
        auto db = dao::Database::open(dbFile(dbname::Kakushu));
        db->execute(
            QStringLiteral("INSERT INTO F顧客 (車両ID, 車両No, 最終受付日, 使用者) VALUES (?, ?, ?, ?)"),
            {RegNo_Convert(disp, 1), disp, QDateTime(last, QTime(0, 0)), user});
        db->close();
        return disp;
    }
    // Changes the customers as a statement on the master file.
    void execute(const QString& sql)
    {
        auto db = dao::Database::open(dbFile(dbname::Kakushu));
        db->execute(sql);
        db->close();
    }
    // Opens the screen, handed the code lists the test answers (none: a list takes nothing).
    void open(const CodeListPorts& lists = {})
    {
        form = std::make_unique<UserMstForm>();
        Screen_HandCodeLists(*form, lists);
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        form->load();
        form->show();
    }
    void plate(int serial)
    {
        form->imText1[0]->setText(QStringLiteral("品川"));
        form->imText1[1]->setText(QStringLiteral("500"));
        form->imText1[2]->setText(QStringLiteral("あ"));
        form->imText1[3]->setText(QString::number(serial));
    }
    std::unique_ptr<UserMstForm> form;
};

TEST_F(UserMstFormTest, ListSearchAndChange)
{
    customer(1, QDate(2024, 3, 3), QStringLiteral("O'Brien"));
    customer(2, QDate(2021, 3, 3), QStringLiteral("OBrien"));
    execute(QStringLiteral("UPDATE F顧客 SET 受付日1 = NULL"));
    open();
    ASSERT_EQ(form->rows().size(), 2);
    EXPECT_EQ(form->rows()[0].受付日[0], dao::zeroDate()) << "repaired at opening";
    EXPECT_EQ(form->SSPanel1[0]->text(), QStringLiteral("登録件数 = 2件"));
    EXPECT_FALSE(form->SSCommand1[4]->isEnabled());

    form->SSCommand1_Click(1);
    form->imText2[0]->setText(QStringLiteral("O'B"));
    form->SSCommand2_Click(0);
    ASSERT_EQ(form->rows().size(), 1);
    EXPECT_EQ(form->rows()[0].使用者, QStringLiteral("O'Brien"));

    const QByteArray before = databases();
    plate(1);
    form->imText1[4]->setText(QStringLiteral("新しい名前"));
    prompter.answer(7);
    form->SSCommand1_Click(2);
    EXPECT_EQ(prompter.last().title, QStringLiteral("顧客マスター変更"));
    EXPECT_EQ(databases(), before) << "No writes nothing";
    form->imText1[4]->setText(QStringLiteral("新しい名前"));
    prompter.answer(6);
    form->SSCommand1_Click(2);
    EXPECT_EQ(
        values(QStringLiteral("各種データ.mdb"), QStringLiteral("SELECT 使用者 FROM F顧客 ORDER BY 車両ID")),
        (QVariantList{QStringLiteral("新しい名前"), QStringLiteral("OBrien")}));

    // An empty serial field: nothing is searched, and the serial takes the focus; an empty office, the
    // office.
    form->imText1[4]->setFocus();
    form->imText1[3]->clear();
    form->SSCommand1_Click(0);
    EXPECT_EQ(prompter.last().text, QStringLiteral("車両登録番号を正しく入力して下さい！"));
    EXPECT_EQ(form->focusWidget(), form->imText1[3]);
    form->imText1[4]->setFocus();
    form->imText1[0]->clear();
    form->imText1[3]->setText(QStringLiteral("1"));
    form->SSCommand1_Click(0);
    EXPECT_EQ(form->focusWidget(), form->imText1[0]);
}

// The names and addresses of the master take what the documents that print them hold (the table of
// printed items): a paste longer than that keeps what fits.
TEST_F(UserMstFormTest, TheNamesAndAddressesTakeWhatTheirPapersPrint)
{
    customer(1, QDate(2024, 3, 3), QStringLiteral("見本"));
    open();
    const std::pair<int, print::Box> boxes[] = {{4, print::Box::CustomerName},
                                                {5, print::Box::CustomerAddress},
                                                {6, print::Box::CustomerName},
                                                {7, print::Box::CustomerAddress}};
    for (const auto& [index, box] : boxes) {
        QLineEdit* field = form->imText1[size_t(index)];
        field->setFocus();
        field->clear();
        field->insert(test::BoxOverlong()); // as a paste inserts the clipboard's text
        const std::string where = "imText1(" + std::to_string(index) + ")";
        EXPECT_FALSE(field->text().isEmpty()) << where;
        EXPECT_TRUE(test::BoxHeldWithinItsItems(box, field->text(), where.c_str()));
        // And says what it cut.
        ASSERT_FALSE(prompter.statuses.isEmpty()) << where;
        EXPECT_TRUE(prompter.statusTexts().last().contains(QStringLiteral("切りました"))) << where;
    }
}

// The list's reception dates, the shown row's last reception and the periods of the search read as the
// date boxes show a date.
TEST_F(UserMstFormTest, ItsDatesShowTheFormOfTheDateBoxes)
{
    customer(1, QDate(2024, 3, 3), QStringLiteral("見本"));
    open();
    ASSERT_EQ(form->TDBGrid1->model()->rowCount(), 1);
    EXPECT_EQ(form->TDBGrid1->model()->index(0, 6).data().toString(), QStringLiteral("令和 06年03月03日"));
    plate(1);
    form->SSCommand1_Click(0);
    EXPECT_EQ(form->imDate1->text(), QStringLiteral("令和 06年03月03日"));
    EXPECT_EQ(form->CSComboBox1->itemText(1), QStringLiteral("令和 07年01月01日～05月10日"));
    EXPECT_EQ(form->CSComboBox1->itemText(6), QStringLiteral("令和 02年12月31日以前"));
}

TEST_F(UserMstFormTest, AChangeKeepsAnotherWorkstationsNumberAndSaysWhenTheCustomerIsGone)
{
    const QString car = customer(1, QDate(2024, 3, 3), QStringLiteral("山田"));
    open();
    ASSERT_EQ(form->rows().size(), 1);
    // Another workstation stores a new requester's number after the list was read.
    run(QStringLiteral("各種データ.mdb"), QStringLiteral("UPDATE F顧客 SET 依頼者電話 = '03-9999-0000'"));
    plate(1);
    form->imText1[4]->setText(QStringLiteral("山田 花子"));
    prompter.answer(6);
    form->SSCommand1_Click(2);
    EXPECT_EQ(values(QStringLiteral("各種データ.mdb"),
                     QStringLiteral("SELECT 使用者 || '/' || 依頼者電話 FROM F顧客")),
              QVariantList{QStringLiteral("山田 花子/03-9999-0000")});
    EXPECT_EQ(form->imText1[9]->text(), QStringLiteral("03-9999-0000")) << "the list shows the stored row";

    // Deleted on another workstation: said so, nothing written, what was typed stays.
    run(QStringLiteral("各種データ.mdb"), QStringLiteral("DELETE FROM F顧客"));
    plate(1);
    form->imText1[4]->setText(QStringLiteral("別の名前"));
    prompter.answer(6);
    form->SSCommand1_Click(2);
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("顧客マスターに【") + car + QStringLiteral("】は登録されていません！"));
    EXPECT_EQ(prompter.last().title, QStringLiteral("顧客マスター変更"));
    EXPECT_EQ(form->imText1[4]->text(), QStringLiteral("別の名前"));
    EXPECT_TRUE(form->isVisible());
}

TEST_F(UserMstFormTest, DeletionsRefuseBoardVehiclesAndReport)
{
    const QString onBoard = customer(1, QDate(2020, 1, 1), QStringLiteral("A"));
    customer(2, QDate(2020, 2, 2), QStringLiteral("B"));
    customer(3, QDate(2020, 3, 3), QStringLiteral("C"));
    customer(4, QDate(2025, 1, 1), QStringLiteral("D"));
    addIndexRow(RegNo_Convert(onBoard, 1), 1);
    open();
    plate(1);
    prompter.answer(6);
    form->SSCommand1_Click(3);
    EXPECT_TRUE(prompter.last().text.contains(QStringLiteral("】は削除できません｡")))
        << prompter.last().text.toStdString();
    EXPECT_EQ(form->rows().size(), 4);

    form->CSComboBox1->setCurrentIndex(6); // 2020 and before
    ASSERT_EQ(form->rows().size(), 3);
    EXPECT_TRUE(form->SSCommand1[4]->isEnabled());
    prompter.answer(6);
    prompter.answer(6);
    form->SSCommand1_Click(4);
    EXPECT_EQ(prompter.last().title, QStringLiteral("顧客マスター一括削除の結果報告"));
    EXPECT_EQ(
        prompter.last().text,
        QStringLiteral(
            "最終受付日が指定期間内にあるデータは3件でした｡\r\n問題なく削除に成功したデータは2件でした｡\r\n"
            "エラーで削除に失敗したデータは0件でした｡\r\n仕掛中で削除しなかったデータは1件でした｡"));
    EXPECT_EQ(form->rows().size(), 1) << "the same period again: the board vehicle is left";
    EXPECT_EQ(values(QStringLiteral("各種データ.mdb"), QStringLiteral("SELECT COUNT(*) FROM F顧客")),
              QVariantList{2});
}

// A bulk deletion that leaves no row of its period shows the whole list; the search panel's OK in a filtered
// list keeps the panel when the clerk keeps the filter, else chooses the whole list, closes the panel and
// shows what the conditions select.
TEST_F(UserMstFormTest, TheListShownAfterABulkDeletionAndASearchInAFilteredList)
{
    customer(2, QDate(2020, 2, 2), QStringLiteral("B"));
    customer(3, QDate(2020, 3, 3), QStringLiteral("C"));
    customer(4, QDate(2025, 1, 1), QStringLiteral("D"));
    customer(5, QDate(2025, 2, 1), QStringLiteral("E"));
    open();
    form->CSComboBox1->setCurrentIndex(6); // 2020 and before
    ASSERT_EQ(form->rows().size(), 2);
    prompter.answer(6);
    prompter.answer(6);
    form->SSCommand1_Click(4);
    EXPECT_EQ(prompter.last().title, QStringLiteral("顧客マスター一括削除の結果報告"));
    EXPECT_EQ(form->CSComboBox1->currentIndex(), PeriodAll) << "none left in the period";
    EXPECT_EQ(form->rows().size(), 2);

    form->SSCommand1_Click(1);
    form->imText2[0]->setText(QStringLiteral("D"));
    form->SSCommand2_Click(0);
    ASSERT_EQ(form->rows().size(), 1);
    EXPECT_FALSE(form->Picture2->isVisible());

    form->SSCommand1_Click(1);
    form->imText2[0]->setText(QStringLiteral("E"));
    prompter.answer(7);
    form->SSCommand2_Click(0);
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("指定した条件で絞り込み表示中です｡\r\n全データ表示に切り換えますか？"));
    EXPECT_TRUE(form->Picture2->isVisible()) << "the filter kept: the panel stays";
    ASSERT_EQ(form->rows().size(), 1);
    EXPECT_EQ(form->rows()[0].使用者, QStringLiteral("D"));

    prompter.answer(6);
    form->SSCommand2_Click(0);
    EXPECT_FALSE(form->Picture2->isVisible());
    ASSERT_EQ(form->rows().size(), 1);
    EXPECT_EQ(form->rows()[0].使用者, QStringLiteral("E"));

    form->imText2[0]->clear();
    form->SSCommand1_Click(1);
    form->SSCommand2_Click(0);
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("条件が指定されていません！\r\n全てのデータを表示します｡"));
    EXPECT_FALSE(form->Picture2->isVisible());
    EXPECT_EQ(form->rows().size(), 2) << "the whole list again, though the whole list was searched";
    EXPECT_EQ(form->listFrame->title(), CustomerFrame_Caption(true));
}

// The search takes the conditions as the panel's fields and choices show them when OK is pressed: a name
// typed, a month range, AND chosen; after 消去 a shop typed alone; after 消去 and nothing typed, no
// conditions at all.
TEST_F(UserMstFormTest, TheSearchTakesTheConditionsThePanelShows)
{
    customer(1, QDate(2024, 6, 10), QStringLiteral("山田"));
    customer(2, QDate(2023, 1, 5), QStringLiteral("山本"));
    customer(3, QDate(2024, 6, 20), QStringLiteral("佐藤"));
    customer(4, QDate(2024, 5, 15), QStringLiteral("山口"));
    execute(QStringLiteral("UPDATE F顧客 SET 受付店舗 = '本店' WHERE 使用者 = '佐藤'"));
    open();
    ASSERT_EQ(form->rows().size(), 4);
    const auto users = [&] {
        QStringList out;
        for (const CustomerRow& r : form->rows())
            out << r.使用者;
        out.sort();
        return out;
    };

    form->SSCommand1_Click(1);
    typeText(form->imText2[0], QStringLiteral("山"));
    form->ImDate2[0]->setValue(QDate(2024, 5, 1));
    form->ImDate2[1]->setValue(QDate(2024, 6, 1));
    QTest::mouseClick(form->SSCheck1[1], Qt::LeftButton);
    ASSERT_TRUE(form->SSCheck1[1]->isChecked());
    QTest::mouseClick(form->SSCommand2[0], Qt::LeftButton);
    EXPECT_EQ(users(), (QStringList{QStringLiteral("山口"), QStringLiteral("山田")}))
        << "the name and the months, both";

    form->SSCommand1_Click(1);
    QTest::mouseClick(form->SSCommand2[2], Qt::LeftButton); // 消去
    typeText(form->imText2[4], QStringLiteral("本店"));
    prompter.answer(AnsYes); // out of the filtered list
    QTest::mouseClick(form->SSCommand2[0], Qt::LeftButton);
    EXPECT_EQ(users(), QStringList{QStringLiteral("佐藤")}) << "the shop alone, the cleared fields gone";

    form->SSCommand1_Click(1);
    QTest::mouseClick(form->SSCommand2[2], Qt::LeftButton);
    QTest::mouseClick(form->SSCommand2[0], Qt::LeftButton);
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("条件が指定されていません！\r\n全てのデータを表示します｡"));
    EXPECT_EQ(form->rows().size(), 4);
}

// The code lists of the detail fields open on the way in, on Down and on a click into a filled field, and
// leaving the serial field finds the typed vehicle.
TEST_F(UserMstFormTest, CodeListsOfTheDetailFieldsAndFindOnLeavingTheSerial)
{
    customer(1, QDate(2024, 3, 3), QStringLiteral("一番"));
    customer(2, QDate(2024, 4, 4), QStringLiteral("二番"));
    const QString codes = QStringLiteral("各種マスター.mdb");
    run(codes, QStringLiteral("INSERT INTO M受付店舗 (コード, 名称) VALUES (3, '本店')"));
    run(codes, QStringLiteral("INSERT INTO M受付者 (コード, 名称) VALUES (5, '鈴木 一郎')"));
    run(codes, QStringLiteral("INSERT INTO M支局名 (コード, 名称) VALUES ('0100', '練馬')"));
    ScriptedCodeLists lists;
    open(lists.ports());
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));

    // The empty shop field opens its list as it takes the focus, and Down opens it again; the name lands
    // in the text, the code in the tag.
    lists.cancel(QStringLiteral("受付店舗"));
    form->imText1[10]->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(form->imText1[10]->text().isEmpty());
    lists.choose(QStringLiteral("受付店舗"), QStringLiteral("本店"));
    QTest::keyClick(form->imText1[10], Qt::Key_Down);
    EXPECT_EQ(form->imText1[10]->text(), QStringLiteral("本店"));
    EXPECT_EQ(form->imText1[10]->property("codeText").toString().left(5).toInt(), 3);
    ASSERT_EQ(lists.opened.size(), 2);
    EXPECT_EQ(lists.opened[1].left, form->mapToGlobal(QPoint(0, 0)).x() * 15 + 10500);

    // Tab into an empty receptionist field opens its list; a cancelled list leaves the field as it was.
    form->imText1[11]->clear();
    lists.cancel(QStringLiteral("受付者"));
    QTest::keyClick(form->imText1[10], Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->imText1[11]);
    EXPECT_TRUE(form->imText1[11]->text().isEmpty());
    // A click into the field once it holds text opens the list again.
    form->imText1[11]->setText(QStringLiteral("誰か"));
    lists.choose(QStringLiteral("受付者"), QStringLiteral("鈴木 一郎"));
    QTest::mouseClick(form->imText1[11], Qt::LeftButton);
    EXPECT_EQ(form->imText1[11]->text(), QStringLiteral("鈴木 一郎"));
    // Other detail fields open nothing.
    QTest::mouseClick(form->imText1[4], Qt::LeftButton);
    QTest::keyClick(form->imText1[4], Qt::Key_Down);
    EXPECT_EQ(lists.opened.size(), 4);

    // An empty office field opens the office list when it takes the focus.
    form->imText1[0]->clear();
    lists.choose(QStringLiteral("支局名"), QStringLiteral("練馬"));
    form->imText1[0]->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(form->imText1[0]->text(), QStringLiteral("練馬"));
    lists.expectAllUsed();

    // Leaving the serial field finds the vehicle and shows it; a missing one is reported.
    plate(2);
    form->imText1[3]->setFocus();
    QTest::keyClick(form->imText1[3], Qt::Key_Tab);
    EXPECT_EQ(form->TDBGrid1->currentIndex().row(), 1);
    EXPECT_EQ(form->imText1[4]->text(), QStringLiteral("二番"));
    plate(9);
    form->imText1[3]->setFocus();
    QTest::keyClick(form->imText1[3], Qt::Key_Tab);
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("顧客マスターに【品川　　 500 あ    9】は登録されていません！"));
    EXPECT_EQ(form->TDBGrid1->currentIndex().row(), 0);
}

// A few controls at their places (twips in their frame, 15 a pixel), the registration fields of a row that
// holds the class number first, and the search panel opened over the list, clear of the detail rows.
TEST_F(UserMstFormTest, ControlsSitAtTheirPlacesAndTheSearchPanelLeavesTheDetailRows)
{
    customer(1, QDate(2024, 3, 3), QStringLiteral("見本"));
    {
        auto db = dao::Database::open(dbFile(dbname::Kakushu));
        db->execute(QStringLiteral("INSERT INTO F顧客 (車両ID, 車両No, 最終受付日) VALUES (?, ?, ?)"),
                    {RegNo_Convert(CarID_Make(QStringLiteral("品川"), QStringLiteral("500"),
                                              QStringLiteral("あ"), QStringLiteral("7")),
                                   1),
                     QStringLiteral("500 品川　　 あ    7"), QDateTime(QDate(2024, 4, 4), QTime(0, 0))});
        db->close();
    }
    open();
    const auto at = [](int left, int top) { return QPoint(left / 15, top / 15); };
    const struct {
        QWidget* control;
        QPoint place;
    } places[] = {
        {form->imText1[0], at(90, 360)},     {form->imText1[1], at(1335, 360)},
        {form->imDate1, at(5385, 360)},      {form->imText1[10], at(9105, 360)},
        {form->imText1[11], at(12090, 360)}, {form->imText1[4], at(1335, 840)},
        {form->imText1[7], at(1335, 2190)},  {form->SSCommand1[2], at(7875, 3345)},
        {form->CSComboBox1, at(1305, 330)},  {form->LvChoice1[0], at(5910, 210)},
        {form->SSPanel1[0], at(9000, 345)},  {form->TDBGrid1, at(60, 720)},
        {form->SSPanel1[1], at(105, 8640)},  {form->SSCommand1[5], at(13755, 8640)},
        {form->imText2[0], at(1335, 420)},   {form->imText2[3], at(8415, 855)},
        {form->ImDate2[0], at(1335, 1290)},  {form->imText2[5], at(12270, 1290)},
    };
    for (const auto& p : places)
        EXPECT_EQ(p.control->pos(), p.place)
            << p.control->objectName().toStdString() << " " << p.control->metaObject()->className();
    for (int b : {2, 3, 4, 1, 0})
        EXPECT_EQ(form->SSCommand1[size_t(b)]->y(), 3345 / 15);
    EXPECT_LT(form->SSCommand1[2]->x(), form->SSCommand1[3]->x());
    EXPECT_LT(form->SSCommand1[1]->x(), form->SSCommand1[0]->x());

    // The row with the class number first: class field at the left, the office after it.
    form->TDBGrid1->setCurrentIndex(form->TDBGrid1->model()->index(1, 0));
    ASSERT_EQ(form->imText1[0]->text(), QStringLiteral("品川"));
    EXPECT_EQ(form->imText1[1]->pos(), at(90, 360));
    EXPECT_EQ(form->imText1[0]->pos(), at(810, 360));
    form->TDBGrid1->setCurrentIndex(form->TDBGrid1->model()->index(0, 0));
    EXPECT_EQ(form->imText1[0]->pos(), at(90, 360));
    EXPECT_EQ(form->imText1[1]->pos(), at(1335, 360));

    // The panel opens over the list: the detail rows keep their full height, both frames are off.
    const QList<QLineEdit*> details(form->imText1.begin(), form->imText1.end());
    QList<int> heights;
    for (QLineEdit* e : details)
        heights << e->height();
    form->SSCommand1_Click(1);
    ASSERT_TRUE(form->Picture2->isVisible());
    EXPECT_FALSE(form->detailFrame->isEnabled());
    EXPECT_FALSE(form->listFrame->isEnabled());
    EXPECT_GE(form->Picture2->y(), form->detailFrame->geometry().bottom());
    EXPECT_TRUE(form->imText2[0]->hasFocus() || !form->isActiveWindow());
    for (int i = 0; i < details.size(); ++i)
        EXPECT_EQ(details[i]->height(), heights[i]) << i;
    EXPECT_EQ(form->imText1[4]->height(), 360 / 15);
    form->SSCommand2_Click(1);
    EXPECT_FALSE(form->Picture2->isVisible());
    EXPECT_TRUE(form->detailFrame->isEnabled());
    EXPECT_TRUE(form->listFrame->isEnabled());
}

TEST_F(UserMstFormTest, ButtonsShowTheShippedPictures)
{
    customer(1, QDate(2024, 3, 3), QStringLiteral("見本"));
    settings::paths().BmpDir = QStringLiteral(LM_SHIPPED_DATA_DIR);
    open();
    for (QPushButton* b : form->SSCommand1)
        EXPECT_FALSE(b->icon().isNull()) << b->text().toStdString();
    EXPECT_FALSE(form->Picture1->pixmap().isNull()) << "the status line's picture";
}

class UserMstLeaveTest : public UserMstFormTest, public ::testing::WithParamInterface<LeaveCase>
{
};

// A new user's name typed over the listed customer, changed or not, and the screen left with 終了 or its
// close box. The plate typed to find a vehicle and the search panel are no entries.
TEST_P(UserMstLeaveTest, ATypedNameIsDroppedOnlyWhenTheClerkSaysSo)
{
    const LeaveCase& c = GetParam();
    customer(1, QDate(2024, 3, 3), QStringLiteral("山田"));
    open();
    ASSERT_EQ(form->rows().size(), 1);
    plate(1);
    form->SSCommand1_Click(1);
    form->imText2[0]->setText(QStringLiteral("山"));
    form->SSCommand2_Click(1);
    QLineEdit* user = form->imText1[4];
    if (c.typed) {
        user->setFocus();
        user->clear();
        typeText(user, QStringLiteral("山田 花子"));
        ASSERT_EQ(user->text(), QStringLiteral("山田 花子"));
    }
    if (c.stored) {
        prompter.answer(AnsYes);
        QTest::mouseClick(form->SSCommand1[2], Qt::LeftButton);
        ASSERT_EQ(values(QStringLiteral("各種データ.mdb"), QStringLiteral("SELECT 使用者 FROM F顧客")),
                  QVariantList{QStringLiteral("山田 花子")});
    }
    leaveAnswering(c, prompter, form.get(), form->SSCommand1[5], [&] { QApplication::processEvents(); });
    EXPECT_EQ(form->isVisible(), c.stays);
    if (c.stays) {
        EXPECT_EQ(user->text(), QStringLiteral("山田 花子")) << "what was typed is kept";
        EXPECT_EQ(values(QStringLiteral("各種データ.mdb"), QStringLiteral("SELECT 使用者 FROM F顧客")),
                  QVariantList{QStringLiteral("山田")})
            << "nothing was stored";
    }
}

INSTANTIATE_TEST_SUITE_P(Leaves, UserMstLeaveTest, ::testing::ValuesIn(leaveCasesWithStore()), leaveCaseName);

// A receptionist chosen from the code list of 受付者 counts as an entry as a typed one does; Escape asks as
// 終了 does.
TEST_F(UserMstFormTest, ACodeListChoiceAsksBeforeEscapeClosesTheScreen)
{
    customer(1, QDate(2024, 3, 3), QStringLiteral("山田"));
    run(QStringLiteral("各種マスター.mdb"),
        QStringLiteral("INSERT INTO M受付者 (コード, 名称) VALUES (5, '鈴木 一郎')"));
    ScriptedCodeLists lists;
    open(lists.ports());
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    lists.choose(QStringLiteral("受付者"), QStringLiteral("鈴木 一郎"));
    form->imText1[11]->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(form->imText1[11]->text(), QStringLiteral("鈴木 一郎"));
    prompter.answer(AnsNo);
    QTest::keyClick(form->imText1[11], Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(prompter.titledTexts(), leaveQuestion());
    EXPECT_TRUE(form->isVisible());
    prompter.answer(AnsYes);
    QTest::keyClick(form->imText1[11], Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(form->isVisible());
}

TEST_F(UserMstFormTest, ItsFrameGoesWhenItCloses)
{
    customer(1, QDate(2024, 3, 3), QStringLiteral("見本"));
    EXPECT_TRUE(
        FrameGoesWith<UserMstForm>(new UserMstForm, [](UserMstForm& f) { f.SSCommand1[5]->click(); }));
}

// What 変更 writes is what the screen took as the clerk typed it: the customer's name is written although
// its box shows another text by then, put there behind the screen's back.
TEST_F(UserMstFormTest, AChangeWritesTheTypedNameNotTheBoxReadBack)
{
    customer(1, QDate(2024, 3, 3), QStringLiteral("山田"));
    open();
    ASSERT_EQ(form->rows().size(), 1);
    plate(1);
    QLineEdit* name = form->imText1[4];
    name->setFocus();
    name->selectAll();
    typeText(name, QStringLiteral("新しい名前"));
    ASSERT_EQ(name->text(), QStringLiteral("新しい名前"));
    {
        const QSignalBlocker quiet(name);
        name->setText(QStringLiteral("別の名前"));
    }
    prompter.answer(6);
    form->SSCommand1_Click(2);
    EXPECT_EQ(prompter.last().title, QStringLiteral("顧客マスター変更"));
    EXPECT_EQ(values(QStringLiteral("各種データ.mdb"), QStringLiteral("SELECT 使用者 FROM F顧客")),
              (QVariantList{QStringLiteral("新しい名前")}));
}

// 郵便番号, 電話番号 and E-MAIL take only what their kinds take, typed or pasted: a letter in the postal
// code, a letter in the phone number and kana in the mail address are refused with a beep and never stored.
TEST_F(UserMstFormTest, ThePostalCodePhoneAndMailBoxesRefuseWhatTheirKindsDoNot)
{
    customer(1, QDate(2024, 3, 3), QStringLiteral("山田"));
    open();
    plate(1);
    const struct {
        int box;
        const char* typed;
        const char* kept;
    } cases[] = {{8, "176-00a12", "176-0012"},
                 {9, "03-12x34-5678", "03-1234-5678"},
                 {12, "見本info@example.jp", "info@example.jp"}};
    for (const auto& c : cases) {
        QLineEdit* box = form->imText1[size_t(c.box)];
        box->setFocus();
        box->selectAll();
        const int beeps = prompter.beeps;
        typeText(box, QString::fromUtf8(c.typed));
        EXPECT_EQ(box->text(), QString::fromUtf8(c.kept)) << c.typed;
        EXPECT_GT(prompter.beeps, beeps) << c.typed;
    }
    prompter.answer(6);
    form->SSCommand1_Click(2);
    EXPECT_EQ(
        values(QStringLiteral("各種データ.mdb"),
               QStringLiteral("SELECT 依頼者郵便番号 || '|' || 依頼者電話 || '|' || MailAdrs FROM F顧客")),
        (QVariantList{QStringLiteral("176-0012|03-1234-5678|info@example.jp")}));
}

} // namespace
} // namespace lm::test
