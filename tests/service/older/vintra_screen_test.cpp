// The older-family screens driven through their controls: the schedule screen of the サクレム job with
// its mileage, driving style, replaced-today and popup edits and OK; the refusal of another vehicle; the
// all-vehicles screen's scrolling; the follow-up screen taking the board's vehicle, refusing bad mileage
// and a changed plate, saving, and showing the save at the next opening; a lock that keeps the screen.

#include "controls/ImDate.h"
#include "controls/ImNumber.h"
#include "controls/ImText.h"
#include "controls/LvGauge.h"
#include "print/item_marks.h"
#include "service/older/ui/VintraScreen.h"
#include "service/older/vintra_fixture.h"
#include "service/ui/service_screens.h"
#include "store/kensa_access.h"
#include "support/gui/code_list_windows.h"
#include "support/gui/screen_code_lists.h"
#include "support/gui/screen_of.h"
#include "support/late_commit.h"
#include "support/lists/scripted_code_lists.h"

#include <QApplication>
#include <QEnterEvent>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

namespace lm::test
{
namespace
{

using namespace service;

class VintraScreenTest : public VintraTest
{
protected:
    // The screens this test opens by id, in a registry of its own.
    ScreenRegistry screens;

    void SetUp() override
    {
        VintraTest::SetUp();
        copyItemTables();
        service::registerScreens(screens);
    }
    void TearDown() override
    {
        delete form.data();
        VintraTest::TearDown();
    }
    // Opens a screen as the menu does, on CarA, and waits for its first activation.
    void open(const QString& name) { open(test::OpeningOf(name, -1, VehicleRef{CarA})); }
    // A follow-up screen opened as the board's search opens it, handed the vehicle picked there.
    void openPicked(const QString& name)
    {
        const ScreenId id = test::ScreenOf(name);
        open(Screen_OpeningFor(id, BoardHandOff{PickedVehicle{CarA, {}}}));
    }
    void open(const ScreenOpening& opening)
    {
        form = qobject_cast<VintraScreen*>(Screen_Create(screens, opening));
        ASSERT_TRUE(form);
        form->resize(1400, 900);
        form->load();
        for (int i = 0; i < 50 && !form->closed() && form->grid().data.isEmpty(); ++i)
            QApplication::processEvents();
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }
    int rowOf(const QString& name) const
    {
        for (int r = 0; r < form->engine().PartRowCount; ++r)
            if (form->engine().PartNames[size_t(r)] == name)
                return r;
        return -1;
    }
    QPointer<VintraScreen> form;
};

TEST_F(VintraScreenTest, ServiceFeatureScheduleRefusesAVehicleWithoutTheSakuremuInspection)
{
    setSindanLimit(1);
    addVehicle(true, 0, 1);
    open(QStringLiteral("SKR7y0Form1"));
    EXPECT_TRUE(!form || form->closed());
    EXPECT_EQ(messages(), QStringList{QStringLiteral("ｴﾗｰﾒｯｾｰｼﾞ|サクレム車検が行われていません｡")});
}

// The staff field emptied and entered at the keyboard opens the staff list in its own window; closed with
// nothing chosen, the focus it gives back opens no second list.
TEST_F(VintraScreenTest, TheStaffListClosedWithNothingChosenOpensNoSecondList)
{
    setSindanLimit(1);
    addVehicle();
    open(QStringLiteral("SKR7y0Form1"));
    ASSERT_TRUE(form && !form->closed());
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.data()));
    const CodeListWindows windows;
    Screen_HandCodeLists(*form, windows.ports());
    ImText* staff = form->imText1[9];
    ASSERT_TRUE(CodeListWindows::enterEmptyAndClose(staff));
    EXPECT_EQ(windows.opened(), 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(staff->hasFocus());
}

TEST_F(VintraScreenTest, ServiceFeatureScheduleComputesEditsAndSaves)
{
    setSindanLimit(1);
    addVehicle();
    open(QStringLiteral("SKR7y0Form1"));
    ASSERT_TRUE(form && !form->closed());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("整備スケジュール(サクレム限定)"));
    // The total of the vehicle derives the averages: 40000 km over 50 months.
    EXPECT_EQ(form->ImNumber1[1]->Value().toDouble(), 9600);
    EXPECT_EQ(form->engine().MonthlyKm, 800);
    EXPECT_TRUE(form->SSTab1->isTabEnabled(1));
    EXPECT_EQ(form->imText1[5]->text(), QStringLiteral("XYZ1-000123"));
    EXPECT_EQ(form->imText1[9]->text(), QStringLiteral("受付　花子"));
    EXPECT_EQ(form->Label2[4]->text(), QStringLiteral("整備ｽｹｼﾞｭｰﾙ (1年)"));
    const int oil = rowOf(QStringLiteral("エンジンオイル"));
    ASSERT_EQ(oil, 0);
    // Normal driving: 6 months for the oil, red-free silver bar of 6.
    EXPECT_EQ(form->ops().state(oil), 2);
    EXPECT_EQ(form->LvGauge1[0]->Value(), 6);
    EXPECT_EQ(form->LvGauge1[0]->BarColor(), kVintraSilver);

