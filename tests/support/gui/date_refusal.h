#pragma once
// A date box of a screen given a text that is no date, then left as a clerk leaves it (Tab, a click on the
// next box): it keeps the focus, says why at once beside it, and takes none of what is typed or pasted next,
// which was meant for the next box; corrected by Backspace, the box is left with its date.

#include "controls/ImDate.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

namespace lm::test
{

struct DateRefusalCase {
    QString impossible; // typed over the box's text: no date ("R081331")
    QString typedNext;  // what the clerk types for the next box
    QString pastedNext; // what the clerk pastes for it
    QString corrected;  // typed after the impossible text was taken back: a date
    QDate date;         // the date it is
};

namespace date_refusal
{

inline void settle()
{
    for (int i = 0; i < 4; ++i)
        QApplication::processEvents();
}

// Each character as a key press carrying its text (digits, kana and full-width alike), to the widget that
// has the focus, as the keyboard hands it over.
inline void typeToFocus(const QString& text)
{
    for (const QChar c : text) {
        QWidget* w = QApplication::focusWidget();
        ASSERT_TRUE(w);
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    settle();
}

inline void pasteToFocus(const QString& text)
{
    QApplication::clipboard()->setText(text);
    QWidget* w = QApplication::focusWidget();
    ASSERT_TRUE(w);
    QTest::keySequence(w, QKeySequence::Paste);
    settle();
}

inline QString textOf(const QWidget* w)
{
    if (const auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text();
    if (const auto* e = qobject_cast<const QPlainTextEdit*>(w))
        return e->toPlainText();
    return {};
}

} // namespace date_refusal

// `next` is the box the clerk goes on to (a line edit or a text field, whose text must stay as it was).
inline void expectRefusedDateTakesNothing(ImDate* date, QWidget* next, const DateRefusalCase& c)
{
    using namespace date_refusal;
    ASSERT_TRUE(date && next);
    date->setFocus(Qt::TabFocusReason);
    settle();
    ASSERT_TRUE(date->hasFocus());
    date->selectAll();
    typeToFocus(c.impossible);
    const QString refused = date->text();
    const QString nextBefore = textOf(next);

    QTest::keyClick(date, Qt::Key_Tab);
    settle();
    EXPECT_TRUE(date->hasFocus()) << "the box keeps the focus";
    EXPECT_TRUE(date->refusalNote() && !date->refusalNote()->text().isEmpty()) << "and says why at once";
    typeToFocus(c.typedNext);
    pasteToFocus(c.pastedNext);
    EXPECT_EQ(date->text(), refused) << "the box takes none of what was meant for the next one";

    // A click on the next box (through its window, as the mouse gives it) leaves the focus in the refused
    // one, which takes nothing either; the next box is not entered.
    if (QWindow* window = next->window()->windowHandle())
        QTest::mouseClick(window, Qt::LeftButton, {}, next->mapTo(next->window(), next->rect().center()));
    else
        QTest::mouseClick(next, Qt::LeftButton);
    settle();
    EXPECT_TRUE(date->hasFocus());
    EXPECT_TRUE(date->refusalNote());
    typeToFocus(c.typedNext);
    pasteToFocus(c.pastedNext);
    EXPECT_EQ(date->text(), refused);
    EXPECT_EQ(textOf(next), nextBefore);

    // Taken back by Backspace, the date typed anew is taken and Tab moves on.
    QTest::keyClick(date, Qt::Key_End);
    for (qsizetype i = 0; i < refused.size(); ++i)
        QTest::keyClick(date, Qt::Key_Backspace);
    date->selectAll();
    typeToFocus(c.corrected);
    QTest::keyClick(date, Qt::Key_Tab);
    settle();
    EXPECT_FALSE(date->hasFocus());
    EXPECT_FALSE(date->refusalNote());
    EXPECT_EQ(date->Value(), QVariant(c.date));
}

// The ways a clerk gives a command while a date box holds `impossible` (no date): a click on `command`
// whose release comes with its press (as a quick click does), Esc and a function key that the screen takes,
// and a shortcut of a menu of the box's window. `commandsRun` answers how many commands the screen has run
// so far (its questions, its closing); none runs, the box keeps the focus and says why. Corrected into
// `corrected`, the menu's shortcut acts again.
inline void expectRefusedDateRunsNoCommand(ImDate* date, QAbstractButton* command, const QString& impossible,
                                           const QString& corrected, const std::function<int()>& commandsRun)
{
    using namespace date_refusal;
    ASSERT_TRUE(date && command);
    QAction menuItem(date->window());
    menuItem.setShortcut(QKeySequence(QStringLiteral("Shift+F2")));
    date->window()->addAction(&menuItem);
    QSignalSpy menu(&menuItem, &QAction::triggered);
    QSignalSpy clicked(command, &QAbstractButton::clicked);
    date->setFocus(Qt::TabFocusReason);
    settle();
    ASSERT_TRUE(date->hasFocus());
    date->selectAll();
    typeToFocus(impossible);
    const int before = commandsRun();

    QTest::mouseClick(command, Qt::LeftButton);
    settle();
    EXPECT_EQ(clicked.count(), 0) << "the command button is not clicked";
    EXPECT_EQ(commandsRun(), before);
    EXPECT_TRUE(date->hasFocus());
    EXPECT_TRUE(date->refusalNote()) << "the box says why at once";
    for (const auto& [key, modifiers] :
         {std::pair{Qt::Key_Escape, Qt::NoModifier}, std::pair{Qt::Key_F12, Qt::NoModifier},
          std::pair{Qt::Key_F2, Qt::ShiftModifier}}) {
        QTest::keyClick(date, key, modifiers);
        settle();
        EXPECT_EQ(commandsRun(), before) << QKeySequence(int(key) | int(modifiers)).toString().toStdString();
        EXPECT_TRUE(date && date->hasFocus());
    }
    EXPECT_EQ(menu.count(), 0) << "the menu's shortcut does not act";
    EXPECT_EQ(date->text(), impossible);

    QTest::keyClick(date, Qt::Key_End);
    for (qsizetype i = 0; i < impossible.size(); ++i)
        QTest::keyClick(date, Qt::Key_Backspace);
    typeToFocus(corrected);
    QTest::keyClick(date, Qt::Key_F2, Qt::ShiftModifier);
    settle();
    EXPECT_EQ(menu.count(), 1) << "a date in the box holds nothing";
    date->window()->removeAction(&menuItem);
}

} // namespace lm::test
