// The certificate screen driven through its widgets: set-up, first activation of a new job, tab order,
// the call modes, the code lists, the noise regulation, the plate lock, the expiry check and the
// number-change registration.
#include "doit_form_fixture.h"

#include "controls/CSComboBox.h"
#include "controls/ImDate.h"
#include "controls/ImNumber.h"
#include "controls/ImText.h"
#include "controls/ImTime.h"
#include "controls/LvChoice.h"
#include "controls/form_helpers.h"
#include "controls/message_box_env.h"
#include "lmstool/ui/CodeListDialog.h"
#include "support/gui/box_paste.h"
#include "support/gui/leave_cases.h"
#include "support/paper_check.h"
#include "support/qstring_printer.h"
#include "vehicle/vehicle_id.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace lm::test
{
namespace
{

using DoitFormTest = DoitFormEnv;

TEST_F(DoitFormTest, NewJobOpensOnTheCertificatePictureWithTodayAndTheFirstInspectionKind)
{
    open();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("自動車検査証入力"));
    ASSERT_NE(form->Picture2->pixmap().isNull(), true);
    EXPECT_EQ(form->Picture2->pixmap().size(), QSize(999, 449));
    EXPECT_EQ(form->ImDate2[0]->Value(), QVariant(QDate(2024, 6, 3)));
    EXPECT_EQ(form->ImDate2[1]->Value(), QVariant(QDate(2024, 6, 3)));
    EXPECT_EQ(form->ImTime2->Value(), QVariant(QTime(10, 0)));
    EXPECT_EQ(form->imText2[4]->text(), QStringLiteral("車検"));
    EXPECT_EQ(form->imText2[4]->Tag().left(5), QStringLiteral("00000"));
    EXPECT_EQ(form->state().NewInput, intake::kTrue);
    EXPECT_EQ(form->state().FirstActivate, 0);
    EXPECT_TRUE(prompter.asked.isEmpty()) << "no reader linked: no question";
    EXPECT_EQ(QApplication::focusWidget(), form->imText1[0]);
    EXPECT_TRUE(form->SSCommand1[3]->isVisibleTo(form)) << "record book 2021 has the print button";
    EXPECT_FALSE(form->SSCommand1[2]->isVisibleTo(form));
    EXPECT_EQ(form->SSPanel1->x() * 15, 90);
    EXPECT_EQ(form->SSPanel1->width() * 15, 10695);
    EXPECT_FALSE(form->imText2[0]->isEnabled()) << "no outside link and no order number without it";
    EXPECT_FALSE(form->LvCheck1[9]->isVisibleTo(form)) << "one-person inspection is a user variant's";
    EXPECT_EQ(form->CSComboBox1[0]->count(), 1);
    EXPECT_EQ(form->CSComboBox1[0]->itemText(0), QStringLiteral("該当なし"));
}

// The intake's boxes whose values print (型式, 車台番号, 原動機型式, the user's and the requester's names and
// addresses) take what their printed items hold (the table of printed items): a paste longer than any item
// keeps what fits, counted as each item counts, full-width and half-width alike.
TEST_F(DoitFormTest, TheBoxesTakeWhatTheirPapersPrint)
{
    open();
    ASSERT_TRUE(form);
    BoxPastes_HeldWithinTheirItems({{form->imText1[9], print::Box::CarModelType},
                                    {form->imText1[10], print::Box::Chassis},
                                    {form->imText1[11], print::Box::EngineModel},
                                    {form->imText1[14], print::Box::CustomerName},
                                    {form->imText1[16], print::Box::CustomerAddress},
                                    {form->imText1[17], print::Box::CustomerName},
                                    {form->imText1[19], print::Box::CustomerAddress},
                                    {form->CSComboBox1[0]->lineEdit(), print::Box::BaseLocation}});
    // The plate's office (no digits) goes into the registration number, whose vehicle ID keeps what the
    // box takes whole: a paste of letters keeps that, full-width and half-width.
    for (const QString& paste : {BoxOverlong(), QString(130, u'W')}) {
        ImText* office = form->imText1[0];
        lists.cancel(QStringLiteral("支局名")); // the office's list opens as the box takes the focus
        office->setFocus();
        office->clear();
        office->insert(paste);
        EXPECT_FALSE(office->text().isEmpty());
        EXPECT_TRUE(BoxHeldWithinItsItems(print::Box::OfficeName, office->text(), "支局名"));
        const QString id =
            CarID_Make(office->text(), QStringLiteral("330"), QStringLiteral("あ"), QStringLiteral("1234"));
        EXPECT_EQ(CarID_Parts(id)[0], office->text()) << "the vehicle ID keeps the office whole";
        office->clear();
        form->imText1[1]->setFocus();
    }
    const QString widest = PaperWidest(print::Box::OfficeName);
    EXPECT_EQ(CarID_Parts(
                  CarID_Make(widest, QStringLiteral("330"), QStringLiteral("あ"), QStringLiteral("1234")))[0],
              widest)
        << "the table's office is what the vehicle ID keeps";
}

// The number boxes of the reception area (依頼者〒, 依頼者TEL) show as many characters as they take,
// whole: their longest text, at the end of the box, leaves the first character in sight.
TEST_F(DoitFormTest, TheNumberBoxesShowTheirLongestTextWhole)
{
    open();
    ASSERT_TRUE(form);
    for (ImText* box : {form->imText2[5], form->imText2[6]}) {
        SCOPED_TRACE(box->property("index").toInt());
        box->setText(QString(box->MaxLength(), u'0'));
        box->end(false);
        box->grab(); // the box scrolls its text as it paints it
        const QMargins m = box->textMargins();
        const QPoint left(box->contentsRect().left() + m.left() + 3, box->height() / 2);
        EXPECT_EQ(box->cursorPositionAt(left), 0)
            << box->width() << " wide, the text " << box->fontMetrics().horizontalAdvance(box->text());
        // The type is no smaller than the place needs: the longest text takes most of the box.
        const int px = QFontInfo(box->font()).pixelSize();
        if (px < QFontInfo(form->font()).pixelSize()) {
            EXPECT_GT(box->fontMetrics().horizontalAdvance(box->text()) * 4, box->width() * 3)
                << "the type " << px << " px in a box " << box->width() << " wide shows the text at "
                << box->fontMetrics().horizontalAdvance(box->text());
        }
    }
}

TEST_F(DoitFormTest, VehicleThatCannotJoinAFullBoardClosesTheScreenBeforeTheFill)
{
    QList<int> rows;
    for (int n = 1; n <= 250; ++n)
        rows << n;
    addIndexRows(rows);
    opening = {IntakeMode::Identity, true, 0, VehicleRef{CarA}};
    open();
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("ｴﾗｰﾒｯｾｰｼﾞ"));
    EXPECT_TRUE(prompter.last().text.startsWith(
        QStringLiteral("車検システムの受付(登録)台数が250台に達しています｡")));
    QApplication::processEvents();
    EXPECT_TRUE(form.isNull() || !form->isVisible());
}