    // Hard driving recomputes the shown rows: 3 months.
    form->Label6_Click(2);
    EXPECT_EQ(form->LvGauge1[0]->Value(), 3);

    // The oil replaced today: yellow; its letter beside the car picture.
    form->TDBGrid1_DblClick(oil, 2);
    EXPECT_EQ(form->ops().state(oil), 3);
    EXPECT_EQ(form->LvGauge1[0]->BarColor(), kVintraYellow);
    EXPECT_EQ(form->Label1[4]->text(), QStringLiteral("Ａ"));
    EXPECT_EQ(form->TDBGrid1->model()->index(oil, 3).data().toString(), QStringLiteral("令和 06年06月"))
        << "the month of its last change as a date box shows a month";

    // The popup fixes the fan belt's next date: green.
    const int belt = rowOf(QStringLiteral("ファンベルト"));
    form->TDBGrid1_DblClick(belt, 5);
    ASSERT_TRUE(form->popup().visible);
    form->ImDate2[1]->setValue(QDate(2024, 9, 1));
    form->SSCommand2_Click(0);
    EXPECT_EQ(form->ops().state(belt), 8);
    EXPECT_EQ(form->LvGauge1[size_t(belt)]->BarColor(), kVintraGreen);
    EXPECT_EQ(form->LvGauge1[size_t(belt)]->Value(), 3);

    // A judgement click reaches the job's bits with the save: the brake passed and the rest unjudged
    // leave the completion not judged (both bits).
    form->Label3_Click(24);
    form->SSCommand1_Click(0);
    EXPECT_TRUE(form->closed());
    EXPECT_EQ(uint32_t(progress()), print::prog1::SkInspection | print::prog1::DiagEntered | 0xC0000000u);
    const Service7y0Rec stored = storedService<Service7y0Rec>();
    EXPECT_EQ(stored.使用条件, 2);
    EXPECT_EQ(stored.交換状態[size_t(belt)], 8);
    EXPECT_EQ(stored.交換状態[size_t(oil)], 3);
    EXPECT_EQ(stored.平均距離, 9600);
}

TEST_F(VintraScreenTest, AllVehiclesScheduleRecomputesTheRowsItScrollsTo)
{
    setSindanLimit(0);
    addVehicle(true, 0, 1);
    open(QStringLiteral("SKR7y0Form2"));
    ASSERT_TRUE(form && !form->closed());
    ASSERT_EQ(form->engine().PartRowCount, 24);
    EXPECT_TRUE(form->grid().data[14][5].toString().isEmpty());
    form->TDBGrid1_FirstRowChange(10);
    for (int r = 14; r <= 21; ++r)
        EXPECT_EQ(form->grid().data[r][5].metaType().id(), QMetaType::QDate) << r;
    // The two free positions have no name and are never computed.
    EXPECT_TRUE(form->grid().data[22][5].toString().isEmpty());
    EXPECT_EQ(form->grid().data[22][0].toInt(), 0);
    EXPECT_EQ(form->LvGauge1[4]->Max(), 12);
}

