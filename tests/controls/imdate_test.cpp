#include "controls/ImDate.h"

#include "support/qstring_printer.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"

#include "support/gui/date_refusal.h"
#include "support/gui/typing.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace lm
{
namespace
{

using test::typeText;

// A window with the date control and a second field to move the focus to.
class ImDateTest : public test::TestEnv
{
protected:
    void SetUp() override
    {
        test::TestEnv::SetUp();
        setPrompter(&prompter);
        auto* layout = new QVBoxLayout(&window);
        date = new ImDate(&window);
        other = new QLineEdit(&window);
        layout->addWidget(date);
        layout->addWidget(other);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        other->setFocus();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        setPrompter(nullptr);
        test::TestEnv::TearDown();
    }
    void focusDate()
    {
        date->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        ASSERT_TRUE(date->hasFocus());
    }
    // The window active again once a popup has gone (the offscreen platform leaves that to the test).
    void backToWindow()
    {
        QApplication::processEvents();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QApplication::processEvents();
    }
    void leaveDate()
    {
        other->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
    test::ScriptedPrompter prompter;
    QWidget window;
    ImDate* date = nullptr;
    QLineEdit* other = nullptr;
};

TEST_F(ImDateTest, ProgramAssignmentFiresChangeOnlyForANewValue)
{
    QSignalSpy change(date, &ImDate::Change);
    date->setValue(QDate(2019, 5, 1));
    EXPECT_EQ(change.count(), 1);
    EXPECT_EQ(date->Value(), QVariant(QDate(2019, 5, 1)));
    EXPECT_EQ(date->Text(), QStringLiteral("令和 01年05月01日"));
    date->setValue(QDateTime(QDate(2019, 5, 1), QTime(10, 0)));
    EXPECT_EQ(change.count(), 1) << "the same date again is no change";
    date->assignText(QStringLiteral("H31.04.30"));
    EXPECT_EQ(change.count(), 2);
    EXPECT_EQ(date->Text(), QStringLiteral("平成 31年04月30日"));
    date->setValue(QVariant());
    EXPECT_EQ(change.count(), 3);
    EXPECT_TRUE(date->Value().isNull());
    EXPECT_EQ(date->Text(), QString());
    date->setValue(QVariant(QStringLiteral("no date")));
    EXPECT_EQ(change.count(), 3);
}

TEST_F(ImDateTest, DisplayFormatAppliesAtOnce)
{
    date->setValue(QDate(2024, 6, 3));
    date->setDisplayFormat(QStringLiteral("g ee年mm月"));
    EXPECT_EQ(date->Text(), QStringLiteral("R 06年06月"));
    date->setDisplayFormat(QStringLiteral("yyyy年mm月dd日"));
    EXPECT_EQ(date->Text(), QStringLiteral("2024年06月03日"));
}

TEST_F(ImDateTest, EmptyFieldStartsInReiwaAndTypedTextBecomesTheValue)
{
    QSignalSpy change(date, &ImDate::Change);
    focusDate();
    EXPECT_EQ(date->text(), QStringLiteral("R"));
    EXPECT_EQ(date->cursorPosition(), 1);
    QTest::keyClicks(date, QStringLiteral("06.06.03"));
    EXPECT_EQ(change.count(), 0) << "the value changes when the entry is complete";
    leaveDate();
    EXPECT_EQ(change.count(), 1);
    EXPECT_EQ(date->Value(), QVariant(QDate(2024, 6, 3)));
    EXPECT_EQ(date->Text(), QStringLiteral("令和 06年06月03日"));
}

// A Western date typed into the empty field, behind the era letter it starts with, is that date: it used
// to stay as 「R2025/02/03」, refused, the focus held in the field.
TEST_F(ImDateTest, AWesternDateTypedBehindTheEraLetterIsThatDate)
{
    for (const char* typed : {"2025/02/03", "2025-2-3", "20250203", "7.2.3"}) {
        SCOPED_TRACE(typed);
        date->setValue(QVariant());
        focusDate();
        ASSERT_EQ(date->text(), QStringLiteral("R"));
        QTest::keyClicks(date, QString::fromUtf8(typed));
        leaveDate();
        EXPECT_FALSE(date->hasFocus());
        EXPECT_EQ(date->Value(), QVariant(QDate(2025, 2, 3)));
        EXPECT_EQ(date->text(), QStringLiteral("令和 07年02月03日"));
    }
    // Typed where the program had put in the month and day behind the caret, as the insurance period's
    // end takes them from its start: the Western date typed wins.
    date->setValue(QVariant());
    focusDate();
    date->setText(QStringLiteral("R.01.20"));
    date->setCursorPosition(1);
    QTest::keyClicks(date, QStringLiteral("2027/01/21"));
    leaveDate();
    EXPECT_EQ(date->Value(), QVariant(QDate(2027, 1, 21)));
    // Eight digits that are no day are refused as before.
    date->setValue(QVariant());
    focusDate();
    QTest::keyClicks(date, QStringLiteral("20251341"));
    leaveDate();
    EXPECT_TRUE(date->hasFocus());
    date->setText(QString());
    leaveDate();
}

// The era letter goes into an empty field only: a screen that puts it at every focus-in (the record sheet)
// made 「RR0813」 of a date being typed when the focus came back from a message box.
TEST_F(ImDateTest, TheDefaultEraGoesOnlyIntoAnEmptyField)
{
    focusDate();
    EXPECT_EQ(date->text(), QStringLiteral("R"));
    ImDate_DefaultEra(*date);
    EXPECT_EQ(date->text(), QStringLiteral("R"));
    QTest::keyClicks(date, QStringLiteral("0813"));
    QWidget box; // a message box in front, and the focus back
    box.show();
    box.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    box.close();
    backToWindow();
    ASSERT_TRUE(date->hasFocus());
    ImDate_DefaultEra(*date);
    EXPECT_EQ(date->text(), QStringLiteral("R0813"));
}

// An era letter typed or pasted behind the one the empty field starts with is the clerk's era, in place of
// the field's: the instruction sheet's 点検の年月日 made 「RR091345」 of a typed 「R091345」.
TEST_F(ImDateTest, AnEraLetterTypedBehindTheFieldsOwnTakesItsPlace)
{
    struct Case {
        QString prefilled; // what the field shows as it is entered (empty: the era letter alone)
        QString typed;
        bool paste;
        QDate expected;
    };
    const Case cases[] = {
        {QString(), QStringLiteral("R091231"), false, QDate(2027, 12, 31)},
        {QString(), QStringLiteral("H301231"), false, QDate(2018, 12, 31)},
        {QString(), QStringLiteral("r09.12.31"), false, QDate(2027, 12, 31)},
        {QString(), QStringLiteral("R091231"), true, QDate(2027, 12, 31)},
        {QStringLiteral("R.12.29"), QStringLiteral("R10"), false, QDate(2028, 12, 29)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.prefilled + u'|' + c.typed + (c.paste ? u'p' : u't')).toStdString());
        date->setValue(QVariant());
        focusDate();
        ASSERT_EQ(date->text(), QStringLiteral("R"));
        if (!c.prefilled.isEmpty()) {
            date->setText(c.prefilled);
            date->setCursorPosition(1);
        }
        if (c.paste) {
            QApplication::clipboard()->setText(c.typed);
            QTest::keyClick(date, Qt::Key_V, Qt::ControlModifier);
        } else {
            QTest::keyClicks(date, c.typed);
        }
        ASSERT_GT(date->text().size(), 1);
        EXPECT_FALSE(QStringLiteral("MTSHRmtshr").contains(date->text().at(1)))
            << "two era letters: " << date->text().toStdString();
        QTest::keyClick(date, Qt::Key_Tab);
        EXPECT_TRUE(other->hasFocus()) << "refused: " << date->text().toStdString();
        EXPECT_EQ(date->Value(), QVariant(c.expected));
        EXPECT_FALSE(date->refusalNote());
    }
    EXPECT_EQ(prompter.beeps, 0);
}

TEST_F(ImDateTest, DigitsTypedOverTheWholeDateStartANewDateInTheDefaultEra)
{
    date->setValue(QDate(2027, 1, 8));
    focusDate();
    date->selectAll();
    QTest::keyClicks(date, QStringLiteral("090120"));
    leaveDate();
    EXPECT_EQ(date->Value(), QVariant(QDate(2027, 1, 20)));
    // An era letter typed over the whole date is the user's own.
    focusDate();
    date->selectAll();
    QTest::keyClicks(date, QStringLiteral("H31.04.30"));
    leaveDate();
    EXPECT_EQ(date->Value(), QVariant(QDate(2019, 4, 30)));
}

// Entered by the keys (Tab, Enter), a field that shows a date hands it over whole: a date typed then replaces
// it instead of running on behind it ("R09.12.31R100101" was refused before). A click places the caret.
TEST_F(ImDateTest, AWholeDateEnteredByTheKeysIsReplacedByWhatIsTyped)
{
    for (const Qt::FocusReason reason : {Qt::TabFocusReason, Qt::BacktabFocusReason, Qt::OtherFocusReason}) {
        SCOPED_TRACE(int(reason));
        date->setValue(QDate(2027, 12, 31));
        date->setFocus(reason);
        QApplication::processEvents();
        ASSERT_TRUE(date->hasFocus());
        QTest::keyClicks(date, QStringLiteral("100101"));
        QTest::keyClick(date, Qt::Key_Tab);
        EXPECT_TRUE(other->hasFocus());
        EXPECT_EQ(date->Value(), QVariant(QDate(2028, 1, 1)));
        EXPECT_EQ(prompter.beeps, 0);
    }
    date->setValue(QDate(2027, 12, 31));
    date->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    EXPECT_FALSE(date->hasSelectedText()) << "a click keeps its caret";
}

TEST_F(ImDateTest, KanaKeysTypeEraLettersAndDigits)
{
    focusDate();
    QTest::keyClick(date, Qt::Key_Backspace);
    // ｸ is H; ｱ 3, ﾇ 1; the dots as typed.
    typeText(date, QStringLiteral("ｸｱﾇ.04.ｱ0"));
    EXPECT_EQ(date->text(), QStringLiteral("H31.04.30"));
    QTest::keyClick(date, Qt::Key_Return);
    EXPECT_EQ(date->Value(), QVariant(QDate(2019, 4, 30)));
    EXPECT_EQ(date->text(), QStringLiteral("H31.04.30")) << "edit format while focused";
    QTest::keyClick(date, Qt::Key_End);
    typeText(date, QStringLiteral("ｽ"));
    EXPECT_EQ(date->text(), QStringLiteral("H31.04.30")) << "other kana keys type nothing";
    EXPECT_EQ(prompter.beeps, 1);
}

TEST_F(ImDateTest, FieldWithADateKeepsItOnFocus)
{
    date->setValue(QDate(2024, 6, 3));
    QSignalSpy change(date, &ImDate::Change);
    focusDate();
    EXPECT_EQ(date->text(), QStringLiteral("R06.06.03"));
    leaveDate();
    EXPECT_EQ(change.count(), 0);
    EXPECT_EQ(date->Text(), QStringLiteral("令和 06年06月03日"));
}

// An impossible date beeps: Enter keeps it in the field to be corrected, leaving the field empties it.
TEST_F(ImDateTest, TextThatIsNoDateBeepsAndKeepsTheFieldUntilCorrectedOrCleared)
{
    date->setValue(QDate(2024, 6, 3));
    QSignalSpy change(date, &ImDate::Change);
    QSignalSpy lost(date, &ImDate::LostFocus);
    focusDate();
    date->selectAll();
    QTest::keyClicks(date, QStringLiteral("R06.02.30"));
    QTest::keyClick(date, Qt::Key_Return);
    EXPECT_EQ(prompter.beeps, 1);
    EXPECT_TRUE(date->hasFocus());
    EXPECT_EQ(date->text(), QStringLiteral("R06.02.30"));
    EXPECT_EQ(date->Value(), QVariant(QDate(2024, 6, 3))) << "the date stays while it is corrected";

    // Tab, Shift+Tab and a focus taken away all leave the typed text and the focus where they are.
    QTest::keyClick(date, Qt::Key_Tab);
    EXPECT_EQ(prompter.beeps, 2);
    EXPECT_TRUE(date->hasFocus());
    QTest::keyClick(date, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(prompter.beeps, 3);
    EXPECT_TRUE(date->hasFocus());
    leaveDate();
    QApplication::processEvents();
    EXPECT_EQ(prompter.beeps, 4);
    EXPECT_TRUE(date->hasFocus()) << "the field takes the focus back";
    EXPECT_EQ(date->text(), QStringLiteral("R06.02.30"));
    EXPECT_EQ(change.count(), 0);
    EXPECT_EQ(lost.count(), 0) << "the field was not left";

    // Letters other than the era letters are refused as they are typed (the refused text taken away first:
    // until then the field takes no typing).
    date->selectAll();
    QTest::keyClick(date, Qt::Key_Delete);
    QTest::keyClicks(date, QStringLiteral("06.1x3.45"));
    EXPECT_EQ(date->text(), QStringLiteral("06.13.45"));
    EXPECT_EQ(prompter.beeps, 5);
    QTest::keyClick(date, Qt::Key_Tab);
    EXPECT_EQ(prompter.beeps, 6) << "06.13.45 is no date";
    EXPECT_TRUE(date->hasFocus());

    // Corrected, Tab moves on with the date.
    date->selectAll();
    QTest::keyClick(date, Qt::Key_Delete);
    QTest::keyClicks(date, QStringLiteral("R06.12.25"));
    QTest::keyClick(date, Qt::Key_Tab);
    EXPECT_TRUE(other->hasFocus());
    EXPECT_EQ(date->Value(), QVariant(QDate(2024, 12, 25)));
    EXPECT_EQ(change.count(), 1);

    // An emptied field is left empty.
    focusDate();
    date->selectAll();
    QTest::keyClick(date, Qt::Key_Delete);
    QTest::keyClick(date, Qt::Key_Tab);
    EXPECT_TRUE(other->hasFocus());
    EXPECT_TRUE(date->Value().isNull());
    EXPECT_EQ(change.count(), 2);

    focusDate();
    leaveDate();
    EXPECT_EQ(change.count(), 2) << "leaving the untouched era prefix changes nothing";
    EXPECT_EQ(prompter.beeps, 6) << "nor beeps";
    EXPECT_EQ(date->Text(), QString());
}

// A refused date says why beside the field and takes none of what the clerk typed or pasted for the next
// field, however the field was left; a paste that is no date text is refused in any field.
TEST_F(ImDateTest, ARefusedDateSaysWhyAndTakesNothingMeantForTheNextField)
{
    date->setToolTip(QStringLiteral("日付は2桁の数字で入力します｡"));
    test::expectRefusedDateTakesNothing(date, other,
                                        {QStringLiteral("R081331"), QStringLiteral("123456789"),
                                         QStringLiteral("見本受検者"), QStringLiteral("R080613"),
                                         QDate(2026, 6, 13)});
    EXPECT_GE(prompter.beeps, 5) << "each refusal beeps";

    focusDate();
    date->selectAll();
    QTest::keyClick(date, Qt::Key_Delete);
    const int beeps = prompter.beeps;
    QApplication::clipboard()->setText(QStringLiteral("見本受検者"));
    QTest::keySequence(date, QKeySequence::Paste);
    EXPECT_EQ(date->text(), QString());
    EXPECT_EQ(prompter.beeps, beeps + 1);
    QApplication::clipboard()->setText(QStringLiteral("R08.07.01"));
    QTest::keySequence(date, QKeySequence::Paste);
    EXPECT_EQ(date->text(), QStringLiteral("R08.07.01"));
    QTest::keyClick(date, Qt::Key_Tab);
    EXPECT_EQ(date->Value(), QVariant(QDate(2026, 7, 1))) << "a pasted date is taken";

    // The note gives the screen's own words where it has them, the field's help under the reason otherwise.
    focusDate();
    date->selectAll();
    QTest::keyClicks(date, QStringLiteral("R060230"));
    QTest::keyClick(date, Qt::Key_Return);
    ASSERT_TRUE(date->refusalNote());
    EXPECT_TRUE(date->refusalNote()->text().contains(date->toolTip()));
    date->setRefusalText(QStringLiteral("点検日を正しく入力して下さい。"));
    QTest::keyClick(date, Qt::Key_Tab);
    ASSERT_TRUE(date->refusalNote());
    EXPECT_EQ(date->refusalNote()->text(), QStringLiteral("点検日を正しく入力して下さい。"));
}

// While the box holds text that is no date, neither a quick click on a command button nor the screen's keys
// nor a menu's shortcut act on the date it still has.
TEST_F(ImDateTest, ARefusedDateRunsNoCommandOfItsWindow)
{
    auto* command = new QPushButton(QStringLiteral("印字"), &window);
    window.layout()->addWidget(command);
    int screenKeys = 0;
    // The window's own keys (Esc, the function keys), as a screen takes them; Shift pressed alone is none.
    struct KeyWatch : QObject {
        int* count;
        explicit KeyWatch(int* c) : count(c) {}
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() != Qt::Key_Shift)
                ++*count;
            return false;
        }
    } keys(&screenKeys);
    window.installEventFilter(&keys);
    // A screen that watches its boxes and takes Esc and the function keys at the box itself.
    struct BoxKeyWatch : QObject {
        int* count;
        explicit BoxKeyWatch(int* c) : count(c) {}
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() != QEvent::KeyPress)
                return false;
            const int key = static_cast<QKeyEvent*>(e)->key();
            if (key != Qt::Key_Escape && key != Qt::Key_F12)
                return false;
            ++*count;
            return true;
        }
    } boxKeys(&screenKeys);
    date->installEventFilter(&boxKeys);
    QSignalSpy clicks(command, &QPushButton::clicked);
    test::expectRefusedDateRunsNoCommand(date, command, QStringLiteral("R081332"), QStringLiteral("R081231"),
                                         [&] { return int(clicks.count()) + screenKeys; });
    date->removeEventFilter(&boxKeys);
    EXPECT_EQ(date->Value(), QVariant()) << "not left yet";
    QTest::keyClick(date, Qt::Key_Tab);
    EXPECT_EQ(date->Value(), QVariant(QDate(2026, 12, 31)));
    command->click();
    EXPECT_EQ(clicks.count(), 1);
}