// A known vehicle off the board, with its vehicle record (expiry, record-book kind 0, system code).
class DoitFormKnownVehicle : public DoitFormEnv
{
protected:
    void pickedKnownVehicle(const QDate& expiry)
    {
        knownVehicle(expiry);
        // Picked in the board's vehicle search: the plate comes from the pick.
        opening = {IntakeMode::Identity, true, 0, VehicleRef{CarA}};
    }
};

TEST_F(DoitFormKnownVehicle, LoadedVehicleIsFilledWithItsPlateLockedAndTheFocusOnRegister)
{
    pickedKnownVehicle(QDate(2024, 7, 3));
    open();
    ASSERT_FALSE(form.isNull());
    EXPECT_TRUE(prompter.asked.isEmpty()) << "an expiry exactly one month ahead asks nothing";
    EXPECT_EQ(form->imText1[0]->text(), QStringLiteral("品川"));
    EXPECT_EQ(form->imText1[3]->text(), QStringLiteral("1234"));
    EXPECT_EQ(form->imDate1[2]->Value(), QVariant(QDate(2024, 7, 3)));
    EXPECT_EQ(form->focusWidget(), form->SSCommand1[0]);
    EXPECT_EQ(form->state().NewInput, 0);
}

// A loaded passenger car (record book 自家用乗用) opens with its middle axles and their not-known boxes
// open, as the load leaves them; the body-shape and record-book rules close them when the clerk changes
// the shape or the book, and a goods record book keeps them open.
TEST_F(DoitFormKnownVehicle, APassengerCarsMiddleAxlesStayOpenAtLoadAndFollowTheClerksShapeAndBook)
{
    pickedKnownVehicle(QDate(2024, 7, 3));
    struct Case {
        const char* name;
        std::function<void(intake::DoitForm&)> change;
        bool open;
    } cases[] = {
        {"as loaded", [](intake::DoitForm&) {}, true},
        {"the body shape chosen",
         [](intake::DoitForm& f) {
             putEntry(f.imText1[7], QStringLiteral("車体形状"), QStringLiteral("箱型"));
         },
         false},
        {"a goods record book",
         [](intake::DoitForm& f) {
             putEntry(f.imText2[3], QStringLiteral("記録簿2021"), QStringLiteral("自家用貨物"));
         },
         true},
        {"the passenger record book chosen again",
         [](intake::DoitForm& f) {
             putEntry(f.imText2[3], QStringLiteral("記録簿2021"), QStringLiteral("自家用貨物"));
             putEntry(f.imText2[3], QStringLiteral("記録簿2021"), QStringLiteral("自家用乗用"));
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (form)
            delete form.data();
        open();
        ASSERT_FALSE(form.isNull());
        ASSERT_EQ(form->imText2[3]->text(), QStringLiteral("自家用乗用"));
        c.change(*form);
        QApplication::processEvents();
        for (size_t axle : {11u, 12u}) {
            EXPECT_EQ(form->ImNumber1[axle]->isEnabled(), c.open) << "axle " << axle;
            EXPECT_EQ(form->snapshot().f.ImNumber1[axle].Enabled, c.open) << "axle " << axle;
            EXPECT_EQ(form->LvCheck1[axle - 10]->isEnabled(), c.open) << "box " << axle - 10;
            EXPECT_EQ(form->snapshot().f.LvCheck1[axle - 10].Enabled, c.open) << "box " << axle - 10;
        }
    }
}

// 中断 on a screen that shows what it opened with asks nothing, though the clerk typed in it: keys a
// number box refused, and a text typed and taken back, leave nothing to drop. A text that stays typed asks.
TEST_F(DoitFormKnownVehicle, InterruptingAnUnchangedScreenAsksNothing)
{
    pickedKnownVehicle(QDate(2024, 7, 3));
    for (const bool keepTyped : {false, true}) {
        SCOPED_TRACE(keepTyped ? "a text left typed" : "nothing changed");
        if (form)
            delete form.data();
        open();
        ASSERT_FALSE(form.isNull());
        prompter.asked.clear();
        QTest::mouseClick(form->ImNumber1[13], Qt::LeftButton);
        typeKeys(form->ImNumber1[13], QStringLiteral("ab"));
        QTest::mouseClick(form->imText2[8], Qt::LeftButton);
        typeKeys(form->imText2[8], QStringLiteral("X"));
        if (!keepTyped)
            press(form->imText2[8], Qt::Key_Backspace);
        prompter.answer(AnsNo);
        form->SSCommand1_Click(1);
        QApplication::processEvents();
        if (keepTyped) {
            ASSERT_EQ(prompter.asked.size(), 1);
            EXPECT_EQ(prompter.last().title, QStringLiteral("処理中断確認"));
            EXPECT_TRUE(form && form->isVisible()) << "いいえ keeps the screen";
        } else {
            EXPECT_EQ(prompter.titledTexts(), QStringList{});
            EXPECT_TRUE(form.isNull() || !form->isVisible());
            prompter.answers.clear();
        }
    }
}

TEST_F(DoitFormKnownVehicle, RefusedIntakeConfirmationClosesTheScreenWithoutWriting)
{
    pickedKnownVehicle(QDate(2024, 7, 4));
    prompter.answer(AnsNo);
    open();
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("車両入庫確認"));
    QApplication::processEvents();
    EXPECT_TRUE(form.isNull() || !form->isVisible());
    EXPECT_EQ(cell(dbname::Index, QStringLiteral("Fインデックス"), QStringLiteral("SELECT COUNT(*) FROM %T"))
                  .toInt(),
              0);
    EXPECT_EQ(rowsOf(dbname::Kakushu, QStringLiteral("F顧客"), CarA), 0);
    EXPECT_EQ(
        cell(dbname::Kakushu, QStringLiteral("F車両"), QStringLiteral("SELECT 車検満了日 FROM %T")).toDate(),
        QDate(2024, 7, 4));
}

TEST_F(DoitFormTest, TabRunsThroughThePlateToTheDatesAndPassesOverTheChecks)
{
    open();
    // A plate no table knows: leaving the serial starts a new input and lets the focus go on.
    form->imText1[3]->setText(QStringLiteral("1234"));
    lists.cancel(QStringLiteral("種別")); // reached without a value, it opens its list
    QWidget* at = form->imText1[0];
    const QList<QWidget*> expected = {form->imText1[1],  form->imText1[2], form->imText1[3],
                                      form->imDate1[0],  form->imDate1[1], form->imText1[13],
                                      form->imText1[21], form->imText1[4]};
    for (QWidget* next : expected) {
        press(at, Qt::Key_Tab);
        at = QApplication::focusWidget();
        ASSERT_NE(at, nullptr);
        EXPECT_EQ(at, next) << at->metaObject()->className() << at->parentWidget()->objectName().toStdString()
                            << " " << at->property("index").toInt() << " for "
                            << next->objectName().toStdString() << " " << next->property("index").toInt();
    }
}

TEST_F(DoitFormTest, CarNameComesFirstWhenTheCarModelSearchAsks)
{
    setSys(QStringLiteral("車種ﾏｽﾀｰ検索ﾓｰﾄﾞ"), 1);
    open();
    form->imDate1[1]->setFocus();
    lists.cancel(QStringLiteral("車名")); // the empty car name opens its list
    press(form->imDate1[1], Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->imText1[8]);
    press(form->imText1[8], Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->imText1[13]);
}

TEST_F(DoitFormTest, NumberChangeLeavesOnlyThePlateAndTheUserRowOpen)
{
    opening = {IntakeMode::NumberChange, false};
    open();
    for (int i : {0, 1, 2, 3, 17, 18, 19})
        EXPECT_TRUE(form->imText1[size_t(i)]->isEnabled()) << i;
    for (int i : {4, 8, 14, 16, 20, 21})
        EXPECT_FALSE(form->imText1[size_t(i)]->isEnabled()) << i;
    EXPECT_FALSE(form->ImText3->isEnabled());
    EXPECT_FALSE(form->imDate1[2]->isEnabled());
    EXPECT_FALSE(form->SSCommand1[3]->isEnabled());
    EXPECT_FALSE(form->CSComboBox1[0]->isEnabled());
    EXPECT_TRUE(form->LvCheck1[5]->isEnabled());
    EXPECT_FALSE(form->LvCheck1[7]->isEnabled());
    EXPECT_EQ(form->imText2[4]->text(), QString()) << "the inspection kind is set for identity input only";
}

TEST_F(DoitFormTest, ReaderIsOfferedForANewJobWhenTheQrReaderIsLinked)
{
    setSys(QStringLiteral("QRリーダー連動"), 1);
    prompter.answer(AnsNo);
    open();
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("車両登録方法確認"));
    EXPECT_EQ(prompter.last().text, QStringLiteral("車検証のQRコードを読み取りますか？"));
    EXPECT_EQ(QApplication::focusWidget(), form->imText1[0]);
    EXPECT_EQ(form->SSCommand1[2]->text(), QStringLiteral(" QR"));
    EXPECT_EQ(form->SSPanel1->x() * 15, 1410);
    EXPECT_EQ(form->ReaderRequested, 0);
}

