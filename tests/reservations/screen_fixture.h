#pragma once
// The reservation screens in a work area on the job databases and the shipped and sample masters: a
// screen opened as the menu opens the month screen, the chain's next screen found where it opened, and
// the deferred work of the handlers let run.

#include "reservation_fixture.h"
#include "reservations/ui/reservation_screens.h"
#include "support/gui/screen_of.h"

#include "lmstool/ui/screen.h"
#include "platform/printer/printer_output.h"
#include "print/print_target.h"
#include "reservations/ui/ReserveMainForm.h"
#include "settings/paper_sizes.h"
#include "settings/sysinit_settings.h"
#include "store/master_samples.h"
#include "store/schema_masters.h"
#include "store/shipped_data.h"
#include "support/paper_tables.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <memory>

namespace lm::test
{

class ReserveScreenTest : public ReservationTest
{
protected:
    // The screens this test opens by id, in a registry of its own.
    ScreenRegistry screens;

    void SetUp() override
    {
        ReservationTest::SetUp();
        settings::sysIni().reset();
        settings::sysIni().CarModelDbList = QStringLiteral("ルメスタ自動車:");
        test::Print_ToPdfWriter();
        test::PaperTables_Set(settings::PaperSizeRec{QStringLiteral("予約情報"), 0, QStringLiteral("A4 横"),
                                                     1, 297, 210, false});
        test::PaperTables_Set(
            settings::PaperSizeRec{QStringLiteral("A4"), 0, QStringLiteral("A4"), 1, 210, 297, false}, {18});
        print::printState().reset();
        prompter.defaultAnswer = AnsOk;
        schema::Schema_CreateMasters(dbDir);
        ShippedData_Fill(dbDir, ShippedSet::Masters);
        ShippedData_Fill(dbDir, ShippedSet::Samples);
        reservations::registerScreens(screens);
        area = std::make_unique<QMdiArea>();
        area->resize(1500, 950);
        area->show();
    }
    void TearDown() override
    {
        for (QMdiSubWindow* w : area->subWindowList())
            w->close();
        settle();
        area.reset();
        print::printState().reset();
        settings::sysIni().reset();
        ReservationTest::TearDown();
    }

    // Lets the screens' deferred activations, focus moves and closings run.
    static void settle()
    {
        for (int i = 0; i < 6; ++i) {
            QApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    // Opens a screen in the work area as the menu does, and lets its first activation run.
    template <class T> T* open(const QString& formName, int mode = -1)
    {
        return open<T>(test::OpeningOf(formName, mode));
    }
    // Opens a screen of the chain as the screen before it does, handed the chain's value and the code lists
    // of `lists`.
    template <class T> T* open(const ScreenOpening& opening)
    {
        ScreenHostPorts host;
        host.codeLists = lists;
        Screen* s = Screen_Create(screens, opening, host);
        EXPECT_TRUE(s) << ScreenId_Name(opening.id()).toStdString();
        if (!s)
            return nullptr;
        area->addSubWindow(s)->show();
        s->load();
        settle();
        return qobject_cast<T*>(s);
    }
    // The open screen of a kind in the work area (the chain's current one), or nullptr.
    template <class T> T* screen() const
    {
        for (QMdiSubWindow* w : area->subWindowList())
            if (auto* s = qobject_cast<T*>(w->widget()); s && w->isVisible())
                return s;
        return nullptr;
    }
    // The code lists the screens opened next are handed: the fixture's script unless the test sets others.
    CodeListPorts lists = codeLists.ports();
    QStringList titles() const
    {
        QStringList out;
        for (const MessageRequest& r : prompter.asked)
            out << r.title;
        return out;
    }

    std::unique_ptr<QMdiArea> area;
};

} // namespace lm::test
