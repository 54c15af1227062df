#pragma once
// The certificate screen itself on the screen tests' job: registered under its name, its outside links
// reset to the test's (the measurement check passes, the settings reload reads them as they are), and
// opened as the menu command opens it, with the print lock taken first.

#include "screen_fixture.h"

#include "certificate/HotekiForm.h"
#include "certificate/screen/print_lock.h"
#include "lmstool/screen.h"
#include "settings/ehoteki_settings.h"

#include <QApplication>
#include <QPointer>

namespace lm::test
{

class ScreenFormFixture : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        settings::eHotekiIni().reset();
        settings::sysIni().key.I[settings::sysinit::kKankatsu] = -1; // not the 北海道 edition
        certificate::registerCertificateScreens();
        certificate::HotekiForm::links() = {};
        certificate::HotekiForm::links().loadHooks.Measure_Check = [](certificate::HotekiSnapshot&) {
            return 6;
        };
        certificate::HotekiForm::links().Settings_Reload = [] { return certificate::HotekiSettings_Load(); };
        addJob();
    }
    void TearDown() override
    {
        if (form)
            delete form.data();
        certificate::HotekiForm::links() = {};
        ScreenTest::TearDown();
    }
    // Opens the screen as the menu command does: the lock taken, then the screen by its name.
    void open()
    {
        QString holder;
        ASSERT_EQ(certificate::PrintLock_Take(dbDir, runState().TerminalName, holder),
                  certificate::PrintLockTake::Taken);
        form = qobject_cast<certificate::HotekiForm*>(Screen_Create(QStringLiteral("HotekiForm")));
        ASSERT_TRUE(form);
        form->load();
        for (int i = 0; i < 5 && !form->filled(); ++i)
            QApplication::processEvents();
        ASSERT_TRUE(form->filled());
    }
    QPointer<certificate::HotekiForm> form;
};

} // namespace lm::test