// The board's scanner run hands the screen the record its tool read; without one handed (another tool
// ran, or the scanner read nothing) no record is applied. The hand-over is the opening's only.
TEST_F(DoitFormTest, ScannerRecordIsAppliedOnlyWhenTheBoardsScannerRunHandedItOver)
{
    const struct {
        const char* name;
        int handed;
        bool applied;
    } cases[] = {
        {"the board's scanner read record 3", 3, true},
        {"the scanner read nothing", 0, false},
    };
    setSys(QStringLiteral("スキャナー連動"), 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int applied = 0;
        int appliedRecord = 0;
        intakeLinks.Scan_DataSet = [&](intake::DoitForm&, int record) {
            ++applied;
            appliedRecord = record;
        };
        opening = IntakeOpen{IntakeMode::Identity, false, c.handed};
        prompter.asked.clear();
        prompter.answer(AnsNo);
        open();
        ASSERT_TRUE(form);
        EXPECT_EQ(applied, c.applied ? 1 : 0);
        EXPECT_EQ(prompter.asked.isEmpty(), c.applied)
            << "the reader question comes when nothing was applied";
        if (!c.applied) {
            ASSERT_FALSE(prompter.asked.isEmpty());
            EXPECT_EQ(prompter.last().text, QStringLiteral("車検証をスキャナーで読み取りますか？"));
        }
        EXPECT_EQ(appliedRecord, c.applied ? c.handed : 0);
        form->close();
        QApplication::processEvents();
        delete form.data();
    }
    opening = IntakeOpen{};
}

