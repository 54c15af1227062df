// A job taken in on the certificate screen and opened again from the progress board: the regulation and
// fuel chosen for a model code that no identification symbol lists come back as stored, and the job
// registers again unchanged. A vehicle picked in the board's vehicle search opens with its plate.
#include "../../lmstool/dialog_watch.h"
#include "doit_form_fixture.h"
#include "jobs/board/ui/ProgressForm.h"
#include "jobs/board/ui/job_screens.h"

#include "controls/ImDate.h"
#include "controls/ImNumber.h"
#include "controls/ImText.h"
#include "jobs/board/board_grid.h"
#include "jobs/board/board_host.h"
#include "jobs/board/board_settings.h"
#include "jobs/intake/ui/regulation_link.h"
#include "lmstool/ui/RegulationChoiceDialog.h"
#include "lmstool/ui/VehicleSearchDialog.h"
#include "settings/cust_pwd.h"
#include "support/qstring_printer.h"
#include "vehicle/vehicle_id.h"

#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <memory>

namespace lm::test
{
namespace
{

const QString kNerima = QStringLiteral("練馬　　 500 す 8888");

class DoitReopenTest : public DoitFormEnv
{
protected:
    void SetUp() override
    {
        DoitFormEnv::SetUp();
        // The regulation choice is the dialog, for the intake opened here and the one the board opens.
        intakeLinks.CodeList_Show2 = intake::RegulationChoice_Ask;
        jobs::registerScreens(main.screens);
        settings::ShikibetsuIni_Read();
        jobs::boardShared().reset();
        jobs::boardSettings() = jobs::BoardSettings{};
        runState().TerminalName = QStringLiteral("PC01");
        // A password of the user's own: the board shows no password notice.
        settings::custPwd().CustPwdName = QStringLiteral("山田");
        settings::custPwd().CustPwd = QByteArrayLiteral("record");
        // The main window's part: the board's commands open the certificate screen for the row.
        boardHost.runCommand = [this](const QString& item, const BoardHandOff& handOff) {
            if (item != QStringLiteral("mnuInput_A"))
                return false;
            const VehicleRef row{handOff.newJob ? QString() : board->currentCarIdDisp()};
            return openScreen(
                Screen_Opening<ScreenId::DoitForm>(IntakeOpen{IntakeMode::Identity, false, 0, row}));
        };
        boardHost.loadForm = [this](const ScreenOpening& opening) {
            return opening.id() == ScreenId::DoitForm && openScreen(opening);
        };
    }
    void TearDown() override
    {
        board.reset();
        settings::custPwd().reset();
        DoitFormEnv::TearDown();
    }
    // The screen as the registry makes it, handed what the opener hands it (the code lists among it).
    bool openScreen(const ScreenOpening& opening)
    {
        if (form)
            delete form.data();
        form = qobject_cast<intake::DoitForm*>(
            Screen_Create(main.screens, opening, WithCodeLists({}, lists.ports())));
        if (!form)
            return false;
        form->load();
        form->activateWindow();
        QApplication::processEvents();
        QApplication::processEvents();
        return true;
    }
    void openBoard()
    {
        board = std::make_unique<jobs::ProgressForm>(boardHost);
        board->setAttribute(Qt::WA_DeleteOnClose, false);
        board->Form_Load();
        board->Form_Activate();
    }

