#include "controls/window_helpers.h"

#include "support/gui/modal_keys.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

namespace lm
{
namespace
{

TEST(WindowHelpersTest, TopMostAndBackKeepPlaceAndSizeAndLeaveAShownOrdinaryWindow)
{
    QWidget w;
    w.setGeometry(120, 80, 400, 300);
    w.show();
    const QRect before = w.geometry();

    Window_TopMost(&w);
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.geometry(), before);

    Window_NoTopMost(&w);
    EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.geometry(), before);
}

// A window opened without a parent and without a place of its own opens centred on the main window; one
// the program placed, or one with a parent, keeps its place.
TEST(WindowHelpersTest, ParentlessWindowsOpenCentredOnTheMainWindow)
{
    QWidget main;
    main.setGeometry(20, 30, 400, 300); // away from the screen's centre
    main.show();
    Window_CentreNewWindowsOn(&main);

    const auto centred = [&](const QWidget& w) {
        return Window_CentredPos(main.frameGeometry(), w.frameGeometry().size(),
                                 main.screen()->availableGeometry());
    };
    QDialog dialog;
    dialog.resize(200, 100);
    dialog.show();
    EXPECT_EQ(dialog.frameGeometry().topLeft(), centred(dialog));
    EXPECT_LE((dialog.frameGeometry().center() - main.frameGeometry().center()).manhattanLength(), 2);

    QWidget preview;
    preview.resize(300, 200);
    preview.show();
    EXPECT_EQ(preview.frameGeometry().topLeft(), centred(preview));

    QWidget placed;
    placed.setGeometry(10, 20, 100, 50);
    placed.show();
    EXPECT_EQ(placed.geometry().topLeft(), QPoint(10, 20));

    // A list the program placed under its box near the screen's right edge (予約登録's 入庫方法: its
    // キャンセル cut off past x 1024) is moved in whole; the same with a parent, and past the bottom.
    const QRect room = main.screen()->availableGeometry();
    for (const bool withParent : {false, true}) {
        SCOPED_TRACE(withParent);
        QDialog list(withParent ? &main : nullptr);
        list.resize(278, 244);
        list.move(room.right() - 200, room.bottom() - 100);
        list.show();
        EXPECT_TRUE(room.contains(list.frameGeometry()))
            << list.frameGeometry().x() << "," << list.frameGeometry().y();
        EXPECT_EQ(list.frameGeometry().right(), room.right()) << "moved in just far enough";
    }
}

// A dialog closed over the main window gives it its activation back, so the focus the program moves after
// the close reaches the field it moved to.
TEST(WindowHelpersTest, AClosedDialogGivesTheActivationBackToTheWindowItStoodOver)
{
    Window_ReturnActivationOnClose();
    QWidget main;
    auto* layout = new QVBoxLayout(&main);
    auto* first = new QLineEdit(&main);
    auto* next = new QLineEdit(&main);
    layout->addWidget(first);
    layout->addWidget(next);
    main.show();
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    first->setFocus();
    {
        QDialog list(&main);
        test::Modal_AnswerWithKeys({Qt::Key_Escape});
        list.exec();
        EXPECT_TRUE(test::Modal_KeysTaken());
    }
    next->setFocus();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &main; }));
    EXPECT_TRUE(next->hasFocus());
    EXPECT_EQ(QApplication::focusWidget(), next);
}

} // namespace
} // namespace lm
