// The buttons that show the focus: Enter on the focused one presses it on a plain screen as in a
// dialog, and a disabled one takes nothing.
#include "controls/button_focus.h"
#include "support/gui/hand_on_entering.h"

#include <QEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

namespace lm
{
namespace
{

TEST(ButtonFocusTest, EnterPressesTheFocusedButtonOfAScreen)
{
    QWidget screen; // a screen, not a dialog: Qt's own default-button rule does not reach it
    auto* layout = new QVBoxLayout(&screen);
    auto* decide = new QPushButton(QStringLiteral("決定"), &screen);
    auto* stop = new QPushButton(QStringLiteral("中止"), &screen);
    layout->addWidget(decide);
    layout->addWidget(stop);
    ButtonFocusColour focus(&screen);
    focus.watch(decide);
    focus.watch(stop);
    screen.show();
    QSignalSpy decided(decide, &QPushButton::clicked);
    QSignalSpy stopped(stop, &QPushButton::clicked);
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        QTest::keyClick(decide, key);
        EXPECT_EQ(decided.count(), 1) << key;
        EXPECT_EQ(stopped.count(), 0) << key;
        decided.clear();
    }
    decide->setEnabled(false);
    QTest::keyClick(decide, Qt::Key_Return);
    EXPECT_EQ(decided.count(), 0) << "a disabled button takes nothing";
}

TEST(ButtonFocusTest, OnlyTheControlHoldingTheFocusShowsItWhenTheFocusIsHandedOnAsItIsEntered)
{
    QWidget screen;
    auto* layout = new QVBoxLayout(&screen);
    auto* decide = new QPushButton(QStringLiteral("登録"), &screen);
    auto* stop = new QPushButton(QStringLiteral("中断"), &screen);
    auto* print = new QPushButton(QStringLiteral("印字"), &screen);
    for (QPushButton* b : {decide, stop, print})
        layout->addWidget(b);
    const QColor plain = decide->palette().color(QPalette::Button);
    ButtonFocusColour focus(&screen);
    focus.watchButtonsOf(&screen);
    test::HandOnEntering handOn(stop);
    decide->installEventFilter(&handOn); // installed later, so it runs before the shared filter
    screen.show();
    screen.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
    const auto colour = [](QWidget* w) { return w->palette().color(QPalette::Button); };
    decide->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(stop->hasFocus());
    EXPECT_EQ(colour(stop), ButtonFocusColour::focusColour());
    EXPECT_EQ(colour(decide), plain) << "the button the focus only passed through shows it";
    print->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(colour(print), ButtonFocusColour::focusColour());
    for (QPushButton* b : {decide, stop})
        EXPECT_EQ(colour(b), plain) << b->text().toStdString() << " kept the focus colour";
    // Left while the window is inactive and entered again on its return: one colour, the right one.
    decide->removeEventFilter(&handOn);
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    decide->setFocus(Qt::OtherFocusReason);
    screen.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
    ASSERT_TRUE(decide->hasFocus());
    EXPECT_EQ(colour(decide), ButtonFocusColour::focusColour());
    for (QPushButton* b : {stop, print})
        EXPECT_EQ(colour(b), plain) << b->text().toStdString() << " kept the focus colour";
}

} // namespace
} // namespace lm
