// The mouse wheel over a settings page: it scrolls the page past every list and spin box the clerk is not
// in, and turns only the one the clerk clicked or tabbed into.
#include "controls/wheel_guard.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace lm
{
namespace
{

// A page taller than its scroll area, a list, an editable list and a spin box on it, and an entry box
// the clerk is typing in.
struct SettingsPage {
    QScrollArea area;
    QWidget* page = new QWidget;
    QLineEdit* typing = new QLineEdit(page);
    QComboBox* list = new QComboBox(page);
    QComboBox* editable = new QComboBox(page);
    QSpinBox* spin = new QSpinBox(page);

    SettingsPage()
    {
        auto* layout = new QVBoxLayout(page);
        layout->addWidget(typing);
        for (QComboBox* c : {list, editable}) {
            c->addItems({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
            c->setCurrentIndex(1);
            layout->addWidget(c);
        }
        editable->setEditable(true);
        spin->setRange(0, 9);
        spin->setValue(5);
        layout->addWidget(spin);
        layout->addSpacing(2000);
        area.setWidget(page);
        area.resize(300, 200);
        area.show();
        QApplication::setActiveWindow(&area);
        typing->setFocus();
        QApplication::processEvents();
    }
};

// The program's guard, installed once for every test of the run.
void Guard_Installed()
{
    static const bool installed = (WheelGuard_Install(*qApp), true);
    (void)installed;
}

// One notch of the wheel towards the clerk (down the page), delivered where the pointer is: `over`.
void Wheel_Turn(QWidget* over)
{
    const QPointF at(over->width() / 2.0, over->height() / 2.0);
    QWheelEvent e(at, over->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(over, &e);
}

TEST(WheelGuardTest, TheWheelOverABoxTheClerkIsNotInScrollsThePageAndLeavesItsEntry)
{
    Guard_Installed();
    SettingsPage s;
    struct Case {
        const char* name;
        QWidget* over; // where the pointer is
    };
    const Case cases[] = {{"list", s.list},
                          {"editable list's entry", s.editable->lineEdit()},
                          {"spin box", s.spin},
                          {"spin box's entry", s.spin->findChild<QLineEdit*>()}};
    for (const Case& c : cases) {
        ASSERT_NE(c.over, nullptr) << c.name;
        s.area.verticalScrollBar()->setValue(0);
        Wheel_Turn(c.over);
        EXPECT_EQ(s.list->currentIndex(), 1) << c.name;
        EXPECT_EQ(s.editable->currentIndex(), 1) << c.name;
        EXPECT_EQ(s.spin->value(), 5) << c.name;
        EXPECT_GT(s.area.verticalScrollBar()->value(), 0) << c.name << ": the page scrolls";
        EXPECT_TRUE(s.typing->hasFocus()) << c.name << ": the clerk stays where they type";
    }
    for (QWidget* box :
         {static_cast<QWidget*>(s.list), static_cast<QWidget*>(s.editable), static_cast<QWidget*>(s.spin)})
        EXPECT_EQ(box->focusPolicy(), Qt::StrongFocus) << "a wheel turn gives no box the focus";
}

TEST(WheelGuardTest, TheWheelTurnsTheBoxTheClerkIsIn)
{
    Guard_Installed();
    SettingsPage s;
    s.list->setFocus();
    Wheel_Turn(s.list);
    EXPECT_EQ(s.list->currentIndex(), 2);
    s.editable->setFocus();
    Wheel_Turn(s.editable); // the toolkit hands the list the turn its entry box leaves
    EXPECT_EQ(s.editable->currentIndex(), 2);
    s.spin->setFocus();
    Wheel_Turn(s.spin);
    EXPECT_EQ(s.spin->value(), 4);
}

} // namespace
} // namespace lm
