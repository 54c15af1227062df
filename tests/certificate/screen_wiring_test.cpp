// The certificate screen driven through its controls as the user drives them: each control event runs
// its rule and the screen shows what the rule returned (the kind's fields and indicators, the insurance
// rows in their places, the conversions of the fields, the colours of open and closed fields and of the
// date findings), carries out what a rule asks (the focus, keystrokes, a list dropped down, a beep), and
// the planned-date panel with the Esc key.

#include "screen_form_fixture.h"

#include "controls/CSComboBox.h"
#include "controls/ImDate.h"
#include "controls/ImNumber.h"
#include "controls/ImText.h"
#include "controls/LvChoice.h"
#include "controls/message_box_env.h"
#include "lmstool/ui/CodeListDialog.h"
#include "platform/env/env.h"
#include "settings/prtinit_settings.h"
#include "support/gui/char_rule_paste.h"
#include "support/gui/hand_on_entering.h"
#include "support/gui/leave_cases.h"
#include "support/lists/scripted_code_lists.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

namespace lm::certificate
{
namespace
{

const QColor kEntry(255, 255, 192);
const QColor kRed(255, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kYellow(255, 255, 0);
const QColor kCyan(0, 255, 255);
const QColor kBlack(0, 0, 0);
const QColor kGrey(0xC0, 0xC0, 0xC0);

class ScreenWiringTest : public test::ScreenFormFixture
{
protected:
    void SetUp() override
    {
        ScreenFormFixture::SetUp();
        env::setNow(QDateTime(QDate(2024, 6, 1), QTime(9, 0)));
        settings::PrtIniSettings& prt = settings::prtIni();
        prt.cond2 = settings::SectionValues(69);
        prt.HotekiPrtFlag.fill(1); // every kind prints every part
        setCond2("至保険期間月日自動表示", 1);
        setCond2("申請日土日指定禁止", 1);
        setCond2("走行距離単位○", 1);
        setCond2("日付チェック", 1);
    }
    void TearDown() override
    {
        ScreenFormFixture::TearDown();
        env::setNow(std::nullopt);
    }
    static void setCond2(const char* key, int value)
    {
        const int at = int(settings::prtinit::kPrtIniKey2List.split(u':').indexOf(QString::fromUtf8(key)));
        ASSERT_GE(at, 0) << key;
        settings::prtIni().cond2.I[at] = value;
    }
    static QColor back(const QWidget* w) { return w->palette().color(QPalette::Base); }
    static QColor text(const QWidget* w) { return w->palette().color(QPalette::Text); }
    static QColor fore(const QLabel* l) { return l->palette().color(QPalette::WindowText); }
    static QColor face(const QWidget* w) { return w->palette().color(QPalette::Button); }
    static QColor buttonFace() { return QApplication::palette().color(QPalette::Button); }
    // Leaves the focused control as Tab does.
    void tab()
    {
        QWidget* from = QApplication::focusWidget();
        ASSERT_TRUE(from);
        QTest::keyClick(from, Qt::Key_Tab);
        settle();
    }
    void key(QWidget* w, Qt::Key k)
    {
        QTest::keyClick(w, k);
        settle();
    }
    // A date typed into a date field as the program sets it, the field having the focus.
    void enterDate(int index, const QDate& d)
    {
        focus(form->imDate1[size_t(index)]);
        form->imDate1[size_t(index)]->setValue(d);
    }
    QWidget* focused() const { return QApplication::focusWidget(); }
    // A click on a check box's square.
    void clickBox(QCheckBox* box)
    {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
        settle();
    }
};

TEST_F(ScreenWiringTest, KindPickedInTheListSetsTheFieldsTheIndicatorsAndTheCertificateKind)
{
    // The structure change prints no chassis number.
    settings::prtIni().HotekiPrtFlag[size_t(6 * 21 + 7)] = 0;
    openActive();
    CSComboBox* kinds = form->CSComboBox1[0];
    ASSERT_EQ(kinds->currentIndex(), -1) << "a job without insurance row opens with no kind chosen";

    focus(kinds);
    kinds->hidePopup(); // the list dropped down on entry
    settle();
    key(kinds, Qt::Key_Down);
    ASSERT_EQ(kinds->currentIndex(), 0);
    EXPECT_EQ(form->state().CertKind, kKeizoku);
    EXPECT_TRUE(form->SSCheck1[2]->isEnabled()) << "the sticker of a 継続 certificate";
    key(kinds, Qt::Key_Down);
    ASSERT_EQ(kinds->currentIndex(), 1);
    EXPECT_EQ(form->state().AppKind, kGentei);
    EXPECT_EQ(form->state().CertKind, kGentei);
    // 限 black, 保 grey, in the title and in the phrase; the sticker belongs to 継続 alone.
    EXPECT_EQ(fore(form->SSPanel2[1]), kBlack);
    EXPECT_EQ(fore(form->SSPanel2[0]), kGrey);
    EXPECT_EQ(fore(form->SSPanel3[1]), kBlack);
    EXPECT_EQ(fore(form->SSPanel3[0]), kGrey);
    EXPECT_FALSE(form->SSCheck1[2]->isEnabled());
    EXPECT_TRUE(form->imText1[1]->isEnabled());

    key(kinds, Qt::Key_Down);
    ASSERT_EQ(kinds->currentIndex(), 2);
    EXPECT_EQ(form->state().CertKind, kKozoHenko);
    EXPECT_EQ(form->SSPanel1[2]->text(), QStringLiteral("構"));
    EXPECT_EQ(fore(form->SSPanel2[0]), kBlack);
    EXPECT_EQ(fore(form->SSPanel2[1]), kGrey);
    // A part the kind does not print is closed on the button face, its caption greyed; an open one
    // stands on the entry colour.
    EXPECT_FALSE(form->imText1[1]->isEnabled());
    EXPECT_FALSE(form->Label1[14]->isEnabled());
    EXPECT_EQ(back(form->imText1[1]), buttonFace());
    EXPECT_TRUE(form->Label1[16]->isEnabled());
    EXPECT_EQ(back(form->imText1[2]), kEntry);
}

TEST_F(ScreenWiringTest, InsuranceRowButtonsActOnTheRowInTheirPlace)
{
    openActive();
    const QStringList captions = {QStringLiteral("消去"), QStringLiteral("↑"), QStringLiteral("↓")};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(form->SSCommand2[size_t(i)]->text(), captions[i % 3]) << i;
    form->imText1[5]->setText(QStringLiteral("A-1"));
    form->imText1[7]->setText(QStringLiteral("B-2"));
    form->imText1[9]->setText(QStringLiteral("C-3"));

    // ↓ of place 3: that row goes to place 1, the others down.
    QTest::mouseClick(form->SSCommand2[8], Qt::LeftButton);
    settle();
    EXPECT_EQ(form->snapshot().f.InsRowPanel, (std::array<int, 3>{8, 6, 7}));
    EXPECT_EQ(form->Label1[41]->text(), QStringLiteral("②"));
    EXPECT_EQ(form->Label1[42]->text(), QStringLiteral("③"));
    EXPECT_EQ(form->Label1[43]->text(), QStringLiteral("①"));
    form->layout()->activate();
    EXPECT_LT(form->SSPanel1Rows[8]->y(), form->SSPanel1Rows[6]->y());
    EXPECT_LT(form->SSPanel1Rows[6]->y(), form->SSPanel1Rows[7]->y());
    // The buttons stay in their places.
    EXPECT_LT(form->SSCommand2[0]->mapTo(form, QPoint()).y(), form->SSCommand2[3]->mapTo(form, QPoint()).y());

    // 消去 of place 2 empties the row now there (data row 1) and puts the focus in its number.
    QTest::mouseClick(form->SSCommand2[3], Qt::LeftButton);
    settle();
    EXPECT_EQ(form->imText1[5]->Text(), QString());
    EXPECT_EQ(form->imText1[7]->Text(), QStringLiteral("B-2"));
    EXPECT_EQ(form->imText1[9]->Text(), QStringLiteral("C-3"));
    EXPECT_EQ(focused(), form->imText1[5]);

    // ↑ of place 1 rotates up: place 1 -> 3.
    QTest::mouseClick(form->SSCommand2[1], Qt::LeftButton);
    settle();
    EXPECT_EQ(form->snapshot().f.InsRowPanel, (std::array<int, 3>{6, 7, 8}));
    EXPECT_EQ(form->Label1[41]->text(), QStringLiteral("①"));
}

TEST_F(ScreenWiringTest, FieldsAreConvertedAsTheyAreEnteredAndLeft)
{
    vehicle.走行距離[0] = 12300; // the last mileage
    vehicle.走行距離[1] = 20000; // taken at this visit's intake
    writeVehicle();
    openActive();

    // Entering trims; leaving the chassis number makes it half width and upper case.
    form->imText1[3]->setText(QStringLiteral("  東京都港区  "));
    focus(form->imText1[3]);
    EXPECT_EQ(form->imText1[3]->Text(), QStringLiteral("東京都港区"));
    form->imText1[1]->setText(QStringLiteral("ａｂｃ-123"));
    focus(form->imText1[1]);
    tab();
    EXPECT_EQ(form->imText1[1]->Text(), QStringLiteral("ABC-123"));

    // Capacity: a letter is refused, a formula closes and zeroes the second value and widens the box,
    // zeros become "0".
    focus(form->ImText5);
    form->ImText5->selectAll();
    QTest::keyClicks(form->ImText5, QStringLiteral("2A+3"));
    settle();
    EXPECT_EQ(form->ImText5->Text(), QStringLiteral("2+3"));
    EXPECT_FALSE(form->ImNumber1[2]->isEnabled());
    EXPECT_EQ(form->ImNumber1[2]->Value().toInt(), 0);
    EXPECT_EQ(form->ImText5->width(), 1650 / 15);
    form->ImText5->selectAll();
    QTest::keyClicks(form->ImText5, QStringLiteral("00"));
    settle();
    EXPECT_EQ(form->ImText5->Text(), QStringLiteral("0"));
    EXPECT_TRUE(form->ImNumber1[2]->isEnabled());
    EXPECT_EQ(form->ImText5->width(), 570 / 15);

    // A minus typed in a number is dropped, the figure kept.
    focus(form->ImNumber1[3]);
    form->ImNumber1[3]->selectAll();
    QTest::keyClicks(form->ImNumber1[3], QStringLiteral("-50"));
    tab();
    EXPECT_EQ(form->ImNumber1[3]->Value().toInt(), 50);

    // Mileage: below the intake reading the odometer was exchanged; leaving gives the printed figure.
    ASSERT_TRUE(form->imNumber2[0]->isEnabled());
    focus(form->imNumber2[0]);
    form->imNumber2[0]->setValue(12345);
    settle();
    EXPECT_TRUE(form->SSCheck2->isChecked());
    focus(form->imNumber2[1]);
    EXPECT_EQ(form->imNumber2[1]->Value().toInt(), 12300);
    form->imNumber2[1]->setValue(12399);
    focus(form->imNumber2[0]);
    EXPECT_EQ(form->imNumber2[1]->Value().toInt(), 12300) << "cut to hundreds";
    form->imNumber2[0]->setValue(25000);
    settle();
    EXPECT_FALSE(form->SSCheck2->isChecked());
    // The exchange box shows the rule's finding: a click by hand does not change it.
    ASSERT_TRUE(form->SSCheck2->isEnabled());
    clickBox(form->SSCheck2);
    EXPECT_FALSE(form->SSCheck2->isChecked());

    // The issue date, left, becomes the sticker date.
    enterDate(0, QDate(2024, 5, 30));
    tab();
    EXPECT_EQ(form->imDate1[8]->Value().toDate(), QDate(2024, 5, 30));
}

// The capacity judges a paste as typed keys: a refused one is said, full-width digits come in narrowed.
TEST_F(ScreenWiringTest, ACapacityPasteGoesByItsRuleAndFullWidthDigitsAreTakenNarrowed)
{
    writeVehicle();
    openActive();
    test::CharRulePastes_Hold({{"乗車定員", form->ImText5, QStringLiteral("5人"), QStringLiteral("２＋３"),
                                QStringLiteral("2+3")}});
}

TEST_F(ScreenWiringTest, KeysListsAndBeepsTheRulesAskFor)
{
    test::ScriptedCodeLists lists;
    codeLists = lists.ports();
    openActive();

    // An empty insurance end takes the month and day of the start; the caret waits in the year.
    form->imDate1[2]->setValue(QDate(2024, 4, 1));
    form->imDate1[3]->setValue(QVariant());
    focus(form->imDate1[3]);
    EXPECT_EQ(form->imDate1[3]->text(), QStringLiteral("R.04.01"));
    EXPECT_EQ(form->imDate1[3]->cursorPosition(), 1);
    QTest::keyClicks(form->imDate1[3], QStringLiteral("8"));
    tab();
    EXPECT_EQ(form->imDate1[3]->Value().toDate(), QDate(2026, 4, 1));

    // An insurer list with nothing chosen drops down on entry.
    focus(form->CSComboBox1[1]);
    EXPECT_TRUE(form->CSComboBox1[1]->view()->isVisible());
    form->CSComboBox1[1]->hidePopup();
    settle();

    // Enter in a list moves on; Enter in the unit choice goes to 登録, which shows the focus in cyan.
    focus(form->CSComboBox1[4]);
    key(form->CSComboBox1[4], Qt::Key_Return);
    EXPECT_NE(focused(), form->CSComboBox1[4]);
    QAbstractButton* km = form->LvChoice1->button(0);
    focus(km);
    key(km, Qt::Key_Return);
    EXPECT_EQ(focused(), form->SSCommand1[0]);
    EXPECT_EQ(face(form->SSCommand1[0]), kCyan);
    // A row button likewise, and its own colour comes back when it is left.
    const QColor rowFace = face(form->SSCommand2[4]);
    focus(form->SSCommand2[4]);
    EXPECT_EQ(face(form->SSCommand2[4]), kCyan);
    focus(form->imText1[2]);
    EXPECT_EQ(face(form->SSCommand2[4]), rowFace);

    // The paper or electronic choice of a row without insurer is passed over, left without a choice.
    QAbstractButton* paper = form->LvChoice2[1]->button(1);
    focus(paper);
    EXPECT_NE(focused()->parentWidget(), form->LvChoice2[1]);
    EXPECT_EQ(form->LvChoice2[1]->Value(), QString());

    // Down arrow in 用途 opens the use list; closed without a choice, Enter moves on all the same.
    lists.cancel(QStringLiteral("用途"));
    focus(form->imText1[4]);
    const QString use = form->imText1[4]->Text();
    key(form->imText1[4], Qt::Key_Down);
    EXPECT_EQ(lists.openedKinds(), QStringList{QStringLiteral("用途")});
    EXPECT_EQ(form->imText1[4]->Text(), use);
    EXPECT_NE(focused(), form->imText1[4]);

    // "0" typed in the user's name beeps and opens the name list; the keep entry leaves the "0" there
    // with the focus, ready to be typed over.
    lists.chooseCode(QStringLiteral("保適氏名"), QStringLiteral("8"));
    focus(form->imText1[2]);
    form->imText1[2]->selectAll();
    const int beeps = prompter.beeps;
    QTest::keyClicks(form->imText1[2], QStringLiteral("0"));
    settle();
    EXPECT_EQ(prompter.beeps, beeps + 1);
    EXPECT_EQ(lists.opened.last().caption, QStringLiteral("使用者の氏名"));
    EXPECT_EQ(form->imText1[2]->Text(), QStringLiteral("0"));
    EXPECT_EQ(focused(), form->imText1[2]);

    // A mouse press on the requester's name opens its list; the requester of the customer record is
    // taken and Enter moves on.
    lists.chooseCode(QStringLiteral("保適氏名"), QStringLiteral("1"));
    QTest::mouseClick(form->imText1[11], Qt::LeftButton);
    settle();
    EXPECT_EQ(lists.opened.last().caption, QStringLiteral("整備依頼者の氏名"));
    EXPECT_EQ(form->imText1[11]->Text(), QStringLiteral("株式会社依頼"));
    EXPECT_NE(focused(), form->imText1[11]);
    lists.expectAllUsed();
}

// The requester's name taken from its code list is an entry as a typed one is: 中断 or × drops it only
// when the clerk says so; the names the opening filled in are none.
class CertificateLeaveTest : public ScreenWiringTest, public ::testing::WithParamInterface<test::LeaveCase>
{
};

TEST_P(CertificateLeaveTest, ACodeListChoiceIsDroppedOnlyWhenTheClerkSaysSo)
{
    const test::LeaveCase& c = GetParam();
    test::ScriptedCodeLists lists;
    codeLists = lists.ports();
    openActive();
    if (c.typed) {
        lists.chooseCode(QStringLiteral("保適氏名"), QStringLiteral("1"));
        QTest::mouseClick(form->imText1[11], Qt::LeftButton);
        settle();
        ASSERT_EQ(form->imText1[11]->Text(), QStringLiteral("株式会社依頼"));
    }
    lists.expectAllUsed();
    test::leaveAnswering(c, prompter, form, form->SSCommand1[Abandon], [&] { settle(); });
    EXPECT_EQ(form && form->isVisible(), c.stays);
    if (c.stays) {
        EXPECT_EQ(form->imText1[11]->Text(), QStringLiteral("株式会社依頼")) << "the choice is kept";
    }
}

INSTANTIATE_TEST_SUITE_P(Leaves, CertificateLeaveTest, ::testing::ValuesIn(test::leaveCases()),
                         test::leaveCaseName);

TEST_F(ScreenWiringTest, DateFindingsAndAWeekendFinalDateAreColoured)
{
    openActive();
    // The final-application date opens with its box.
    ASSERT_TRUE(form->SSCheck1[1]->isEnabled());
    ASSERT_FALSE(form->SSCheck1[1]->isChecked());
    clickBox(form->SSCheck1[1]);
    ASSERT_TRUE(form->SSCheck1[1]->isChecked());
    ASSERT_TRUE(form->imDate1[7]->isEnabled());
    EXPECT_EQ(back(form->imDate1[7]), kEntry);

    // A Sunday typed as the final-application date: yellow with red text, and the notice.
    enterDate(7, QDate(2024, 6, 9));
    tab();
    EXPECT_EQ(back(form->imDate1[7]), kYellow);
    EXPECT_EQ(text(form->imDate1[7]), kRed);
    ASSERT_FALSE(prompter.asked.isEmpty());
    EXPECT_EQ(prompter.last().text, QStringLiteral("入力した 2024/06/09 は 日曜日 です！"));
    EXPECT_EQ(prompter.last().title, QStringLiteral("最終検査申請日確認"));
    // Entering the box again gives it the entry colour back.
    focus(form->imDate1[7]);
    EXPECT_EQ(back(form->imDate1[7]), kEntry);

    // An issue date before the inspection date stops the print and marks both boxes red, white text.
    form->imDate1[7]->setValue(QDate(2024, 6, 10));
    form->imDate1[1]->setValue(QDate(2024, 6, 1));
    form->imDate1[0]->setValue(QDate(2024, 5, 31));
    form->imDate1[8]->setValue(QDate(2024, 5, 31));
    prompter.defaultAnswer = 7; // No, should the screen ask instead of stopping
    QTest::mouseClick(form->SSCommand1[2], Qt::LeftButton);
    settle();
    ASSERT_FALSE(form.isNull());
    EXPECT_EQ(prompter.last().title, QStringLiteral("日付データ不正！"));
    for (int i : {0, 1}) {
        EXPECT_EQ(back(form->imDate1[size_t(i)]), kRed) << i;
        EXPECT_EQ(text(form->imDate1[size_t(i)]), kWhite) << i;
    }
    EXPECT_EQ(back(form->imDate1[4]), kEntry) << "a box without a finding";
}

TEST_F(ScreenWiringTest, PlannedDatePanelClosesWithEscAndEscOtherwiseAbandons)
{
    setCond2("申請日算出方式", 1);
    openActive();
    // The old insurance ends 9 days after the inspection: ticking the automatic calculation asks for the
    // planned date.
    form->imDate1[1]->setValue(QDate(2024, 6, 1));
    form->imDate1[6]->setValue(QDate(2024, 6, 10));
    ASSERT_FALSE(form->SSCheck1[0]->isChecked());
    clickBox(form->SSCheck1[0]);
    ASSERT_FALSE(form->Picture2->isHidden());
    EXPECT_TRUE(form->SSCheck1[1]->isChecked());
    EXPECT_EQ(form->imDate1[7]->Value().toDate(), QDate(2024, 6, 10));
    EXPECT_FALSE(form->SSFrame1[1]->isEnabled());
    EXPECT_FALSE(form->CSComboBox1[0]->isEnabled());
    EXPECT_FALSE(form->SSCommand1[0]->isEnabled());
    EXPECT_FALSE(form->SSCommand4[0]->isEnabled());
    EXPECT_TRUE(form->SSCommand1[1]->isEnabled()) << "中断 stays usable";
    EXPECT_EQ(focused(), form->SSCommand3);

    // Esc closes the panel, enables the screen and returns to the old insurance expiry.
    key(form->SSCommand3, Qt::Key_Escape);
    EXPECT_TRUE(form->Picture2->isHidden());
    EXPECT_TRUE(form->SSFrame1[1]->isEnabled());
    EXPECT_TRUE(form->SSCommand1[0]->isEnabled());
    EXPECT_EQ(focused(), form->imDate1[6]);
    ASSERT_FALSE(form.isNull());

    // With the panel hidden Esc is 中断: the screen closes and releases the lock.
    QTest::keyClick(form->imDate1[6], Qt::Key_Escape);
    for (int i = 0; i < 5 && form; ++i)
        QApplication::processEvents();
    EXPECT_FALSE(QFileInfo::exists(PrintLock_Path(dbDir)));
}

TEST_F(ScreenWiringTest, PlannedDateConfirmedWithOkKeepsTheFinalDate)
{
    setCond2("申請日算出方式", 1);
    openActive();
    clickBox(form->SSCheck1[0]);
    form->imDate1[1]->setValue(QDate(2024, 6, 1));
    // Leaving the old insurance expiry 9 days after the inspection asks for the planned date.
    enterDate(6, QDate(2024, 6, 10));
    tab();
    ASSERT_FALSE(form->Picture2->isHidden());
    EXPECT_EQ(form->ImDate2->Value().toDate(), QDate(2024, 6, 1)) << "today";
    prompter.answer(6);
    QTest::mouseClick(form->SSCommand3, Qt::LeftButton);
    settle();
    EXPECT_EQ(prompter.last().text, QStringLiteral("2024/06/01 の 土曜日 で宜しいですか？"));
    EXPECT_TRUE(form->Picture2->isHidden());
    EXPECT_TRUE(form->SSCheck1[1]->isChecked());
    EXPECT_EQ(focused(), form->imDate1[7]);

    // The help of the final date explains the method in force, titled with the button's caption.
    QTest::mouseClick(form->SSCommand4[2], Qt::LeftButton);
    settle();
    EXPECT_EQ(prompter.last().title, QStringLiteral("最終検査申請日の算出方法説明"));
    EXPECT_TRUE(
        prompter.last().text.startsWith(QStringLiteral("今現在設定されている最終検査申請日の算出方法は")));
}

// In the 北海道 edition the screen is minimised after the store for the issue register; a program without
// the register screen brings it back at once, and the pending print starts as after the register.
TEST_F(ScreenWiringTest, HokkaidoPrintGoesOnWhenTheRegisterScreenIsMissing)
{
    settings::sysIni().key.I[settings::sysinit::kKankatsu] = 0;
    Screen_Unregister(screens, ScreenId::DaichoForm);
    QMdiArea area;
    area.resize(1200, 800);
    area.show();
    ASSERT_NO_FATAL_FAILURE(test::openCertificateScreen(screens, dbDir, form, &area));
    auto* window = qobject_cast<QMdiSubWindow*>(form->parentWidget());
    ASSERT_TRUE(form->settings().hokkaido());
    prompter.asked.clear();

    form->state().MinimizeToRegister = 1;
    window->showMinimized();
    for (int i = 0; i < 20 && !form->Timer1.isActive(); ++i)
        QApplication::processEvents();
    ASSERT_FALSE(prompter.asked.empty());
    EXPECT_EQ(prompter.asked.front().text,
              QStringLiteral("画面『DaichoForm』はこのバージョンに組み込まれていません｡"));
    EXPECT_FALSE(window->isMinimized());
    EXPECT_TRUE(form->Timer1.isActive()) << "the deferred print is started";
    form->Timer1.stop();
}

TEST_F(ScreenWiringTest, EveryActivationPlacesTheScreenAtTheTopCentre)
{
    QMdiArea area;
    area.resize(1200, 800);
    area.show();
    ASSERT_NO_FATAL_FAILURE(test::openCertificateScreen(screens, dbDir, form, &area));
    auto* window = qobject_cast<QMdiSubWindow*>(form->parentWidget());
    QMdiSubWindow* other = area.addSubWindow(new QWidget);
    other->show();
    area.setActiveSubWindow(other);
    settle();
    window->move(40, 120);
    area.setActiveSubWindow(window);
    settle();
    EXPECT_EQ(window->y(), 0);
    EXPECT_EQ(window->x(), std::max(0, (area.viewport()->width() - window->width()) / 2));
}

TEST_F(ScreenWiringTest, DateLeftWhileAbortIsHeldStartsNothing)
{
    setCond2("申請日算出方式", 1);
    openActive();
    clickBox(form->SSCheck1[0]);
    form->imDate1[1]->setValue(QDate(2024, 6, 1));
    enterDate(6, QDate(2024, 6, 10));
    QTest::mousePress(form->SSCommand1[1], Qt::LeftButton);
    settle();
    EXPECT_TRUE(form->Picture2->isHidden()) << "nothing recalculated";
    // Released away from the button: no click, the screen stays.
    QTest::mouseRelease(form->SSCommand1[1], Qt::LeftButton, {}, QPoint(-20, -20));
    settle();
    ASSERT_FALSE(form.isNull());
    EXPECT_TRUE(form->Picture2->isHidden());
}

// A date check colours its findings before its message is shown, and each run starts from the plain
// colours: a red box entered again takes the entry colour, and after a run without findings the next
// question of the command stands over plain boxes.
TEST_F(ScreenWiringTest, DateFindingsAreColouredBeforeTheirMessageAndGoWhenABoxIsEntered)
{
    const int guard =
        int(settings::sysinit::kSysIniKeyList.split(u':').indexOf(QStringLiteral("ヒューマンエラー防止")));
    ASSERT_GE(guard, 0);
    settings::sysIni().key.I[guard] = 1;
    openActive();
    if (!form->SSCheck1[0]->isChecked())
        clickBox(form->SSCheck1[0]);
    for (int i : {0, 1, 2, 3, 4, 5, 6})
        ASSERT_TRUE(form->imDate1[size_t(i)]->isEnabled()) << i;
    const auto set = [this](int i, const QDate& d) { form->imDate1[size_t(i)]->setValue(d); };
    for (int i : {0, 1, 8})
        set(i, QDate(2024, 6, 1)); // 標章交付日 whether it is open or not
    set(2, QDate(2023, 7, 31));
    set(3, QDate(2026, 7, 31));
    set(4, QDate(2024, 7, 1));
    set(5, QDate(2026, 7, 1));
    set(6, QDate(2024, 7, 1)); // 現保険満了 on the day of 現車検満了
    if (form->imDate1[7]->isEnabled())
        set(7, QDate(2024, 6, 10));
    settle();

    struct Seen {
        QString title, text;
        QList<QColor> backs; // 現車検満了, 現保険満了, 適合証交付日
    };
    QList<Seen> seen;
    prompter.onAsk = [&](const MessageRequest& r) {
        seen.append(
            {r.title, r.text, {back(form->imDate1[4]), back(form->imDate1[6]), back(form->imDate1[0])}});
    };
    prompter.defaultAnswer = 7; // No to any question after the checks
    QTest::mouseClick(form->SSCommand1[2], Qt::LeftButton);
    settle();
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen[0].title, QStringLiteral("日付データ不正！"));
    EXPECT_TRUE(seen[0].text.startsWith(QStringLiteral("更新前の保険満了日が更新前の車検満了日と同日です！")))
        << seen[0].text.toStdString();
    EXPECT_EQ(seen[0].backs, QList<QColor>({kRed, kRed, kEntry}));
    EXPECT_EQ(back(form->imDate1[4]), kRed);
    EXPECT_EQ(back(form->imDate1[6]), kRed);

    // The clerk clicks into the red 現保険満了: it takes the entry colour, 現車検満了 stays red.
    QTest::mouseClick(form->imDate1[6], Qt::LeftButton);
    settle();
    ASSERT_EQ(focused(), form->imDate1[6]);
    EXPECT_EQ(back(form->imDate1[6]), kEntry);
    EXPECT_EQ(text(form->imDate1[6]), text(form->imDate1[0]));
    EXPECT_EQ(back(form->imDate1[4]), kRed);

    // The print pressed from the preview window leaves the focus in 現保険満了: marked red while it
    // holds the focus, a click into it gives it the entry colour.
    form->SSCommand1_Click(2);
    settle();
    ASSERT_EQ(focused(), form->imDate1[6]);
    ASSERT_EQ(back(form->imDate1[6]), kRed);
    QTest::mouseClick(form->imDate1[6], Qt::LeftButton);
    settle();
    EXPECT_EQ(back(form->imDate1[6]), kEntry);
    EXPECT_EQ(back(form->imDate1[4]), kRed);

    // Corrected, the next print passes the date check: its next question stands over plain boxes.
    set(6, QDate(2024, 7, 2));
    seen.clear();
    QTest::mouseClick(form->SSCommand1[2], Qt::LeftButton);
    settle();
    ASSERT_FALSE(seen.isEmpty());
    EXPECT_NE(seen[0].title, QStringLiteral("日付データ不正！"));
    EXPECT_EQ(seen[0].backs, QList<QColor>({kEntry, kEntry, kEntry})) << seen[0].title.toStdString();
    prompter.onAsk = nullptr;
}

// Only the control holding the focus shows it, also where a rule run as a control is entered hands the
// focus on before the screen sees the focus-in: the date box passed through keeps its finding's colour and
// is not taken as entered, the button passed through keeps its face.
TEST_F(ScreenWiringTest, OnlyTheControlHoldingTheFocusShowsItWhenTheFocusIsHandedOnAsItIsEntered)
{
    openActive();
    QWidget* date = form->imDate1[3];
    QPushButton* store = form->SSCommand1[0];
    QPushButton* stop = form->SSCommand1[1];
    focus(form->imDate1[2]);
    HotekiSnapshot marked = form->snapshot();
    marked.f.imDate1Mark[3] = kDateMarkFinding;
    form->take(marked);
    ASSERT_EQ(back(date), kRed);

    test::HandOnEntering toStore(store);
    date->installEventFilter(&toStore);
    date->setFocus(Qt::TabFocusReason);
    settle();
    date->removeEventFilter(&toStore);
    ASSERT_EQ(focused(), store);
    EXPECT_EQ(back(date), kRed) << "the date box only passed the focus on";
    EXPECT_EQ(form->state().DateFieldActive, 0);
    EXPECT_EQ(face(store), kCyan);

    test::HandOnEntering toStop(stop);
    form->imText1[0]->setFocus(Qt::TabFocusReason);
    settle();
    store->installEventFilter(&toStop);
    store->setFocus(Qt::TabFocusReason);
    settle();
    store->removeEventFilter(&toStop);
    ASSERT_EQ(focused(), stop);
    EXPECT_EQ(face(stop), kCyan);
    EXPECT_NE(face(store), kCyan) << "登録 only passed the focus on";
    form->imText1[0]->setFocus(Qt::TabFocusReason);
    settle();
    EXPECT_NE(face(stop), kCyan);
    EXPECT_EQ(back(date), kRed);
}

TEST_F(ScreenWiringTest, CalendarClosingEntersTheDateFieldAgain)
{
    openActive();
    form->imDate1[2]->setValue(QDate(2024, 4, 1));
    form->imDate1[3]->setValue(QVariant());
    focus(form->imDate1[3]);
    ASSERT_EQ(form->imDate1[3]->text(), QStringLiteral("R.04.01"));
    // The field marked by a date check, then emptied by the user before the calendar opens.
    HotekiSnapshot marked = form->snapshot();
    marked.f.imDate1Mark[3] = kDateMarkFinding;
    form->take(marked);
    ASSERT_EQ(back(form->imDate1[3]), kRed);
    form->imDate1[3]->selectAll();
    key(form->imDate1[3], Qt::Key_Backspace);
    ASSERT_EQ(form->imDate1[3]->text(), QString());

    // Closed without a date: the field is entered again, its colours and the pre-typed month and day
    // back, the caret in the year.
    key(form->imDate1[3], Qt::Key_F4);
    QCalendarWidget* calendar = form->imDate1[3]->dropDown();
    ASSERT_TRUE(calendar && calendar->isVisible());
    key(calendar, Qt::Key_Escape);
    EXPECT_FALSE(calendar->isVisible());
    EXPECT_EQ(focused(), form->imDate1[3]);
    EXPECT_EQ(form->imDate1[3]->text(), QStringLiteral("R.04.01"));
    EXPECT_EQ(form->imDate1[3]->cursorPosition(), 1);
    EXPECT_EQ(back(form->imDate1[3]), kEntry);

    // A date picked stays as picked.
    key(form->imDate1[3], Qt::Key_F4);
    ASSERT_TRUE(calendar->isVisible());
    Q_EMIT calendar->clicked(QDate(2026, 4, 1));
    settle();
    EXPECT_EQ(form->imDate1[3]->text(), QStringLiteral("R08.04.01"));
    tab();
    EXPECT_EQ(form->imDate1[3]->Value().toDate(), QDate(2026, 4, 1));
}

// "0" opens a name list whoever puts it there once the screen is filled; the texts the opening puts in
// the fields open nothing, and the text kept by the keep entry is no new text.
TEST_F(ScreenWiringTest, ZeroPutInByTheProgramOpensTheListButNotOnOpening)
{
    KokyakuRec customer;
    customer.車両ID = test::CarA;
    customer.使用者 = QStringLiteral("0");
    customer.依頼者 = QStringLiteral("株式会社依頼");
    write([&](int& m) { return Kokyaku_Access(ModeWrite, customer, m); });
    AllDB_Close();
    test::ScriptedCodeLists lists;
    codeLists = lists.ports();
    openActive();
    ASSERT_EQ(form->imText1[2]->Text(), QStringLiteral("0"));
    EXPECT_TRUE(lists.opened.isEmpty());
    EXPECT_EQ(prompter.beeps, 0);

    // The requester's name takes the customer's user, "0": the beep and its list again, where the
    // requester of the customer record is taken.
    lists.chooseCode(QStringLiteral("保適氏名"), QStringLiteral("0"));
    lists.chooseCode(QStringLiteral("保適氏名"), QStringLiteral("1"));
    focus(form->imText1[11]);
    key(form->imText1[11], Qt::Key_Down);
    settle();
    ASSERT_EQ(lists.opened.size(), 2);
    EXPECT_EQ(lists.opened[1].caption, QStringLiteral("整備依頼者の氏名"));
    EXPECT_EQ(prompter.beeps, 1);
    EXPECT_EQ(form->imText1[11]->Text(), QStringLiteral("株式会社依頼"));

    // The keep entry on the user's "0" leaves it, with the focus, and opens nothing more.
    lists.chooseCode(QStringLiteral("保適氏名"), QStringLiteral("8"));
    focus(form->imText1[2]);
    key(form->imText1[2], Qt::Key_Down);
    settle();
    EXPECT_EQ(lists.opened.size(), 3);
    EXPECT_EQ(form->imText1[2]->Text(), QStringLiteral("0"));
    EXPECT_EQ(focused(), form->imText1[2]);
    EXPECT_EQ(prompter.beeps, 1);
    lists.expectAllUsed();
}

// The real name list on a name field: the entry confirmed with Enter is taken as a double-click takes it
// (the source written into the field, the focus moved on), on the user's field and on a policy holder's.
TEST_F(ScreenWiringTest, EnterInTheNameListTakesTheEntryAsADoubleClick)
{
    openActive();
    ASSERT_TRUE(form);
    struct Case {
        int index;
        bool enter; // false: the entry is double-clicked
    };
    for (const Case c : {Case{2, true}, Case{6, true}, Case{11, true}, Case{6, false}}) {
        ImText* field = form->imText1[size_t(c.index)];
        ASSERT_TRUE(field->isEnabled()) << c.index;
        field->setText(QStringLiteral("前の名前"));
        focus(field);
        QString caption;
        test::whenBoxShows<CodeListDialog>([&caption, c](CodeListDialog* d) {
            caption = d->windowTitle();
            QListWidget* list = d->list();
            // The second entry: F顧客 依頼者.
            if (c.enter) {
                QTest::keyClick(list, Qt::Key_Home);
                QTest::keyClick(list, Qt::Key_Down);
                QTest::keyClick(list, Qt::Key_Return);
            } else {
                list->setCurrentRow(1);
                const QRect at = list->visualItemRect(list->item(1));
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at.center());
                QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at.center());
            }
            // A list still open here took nothing: close it so that the test goes on.
            if (d->isVisible())
                d->reject();
        });
        key(field, Qt::Key_Down);
        settle();
        EXPECT_FALSE(caption.isEmpty()) << c.index << ": no list opened";
        EXPECT_EQ(field->Text(), QStringLiteral("株式会社依頼"))
            << c.index << (c.enter ? " Enter" : " double-click");
        EXPECT_NE(focused(), field) << c.index;
    }
}

