#pragma once
// The settings screens on a temporary installation (see setup_rules_fixture.h), each opened in a work
// area as the menu opens it.

#include "setup/setup_rules_fixture.h"
#include "support/gui/screen_of.h"

#include "controls/ImNumber.h"
#include "line/comm_ports.h"
#include "line/line_link.h"
#include "lmstool/ui/screen.h"
#include "setup/ui/setup_screens.h"
#include "support/gui/leave_cases.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <memory>

namespace lm::test
{

// A settings screen in a work area: opened by its form name as the menu opens it (load, then show), and
// every window closed at the end.
class SetupScreenTest : public SetupTest
{
protected:
    // The screens this test opens by id, in a registry of its own.
    ScreenRegistry screens;

    void SetUp() override
    {
        SetupTest::SetUp();
        // The operating-environment screen opens the ports of the test's line link, as the program's own.
        // The companion programs are the stand-in desktop's.
        setup::registerScreens(screens, {[this](int& lineKind, int& hhcKind) {
                                             return line::CommPort_Open(lineLink, lineKind, hhcKind, false);
                                         },
                                         companions()});
        area = std::make_unique<QMdiArea>();
        area->resize(1500, 1000);
        area->show();
    }
    void TearDown() override
    {
        for (QMdiSubWindow* w : area->subWindowList())
            w->close();
        settle();
        area.reset();
        setup::registerScreens(screens); // the registration keeps nothing of this test's link
        SetupTest::TearDown();
    }
    line::LineLink lineLink;
    template <class T> T* open(const QString& formName, int mode = -1)
    {
        auto* s = qobject_cast<T*>(test::Screen_CreateNamed(screens, formName, mode, {}, screenHost));
        EXPECT_TRUE(s) << formName.toStdString();
        if (!s)
            return nullptr;
        QMdiSubWindow* w = area->addSubWindow(s);
        s->load();
        w->show();
        area->setActiveSubWindow(w);
        settle();
        return s;
    }
    // A print-settings screen opened on the settings of a PRTINIT.ini of this text.
    template <class T> T* openOnPrtIni(const QString& formName, const QString& prtinit)
    {
        writeIni(dataFile(QStringLiteral("PRTINIT.ini")), prtinit);
        settings::PrtIni_Read();
        prompter.asked.clear();
        return open<T>(formName);
    }
    // Makes the case's entry (when it has one) and leaves the screen as the case says: its close button, or
    // the close box of its window in the work area. Checks the question asked and whether the screen
    // stayed; true when it stayed.
    bool leaveAs(const LeaveCase& c, Screen* screen, QAbstractButton* closeButton,
                 const std::function<void()>& makeEntry)
    {
        QPointer<Screen> alive(screen);
        if (c.typed)
            makeEntry();
        prompter.asked.clear();
        prompter.answers.clear();
        prompter.answer(c.answer);
        auto* frame = qobject_cast<QMdiSubWindow*>(screen->parentWidget());
        leaveScreen(c, frame ? static_cast<QWidget*>(frame) : screen, closeButton);
        settle();
        EXPECT_EQ(prompter.titledTexts(), c.asked ? leaveQuestion() : QStringList{});
        const bool stays = alive && alive->isVisible();
        EXPECT_EQ(stays, c.stays);
        return stays;
    }
    // The first box of `page` that takes typing, and a digit typed into it as a clerk types.
    static QLineEdit* typeIntoFirstBox(QWidget* page)
    {
        for (QLineEdit* e : page->findChildren<QLineEdit*>())
            if (e->isVisible() && e->isEnabled() && !e->isReadOnly() && e->echoMode() == QLineEdit::Normal) {
                e->setFocus();
                e->end(false);
                QTest::keyClicks(e, QStringLiteral("1"));
                return e;
            }
        ADD_FAILURE() << "no box takes typing";
        return nullptr;
    }
    // Shows the tab page holding `control`, as the clerk clicks its tab before typing into it.
    static void showTabOf(QWidget* control)
    {
        for (QWidget* w = control; w && w->parentWidget(); w = w->parentWidget())
            if (auto* stack = w->parentWidget(); stack->inherits("QStackedWidget"))
                if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()))
                    tabs->setCurrentWidget(w);
        settle();
    }
    // A text typed into a box as the clerk types it (keys of ASCII characters), then another put there behind
    // the screen's back (the box's signals blocked): a screen whose state took the typed text writes that,
    // and one that reads its boxes back when its command runs writes the other.
    static void typeThenChangeBehind(QLineEdit* box, const QString& typed, const QString& behind)
    {
        showTabOf(box);
        ASSERT_TRUE(box->isEnabled()) << box->objectName().toStdString();
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, typed);
        ASSERT_EQ(box->text(), typed);
        {
            const QSignalBlocker quiet(box);
            box->setText(behind);
        }
        ASSERT_EQ(box->text(), behind);
    }
    // The same for a number box: the value entered (and the box left, as after typing), then another
    // behind the screen's back.
    static void enterThenChangeBehind(ImNumber* box, double entered, double behind)
    {
        showTabOf(box);
        ASSERT_TRUE(box->isEnabled()) << box->objectName().toStdString();
        box->setValue(entered);
        Q_EMIT box->LostFocus();
        ASSERT_EQ(box->Value().toDouble(), entered);
        {
            const QSignalBlocker quiet(box);
            box->setValue(behind);
        }
        ASSERT_EQ(box->Value().toDouble(), behind);
    }
    std::unique_ptr<QMdiArea> area;
    ScreenHostPorts screenHost; // the main window's ports the screens opened here are handed
};

} // namespace lm::test