TEST_F(DoitFormTest, DownKeyOpensTheOfficeListAndTheChoiceFillsTagAndName)
{
    open();
    form->imText1[0]->setFocus();
    lists.choose(QStringLiteral("支局名"), QStringLiteral("品川"));
    press(form->imText1[0], Qt::Key_Down);
    EXPECT_EQ(form->imText1[0]->text(), QStringLiteral("品川"));
    EXPECT_EQ(form->imText1[0]->Tag().left(4), QStringLiteral("4101"));
    EXPECT_EQ(form->focusWidget(), form->imText1[1]) << "on to the class number";
    EXPECT_EQ(form->Label1[0]->text(),
              QStringLiteral(
                  "ナンバープレートの分類番号を入力して下さい｡ 分類番号が無い場合はENTERキーを押して下さい｡"))
        << "with the class number's help";
}

// The plate typed after the office is chosen lands box by box; the office and kana boxes take no digits.
TEST_F(DoitFormTest, ThePlateTypedAfterTheOfficeListLandsInItsBoxes)
{
    open();
    form->imText1[0]->setFocus();
    QApplication::processEvents();
    lists.choose(QStringLiteral("支局名"), QStringLiteral("仙台"));
    press(form->imText1[0], Qt::Key_Down);
    ASSERT_EQ(form->focusWidget(), form->imText1[1]);
    typeKeys(form->focusWidget(), QStringLiteral("500"));
    press(form->focusWidget(), Qt::Key_Return);
    typeKeys(form->focusWidget(), QStringLiteral("さ"));
    press(form->focusWidget(), Qt::Key_Return);
    typeKeys(form->focusWidget(), QStringLiteral("1234"));
    EXPECT_EQ(form->imText1[0]->text(), QStringLiteral("仙台"));
    EXPECT_EQ(form->imText1[1]->text(), QStringLiteral("500"));
    EXPECT_EQ(form->imText1[2]->text(), QStringLiteral("さ"));
    EXPECT_EQ(form->imText1[3]->text(), QStringLiteral("1234"));

    for (ImText* box : {form->imText1[0], form->imText1[2]}) {
        const QString before = box->text();
        box->setFocus();
        QApplication::processEvents();
        box->end(false);
        typeKeys(box, QStringLiteral("5"));
        typeKeys(box, QStringLiteral("５"));
        EXPECT_EQ(box->text(), before) << "no digit in " << box->objectName().toStdString();
    }
}

