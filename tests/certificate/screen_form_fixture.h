#pragma once
// The certificate screen itself on the screen tests' job: registered under its name, its outside links
// reset to the test's (the measurement check passes, the settings reload reads them as they are), and
// opened as the menu command opens it, with the print lock taken first.

#include "screen_fixture.h"
#include "screen_open.h"

#include "certificate/HotekiForm.h"
#include "settings/ehoteki_settings.h"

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
    void open() { ASSERT_NO_FATAL_FAILURE(openCertificateScreen(dbDir, form)); }
    QPointer<certificate::HotekiForm> form;
};

} // namespace lm::test
