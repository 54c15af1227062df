// The record-book print screen's own handlers driven through its widgets: the screen inside the main
// window, the mileages and the odometer box, the lock panels, the fuel tanks, the inspector lists, the
// mode switch, the maximum-load question, the parts slip after the book, the eco-diagnosis import and
// the name lists of the masters.

#include "controls/ImNumber.h"
#include "controls/button_focus.h"
#include "controls/form_helpers.h"
#include "platform/ini/ini_file.h"
#include "recordbook/book_load.h"
#include "recordbook/kirokubo_form_fixture.h"
#include "settings/key_values.h"
#include "settings/sysinit_keys.h"
#include "store/db_error.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace lm;
using namespace lm::recordbook;

namespace lm::recordbook
{
namespace
{

using KirokuboHandlersTest = KirokuboFormTest;

// The work area of the 1024 x 768 main window under its menu and status bars.
const QSize kMainWorkArea(1024, 700);

// Opens the screen in mode 3 in a 1024 x 700 work area and measures each widget, however deeply
// nested, in the coordinates of the area's viewport, so a control cut off inside some frame's far
// corner is caught as well as a window that is too large.
TEST_F(KirokuboHandlersTest, TheScreenFitsTheMainWindow)
{
    addJob(0, 0x1 | 0x10 | 0x20);
    KirokuboNewForm* form = open(3, QString(), kMainWorkArea);
    ASSERT_NE(form, nullptr);
    EXPECT_LE(formWindow->width(), kMainWorkArea.width());
    EXPECT_LE(formWindow->height(), kMainWorkArea.height());
    const QRect inside = area->viewport()->rect();
    int checked = 0;
    for (QWidget* w : form->findChildren<QWidget*>()) {
        // Visibility is asked relative to the form, so a control hidden in this mode is passed
        // over wherever it happens to lie, while one that would show with the form is measured.
        if (!w->isVisibleTo(form) || w->parentWidget() == nullptr)
            continue;
        const QRect r(w->mapTo(area->viewport(), QPoint(0, 0)), w->size());
        EXPECT_TRUE(inside.contains(r))
            << w->objectName().toStdString() << " " << w->metaObject()->className() << " at " << r.x() << ","
            << r.y() << " " << r.width() << "x" << r.height();
        ++checked;
    }
    // The loop passes trivially if it skips everything, so the count proves that a populated
    // screen was really measured.
    EXPECT_GT(checked, 60);
    // Every caption shows whole.
    for (QAbstractButton* b : form->findChildren<QAbstractButton*>()) {
        if (b->isVisibleTo(form)) {
            // A button's minimum size hint takes in its text, so a narrower button would clip its
            // caption.
            EXPECT_GE(b->width(), b->minimumSizeHint().width()) << b->text().toStdString();
        }
    }
}

// The expected place is half the spare width and a third of the spare height: with 200 x 90 pixels
// to spare the window stands at (100, 30). Integer division drops any remainder, so the screen has
// to round down in the same way.
TEST_F(KirokuboHandlersTest, TheScreenStandsCentredAThirdDownAndReturnsThereWhenActivatedAgain)
{
    addJob(0, 0x1 | 0x10 | 0x20);
    KirokuboNewForm* form = open(3);
    ASSERT_NE(form, nullptr);
    const QSize spare = area->viewport()->size() - formWindow->size();
    ASSERT_GT(spare.height(), 0);
    const QPoint placed(spare.width() / 2, spare.height() / 3);
    EXPECT_EQ(formWindow->pos(), placed);
    // Moving the window into the corner first makes the next check depend on Form_Activate;
    // otherwise it would pass on the position left from opening.
    formWindow->move(0, 0);
    form->Form_Activate();
    EXPECT_EQ(formWindow->pos(), placed);
    // A minimised screen is left where it is.
    formWindow->showMinimized();
    // Read after minimising, because the work area may itself move a window it minimises; the
    // comparison is with that place and not with the centred one.
    const QPoint minimised = formWindow->pos();
    form->Form_Activate();
    EXPECT_EQ(formWindow->pos(), minimised);
}

// The lock panels show the completion brake judgement of their axle or brake: passed green, failed red.
TEST_F(KirokuboHandlersTest, LockPanelsShowTheCompletionBrakeJudgement)
{
    addJob(0, 0x1 | 0x10 | 0x20 | 0x40000000);
    // Each percentage takes both wheels together: 300 + 300 over 800 is 75 %, and 20 + 20 over 600
    // is 6.7, rounded to 7.
    changeKensa([](KensaRec& k) {
        k.BT左[1][0] = k.BT右[1][0] = 300; // front axle of 800 kg: 75 %
        k.BT左[1][3] = k.BT右[1][3] = 20;  // rear axle of 600 kg: 7 %
    });
    // Set before the screen opens, so that a question raised while it loads is answered too; 6 is
    // Yes and 7 is No.
    prompter.defaultAnswer = 6;
    KirokuboNewForm* form = open(1);
    ASSERT_NE(form, nullptr);
    // These colours carry red in the lowest byte, so 0x0000FF is red here and its name comes out
    // as #ff0000, the form a style sheet uses.
    const QString passed = vbColor(0x00FF00).name();
    const QString failed = vbColor(0x0000FF).name();
    EXPECT_TRUE(form->SSPanel2(0)->styleSheet().contains(passed))
        << form->SSPanel2(0)->styleSheet().toStdString();
    EXPECT_TRUE(form->SSPanel2(3)->styleSheet().contains(failed))
        << form->SSPanel2(3)->styleSheet().toStdString();
    // And they show so on the screen (a flat panel draws no background of its own).
    const QImage shown = form->SSPanel2(0)->grab().toImage();
    // The sample lies 3 pixels in from the left edge at half height. It reads the background as
    // long as no caption or wider border reaches that spot.
    EXPECT_EQ(shown.pixelColor(3, shown.height() / 2).name(), passed);
}

// The focus events are sent straight to the button, so the test does not depend on the window
// really receiving the focus. Delivery is synchronous, which lets the palette be read right after
// each one.
TEST_F(KirokuboHandlersTest, TheCommandButtonHoldingTheFocusTurnsCyan)
{
    addJob(0, 0x1 | 0x10 | 0x20);
    KirokuboNewForm* form = open(3);
    ASSERT_NE(form, nullptr);
    QPushButton* print = form->SSCommand1(0);
    const QColor plain = print->palette().color(QPalette::Button);
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(print, &in);
    EXPECT_EQ(print->palette().color(QPalette::Button), ButtonFocusColour::focusColour());
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(print, &out);
    EXPECT_EQ(print->palette().color(QPalette::Button), plain);
}

TEST_F(KirokuboHandlersTest, MileagesSetTheOdometerBoxWhichTheUserCannotChange)
{
    addJob(0, 0x1 | 0x10 | 0x20);
    KirokuboNewForm* form = open(3);
    ASSERT_NE(form, nullptr);
    // The value changes below stand for typing by the user, which needs the first mileage box to
    // be open in this mode.
    ASSERT_TRUE(form->ImNumber1(0)->isEnabled());
    EXPECT_FALSE(form->SSCheck3()->isChecked());
    // The check mileage carries the inspection mileage along.
    form->ImNumber1(0)->setValue(53000);
    EXPECT_EQ(form->ImNumber1(1)->Value().toInt(), 53000);
    EXPECT_FALSE(form->SSCheck3()->isChecked());
    // An inspection mileage below the check mileage: the odometer was replaced.
    form->ImNumber1(1)->setValue(52500);
    EXPECT_TRUE(form->SSCheck3()->isChecked());
    form->SSCheck3()->click();
    EXPECT_TRUE(form->SSCheck3()->isChecked()) << "a click is undone";
    form->ImNumber1(1)->setValue(54000);
    EXPECT_FALSE(form->SSCheck3()->isChecked());
    // The same from the clear side: 54000 is above 53000, so the box stays clear when clicked. Its
    // state follows from the two mileages and not from the click.
    form->SSCheck3()->click();
    EXPECT_FALSE(form->SSCheck3()->isChecked());
}

// Panel 0 works tyre boxes 0 and 1, and panel 1 works boxes 2 and 3, while panel 4 works the
// single box 8. An axle panel treats its two boxes as a pair, so the cases below differ in which
// of the pair is ticked or enabled.
TEST_F(KirokuboHandlersTest, LockPanelsTickAnAxleAndToggleTheParkingBrake)
{
    addJob(0, 0x1 | 0x10 | 0x20);
    prompter.defaultAnswer = 6;
    KirokuboNewForm* form = open(1);
    ASSERT_NE(form, nullptr);
    // Without a completion result every lock control is open while the completion box is ticked.
    ASSERT_TRUE(form->SSCheck0(5)->isChecked());
    ASSERT_TRUE(form->SSCheck1(0)->isEnabled());
    form->SSPanel2(0)->click();
    EXPECT_TRUE(form->SSCheck1(0)->isChecked());
    EXPECT_TRUE(form->SSCheck1(1)->isChecked());
    form->SSPanel2(0)->click();
    EXPECT_FALSE(form->SSCheck1(0)->isChecked());
    EXPECT_FALSE(form->SSCheck1(1)->isChecked());
    // One tyre ticked: the panel leaves the axle as it is.
    form->SSCheck1(2)->click();
    form->SSPanel2(1)->click();
    EXPECT_TRUE(form->SSCheck1(2)->isChecked());
    EXPECT_FALSE(form->SSCheck1(3)->isChecked());
    // Only the right tyre enabled and ticked: the panel clears it, the left one stays.
    form->SSCheck1(3)->setChecked(true);
    form->SSCheck1(2)->setEnabled(false);
    form->SSPanel2(1)->click();
    EXPECT_FALSE(form->SSCheck1(3)->isChecked());
    EXPECT_TRUE(form->SSCheck1(2)->isChecked());
    // The parking brake has one box, so there is no mixed state: the first click ticks it and the
    // second clears it.
    form->SSPanel2(4)->click();
    EXPECT_TRUE(form->SSCheck1(8)->isChecked());
    form->SSPanel2(4)->click();
    EXPECT_FALSE(form->SSCheck1(8)->isChecked());
}

TEST_F(KirokuboHandlersTest, OneTankOnlyClearsTheSecondCapacity)
{
    addJob(0, 0x1 | 0x10);
    KirokuboNewForm* form = open(0);
    ASSERT_NE(form, nullptr);
    // The tank frame is open only for a vehicle the layout prints tanks for: the handler is driven.
    QWidget* frame = form->ImNumber1(4)->parentWidget();
    form->ImNumber1(4)->setValue(80);
    form->SSCheck1(12)->setChecked(true);
    // Setting the box from code sends no click, and a click on a control in a closed frame would
    // do nothing, so the handler is called by hand after the state it reads is in place.
    form->SSCheck1_Click(12);
    EXPECT_EQ(form->ImNumber1(2)->Value().toInt(), 1);
    EXPECT_EQ(form->ImNumber1(4)->Value().toInt(), 0);
    EXPECT_FALSE(form->ImNumber1(4)->isEnabledTo(frame));
    // Loaded without tanks: clearing the box gives 0 tanks again.
    form->SSCheck1(12)->setChecked(false);
    form->SSCheck1_Click(12);
    EXPECT_EQ(form->ImNumber1(2)->Value().toInt(), 0);
    EXPECT_TRUE(form->ImNumber1(4)->isEnabledTo(frame));
    // The link also runs from the count to the box: 1 tank ticks it and 2 clear it, with no call
    // to the click handler.
    form->ImNumber1(2)->setValue(1);
    EXPECT_TRUE(form->SSCheck1(12)->isChecked());
    form->ImNumber1(2)->setValue(2);
    EXPECT_FALSE(form->SSCheck1(12)->isChecked());
}

TEST_F(KirokuboHandlersTest, TankValuesBecomeTheDefaultsInTheFileAndAtOnce)
{
    addJob(0, 0x1 | 0x10);
    KirokuboNewForm* form = open(0);
    ASSERT_NE(form, nullptr);
    form->ImNumber1(2)->setValue(2);
    form->ImNumber1(3)->setValue(60);
    form->ImNumber1(4)->setValue(45);
    // Answers are queued ahead of the click that raises the question. After No the first capacity
    // still reads 0 although the box shows 60.
    prompter.answer(7);
    form->SSCommand1_Click(5);
    EXPECT_EQ(prompter.last().text, QStringLiteral("次回から表示されている個数や容量を初期値としますか？"));
    EXPECT_EQ(settings::prt1Number(settings::prtinit::c1::kFuelTankCap1), 0) << "No keeps the defaults";
    prompter.answer(6);
    form->SSCommand1_Click(5);
    EXPECT_EQ(prompter.last().title, QStringLiteral("燃料タンク関係データ初期値"));
    EXPECT_EQ(settings::prt1Number(settings::prtinit::c1::kFuelTankCount), 2);
    EXPECT_EQ(settings::prt1Number(settings::prtinit::c1::kFuelTankCap1), 60);
    EXPECT_EQ(settings::prt1Number(settings::prtinit::c1::kFuelTankCap2), 45);
    // Two tanks leave the one-tank box clear, so 0 is what gets stored for it.
    EXPECT_EQ(settings::prt1Number(settings::prtinit::c1::kFuelTankOne), 0);
    // The file is read directly, apart from the settings already held in memory. The fallback is
    // 0, so a missing entry fails against the expected 45.
    const QString file = settings::paths().DataDir + QStringLiteral("/PRTINIT.ini");
    EXPECT_EQ(
        ini::GetPrivateProfileInt(QStringLiteral("印字条件1"), QStringLiteral("燃料タンク容量2"), 0, file),
        45);
}

TEST_F(KirokuboHandlersTest, AnInspectorStandsInOneListOnly)
{
    addJob(0, 0x1 | 0x10 | 0x20);
    KirokuboNewForm* form = open(3);
    ASSERT_NE(form, nullptr);
    QComboBox* first = form->Combo1(1);
    QComboBox* second = form->Combo1(2);
    first->setEditText(QStringLiteral("鈴木 一郎"));
    second->setEditText(QStringLiteral("田中"));
    second->setFocus();
    QTest::qWait(0);
    // The text on entry is noted here, so this call must follow the setting of the second list and
    // come before the duplicate is tried. Running it a second time after a real focus event notes
    // the same text again.
    form->Combo1_GotFocus(2); // offscreen windows may not take the focus
    second->setEditText(QStringLiteral("鈴木 一郎"));
    EXPECT_EQ(second->currentText(), QStringLiteral("田中")) << "back to its text on entry";
    // The hand-writing words after a name do not make it a different one: it still clashes with
    // the plain name in the first list.
    second->setEditText(QStringLiteral("鈴木 一郎手書き記入"));
    EXPECT_EQ(second->currentText(), QStringLiteral("田中"));
    second->setEditText(QStringLiteral("手書き記入"));
    first->setEditText(QStringLiteral("手書き記入"));
    EXPECT_EQ(first->currentText(), QStringLiteral("手書き記入")) << "writing by hand never conflicts";
    // F2 empties a list.
    QTest::keyClick(second->lineEdit(), Qt::Key_F2);
    EXPECT_TRUE(second->currentText().isEmpty());
}

// The button's caption names the mode the next click leads to, not the current one: in mode 3 it
// offers the completion mode, and back in mode 1 it offers the all-in-one mode. Entering mode 3
// opens and ticks four sections, and returning must undo that.
TEST_F(KirokuboHandlersTest, ModeButtonSwitchesToAllInOneAndBack)
{
    addJob(0, 0x1 | 0x10 | 0x20 | 0x40000000u);
    prompter.defaultAnswer = 6;
    KirokuboNewForm* form = open(1);
    ASSERT_NE(form, nullptr);
    QPushButton* mode = form->SSCommand1(3);
    ASSERT_TRUE(mode->isEnabled());
    EXPECT_FALSE(form->SSCheck0(0)->isEnabled()) << "the completion mode offers no vehicle data";
    mode->click();
    EXPECT_EQ(mode->text(), QStringLiteral("完検モード"));
    EXPECT_EQ(form->state().sel.formMode, 3);
    for (int i : {0, 1, 3, 5}) {
        EXPECT_TRUE(form->SSCheck0(i)->isEnabled()) << i;
        EXPECT_TRUE(form->SSCheck0(i)->isChecked()) << i;
    }
    mode->click();
    EXPECT_EQ(mode->text(), QStringLiteral("一括モード"));
    EXPECT_EQ(form->state().sel.formMode, 1);
    EXPECT_FALSE(form->SSCheck0(0)->isEnabled());
    EXPECT_FALSE(form->SSCheck0(3)->isChecked());
}

TEST_F(KirokuboHandlersTest, ZeroMaximumLoadIsAskedOnceForPreviewAndPrint)
{
    model.定員2 = 2;
    model.積載量1 = model.積載量2 = model.積載量3 = 0;
    cond1("積載量()有無選択", 1);
    addJob(0, 0x1 | 0x10);
    KirokuboNewForm* form = open(0);
    ASSERT_NE(form, nullptr);
    // Counts the question by its title over everything asked so far. The list is not cleared
    // between the two clicks, so a count still at 1 after the print means that it raised no second
    // question.
    const auto asks = [this] {
        int n = 0;
        for (const MessageRequest& r : prompter.asked)
            n += r.title == QStringLiteral("【重要】最大積載量の印字フォーマット確認");
        return n;
    };
    prompter.defaultAnswer = 1;
    form->SSCommand1(2)->click();
    EXPECT_EQ(asks(), 1);
    form->SSCommand1(0)->click();
    EXPECT_EQ(asks(), 1) << "the preview's answer serves the print";
    // One file results from the two clicks together, so the preview adds none beside the print's
    // own.
    EXPECT_EQ(pdfs().size(), 1);
}

TEST_F(KirokuboHandlersTest, ThePartsPrintLeavesTheRemainingPartsOnASlip)
{
    cond1("交換部品票印字", 2);
    cond1("交換部品票白紙A4横", 1);
    addJob(0, 0x1 | 0x10);
    KirokuboNewForm* form = open(2);
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->SSCheck0(1)->isChecked());
    prompter.defaultAnswer = 1;
    form->SSCommand1(0)->click();
    const auto slip =
        std::find_if(prompter.asked.cbegin(), prompter.asked.cend(),
                     [](const MessageRequest& r) { return r.title == QStringLiteral("交換部品票印字"); });
    // Stops the test before the iterator is dereferenced when the slip's question was not asked.
    ASSERT_NE(slip, prompter.asked.cend());
    EXPECT_TRUE(slip->text.startsWith(QStringLiteral("交換部品票に[残りの交換部品]を印字します｡")));
    const QStringList files = pdfs();
    ASSERT_EQ(files.size(), 2) << files.join(u' ').toStdString();
    // The slip holds parts 11 to 14 on its first lines, and none of the book's.
    QStringList slipTexts;
    // The order of the two files is not relied on: the slip is recognised by its heading. The
    // words are joined without spaces for this, so a heading that the PDF splits into several
    // words is still found.
    for (const QString& f : files) {
        QVector<test::PdfWord> words;
        ASSERT_TRUE(test::pdfWords(f, words));
        QStringList texts;
        for (const test::PdfWord& w : words)
            texts << w.text;
        if (texts.join(QString()).contains(QStringLiteral("交換部品票")))
            slipTexts = texts;
    }
    ASSERT_FALSE(slipTexts.isEmpty());
    const QString joined = slipTexts.join(u' ');
    for (int n = 11; n <= 14; ++n)
        EXPECT_TRUE(joined.contains(QStringLiteral("パーツ%1").arg(n))) << n << ": " << joined.toStdString();
    // This looks for a whole word equal to part 10, the one just before the slip's first part,
    // whereas the line below searches the joined text for a phrase.
    EXPECT_FALSE(slipTexts.contains(QStringLiteral("パーツ10")));
    EXPECT_FALSE(joined.contains(QStringLiteral("その他の部品は別紙参照の事")));
    // Masked to one bit, so other steps stored for the job do not affect the result.
    EXPECT_EQ(storedSteps() & 0x100000u, 0x100000u);
}

TEST_F(KirokuboHandlersTest, EcoImportCanSendTheUserToTheMeasuringKeys)
{
    settings::sysIni().key.I[settings::sysinit::kCsvOut] = 1;
    addJob(0, 0x1 | 0x10 | 0x20);
    int keysOpened = 0;
    // The measuring keys as the registry makes them: they take the mode they open in and the vehicle.
    struct KeysStandIn : Screen {
        explicit KeysStandIn(std::optional<VehicleOpenIn<KeysMode>>& handed)
            : Screen(ScreenId_Name(ScreenId::SokkeyForm)), handed_(handed)
        {
        }
        void prepare(const VehicleOpenIn<KeysMode>& open) { handed_ = open; }
        std::optional<VehicleOpenIn<KeysMode>>& handed_;
    };
    std::optional<VehicleOpenIn<KeysMode>> keysOpen;
    Screen_Register<ScreenId::SokkeyForm, KeysStandIn>(screens, [&keysOpened, &keysOpen] {
        ++keysOpened;
        return new KeysStandIn(keysOpen);
    });
    // The answers are used up in the order queued, so this pair must match the order of the
    // questions: the hand-entry import first, then the offer of the measuring keys.
    prompter.answer(7); // no hand-entry data to take over
    prompter.answer(6); // the measurement keys, then
    EXPECT_EQ(open(1), nullptr);
    // The keys may open from the event loop after open() has returned. The wait ends as soon as
    // they do and gives up after 50 rounds of at most 20 ms, about a second.
    for (int i = 0; i < 50 && keysOpened == 0; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // The factory captures local variables by reference, so it is taken out before the first
    // assertion that could leave the test early.
    Screen_Unregister(screens, ScreenId::SokkeyForm);
    ASSERT_GE(prompter.asked.size(), 2);
    EXPECT_EQ(prompter.asked[0].text, QStringLiteral("記録簿手入力ﾃﾞｰﾀを取り込みますか？"));
    EXPECT_EQ(keysOpened, 1);
    ASSERT_TRUE(keysOpen);
    EXPECT_EQ(keysOpen->mode, KeysMode::AfterCompletionPrint) << "opened after the completion print";
    EXPECT_EQ(keysOpen->vehicle, VehicleRef{test::CarA}) << "on the book's vehicle";

    // Answered No twice: the screen closes and nothing opens.
    prompter.asked.clear();
    prompter.answer(7);
    prompter.answer(7);
    EXPECT_EQ(open(1), nullptr);
    // The acceptance screen offers no import.
    prompter.asked.clear();
    EXPECT_NE(open(0), nullptr);
    for (const MessageRequest& r : prompter.asked)
        EXPECT_NE(r.text, QStringLiteral("記録簿手入力ﾃﾞｰﾀを取り込みますか？"));
}

TEST_F(KirokuboHandlersTest, NameListsComeFromTheMastersWithTheStoredName)
{
    const QString masters = QStringLiteral("各種マスター");
    // The rows get codes 1 and 2 and the same priority 9, so the priority cannot decide the order
    // expected below.
    int code = 1;
    for (const char* name : {"佐藤 次郎", "鈴木 一郎"})
        exec(masters, QStringLiteral("M検査員"),
             QStringLiteral("INSERT INTO %T (コード, 名称, 優先度) VALUES (?, ?, 9)"),
             {code++, QString::fromUtf8(name)});
    const QStringList names = NameList_Read(dbDir, QStringLiteral("M検査員"));
    EXPECT_EQ(names, QStringList({QStringLiteral("佐藤 次郎"), QStringLiteral("鈴木 一郎")}));
    // A table that exists but has no rows gives an empty list; a table that does not exist throws,
    // as tried further down.
    EXPECT_TRUE(NameList_Read(dbDir, QStringLiteral("M整備主任者")).isEmpty());

    // The stored name is padded with blanks and still matches its master entry: that entry is
    // selected and no second copy is added. The hand-writing choice stands first.
    NameList l = NameList_Build(names, QStringLiteral(" 鈴木 一郎 "), true, true);
    EXPECT_EQ(l.items, QStringList({QStringLiteral("手書き記入"), names[0], names[1]}));
    EXPECT_EQ(l.text(), names[1]);
    l = NameList_Build(names, QStringLiteral("高橋"), false, false);
    EXPECT_EQ(l.items.last(), QStringLiteral("高橋")) << "a stored name the master lacks is added";
    EXPECT_EQ(l.selected, -1) << "shown only once its section was printed";
    EXPECT_EQ(NameList_Build({}, QString(), true, true).items, QStringList{QStringLiteral("手書き記入")});

    try {
        NameList_Read(dbDir, QStringLiteral("M存在しない"));
        ADD_FAILURE() << "a missing table";
    } catch (const DbError& e) {
        EXPECT_EQ(e.number(), DbTableError);
    }
    // Left to the end because the reads above need this file. Its absence must be told apart from
    // a missing table, by a different error number, and the description carries the table that was
    // asked for.
    QFile::remove(dbDir + QStringLiteral("/各種マスター.mdb"));
    try {
        NameList_Read(dbDir, QStringLiteral("M検査員"));
        ADD_FAILURE() << "a missing file";
    } catch (const DbError& e) {
        EXPECT_EQ(e.number(), DbNotOpened);
        EXPECT_EQ(e.description(), QStringLiteral("M検査員"));
    }
}

} // namespace
} // namespace lm::recordbook