    // A new job typed in as a clerk does: the plate, the certificate items, and 型式 DEF-GH2, whose
    // symbol no regulation lists, with 4ｻｲｸﾙ① and ガソリン chosen in the regulation dialog.
    void typeNewJob()
    {
        putEntry(form->imText1[0], QStringLiteral("支局名"), QStringLiteral("練馬"));
        form->imText1[1]->setFocus();
        QTest::keyClicks(form->imText1[1], QStringLiteral("500"));
        form->imText1[2]->setText(QStringLiteral("す"));
        form->imText1[3]->setFocus();
        QTest::keyClicks(form->imText1[3], QStringLiteral("8888"));
        putEntry(form->imText1[4], QStringLiteral("種別"), QStringLiteral("普通"));
        putEntry(form->imText1[5], QStringLiteral("用途"), QStringLiteral("乗用"));
        putEntry(form->imText1[6], QStringLiteral("自事"), QStringLiteral("自家用"));
        putEntry(form->imText1[7], QStringLiteral("車体形状"), QStringLiteral("箱型"));
        putEntry(form->imText1[8], QStringLiteral("車名"), QStringLiteral("ルメスタ自動車"));
        putEntry(form->imText2[3], QStringLiteral("記録簿2021"), QStringLiteral("自家用乗用"));
        form->imText1[10]->setText(QStringLiteral("GH2-0001"));
        form->imText1[11]->setText(QStringLiteral("1NZ"));
        form->imText1[20]->setText(QStringLiteral("1.49"));
        form->ImNumber1[7]->setValue(440);
        form->ImNumber1[8]->setValue(170);
        form->ImNumber1[9]->setValue(150);
        form->ImNumber1[10]->setValue(700);
        form->ImNumber1[13]->setValue(400);
        form->ImText3->setText(QStringLiteral("5"));
        form->ImNumber1[4]->setValue(1100);
        form->ImNumber1[5]->setValue(1375);
        form->imDate1[1]->setValue(QDate(2016, 4, 1));
        form->imNumber2->setValue(30000);
        DialogWatch<RegulationChoiceDialog> watch([](RegulationChoiceDialog* d) {
            d->RegulationList->setCurrentRow(0); // 4ｻｲｸﾙ①: engine kind 0
            d->FuelList->setCurrentRow(0);       // ガソリン
            d->OkButton->click();
        });
        form->imText1[9]->setFocus();
        QApplication::processEvents();
        form->imText1[9]->setText(QStringLiteral("DEF-GH2"));
        press(form->imText1[9], Qt::Key_Return);
        ASSERT_EQ(watch.shown, 1);
        ASSERT_EQ(form->imText1[12]->text(), QStringLiteral("ガソリン"));
    }
    void clickRegister()
    {
        QTest::mouseClick(form->SSCommand1[0], Qt::LeftButton);
        QApplication::processEvents();
    }
    // Every column of the vehicle's F車種 row in the board database.
    QVariantMap shashuRow(const QString& car)
    {
        QVariantMap row;
        auto db = dao::Database::open(dbFile(dbname::Index));
        {
            dao::Recordset rs = db->openQuery(QStringLiteral("SELECT * FROM %1 WHERE 車両ID = ?")
                                                  .arg(db->qualified(QStringLiteral("F車種"))),
                                              {RegNo_Convert(car, 1)});
            for (int i = 0; !rs.eof() && i < rs.fieldCount(); ++i)
                row.insert(rs.fieldName(i), rs.value(i));
        }
        db->close();
        return row;
    }
    // Enter on the job's row of a fresh board opens the job again.
    void reopen()
    {
        openBoard();
        QTableView* grid = board->grid();
        ASSERT_GE(grid->model()->rowCount(), 1);
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(0, 2));
        QTest::keyClick(grid, Qt::Key_Return);
        QApplication::processEvents();
        ASSERT_FALSE(form.isNull());
    }
    void expectNoMessage()
    {
        for (const MessageRequest& r : prompter.asked)
            ADD_FAILURE() << r.title.toStdString() << ": " << r.text.toStdString();
        prompter.asked.clear();
    }