// Typed entries are not dropped by 中断 or × without a question; no keeps the screen and what was typed.
TEST_F(DoitFormTest, ClosingWithTypedEntriesAsks)
{
    open();
    ImText* name = form->imText1[14];
    name->setFocus();
    QApplication::processEvents();
    typeKeys(name, QStringLiteral("山田"));
    const QString ask = QStringLiteral("処理中断確認|変更を保存しないで終了しますか？");
    const std::function<void()> closers[] = {[&] { form->SSCommand1_Click(1); }, [&] { form->close(); }};
    for (const auto& close : closers) {
        prompter.asked.clear();
        prompter.answer(AnsNo);
        close();
        QApplication::processEvents();
        ASSERT_FALSE(form.isNull());
        EXPECT_EQ(prompter.titledTexts(), QStringList{ask});
        EXPECT_EQ(name->text(), QStringLiteral("山田"));
    }
    prompter.asked.clear();
    prompter.answer(AnsYes);
    form->SSCommand1_Click(1);
    for (int i = 0; i < 3 && form && form->isVisible(); ++i)
        QApplication::processEvents();
    EXPECT_EQ(prompter.titledTexts(), QStringList{ask}) << "asked once";
}

// An office chosen from its code list is an entry as a typed one is: 中断 or × drops it only when the clerk
// says so; the fields the opening filled in are none.
class DoitLeaveTest : public DoitFormTest, public ::testing::WithParamInterface<LeaveCase>
{
};

TEST_P(DoitLeaveTest, ACodeListChoiceIsDroppedOnlyWhenTheClerkSaysSo)
{
    const LeaveCase& c = GetParam();
    open();
    ImText* office = form->imText1[0];
    if (c.typed) {
        office->setFocus();
        lists.choose(QStringLiteral("支局名"), QStringLiteral("品川"));
        press(office, Qt::Key_Down);
        ASSERT_EQ(office->text(), QStringLiteral("品川"));
    }
    leaveAnswering(c, prompter, form, form->SSCommand1[1], [&] {
        for (int i = 0; i < 3 && form && form->isVisible(); ++i)
            QApplication::processEvents();
    });
    EXPECT_EQ(form && form->isVisible(), c.stays);
    if (c.stays) {
        EXPECT_EQ(form->imText1[0]->text(), QStringLiteral("品川")) << "the choice is kept";
    }
}

INSTANTIATE_TEST_SUITE_P(Leaves, DoitLeaveTest, ::testing::ValuesIn(leaveCases()), leaveCaseName);

TEST_F(DoitFormTest, NoListWhileTheDealerHostExchangeRuns)
{
    intakeLinks.HostLinkBusy = [] { return true; };
    open();
    const QString before = form->Label1[0]->text();
    form->ListRequested = intake::kTrue;
    form->CodeList_Open(form->imText1[0], 1, 0);
    EXPECT_EQ(form->ListRequested, 0);
    EXPECT_EQ(form->Label1[0]->text(), before) << "no help lines, no list";
}

TEST_F(DoitFormTest, MotorcycleRecordBookIsRefusedForAVehicleThatIsNotTwoWheeled)
{
    open();
    form->imText2[3]->setTag(QStringLiteral("00000000"));
    form->imText2[3]->setText(QStringLiteral("自家用乗用"));
    lists.choose(QStringLiteral("記録簿2021"), QStringLiteral("オートバイ"));
    form->CodeList_Open(form->imText2[3], 2, 3);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("記録簿の種類"));
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("記録簿｢オートバイ｣はオートバイ専用です！\r\n変更する前の記録簿に戻します｡"));
    EXPECT_EQ(form->imText2[3]->text(), QStringLiteral("自家用乗用"));
    EXPECT_EQ(form->imText2[3]->Tag().left(5), QStringLiteral("00000"));
}