// A click on another box while the date is refused is held at the window, before that box takes the focus:
// the other box is not entered, so a screen's entry rule on it (予約登録's 車名 opened its list) does not
// run.
TEST_F(ImDateTest, AClickOnAnotherBoxWhileTheDateIsRefusedEntersNothing)
{
    int entered = 0;
    struct FocusWatch : QObject {
        int* count;
        explicit FocusWatch(int* c) : count(c) {}
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::FocusIn)
                ++*count;
            return false;
        }
    } watch(&entered);
    other->installEventFilter(&watch);
    focusDate();
    date->selectAll();
    QTest::keyClicks(date, QStringLiteral("R091340"));
    QSignalSpy refused(date, &ImDate::Refused);
    const QPoint at = other->mapTo(&window, other->rect().center());
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, at);
    QApplication::processEvents();
    EXPECT_EQ(entered, 0) << "the other box was entered";
    EXPECT_TRUE(date->hasFocus());
    EXPECT_GE(refused.count(), 1) << "and the date says why";
    EXPECT_TRUE(date->refusalNote());
    // A click into the date box itself places its caret as ever.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, date->mapTo(&window, QPoint(4, 4)));
    EXPECT_TRUE(date->hasFocus());
    other->removeEventFilter(&watch);
}

// A whole date typed into a field the program filled with the month and day behind the caret (R|.12.29) is
// that date.
TEST_F(ImDateTest, AWholeDateTypedIntoAPrefilledFieldIsThatDate)
{
    struct Case {
        QString typed;
        QDate expected;
    };
    const Case cases[] = {{QStringLiteral("101229"), QDate(2028, 12, 29)},
                          {QStringLiteral("08"), QDate(2026, 12, 29)},
                          {QStringLiteral("080301"), QDate(2026, 3, 1)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        date->setValue(QVariant());
        focusDate();
        date->setText(QStringLiteral("R.12.29"));
        date->setCursorPosition(1);
        QTest::keyClicks(date, c.typed);
        QTest::keyClick(date, Qt::Key_Tab);
        EXPECT_TRUE(other->hasFocus());
        EXPECT_EQ(date->Value(), QVariant(c.expected));
        EXPECT_EQ(prompter.beeps, 0);
    }
}

TEST_F(ImDateTest, AnotherWindowTakingTheFocusKeepsTheTypedText)
{
    focusDate();
    QTest::keyClicks(date, QStringLiteral("06.06"));
    QWidget popup;
    popup.show();
    popup.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&popup));
    EXPECT_EQ(date->text(), QStringLiteral("R06.06"));
    popup.close();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClicks(date, QStringLiteral(".03"));
    QTest::keyClick(date, Qt::Key_Return);
    EXPECT_EQ(date->Value(), QVariant(QDate(2024, 6, 3)));
}