    jobs::BoardHost boardHost; // the main window's part: the board's commands open the certificate screen
    std::unique_ptr<jobs::ProgressForm> board;
};

TEST_F(DoitReopenTest, AFuelChosenWithTheRegulationComesBackAndTheJobRegistersAgainUnchanged)
{
    open();
    typeNewJob();
    clickRegister();
    expectNoMessage();
    const QVariantMap stored = shashuRow(kNerima);
    ASSERT_FALSE(stored.isEmpty());
    EXPECT_EQ(stored.value(QStringLiteral("・エンジン")).toInt(), 0);
    EXPECT_EQ(stored.value(QStringLiteral("・燃料種類")).toInt(), 0);
    EXPECT_TRUE(form.isNull() || !form->isVisible()) << "the screen closes after the registration";

    // Enter on the job's row opens it again.
    openBoard();
    QTableView* grid = board->grid();
    ASSERT_GE(grid->model()->rowCount(), 1);
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, 2));
    QTest::keyClick(grid, Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_FALSE(form.isNull());
    expectNoMessage();
    EXPECT_EQ(form->imText1[0]->text(), QStringLiteral("練馬"));
    EXPECT_EQ(form->imText1[9]->text(), QStringLiteral("DEF-GH2"));
    EXPECT_EQ(form->imText1[12]->text(), QStringLiteral("ガソリン"));
    EXPECT_TRUE(form->imText1[12]->Tag().startsWith(QStringLiteral("00000")));

    // Choosing the same fuel again is no fault either.
    lists.choose(QStringLiteral("燃料種類"), QStringLiteral("ガソリン"));
    form->imText1_MouseDown(12);
    QApplication::processEvents();
    expectNoMessage();
    EXPECT_EQ(form->imText1[12]->text(), QStringLiteral("ガソリン"));

    clickRegister();
    expectNoMessage();
    EXPECT_EQ(shashuRow(kNerima), stored);
}