TEST_F(DoitFormTest, RelativeNoiseRegulationShowsTheValueWithItsUnit)
{
    settings::mesIni().NoiseYearLabel = {QStringLiteral("平成10年規制"), QStringLiteral("予備")};
    open();
    CSComboBox* noise = form->CSComboBox1[1];
    EXPECT_EQ(noise->count(), 3);
    form->state().CurCarModel.近接排気騒音基準値 = 96;
    noise->setText(QStringLiteral("相対値規制"));
    EXPECT_TRUE(form->ImNumber3->isVisibleTo(form));
    EXPECT_TRUE(form->Label1[3]->isVisibleTo(form));
    EXPECT_EQ(form->ImNumber3->Value(), QVariant(96.0));
    noise->setText(QStringLiteral("適用年度不明"));
    EXPECT_FALSE(form->ImNumber3->isVisibleTo(form));
    EXPECT_FALSE(form->Label1[3]->isVisibleTo(form));
}

TEST_F(DoitFormTest, ComboBoxesTurnCyanWithTheirHelpAndEnterMovesOneField)
{
    open();
    CSComboBox* base = form->CSComboBox1[0];
    base->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(Ctl_BackColor(base), 0xFFFF00u);
    EXPECT_EQ(form->Label1[0]->text(),
              QStringLiteral("この車両の使用本拠地をキー入力するかリストから選択して下さい｡"));
    EXPECT_EQ(
        form->Label1[1]->text(),
        QStringLiteral("日本語入力のＯＮ／ＯＦＦはＣＴＲＬキーを押しながらＸＦＥＲキーで切り替えます｡"));
    press(base, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), form->CSComboBox1[1]);
    EXPECT_EQ(Ctl_BackColor(base), 0xE0E0E0u);
}

TEST_F(DoitFormTest, PlateOfAKnownVehicleIsLockedAndAUsedNewVehicleHasNoClassOrKana)
{
    open();
    form->imText1[1]->setText(QStringLiteral("300"));
    form->imText1[2]->setText(QStringLiteral("あ"));
    form->imText1[0]->setText(QStringLiteral("中古新規"));
    form->RegNo_Lock();
    EXPECT_EQ(form->imText1[1]->text(), QString());
    EXPECT_TRUE(form->imText1[2]->isReadOnly());
    EXPECT_EQ(Ctl_BackColor(form->imText1[2]), 0xE0E0E0u);
    form->imText1[0]->setText(QStringLiteral("品川"));
    form->RegNo_Lock();
    EXPECT_FALSE(form->imText1[1]->isReadOnly());
    EXPECT_EQ(Ctl_BackColor(form->imText1[2]), 0xFFF4FFu);
    EXPECT_FALSE(form->imText1[3]->isReadOnly());

    form->state().KokyakuFound = intake::kTrue;
    form->RegNo_Lock();
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(form->imText1[size_t(i)]->isReadOnly()) << i;
        EXPECT_EQ(form->imText1[size_t(i)]->focusPolicy(), Qt::ClickFocus) << i;
    }
    EXPECT_EQ(form->imText1[0]->toolTip(),
              QStringLiteral("登録番号は変更できません｡変更が必要な場合は進捗画面に戻して"
                             "入力⇒車番変更を実行して下さい｡"));
}

// The expiry check: asked only for a past date on a record book that prints it.
TEST_F(DoitFormTest, ExpiryCheckAsksForAPastDateAndClearsItOnYes)
{
    settings::prtIni().cond1.I[111] = 1;
    open();
    form->imText2[3]->setTag(QStringLiteral("00000000"));
    form->imText2[4]->setTag(QStringLiteral("00000000"));
    form->imDate1[2]->setValue(QDate(2024, 6, 3));
    form->Manryo_Check();
    EXPECT_TRUE(prompter.asked.isEmpty()) << "today is not past";

    form->imDate1[2]->setValue(QDate(2024, 6, 2));
    prompter.answer(AnsNo);
    form->Manryo_Check();
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("検査証有効期間満了日超過確認"));
    EXPECT_EQ(form->imDate1[2]->Value(), QVariant(QDate(2024, 6, 2)));
    prompter.answer(AnsYes);
    form->Manryo_Check();
    EXPECT_TRUE(form->imDate1[2]->Value().isNull());

    form->imDate1[2]->setValue(QDate(2024, 6, 2));
    form->imText2[3]->setTag(QStringLiteral("00009000"));
    form->Manryo_Check();
    EXPECT_EQ(prompter.asked.size(), 2) << "record-book code 9: no question";
    settings::prtIni().cond1.I[111] = 0;
    form->imText2[3]->setTag(QStringLiteral("00000000"));
    form->Form_Load(); // settings are read at load
    form->Manryo_Check();
    EXPECT_EQ(prompter.asked.size(), 2) << "the check switched off";
}

