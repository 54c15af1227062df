// The intake's commands: the buttons, the change of the registration number, the registration with the
// requests its checks return, the print screen and the dealer host's data.

#include "controls/value_entry.h"
#include "jobs/intake/ui/DoitForm.h"

#include "jobs/intake/doit_shown.h"

#include "jobs/intake/host_request.h"
#include "jobs/intake/shown_forms.h"

#include "base/files.h"
#include "base/messages.h"
#include "base/run_state.h"
#include "controls/CSComboBox.h"
#include "controls/ImDate.h"
#include "controls/ImNumber.h"
#include "controls/ImText.h"
#include "controls/ImTime.h"
#include "controls/LvChoice.h"
#include "controls/cp932_entry.h"
#include "controls/entry_keys.h"
#include "controls/field_apply.h"
#include "controls/form_helpers.h"
#include "controls/plate_entry.h"
#include "jobs/board/board_grid.h"
#include "jobs/intake/carmodel_intake.h"
#include "jobs/intake/carno_change.h"
#include "jobs/intake/doit_events.h"
#include "jobs/intake/doit_fill.h"
#include "jobs/intake/doit_flows.h"
#include "jobs/intake/doit_read.h"
#include "jobs/intake/doit_screen.h"
#include "jobs/intake/doit_write.h"
#include "jobs/intake/entry_check.h"
#include "jobs/intake/field_codes.h"
#include "jobs/intake/field_rules.h"
#include "jobs/intake/register_flow.h"
#include "jobs/intake/shikibetsu_apply.h"
#include "jobs/intake/ui/regulation_link.h"
#include "jobs/intake/weight_rules.h"
#include "lmstool/code_list.h"
#include "lmstool/ui/PostalLookupDialog.h"
#include "lmstool/ui/code_field.h"
#include "lmstool/ui/form_dropdowns.h"
#include "lmstool/ui/screen_close.h"
#include "platform/env/env.h"
#include "platform/env/prompter.h"
#include "platform/ini/ini_file.h"
#include "platform/vb/vb.h"
#include "print/kiroku_style.h"
#include "print/layout_file.h"
#include "print/screen_picture.h"
#include "settings/paths.h"
#include "settings/prtinit_settings.h"
#include "settings/shikibetsu_settings.h"
#include "settings/sysinit_settings.h"
#include "vehicle/auto_weights.h"
#include "vehicle/capacity.h"
#include "vehicle/model_rules.h"
#include "vehicle/plate_offices.h"
#include "vehicle/value_formats.h"
#include "vehicle/vehicle_id.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScopedValueRollback>

