// The certificate screen hands over to the issue register: 台帳印字 closes it and opens the register on
// the newest certificate; in the 北海道 edition the minimised screen waits under the register and prints
// once the register has closed.

#include "screen_form_fixture.h"

#include "certificate/register/ui/DaichoForm.h"
#include "controls/ImNumber.h"
#include "settings/prtinit_settings.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

namespace lm::certificate
{
namespace
{

// Each test starts from two stored certificates of CarA, numbers 3 and 4, and a visible work area.
// It opens the certificate screen in that area, triggers the hand-over, and finds the register
// through registerScreen(), because the register appears only after events have been processed.
class RegisterHandOverTest : public test::ScreenFormFixture
{
protected:
    void SetUp() override
    {
        ScreenFormFixture::SetUp();
        settings::paths().PosDir = QStringLiteral(LM_DATA_DIR);
        // Replaces the whole section, so the register layout has to be written after it.
        settings::prtIni().cond2 = settings::SectionValues(69);
        settings::prtIni().cond2.S[settings::prtinit::c2::kRegisterLayout] = QStringLiteral("F-610");
        // Both records carry the same issue date and differ only in number, so a register opened
        // on the newest one must show 4.
        for (int n : {3, 4}) {
            DaichoRec d;
            d.車両ID = CarA;
            d.交付番号 = n;
            d.適合証交付日 = QDateTime(QDate(2024, 6, 3), QTime());
            write([&](int& m) { return Daicho_Access(ModeWrite, d, m); });
        }
        AllDB_Close();
        area.resize(1400, 900);
        area.show();
    }
    void TearDown() override
    {
        // The area is a member and outlives TearDown, so windows still open are deleted here,
        // before the base fixture takes down what it set up. subWindowList() returns a copy, which
        // keeps the loop valid while windows disappear.
        for (QMdiSubWindow* w : area.subWindowList())
            delete w;
        ScreenFormFixture::TearDown();
    }
    // The register screen of the work area, once it has been filled (waiting a bounded time).
    DaichoForm* registerScreen()
    {
        // Looks first, then processes events, for at most 40 rounds. A register window that exists
        // but is not yet filled is passed over; if none gets filled the result is null, so callers
        // assert on it before use.
        for (int i = 0; i < 40; ++i) {
            for (QMdiSubWindow* w : area.subWindowList())
                if (auto* r = qobject_cast<DaichoForm*>(w->widget()); r && r->filled())
                    return r;
            QApplication::processEvents();
        }
        return nullptr;
    }
    QMdiArea area;
};

TEST_F(RegisterHandOverTest, RegisterPrintButtonOpensTheRegisterOnTheNewestNumber)
{
    // A failed ASSERT inside the helper only leaves the helper; this wrapper ends the test too,
    // before form is dereferenced.
    ASSERT_NO_FATAL_FAILURE(test::openCertificateScreen(screens, dbDir, form, &area));
    form->SSCommand1_Click(3);
    // The screen closes through the event loop. form is a QPointer that turns null on deletion,
    // which ends the wait early.
    for (int i = 0; i < 10 && form; ++i)
        QApplication::processEvents();
    EXPECT_TRUE(form.isNull()) << "the certificate screen has closed";
    DaichoForm* reg = registerScreen();
    ASSERT_NE(reg, nullptr);
    EXPECT_EQ(reg->snapshot().formMode, 1);
    EXPECT_EQ(reg->ImNumber1[0]->Value().toInt(), 4);
    EXPECT_TRUE(reg->ImNumber1[0]->isReadOnly());
}

TEST_F(RegisterHandOverTest, HokkaidoCertificateWaitsUnderTheRegisterAndPrintsOnceItCloses)
{
    settings::sysIni().key.I[settings::sysinit::kKankatsu] = 0;
    settings::prtIni().cond2.S[settings::prtinit::c2::kRegisterLayout] = QStringLiteral("台帳(北海道)");
    ASSERT_NO_FATAL_FAILURE(test::openCertificateScreen(screens, dbDir, form, &area));
    auto* window = qobject_cast<QMdiSubWindow*>(form->parentWidget());
    // Set before minimising, since the minimise is the step that brings up the register. No print
    // is run here; the last test reaches this state through a real one.
    form->state().MinimizeToRegister = 1;
    window->showMinimized();
    DaichoForm* reg = registerScreen();
    ASSERT_NE(reg, nullptr);
    EXPECT_EQ(reg->snapshot().formMode, 1);
    EXPECT_EQ(reg->ImNumber1[0]->text(), QStringLiteral("00004"));
    EXPECT_TRUE(window->isMinimized());
    EXPECT_FALSE(form->Timer1.isActive()) << "nothing prints while the register is open";

    int timerStarts = 0;
    // The count rises when Timer1 fires, not when it is started. The timer is stopped below before
    // it can fire, so 0 is expected at the end.
    QObject::connect(&form->Timer1, &QTimer::timeout, [&] { ++timerStarts; });
    reg->SSCommand1[1]->click();
    for (int i = 0; i < 20 && !form->Timer1.isActive(); ++i)
        QApplication::processEvents();
    EXPECT_FALSE(window->isMinimized());
    EXPECT_TRUE(form->isEnabled());
    ASSERT_TRUE(form->Timer1.isActive()) << "the deferred print is started";
    // Restoring it again starts no second print.
    form->Timer1.stop();
    // Minimised this time without setting MinimizeToRegister again.
    window->showMinimized();
    window->showNormal();
    // Gives a wrongly queued start ten rounds to show itself before the negative check.
    for (int i = 0; i < 10; ++i)
        QApplication::processEvents();
    EXPECT_FALSE(form->Timer1.isActive());
    EXPECT_EQ(timerStarts, 0);
}

// In the 北海道 edition a print stores the certificate; the screen then waits minimised and disabled under
// the issue register, and once the register has closed it takes entries again and the deferred print starts.
TEST_F(RegisterHandOverTest, AHokkaidoPrintWaitsMinimisedAndDisabledUnderTheRegister)
{
    settings::sysIni().key.I[settings::sysinit::kKankatsu] = 0;
    settings::prtIni().cond2.S[settings::prtinit::c2::kRegisterLayout] = QStringLiteral("台帳(北海道)");
    IssueHooks& hooks = links.issueHooks;
    hooks.checks.checkDates = [](HotekiSnapshot&, const QString&) { return true; };
    hooks.checks.checkMileage = [](HotekiSnapshot&, const QString&) { return true; };
    hooks.checks.upgradeLayout = [](HotekiSnapshot&) {};
    int stored = 0;
    // Wraps the default store, so the certificate really is written, and counts only the calls
    // that succeed. The default function is held in the closure, as the hooks object it comes from
    // is a temporary.
    hooks.ports.store = [&stored, store = IssueHooks_Default().ports.store](HotekiSnapshot& s, int i) {
        const bool ok = store(s, i);
        stored += ok ? 1 : 0;
        return ok;
    };
    // The print steps report success without printing, so the command runs on to the hand-over.
    hooks.ports.printCertificate = [](HotekiSnapshot&) { return true; };
    hooks.ports.printSticker = [](HotekiSnapshot&) { return true; };
    hooks.ports.printNumberItems = [](HotekiSnapshot&, const QString&) { return true; };
    ASSERT_NO_FATAL_FAILURE(open(&area));
    auto* window = qobject_cast<QMdiSubWindow*>(form->parentWidget());
    ASSERT_TRUE(form->settings().hokkaido());
    prompter.defaultAnswer = AnsOk;
    // The print itself has to set the flag and minimise the window; the test does neither.
    form->SSCommand1_Click(certificate::Print);
    DaichoForm* reg = registerScreen();
    // On failure the prompts shown so far are listed, which tells where the command stopped.
    ASSERT_NE(reg, nullptr) << prompter.titledTexts().join(u'/').toStdString();
    EXPECT_EQ(stored, 1);
    EXPECT_TRUE(window->isMinimized());
    EXPECT_FALSE(form->isEnabled()) << "no entry while the register prints";
    reg->SSCommand1[1]->click();
    for (int i = 0; i < 20 && !form->Timer1.isActive(); ++i)
        QApplication::processEvents();
    EXPECT_FALSE(window->isMinimized());
    EXPECT_TRUE(form->isEnabled());
    EXPECT_TRUE(form->Timer1.isActive()) << "the deferred print is started";
    // Keeps the deferred print from firing while the test is torn down.
    form->Timer1.stop();
}

} // namespace
} // namespace lm::certificate