TEST_F(DoitFormTest, NumberChangeRefusesAnIncompletePlateAndCancelsAnUnchangedOne)
{
    opening = {IntakeMode::NumberChange, false};
    open();
    form->imText1[0]->setText(QStringLiteral("品川"));
    form->imText1[3]->setText(QString());
    form->SSCommand1_Click(0);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().text, QStringLiteral("車両登録番号が間違っています！"));
    EXPECT_EQ(prompter.last().title, QStringLiteral("車両登録番号入力"));

    form->imText1[0]->setText(QStringLiteral("中古新規"));
    form->imText1[3]->setText(QStringLiteral("1234"));
    form->state().CarNoBefore = QStringLiteral("中古新規1234");
    bool changed = false;
    form->links().CarNo_Change = [&](intake::DoitForm&) { changed = true; };
    form->SSCommand1_Click(0);
    EXPECT_EQ(prompter.asked.size(), 1) << "a used-new vehicle needs no kana";
    EXPECT_FALSE(changed);
    QApplication::processEvents();
    EXPECT_TRUE(form.isNull() || !form->isVisible()) << "an unchanged plate cancels";
}

// A plate the number change refuses puts the focus back on the office; the screen stays.
TEST_F(DoitFormTest, ARefusedNumberChangeGivesTheOfficeTheFocus)
{
    opening = {IntakeMode::NumberChange, false};
    open();
    form->imText1[0]->setText(QStringLiteral("品川"));
    form->imText1[3]->setText(QString());
    form->SSCommand1[0]->setFocus();
    QApplication::processEvents();
    form->SSCommand1_Click(0);
    QApplication::processEvents();
    ASSERT_FALSE(form.isNull());
    EXPECT_EQ(prompter.titledTexts(),
              QStringList{QStringLiteral("車両登録番号入力|車両登録番号が間違っています！")});
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), form->imText1[0]);
}

// 中断 of a job the dealer host was asked for deletes that job only once the clerk lets the typed entries
// go, and then closes; No keeps the job and the screen.
TEST_F(DoitFormTest, CancelDeletesTheHostRequestedJobOnlyWhenTheEntriesMayGo)
{
    settings::sysIni().key.I[settings::sysinit::kLinkCpuKind] = 1;
    QStringList deleted;
    intakeLinks.Delete_Job = [&](const QString& carId) {
        deleted << carId;
        return true;
    };
    open();
    ASSERT_FALSE(form.isNull());
    form->state().HostRequested = intake::kTrue;
    form->state().JobCarId = QStringLiteral("HOSTJOB");
    ImText* name = form->imText1[14];
    name->setFocus();
    QApplication::processEvents();
    typeKeys(name, QStringLiteral("山田"));
    form->imText1[0]->setText(QStringLiteral("品川"));
    prompter.asked.clear();
    prompter.answer(AnsNo);
    form->SSCommand1_Click(1);
    QApplication::processEvents();
    ASSERT_FALSE(form.isNull());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(prompter.titledTexts(),
              QStringList{QStringLiteral("処理中断確認|変更を保存しないで終了しますか？")});
    EXPECT_TRUE(deleted.isEmpty()) << "No keeps the job";

    prompter.asked.clear();
    prompter.answer(AnsYes);
    form->SSCommand1_Click(1);
    for (int i = 0; i < 3 && form && form->isVisible(); ++i)
        QApplication::processEvents();
    EXPECT_EQ(deleted, QStringList{QStringLiteral("HOSTJOB")});
    EXPECT_TRUE(form.isNull() || !form->isVisible());
}

TEST_F(DoitFormTest, CompletionTimeFollowsTheClockUntilTheUserEditsIt)
{
    open();
    EXPECT_TRUE(form->Timer1.isActive());
    env::setNow(QDateTime(QDate(2024, 6, 3), QTime(10, 4, 30)));
    form->Timer1_Timer();
    EXPECT_EQ(form->ImTime2->Value(), QVariant(QTime(10, 4)));
    EXPECT_EQ(form->Timer1.interval(), 1000);
    env::setNow(QDateTime(QDate(2024, 6, 3), QTime(10, 5, 0)));
    form->Timer1_Timer();
    EXPECT_EQ(form->ImTime2->Value(), QVariant(QTime(10, 5)));
    EXPECT_EQ(form->Timer1.interval(), 60000) << "on the minute from the first whole minute";
    form->TimeEditing = intake::kTrue;
    env::setNow(QDateTime(QDate(2024, 6, 3), QTime(10, 6, 0)));
    form->Timer1_Timer();
    EXPECT_EQ(form->ImTime2->Value(), QVariant(QTime(10, 5)));
    form->TimeEditing = 0;
    form->state().IndexFound = intake::kTrue;
    form->state().NewInput = 0;
    form->Timer1_Timer();
    EXPECT_EQ(form->ImTime2->Value(), QVariant(QTime(10, 5))) << "a job in progress keeps its time";
    // A job whose data are still to come from the dealer host follows the clock.
    form->state().NewInput = intake::kTrue;
    form->Timer1_Timer();
    EXPECT_EQ(form->ImTime2->Value(), QVariant(QTime(10, 6)));
}

