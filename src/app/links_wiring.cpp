#include "app/links_wiring.h"

#include "app/LmMDIForm.h"
#include "app/companion_wiring.h"
#include "app/menu_host.h"
#include "base/ext_process.h"
#include "base/messages.h"
#include "base/run_state.h"
#include "jobs/board/board_host.h"
#include "jobs/board/board_settings.h"
#include "jobs/board/job_delete.h"
#include "jobs/intake/ui/DoitForm.h"
#include "jobs/record_sheet/visit_load.h"
#include "links/ai21_link.h"
#include "links/ai21_session.h"
#include "links/cardeed.h"
#include "links/ecrb.h"
#include "links/reader_run.h"
#include "links/tecset.h"
#include "links/ui/trasas.h"
#include "lmstool/ui/NameRegistrationDialog.h"
#include "measure/gauge_link.h"
#include "settings/sysinit_keys.h"
#include "settings/sysinit_settings.h"
#include "store/input_boundary.h"

#include <QScopeGuard>

namespace lm::app
{

namespace
{

// A dealer-host exchange runs (any transport): the plate-office field opens no list meanwhile.
bool gHostBusy = false;

// Runs a session for a screen: the line exchange's flags are set for the callers' interrupt buttons.
links::Ai21SessionResult session(int mode, const QString& orderNo, const QString& carId = QString())
{
    links::Ai21LinkState& a = links::ai21();
    a.hostCancelled = false;
    a.hostLinkActive = settings::sysIni().LinkCpu() == 1;
    gHostBusy = true;
    // The flags fall whatever ends the session, or the screens would wait on a host that is gone.
    const auto clear = qScopeGuard([&a] {
        gHostBusy = false;
        a.hostLinkActive = false;
    });
    return links::Ai21_Session(mode, orderNo, carId);
}

QString scannerFile()
{
    return links::CarDeed_FilePath(settings::sysIni().CertReaderFolder);
}

} // namespace

intake::IntakeLinks Intake_Links()
{
    intake::IntakeLinks d;
    d.HostLinkBusy = [] { return gHostBusy; };
    d.HostLinkActive = [] { return links::ai21().hostLinkActive; };
    d.HostCancel = [] { links::Ai21_Interrupt(); };
    d.HostCancelled = [] { return links::ai21().hostCancelled; };
    d.HostRequest = [](intake::DoitForm& f) {
        const links::Ai21SessionResult r = session(links::Ai21ModeVehicle, f.state().LinkOrderNo);
        if (r.result != -1)
            return false;
        f.state().JobCarId = r.carId;
        return true;
    };
    d.ReaderRun = [](links::ReaderKind kind) { return links::Reader_Run(kind); };
    d.NameRegister = NameRegistrationDialog_Opener();
    d.Scan_DataSet = [](intake::DoitForm& f, int record) {
        std::optional<links::CarDeedValues> values;
        const std::optional<InputFault> fault = Input_Read([&] {
            if (const std::optional<links::CarDeedRecord> r = links::CarDeed_Read(scannerFile(), record))
                values = links::CarDeed_Values(*r);
        });
        // A record with a number its field cannot hold, one the file does not hold whole (the reader
        // named a record it did not finish writing) or one the reading fails on, fills nothing: the clerk
        // is told which.
        const QString refusal =
            fault    ? InputFault_Text(*fault)
            : values ? values->refusal
                     : QStringLiteral("車検証読取ﾃﾞｰﾀに%1件目の車検証がありません｡").arg(record);
        if (!refusal.isEmpty()) {
            Msg_Exclamation(refusal + QStringLiteral("\r\n") +
                                QStringLiteral("読み取った車検証のﾃﾞｰﾀは使用しません｡"),
                            QStringLiteral("車検証読取"));
            values.reset();
        }
        f.CarDeed_DataSet(values, record);
    };
    d.CarDeed_MarkTaken = [](int record) { links::CarDeed_MarkTaken(scannerFile(), record); };
    d.RecallOpen = [](intake::DoitForm&) { Shell_Open(settings::sysIni().RecallSearchUrl(), 1); };
    d.Delete_Job = [](const QString& carId) {
        return jobs::Delete_Job(carId, false, true, jobs::BoardSettings::fromLoaded());
    };
    d.Companions = Companion_Ports();
    return d;
}

seibi::HostLinks Sheet_HostLinks()
{
    seibi::HostLinks h;
    h.session = [](seibi::SheetState& s, int mode) {
        const links::Ai21SessionResult r = session(mode, QString(), s.SheetCarId);
        // The user chose to replace the job's lines: the sheet takes the host's lines at this opening.
        if (r.replace)
            (mode == links::Ai21ModeInstructions ? s.Aux_SijiNew : s.Aux_BuhinNew) = -1;
        return seibi::HostExchange{r.result, links::ai21().hostCancelled};
    };
    h.active = [] { return links::ai21().hostLinkActive; };
    h.interrupt = [] { links::Ai21_Interrupt(); };
    return h;
}

void Links_BoardLinks(jobs::BoardHost& b)
{
    b.ECRB_ReceiveAll = [] { links::ECRB_ReceiveAll(); };
    b.Tecset_DataRequest = [](const QString& carIdDisp) { links::Tecset_DataRequest(carIdDisp); };
}

void Links_Wire(LinkPorts& links, links::TrasasState& gauge)
{
    LinkPorts& l = links;
    l.ECRB_BusyGuard = [] { return links::ECRB_BusyGuard(); };
    l.Trasas_Start = [&gauge] {
        gauge.linkMode = settings::sysIni().key.I[settings::sysinit::kTrasas];
        links::Trasas_Start(gauge);
    };
    l.Trasas_Stop = [] { links::Trasas_StopBridge(); };
}

measure::GaugePorts Gauge_Ports()
{
    measure::GaugePorts g;
    g.bindControls = OnMainForm(
        [](LmMDIForm& main, QWidget* form) { links::Trasas_BindControls(main.gaugeLink(), form); });
    g.connect =
        OnMainForm([](LmMDIForm& main, bool ask) { return links::Trasas_Connect(main.gaugeLink(), ask); });
    g.setControl = OnMainForm([](LmMDIForm& main, int slot, QWidget* indicator, QWidget* target) {
        links::Trasas_SetControl(main.gaugeLink(), slot, indicator, target);
    });
    g.disconnect = OnMainForm([](LmMDIForm& main) {
        if (main.gaugeLink().receiving)
            links::Trasas_Disconnect(main.gaugeLink());
    });
    g.active = OnMainForm([](LmMDIForm& main) { return main.gaugeLink().running; });
    return g;
}

} // namespace lm::app
