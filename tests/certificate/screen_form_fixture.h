#pragma once
// The certificate screen opened as the menu command opens it, for the board's job of the screen tests:
// the print lock taken, the screen created by its registered name, loaded and filled on its first
// activation, its window active so that the focus moves between its controls as the user moves it.

#include "certificate/ui/certificate_screens.h"
#include "screen_fixture.h"
#include "screen_open.h"

#include "certificate/ui/HotekiForm.h"
#include "lmstool/ui/CodeListDialog.h"
#include "settings/ehoteki_settings.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

namespace lm::test
{

class ScreenFormFixture : public ScreenTest
{
protected:
    // The screens this test opens by id, in a registry of its own.
    ScreenRegistry screens;

    void SetUp() override
    {
        ScreenTest::SetUp();
        settings::eHotekiIni().reset();
        settings::sysIni().key.I[settings::sysinit::kKankatsu] = -1; // not the 北海道 edition
        links.loadHooks.Measure_Check = [](certificate::HotekiSnapshot&) { return 6; };
        links.Settings_Reload = [] { return certificate::HotekiSettings_Load(); };
        certificate::registerScreens(screens, links);
        addJob();
    }
    void TearDown() override
    {
        if (form)
            delete form.data();
        certificate::registerScreens(screens); // the links below go with the test
        ScreenTest::TearDown();
    }
    // Opens the screen as the menu command does: the lock taken, then the screen by its name, handed the
    // links as the test left them.
    void open(QMdiArea* area = nullptr)
    {
        certificate::registerScreens(screens, links);
        ScreenHostPorts host;
        host.codeLists = codeLists;
        ASSERT_NO_FATAL_FAILURE(openCertificateScreen(screens, dbDir, form, area, host));
    }
    // Opens the screen and makes its window the active one.
    void openActive()
    {
        open();
        ASSERT_FALSE(HasFatalFailure());
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.data()));
        settle();
    }
    // Lets the rules that wait for a focus change to complete run (a bounded number of passes).
    static void settle()
    {
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }
    // Moves the focus to a control as a click or Tab would, and lets its rules run.
    void focus(QWidget* w)
    {
        w->setFocus(Qt::TabFocusReason);
        settle();
    }
    QPointer<certificate::HotekiForm> form;
    // What the screen's commands lead to, handed to the screen the next open() makes.
    certificate::HotekiLinks links;
    // The code lists the next open() hands the screen: the real dialog, as the program's, unless the test
    // answers them (a script's ports).
    CodeListPorts codeLists{CodeListDialog_Open, {}, {}};
};

} // namespace lm::test