TEST_F(VintraScreenTest, FollowUpTakesTheBoardsVehicleRefusesBadInputAndSaves)
{
    setSindanLimit(0);
    settings::prtIni().cond4.I[settings::prtinit::c4::kUsageMode] = 1;
    addVehicle(false);
    const auto openFromBoard = [&] {
        openPicked(QStringLiteral("AftMent7y0Form2"));
        ASSERT_TRUE(form && !form->closed());
        // The cursor goes to the total mileage, whose focus loads the vehicle of the plate.
        if (!form->vehicleLoaded())
            form->ImNumber1_GotFocus(0);
        ASSERT_TRUE(form->vehicleLoaded());
    };
    openFromBoard();
    EXPECT_EQ(form->imText1[0]->text(), QStringLiteral("品川"));
    EXPECT_EQ(form->imText1[3]->text(), QStringLiteral("1234"));
    EXPECT_TRUE(
        messages().contains(QStringLiteral("ｴﾗｰﾒｯｾｰｼﾞ|表示されているのは前回入庫時の総走行距離です｡\r\n"
                                           "必要に応じて現在の総走行距離を修正して下さい！")));
    EXPECT_EQ(form->ImNumber1[0]->Value().toDouble(), 40000);

    // A value over a field's limit is pulled back with the range; a total left at 0 is asked for once.
    Q_EMIT form->imNumber2[0]->InvalidRange(99);
    EXPECT_EQ(prompter.last().text, QStringLiteral("入力できるのは0～30の範囲です！"));
    EXPECT_EQ(form->imNumber2[0]->Value().toDouble(), 30);
    form->ImNumber1[0]->setValue(0);
    form->ImNumber1_LostFocus(0);
    EXPECT_EQ(prompter.last().text, QStringLiteral("交換時期の予測に必要です！必ず入力して下さい！"));
    form->ImNumber1[0]->setValue(45000);
    form->ImNumber1_LostFocus(0);
    EXPECT_EQ(form->engine().TotalKm, 45000);
    EXPECT_LE(form->ops().state(0), 2);

    // A changed plate: the shown vehicle is not stored under the new ID.
    form->imText1[3]->setText(QStringLiteral("12"));
    form->SSCommand1_Click(0);
    EXPECT_FALSE(form->closed());
    EXPECT_EQ(prompter.last().title, QStringLiteral("注意ﾒｯｾｰｼﾞ"));
    storedService<AftMenteRec>(DbNotFound);
    form->imText1[3]->setText(QStringLiteral("1234"));
    form->ImNumber1_GotFocus(0);
    ASSERT_TRUE(form->vehicleLoaded());
    form->ImNumber1[0]->setValue(45000);
    form->ImNumber1_LostFocus(0);

    // OK off the board asks whether to convert (usage mode 1); No keeps the states.
    const uint8_t shown = form->ops().state(0);
    prompter.answer(7);
    form->SSCommand1_Click(0);
    EXPECT_TRUE(form->closed());
    EXPECT_EQ(prompter.last().title, QStringLiteral("整備ｽｹｼﾞｭｰﾙ更新"));
    const AftMenteRec stored = storedService<AftMenteRec>();
    EXPECT_EQ(stored.交換状態[0], shown);
    EXPECT_EQ(stored.平均距離, 10800);
    EXPECT_EQ(storedVehicle().走行距離[0], 45000);

    // The next opening shows the stored mileage and annual average.
    delete form.data();
    openFromBoard();
    EXPECT_EQ(form->ImNumber1[0]->Value().toDouble(), 45000);
    EXPECT_EQ(form->ImNumber1[1]->Value().toDouble(), 10800);
}

