#include "app/main_entry.h"

#include "app/LmMDIForm.h"
#include "app/board_wiring.h"
#include "app/certificate_wiring.h"
#include "app/event_guard.h"
#include "app/line_wiring.h"
#include "app/links_wiring.h"
#include "certificate/ui/certificate_screens.h"
#include "controls/toolkit_queues.h"
#include "controls/widget_prompter.h"
#include "controls/window_helpers.h"
#include "estimates/ui/estimate_screens.h"
#include "forms/ui/form_screens.h"
#include "jobs/board/ui/job_screens.h"
#include "line/ui/line_screens.h"
#include "lmstool/ui/program_look.h"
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

void Program_Prepare(QApplication& app, WidgetPrompter& prompter)
{
    QApplication::setApplicationName(QStringLiteral("Lumesta"));
    Program_InstallLook(app);
    setPrompter(&prompter);
    // A save that meets another workstation's locks says what it waits for, in a box that closes itself.
    Db_LockWaitInstall();
    ToolkitQueues_Install();
    // One table of screens per area.
    masters::registerScreens();
    jobs::registerScreens(
        {app::Board_Host(), app::Soubi_Ports(), app::Intake_Links(), app::Sheet_HostLinks()});
    line::registerScreens(app::Apoint_Ports());
    measure::registerScreens(app::Gauge_Ports(), app::BoardSelection_Ports());
    recordbook::registerScreens();
    certificate::registerScreens(app::Certificate_Links());
    forms::registerScreens();
    estimates::registerScreens();
    service::registerScreens(service::VintraPorts{reports::Vintra_PrintSheet, app::BoardSelection_Ports()});
    reports::registerScreens(app::BoardSelection_Ports());
    reservations::registerScreens();
    mail::registerScreens();
    setup::registerScreens(app::CommPort_Check());
}

int runProgram(int argc, char** argv)
{
    // An error that leaves an event handler is reported and the program goes on.
    GuardedApplication app(argc, argv);
    WidgetPrompter prompter;
    Program_Prepare(app, prompter);
    int code = 0;
    {
        LmMDIForm window;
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
