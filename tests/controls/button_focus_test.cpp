// The buttons that show the focus: Enter on the focused one presses it on a plain screen as in a
// dialog, and a disabled one takes nothing.
#include "controls/button_focus.h"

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

} // namespace
} // namespace lm