// The snapshot is the screen's truth: what it holds shows on the controls, and what is typed or chosen
// there is handed back into it, a box that settles on a value of its own handing that back.
TEST_F(DoitFormTest, TheSnapshotShowsOnTheControlsAndTheControlsHandTheirValuesIn)
{
    open();
    intake::DoitFields f = form->snapshot().f;
    f.imText1[8] = {QStringLiteral("トヨタ"), QStringLiteral("00010"), true, true};
    f.imDate1[0].Value = QDate(2022, 6, 10);
    f.ImNumber1[4].Value = 1250;
    f.LvCheck1[5].Value = 1;
    f.LvChoice1 = QStringLiteral("2");
    f.ImTime2 = QTime(17, 30);
    f.SSCommand1[3].Enabled = false;
    f.SSFrame2[3].Caption = QStringLiteral("車庫名");
    form->showFields(f);
    EXPECT_EQ(form->imText1[8]->text(), QStringLiteral("トヨタ"));
    EXPECT_EQ(form->imText1[8]->Tag(), QStringLiteral("00010"));
    EXPECT_EQ(form->imDate1[0]->date(), QDate(2022, 6, 10));
    EXPECT_EQ(form->ImNumber1[4]->Value(), QVariant(1250.0));
    EXPECT_EQ(form->LvCheck1[5]->Value(), QStringLiteral("1"));
    EXPECT_EQ(form->LvChoice1->Value(), QStringLiteral("2"));
    EXPECT_EQ(form->ImTime2->text(), QStringLiteral("PM05時30分"));
    EXPECT_FALSE(form->SSCommand1[3]->isEnabled());
    EXPECT_EQ(form->SSFrame2[3]->title(), QStringLiteral("車庫名"));

    // Typed and chosen on the controls: each hands its value in.
    form->imText1[10]->setFocus();
    typeKeys(form->imText1[10], QStringLiteral("ABC-123"));
    form->ImNumber1[7]->setValue(4690);
    form->imDate1[2]->setValue(QDate(2026, 6, 9));
    form->LvCheck1[4]->setValue(QStringLiteral("1"));
    form->ImTime2->setValue(QTime(9, 15));
    const intake::DoitFields& in = form->snapshot().f;
    EXPECT_EQ(in.imText1[10].Text, QStringLiteral("ABC-123"));
    EXPECT_EQ(in.ImNumber1[7].Value, 4690);
    EXPECT_EQ(in.imDate1[2].Value, QDate(2026, 6, 9));
    EXPECT_EQ(in.LvCheck1[4].Value, 1);
    EXPECT_EQ(in.ImTime2, QTime(9, 15));
    EXPECT_EQ(in.imText1[8].Text, QStringLiteral("トヨタ")) << "the rest stays as shown";
    // A code set on the field (as a code list sets it) is handed in with it.
    form->imText1[8]->setTag(QStringLiteral("00011"));
    EXPECT_EQ(in.imText1[8].Tag, QStringLiteral("00011"));
    // A box that settles on a value of its own once assigned hands that back: a number beyond its box
    // shows as 0, a record's zero date is no date, a text longer than its field is cut to its length.
    intake::DoitFields over = form->snapshot().f;
    over.ImNumber1[8].Value = 12345;
    over.imDate1[0].Value = QDate(1899, 12, 30);
    over.imText1[1].Text = QStringLiteral("50012");
    form->showFields(over);
    EXPECT_EQ(form->ImNumber1[8]->Value(), QVariant(0.0));
    EXPECT_EQ(form->snapshot().f.ImNumber1[8].Value, 0);
    EXPECT_TRUE(form->imDate1[0]->Value().isNull());
    EXPECT_FALSE(form->snapshot().f.imDate1[0].Value.isValid());
    EXPECT_EQ(form->snapshot().f.imText1[1].Text, form->imText1[1]->text());
    EXPECT_LT(form->snapshot().f.imText1[1].Text.size(), 5) << "the class number holds three characters";
}

} // namespace
} // namespace lm::test