// Tab goes through the insurance rows as they stand: each row's number, insurer, holder and paper or
// electronic choice, then the buttons of its place.
TEST_F(ScreenWiringTest, TabFollowsTheInsuranceRowsInTheirPlaces)
{
    openActive();
    for (int n = 0; n < 3; ++n) {
        form->imText1[size_t(5 + 2 * n)]->setText(QStringLiteral("NO-%1").arg(n + 1));
        form->CSComboBox1[size_t(1 + n)]->setCurrentIndex(0);
        form->imText1[size_t(6 + 2 * n)]->setText(QStringLiteral("契約者%1").arg(n + 1));
    }
    // What Tab reaches from the first row's number on: the row controls in order (a choice's items as
    // the choice), until the focus leaves the rows.
    const auto rowControl = [this](QWidget* w) -> QWidget* {
        for (size_t n = 1; n <= 3; ++n)
            if (w && w->parentWidget() == form->LvChoice2[n])
                return form->LvChoice2[n];
        for (size_t i = 5; i <= 10; ++i)
            if (w == form->imText1[i])
                return w;
        for (size_t n = 1; n <= 3; ++n)
            if (w == form->CSComboBox1[n])
                return w;
        for (QPushButton* b : form->SSCommand2)
            if (w == b)
                return w;
        return nullptr;
    };
    const auto walk = [&](QWidget* first) {
        QList<QWidget*> reached;
        focus(first);
        for (int step = 0; step < 40 && rowControl(focused()); ++step) {
            QWidget* control = rowControl(focused());
            if (reached.isEmpty() || reached.last() != control)
                reached << control;
            tab();
        }
        return reached;
    };
    const auto expected = [this](const std::array<int, 3>& panels) {
        QList<QWidget*> order;
        for (size_t place = 0; place < 3; ++place) {
            const size_t n = size_t(panels[place] - 6);
            order << form->imText1[5 + 2 * n] << form->CSComboBox1[1 + n] << form->imText1[6 + 2 * n];
            if (form->LvChoice2[1 + n]->isEnabled())
                order << form->LvChoice2[1 + n];
            for (size_t b = 0; b < 3; ++b)
                order << form->SSCommand2[3 * place + b];
        }
        return order;
    };
    EXPECT_EQ(walk(form->imText1[5]), expected({6, 7, 8}));

    // ↓ of place 3 brings data row 3 to the top; ↑ of place 2 then swaps the first two places.
    QTest::mouseClick(form->SSCommand2[8], Qt::LeftButton);
    settle();
    ASSERT_EQ(form->snapshot().f.InsRowPanel, (std::array<int, 3>{8, 6, 7}));
    EXPECT_EQ(walk(form->imText1[9]), expected({8, 6, 7}));
    QTest::mouseClick(form->SSCommand2[4], Qt::LeftButton);
    settle();
    ASSERT_EQ(form->snapshot().f.InsRowPanel, (std::array<int, 3>{6, 8, 7}));
    EXPECT_EQ(walk(form->imText1[5]), expected({6, 8, 7}));
}

} // namespace
} // namespace lm::certificate
