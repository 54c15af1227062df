#include "app/main_entry.h"

#include "app/LmMDIForm.h"
#include "app/board_wiring.h"
#include "app/certificate_wiring.h"
#include "app/companion_wiring.h"
#include "app/event_guard.h"
#include "app/line_wiring.h"
#include "app/links_wiring.h"
#include "certificate/ui/certificate_screens.h"
#include "controls/cp932_entry.h"
#include "controls/entry_look.h"
#include "controls/toolkit_queues.h"
#include "controls/wheel_guard.h"
#include "controls/widget_prompter.h"
#include "controls/window_helpers.h"
#include "estimates/ui/estimate_screens.h"
#include "forms/ui/form_screens.h"
#include "jobs/board/ui/job_screens.h"
#include "line/ui/line_screens.h"
#include "lmstool/ui/program_look.h"
#include "lmstool/ui/screen.h"
#include "mail/ui/mail_screens.h"
#include "masters/ui/master_screens.h"
#include "measure/ui/measure_screens.h"
#include "platform/env/prompter.h"
#include "recordbook/ui/book_screens.h"
#include "reports/diagnosis/vintra_print_sheet.h"
#include "reports/ui/report_screens.h"
#include "reservations/ui/reservation_screens.h"
#include "service/ui/service_screens.h"
#include "setup/ui/setup_screens.h"
#include "store/db_wait.h"

#include <QApplication>

namespace lm::app
{

void Program_Prepare(QApplication& app, WidgetPrompter& prompter, ScreenRegistry& screens)
{
    QApplication::setApplicationName(QStringLiteral("Lumesta"));
    Program_InstallLook(app);
    setPrompter(&prompter);
    // A save that meets another workstation's locks says what it waits for, in a box that closes itself.
    Db_LockWaitInstall();
    ToolkitQueues_Install();
    // The wheel turns only the list the clerk is in; over any other it scrolls the page.
    WheelGuard_Install(app);
    // A plain box given a length says what it cuts from a key or a paste.
    Entry_WatchLengthCuts(app);
    // A box the clerk is not in shows the start of its text.
    EntryLook_ShowHeadWhenLeft(app);
    // One table of screens per area, each filling the program's registry.
    masters::registerScreens(screens);
    jobs::registerScreens(
        screens, {app::Board_Host(), app::Soubi_Ports(), app::Intake_Links(), app::Sheet_HostLinks()});
    line::registerScreens(screens, app::Apoint_Ports());
    measure::registerScreens(screens, app::Gauge_Ports(), app::BoardSelection_Ports());
    recordbook::registerScreens(screens, app::Companion_Ports());
    certificate::registerScreens(screens, app::Certificate_Links());
    forms::registerScreens(screens);
    estimates::registerScreens(screens);
    service::registerScreens(screens,
                             service::VintraPorts{reports::Vintra_PrintSheet, app::BoardSelection_Ports()});
    reports::registerScreens(screens, app::BoardSelection_Ports());
    reservations::registerScreens(screens);
    mail::registerScreens(screens);
    setup::registerScreens(screens, {app::CommPort_Check(), app::Companion_Ports()});
}

int runProgram(int argc, char** argv)
{
    // An error that leaves an event handler is reported and the program goes on.
    GuardedApplication app(argc, argv);
    WidgetPrompter prompter;
    // The screens of the program, which the main window hands to every screen it opens.
    ScreenRegistry screens;
    Program_Prepare(app, prompter, screens);
    // A save or read whose thread waits on the file server past the busy time is told by a notice of its
    // own process (this program started with the notice switch), drawn while this thread waits.
    Db_ServerWaitInstall(QApplication::applicationFilePath());
    int code = 0;
    {
        LmMDIForm window(screens);
        window.resize(1024, 768);
        Window_CentreNewWindowsOn(&window);
        Window_ReturnActivationOnClose();
        if (const auto exitCode =
                window.MDIForm_Load(QApplication::arguments().mid(1), QApplication::applicationDirPath()))
            code = *exitCode;
        else
            code = app.exec();
    }
    setPrompter(nullptr);
    return code;
}

} // namespace lm::app
