#include "app/main_entry.h"

#include "line/ui/ApointForm.h"

#include "app/LmMDIForm.h"
#include "app/event_guard.h"
#include "certificate/ui/HotekiForm.h"
#include "controls/toolkit_queues.h"
#include "controls/widget_prompter.h"
#include "controls/window_helpers.h"
#include "estimates/ui/MitsumoriForm.h"
#include "forms/insurance/ui/HokListForm.h"
#include "forms/insurance/ui/HokprtForm.h"
#include "forms/insurance/ui/SonpoMstForm.h"
#include "forms/ui/OCRPaperSelForm.h"
#include "forms/weight_tax/ui/JuryoForm.h"
#include "jobs/board/ui/ProgressForm.h"
#include "jobs/equipment/ui/SoubiForm.h"
#include "jobs/intake/ui/DoitForm.h"
#include "jobs/record_sheet/ui/SeibiForm.h"
#include "lmstool/ui/CodeListDialog.h"
#include "lmstool/ui/NameRegistrationDialog.h"
#include "lmstool/ui/program_look.h"
#include "mail/ui/mail_screens.h"
#include "masters/ui/PwdSettingForm.h"
#include "measure/ui/ResultForm.h"
#include "platform/env/prompter.h"
#include "recordbook/ui/KirokuboNewForm.h"
#include "reports/ui/report_screens.h"
#include "reservations/ui/ReserveMainForm.h"
#include "service/ui/service_screens.h"
#include "setup/ui/setup_screens.h"

namespace lm::app
{

void Program_Prepare(QApplication& app, WidgetPrompter& prompter)
{
    QApplication::setApplicationName(QStringLiteral("Lumesta"));
    Program_InstallLook(app);
    setPrompter(&prompter);
    ToolkitQueues_Install();
    CodeListDialog_Install();
    NameRegistrationDialog_Install();
    masters::registerScreens();
    jobs::registerBoardScreens();
    jobs::registerIntakeScreens();
    jobs::registerEquipmentScreens();
    seibi::registerRecordSheetScreens();
    line::Line_RegisterScreens();
    measure::Measure_RegisterScreens();
    recordbook::registerRecordBookScreens();
    certificate::registerCertificateScreens();
    forms::registerFormScreens();
    forms::registerWeightTaxScreen();
    forms::registerInsuranceScreen();
    estimates::registerEstimateScreens();
    forms::registerTallyScreen();
    forms::registerInsuranceMasterScreen();
    service::registerServiceScreens();
    reports::registerReportScreens();
    reservations::registerScreens();
    mail::registerScreens();
    setup::registerScreens();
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