// The follow-up screen lays its rows out before the brake rules: a vehicle without linings keeps its
// lining rows out of the schedule.
TEST_F(VintraScreenTest, FollowUpKeepsTheRowsOfBrakesTheVehicleDoesNotHaveOutOfTheSchedule)
{
    setSindanLimit(0);
    addVehicle(false);
    const int at = print::ItemMark_Position(QStringLiteral("ライニング"), 1);
    ASSERT_GT(at, 0);
    KensaRec k;
    k.車両ID = CarA;
    k.VisitSlot = 1;
    int m = 0;
    ASSERT_EQ(Kensa_Access(ModeRead, k, m), DbOk);
    k.入検目視 = QString(at + 5, QChar(u'ﾚ'));
    k.入検目視[at - 1] = u'/';
    save([&](int& mm) { return Kensa_Access(ModeWrite, k, mm); });
    AllDB_Close();
    openPicked(QStringLiteral("AftMent7y0Form2"));
    ASSERT_TRUE(form && !form->closed());
    if (!form->vehicleLoaded())
        form->ImNumber1_GotFocus(0);
    ASSERT_TRUE(form->vehicleLoaded());
    EXPECT_EQ(form->engine().LiningMark, QStringLiteral("／"));
    for (const char* name : {"ブレーキライニング(前)", "ブレーキライニング(後)"})
        EXPECT_EQ(form->grid().data[rowOf(QString::fromUtf8(name))][0].toInt(), 0) << name;
    EXPECT_EQ(form->grid().data[rowOf(QStringLiteral("ブレーキパッド(後)"))][0].toInt(), 1);
    EXPECT_FALSE(form->imNumber2[4]->isEnabled());
}

// The pointer on ｷｬﾝｾﾙ: leaving a mileage field at 0 asks nothing, a range entry is not pulled back, and the
// click closes the screen with nothing stored.
TEST_F(VintraScreenTest, PointerOverCancelSkipsTheMileageChecksAndCancelStoresNothing)
{
    setSindanLimit(1);
    addVehicle();
    open(QStringLiteral("SKR7y0Form1"));
    ASSERT_TRUE(form && !form->closed());
    const qsizetype asked = prompter.asked.size();
    form->ImNumber1_GotFocus(0);
    form->ImNumber1[0]->setValue(0);
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(form->SSCommand1[1], &enter);
    form->ImNumber1_LostFocus(0);
    Q_EMIT form->imNumber2[0]->InvalidRange(99);
    EXPECT_EQ(prompter.asked.size(), asked);
    // Without the pointer there, the same leave asks for the mileage.
    form->ImNumber1_GotFocus(0);
    form->ImNumber1_LostFocus(0);
    EXPECT_EQ(prompter.asked.size(), asked + 1);
    EXPECT_EQ(prompter.last().text, QStringLiteral("交換時期の予測に必要です！必ず入力して下さい！"));
    QApplication::sendEvent(form->SSCommand1[1], &enter);
    form->SSCommand1[1]->click();
    EXPECT_TRUE(form->closed());
    EXPECT_EQ(prompter.asked.size(), asked + 1);
    storedService<Service7y0Rec>(DbNotFound);
    EXPECT_EQ(uint32_t(progress()), print::prog1::SkInspection);
}

// The office list of the follow-up plate opens once from the focus, the Down key or a press, a cancelled
// list does not open again on the focus it gives back, and the entry goes on with the class number.
TEST_F(VintraScreenTest, OfficeListOfTheFollowUpPlateOpensOnceAndGoesOnToTheClassNumber)
{
    setSindanLimit(0);
    addVehicle(false);
    openPicked(QStringLiteral("AftMent7y0Form2"));
    ASSERT_TRUE(form && !form->closed());
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.data()));
    if (!form->vehicleLoaded())
        form->ImNumber1_GotFocus(0);
    ScriptedCodeLists lists;
    Screen_HandCodeLists(*form, lists.ports());
    form->imText1[0]->setText(QString());
    lists.cancel(QStringLiteral("支局名"));
    form->imText1[0]->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(lists.openedKinds(), QStringList{QStringLiteral("支局名")});
    EXPECT_TRUE(form->imText1[1]->hasFocus());

    lists.cancel(QStringLiteral("支局名"));
    QTest::keyClick(form->imText1[0], Qt::Key_Down);
    QApplication::processEvents();
    EXPECT_EQ(lists.opened.size(), 2);
    EXPECT_TRUE(form->imText1[1]->hasFocus());

    lists.cancel(QStringLiteral("支局名"));
    QTest::mouseClick(form->imText1[0], Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(lists.opened.size(), 3);
    EXPECT_TRUE(form->imText1[1]->hasFocus());
    lists.expectAllUsed();
}