namespace lm::intake
{

// ---- commands -------------------------------------------------------------------------------------

void DoitForm::SSCommand1_Click(int index)
{
    // A click that still arrives once the screen has closed is dropped before the snapshot or the
    // ports are touched.
    if (closed_)
        return;
    RegisterRun run;
    run.today = env::today();
    run.relation = DoitExhaustRelation();
    run.vehiclePhoto = settings::sysIni().VehiclePhoto;
    // Handed over as a call and not as a value: it reads the two texts and the expiry date when
    // the run asks, so changes made to the snapshot earlier in the run count. The date, relation
    // and photo setting above are fixed at the click.
    run.printsExpiry = [this] {
        return printsExpiry(snap_.f.imText2[3], snap_.f.imText2[4], snap_.f.imDate1[2]);
    };
    applyOutcome(CommandFlow_Click(index, snap_, set_, run, commandPorts()));
}

// Gives the command flow its way back to the screen and to the outside links. The set is built
// anew for each click, and its lambdas hold this form's pointer, so it must not be kept beyond the
// form's life.
IntakeCommandPorts DoitForm::commandPorts()
{
    IntakeCommandPorts p;
    p.exchangeRunning = links().HostLinkActive;
    p.hostCancel = links().HostCancel;
    p.mayDropEntries = [this] { return mayDropEntries(); };
    p.deleteJob = links().Delete_Job;
    // readerClick asks for confirmation unless ReaderRequested is already set, as SSCommand2_Click
    // sets it before pressing button 2 itself.
    p.reader = [this] { readerClick(); };
    p.refusesUnwhole = [this] { return ValueEntry_RefuseUnwhole(this); };
    // Wrapped only when the link exists: a lambda around an empty link would look usable to the
    // flow and fail when called.
    if (links().CarNo_Change)
        p.changeNumber = [this] { links().CarNo_Change(*this); };
    p.showChecked = [this] { applyCheckRequests(); };
    p.relock = [this] { RegNo_Lock(); };
    p.entriesSaved = [this] { entriesSaved(); };
    p.markScanTaken = links().CarDeed_MarkTaken;
    p.companions = links().Companions;
    return p;
}

// Shows what the check changed and its help lines; moves the focus where it asked.
bool DoitForm::applyCheckRequests()
{
    DoitState& s = snap_.s;
    // The fields are shown first and the focus moves last, so the cursor arrives on a screen that
    // already has the check's values.
    fillFields(snap_.f);
    if (!s.HelpLine0.isEmpty() || !s.HelpLine1.isEmpty())
        Help_Show(s.HelpLine0, s.HelpLine1);
    return applyRequests();
}

// What the rules ask of the screen: a beep, and the focus on a field. True when a field took the focus.
bool DoitForm::applyRequests()
{
    return applyRequest(snap_.s.Request);
}

// Works in two steps: the button's own help is shown if it has one, and only a button marked for
// the entry check goes on to a trial run of it.
void DoitForm::SSCommand1_GotFocus(int index)
{
    const CommandFocusHelp help = Command_FocusHelp(index, snap_.s, set_);
    if (help.show)
        Help_Show(help.line0, help.line1);
    if (!help.entryCheck)
        return;
    // The register button shows the verdict of the check in the help lines; nothing is reset, and the
    // values stay as typed.
    const DoitFields typed = snap_.f;
    Entry_Check(snap_, 0);
    // Only the fields are put back. The state keeps what the check wrote, which is where the next
    // line finds the verdict.
    snap_.f = typed;
    Help_Show(snap_.s.HelpLine0, snap_.s.HelpLine1);
    // The focus the check asked for is dropped as well. Left pending, it would be carried out by
    // the next applyRequests, for example after Enter in the unit choice, and move the cursor to a
    // field nobody asked for.
    snap_.s.Request.focus.reset();
}

// SSCommand2_Click calls this only after the host request reported stored data. The flow works
// through these ports, so it can show fields and run their rules midway, and applyOutcome handles
// what it returns.
void DoitForm::Host_DataSet()
{
    HostDataPorts ports;
    ports.modelRule = [this] { runModelRule(); };
    ports.fill = [this] { fillFields(snap_.f); };
    ports.relock = [this] { RegNo_Lock(); };
    ports.textRules = [this](const std::vector<TextFieldRule>& rules) { runTextRules(rules); };
    applyOutcome(HostDataFlow_Set(snap_, set_, env::today(), DoitExhaustRelation(), ports));
}

// Runs the given rules through the handlers that typing uses, so values from the host or a scanned
// record meet the same change, Enter and leave rules as typed ones.
void DoitForm::runTextRules(const std::vector<TextFieldRule>& rules)
{
    TextRulePorts ports;
    // Clears the mark of a lookup already under way, as QR_DataSet does before it leaves a model
    // field.
    ports.freshModelLookup = [this] { ModelLookupActive = 0; };
    ports.change = [this](int index) { imText1_Change(index); };
    ports.enter = [this](int index) { imText1_KeyDown(index, Qt::Key_Return, 0); };
    ports.leave = [this](int index) { imText1_LostFocus(index); };
    TextFieldRules_Run(rules, ports);
}

} // namespace lm::intake