// The values a car model's master does not know (capacity 99, loads 99999, gross weights 999999, axles
// 32767) reopen as empty fields and register again as they were stored, without the weight questions
// (no sum is checked over an unknown value); a rear axle typed over the unknown one is stored and reopens
// as typed: the screen is what is stored.
TEST_F(DoitReopenTest, UnknownCapacityWeightsAndAxlesReopenEmptyAndTheScreenShowsWhatIsStored)
{
    open();
    typeNewJob();
    clickRegister();
    expectNoMessage();
    exec(dbname::Index, QStringLiteral("F車種"),
         QStringLiteral("UPDATE %T SET 定員2 = 99, 積載量1 = 99999, 積載量2 = 99999, 総重量1 = 999999, "
                        "総重量2 = 999999, 前前軸重 = 32767, 後後軸重 = 32767 WHERE 車両ID = ?"),
         {RegNo_Convert(kNerima, 1)});
    const QVariantMap stored = shashuRow(kNerima);
    // A passenger car: its middle axles stay 0 (no unknown value there).
    const int unknownFields[] = {1, 2, 3, 5, 6, 10, 13};

    reopen();
    expectNoMessage();
    for (int i : unknownFields)
        EXPECT_TRUE(form->ImNumber1[size_t(i)]->text().isEmpty())
            << i << ": " << form->ImNumber1[size_t(i)]->text().toStdString();
    EXPECT_EQ(form->ImNumber1[4]->Value().toInt(), 1100);
    clickRegister();
    expectNoMessage();
    EXPECT_EQ(shashuRow(kNerima), stored) << "registered untouched, the unknown values stay";

    reopen();
    form->ImNumber1[13]->setFocus();
    QTest::keyClicks(form->ImNumber1[13], QStringLiteral("500"));
    QTest::keyClick(form->ImNumber1[13], Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(form->ImNumber1[13]->text(), QStringLiteral("500"));
    clickRegister();
    expectNoMessage();
    QVariantMap typed = stored;
    typed[QStringLiteral("後後軸重")] = 500;
    EXPECT_EQ(shashuRow(kNerima), typed);

    reopen();
    EXPECT_EQ(form->ImNumber1[13]->text(), QStringLiteral("500"));
    for (int i : unknownFields)
        if (i != 13) {
            EXPECT_TRUE(form->ImNumber1[size_t(i)]->text().isEmpty()) << i;
        }
}

// A reopened vehicle without middle axles (their weights stored as 0) shows those boxes empty, as the new
// job showed them, not 「0 kg」, while the front and rear axles show what is stored; registered untouched,
// the row stays as stored.
TEST_F(DoitReopenTest, AbsentMiddleAxlesReopenEmptyAsInTheNewJob)
{
    open();
    typeNewJob();
    for (size_t axle : {11u, 12u})
        EXPECT_TRUE(form->ImNumber1[axle]->text().isEmpty()) << "the new job: axle " << axle;
    clickRegister();
    expectNoMessage();
    const QVariantMap stored = shashuRow(kNerima);
    ASSERT_EQ(stored.value(QStringLiteral("前後軸重")).toInt(), 0);

    reopen();
    expectNoMessage();
    for (size_t axle : {11u, 12u})
        EXPECT_TRUE(form->ImNumber1[axle]->text().isEmpty())
            << "axle " << axle << ": " << form->ImNumber1[axle]->text().toStdString();
    EXPECT_EQ(form->ImNumber1[10]->Value().toInt(), 700);
    EXPECT_EQ(form->ImNumber1[13]->Value().toInt(), 400);
    clickRegister();
    expectNoMessage();
    EXPECT_EQ(shashuRow(kNerima), stored);
}

// A stored fuel beside a regulation that stayed undetermined (the choice was cancelled) is kept too.
TEST_F(DoitReopenTest, AStoredFuelWithoutARegulationIsKept)
{
    open();
    typeNewJob();
    clickRegister();
    expectNoMessage();
    exec(dbname::Index, QStringLiteral("F車種"),
         QStringLiteral("UPDATE %T SET ・エンジン = 9 WHERE 車両ID = ?"), {RegNo_Convert(kNerima, 1)});
    openBoard();
    board->grid()->setCurrentIndex(board->grid()->model()->index(0, 2));
    QTest::keyClick(board->grid(), Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_FALSE(form.isNull());
    expectNoMessage();
    EXPECT_EQ(form->imText1[12]->text(), QStringLiteral("ガソリン"));
}

// A vehicle of the history, not on the board, picked in the board's vehicle search.
TEST_F(DoitReopenTest, AVehiclePickedInTheSearchOpensWithItsPlate)
{
    exec(dbname::Kakushu, QStringLiteral("F顧客"),
         QStringLiteral("INSERT INTO %T (車両ID, 使用者, 依頼者) VALUES (?, ?, ?)"),
         {RegNo_Convert(CarB, 1), QStringLiteral("鈴木 一郎"), QStringLiteral("鈴木 一郎")});
    exec(dbname::Kakushu, QStringLiteral("F車両"),
         QStringLiteral("INSERT INTO %T (車両ID, 車台番号) VALUES (?, ?)"),
         {RegNo_Convert(CarB, 1), QStringLiteral("ABC-0012")});
    openBoard();
    DialogWatch<VehicleSearchDialog> watch([](VehicleSearchDialog* d) {
        d->filter()->setText(QStringLiteral("練馬"));
        d->search();
        ASSERT_EQ(d->list()->rowCount(), 1);
        d->list()->selectRow(0);
        d->findChild<QPushButton*>(QStringLiteral("action2"))->click();
    });
    board->SSCommand1_Click(4); // 検索
    QApplication::processEvents();
    ASSERT_EQ(watch.shown, 1);
    ASSERT_FALSE(form.isNull());
    EXPECT_EQ(form->imText1[0]->text(), QStringLiteral("練馬"));
    EXPECT_EQ(form->imText1[1]->text(), QStringLiteral("300"));
    EXPECT_EQ(form->imText1[2]->text(), QStringLiteral("あ"));
    EXPECT_EQ(form->imText1[3]->text(), QStringLiteral("12"));
    EXPECT_EQ(form->imText1[14]->text(), QStringLiteral("鈴木 一郎"));
    EXPECT_EQ(form->imText1[10]->text(), QStringLiteral("ABC-0012"));
    EXPECT_EQ(form->state().FormSubMode, 0) << "the screen has taken the search's vehicle";
}

} // namespace
} // namespace lm::test