// A plate of a vehicle nobody knows: the read is reported, the screen stays empty and open, and the
// car-picture tab goes with the emptied mileage.
TEST_F(VintraScreenTest, FollowUpOfAnUnknownPlateStaysEmptyWithoutThePictureTab)
{
    setSindanLimit(1);
    addVehicle();
    openPicked(QStringLiteral("AftMent7y0Form1"));
    ASSERT_TRUE(form && !form->closed());
    if (!form->vehicleLoaded())
        form->ImNumber1_GotFocus(0);
    ASSERT_TRUE(form->vehicleLoaded());
    EXPECT_TRUE(form->SSTab1->isTabEnabled(1));
    form->imText1[3]->setText(QStringLiteral("9999"));
    form->ImNumber1_GotFocus(0);
    EXPECT_FALSE(form->closed());
    EXPECT_FALSE(form->vehicleLoaded());
    EXPECT_EQ(prompter.last().title, QStringLiteral("後日整備(標準ヴィントラ版)"));
    EXPECT_FALSE(form->SSTab1->isTabEnabled(1));
    EXPECT_TRUE(form->imText1[4]->text().isEmpty());
    EXPECT_EQ(form->ImNumber1[0]->Value().toDouble(), 0);
}

TEST_F(VintraScreenTest, ALockedSaveKeepsTheScreenForAnotherTry)
{
    setSindanLimit(1);
    addVehicle();
    open(QStringLiteral("SKR7y0Form1"));
    ASSERT_TRUE(form && !form->closed());
    {
        ReadLock other(dbFile(dbname::Index));
        form->SSCommand1_Click(0);
    }
    EXPECT_FALSE(form->closed());
    EXPECT_EQ(uint32_t(progress()), print::prog1::SkInspection);
    form->SSCommand1_Click(0);
    EXPECT_TRUE(form->closed());
    EXPECT_EQ(uint32_t(progress()), print::prog1::SkInspection | print::prog1::DiagEntered);
}

// Another workstation's save of the job in flight while the clerk saves the schedule (its connection holds
// the job database past the wait, then commits): the save fails as a locked record and says so, and the
// screen stays with the clerk's driving condition and the part replaced today; nothing of it is stored,
// the other's step is.
TEST_F(VintraScreenTest, ASaveRefusedMeanwhileKeepsTheScreenWithTheEntries)
{
    setSindanLimit(1);
    addVehicle();
    open(QStringLiteral("SKR7y0Form1"));
    ASSERT_TRUE(form && !form->closed());
    form->Label6_Click(2);
    const int oil = rowOf(QStringLiteral("エンジンオイル"));
    form->TDBGrid1_DblClick(oil, 2);
    ASSERT_EQ(form->ops().state(oil), 3);
    const int gauge = form->LvGauge1[1]->Value();
    ASSERT_TRUE(Save_WhileAnotherCommits(dbFile(dbname::Index),
                                         QStringLiteral("UPDATE Fインデックス SET 進捗状況2 = 進捗状況2 | %1")
                                             .arg(print::prog2::RequestsPrinted),
                                         [&] {
                                             prompter.asked.clear();
                                             form->SSCommand1_Click(0);
                                         }));
    EXPECT_FALSE(form->closed()) << "the screen closes with the clerk's entries";
    EXPECT_FALSE(prompter.asked.isEmpty()) << "the failure is not told";
    EXPECT_EQ(form->ops().state(oil), 3);
    EXPECT_EQ(form->LvGauge1[1]->Value(), gauge);
    EXPECT_EQ(uint32_t(progress()), print::prog1::SkInspection);
    storedService<Service7y0Rec>(DbNotFound);
    EXPECT_NE(cell(dbname::Index, QStringLiteral("Fインデックス"), QStringLiteral("SELECT 進捗状況2 FROM %T"))
                      .toLongLong() &
                  print::prog2::RequestsPrinted,
              0);
}

} // namespace
} // namespace lm::test