TEST_F(ImDateTest, DropDownPicksADateOnlyWhenEnabled)
{
    focusDate();
    date->setDropDownEnabled(false);
    QTest::keyClick(date, Qt::Key_F4);
    EXPECT_EQ(date->dropDown(), nullptr);

    date->setDropDownEnabled(true);
    QSignalSpy change(date, &ImDate::Change);
    QTest::keyClick(date, Qt::Key_F4);
    QCalendarWidget* calendar = date->dropDown();
    ASSERT_NE(calendar, nullptr);
    EXPECT_TRUE(calendar->isVisible());
    EXPECT_EQ(calendar->selectedDate(), QDate(2024, 6, 3)) << "opens on the program's today";
    calendar->setSelectedDate(QDate(2024, 6, 10));
    Q_EMIT calendar->activated(calendar->selectedDate());
    EXPECT_FALSE(calendar->isVisible());
    EXPECT_EQ(change.count(), 1);
    EXPECT_EQ(date->Value(), QVariant(QDate(2024, 6, 10)));
}

// However the calendar goes, its closing is reported once, with the field focused again: a date picked
// is the field's by then (in the edit format), and an emptied field starts in the era as on entry.
TEST_F(ImDateTest, CalendarClosingIsReportedOnceWithTheFieldBack)
{
    focusDate();
    QTest::keyClick(date, Qt::Key_Backspace);
    ASSERT_EQ(date->text(), QString());
    QSignalSpy closeUp(date, &ImDate::CloseUp);
    QSignalSpy change(date, &ImDate::Change);

    QTest::keyClick(date, Qt::Key_F4);
    QCalendarWidget* calendar = date->dropDown();
    ASSERT_NE(calendar, nullptr);
    ASSERT_TRUE(calendar->isVisible());
    EXPECT_EQ(closeUp.count(), 0);
    // A Japanese calendar: months named in Japanese, weeks from Sunday, no week numbers.
    EXPECT_EQ(calendar->firstDayOfWeek(), Qt::Sunday);
    EXPECT_EQ(calendar->verticalHeaderFormat(), QCalendarWidget::NoVerticalHeader);
    EXPECT_EQ(calendar->locale().monthName(12), QStringLiteral("12月"));
    QTest::keyClick(calendar, Qt::Key_Escape);
    backToWindow();
    EXPECT_FALSE(calendar->isVisible());
    EXPECT_EQ(closeUp.count(), 1);
    EXPECT_EQ(change.count(), 0);
    EXPECT_TRUE(date->hasFocus());
    EXPECT_EQ(date->text(), QStringLiteral("R"));

    QTest::keyClick(date, Qt::Key_F4);
    ASSERT_TRUE(calendar->isVisible());
    Q_EMIT calendar->clicked(QDate(2024, 6, 10));
    backToWindow();
    EXPECT_EQ(closeUp.count(), 2);
    EXPECT_EQ(change.count(), 1);
    EXPECT_TRUE(date->hasFocus());
    EXPECT_EQ(date->text(), QStringLiteral("R06.06.10"));
    leaveDate();
    EXPECT_EQ(date->Value(), QVariant(QDate(2024, 6, 10)));
    EXPECT_EQ(closeUp.count(), 2) << "leaving the field is no closing";
}

} // namespace
} // namespace lm
