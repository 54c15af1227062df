#include "app/main_entry.h"

#include "line/ApointForm.h"

#include "app/LmMDIForm.h"
#include "app/event_guard.h"
#include "certificate/HotekiForm.h"
#include "controls/toolkit_queues.h"
#include "controls/widget_prompter.h"
#include "estimates/MitsumoriForm.h"
#include "forms/OCRPaperSelForm.h"
#include "forms/insurance/HokListForm.h"
#include "forms/insurance/HokprtForm.h"
#include "forms/insurance/SonpoMstForm.h"
#include "forms/weight_tax/JuryoForm.h"
#include "jobs/board/ProgressForm.h"
#include "jobs/equipment/SoubiForm.h"
#include "jobs/intake/DoitForm.h"
#include "jobs/record_sheet/SeibiForm.h"
#include "lmstool/ui/CodeListDialog.h"
#include "lmstool/ui/NameRegistrationDialog.h"
#include "lmstool/ui/program_look.h"
#include "mail/mail_screens.h"
#include "masters/PwdSettingForm.h"
#include "measure/ResultForm.h"
#include "platform/env/prompter.h"
#include "recordbook/KirokuboNewForm.h"
#include "reports/report_screens.h"
#include "reservations/ReserveMainForm.h"
#include "service/screens/SKRMainForm.h"
#include "setup/setup_screens.h"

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
