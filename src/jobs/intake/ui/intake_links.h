#pragma once
// What the vehicle intake's commands use of the screens and links of other parts, handed to the screen
// when the program registers it; an unset one answers that it is not built yet.

#include "jobs/intake/carmodel_intake.h"
#include "links/reader_run.h"
#include "lmstool/link_programs.h"
#include "lmstool/maker_names.h"

#include <QString>
#include <functional>

namespace lm::intake
{

class DoitForm;

struct IntakeLinks {
    std::function<bool()> HostLinkBusy;
    std::function<void(DoitForm&)> CarNo_Change;
    // Runs the certificate reader and waits for it.
    std::function<links::ReaderRunResult(links::ReaderKind)> ReaderRun;
    // The dealer-host exchange of the request command for the order number in the state's LinkOrderNo:
    // true when it stored the vehicle's records (and left its ID in the screen's JobCarId); the screen
    // then loads them.
    std::function<bool(DoitForm&)> HostRequest;
    // The user interrupted the line exchange.
    std::function<bool()> HostCancelled;
    // The exhaust-regulation choice for a model code that no regulation matched.
    RegulationChooser CodeList_Show2;
    std::function<void(DoitForm&)> RecallOpen;
    std::function<void(DoitForm&, int record)> Scan_DataSet;
    std::function<bool(const QString& carId)> Delete_Job;
    // The dealer-host exchange of the request command runs, and its cancel.
    std::function<bool()> HostLinkActive;
    std::function<void()> HostCancel;
    // Marks the applied scanner record as taken.
    std::function<void(int recordNo)> CarDeed_MarkTaken;
    // The registration of a car name or body shape the code lists lack (the program's dialog); unset,
    // such a name takes no code.
    NameRegistrationOpener NameRegister;
    // The photo program, which takes the registered vehicle's data file.
    CompanionPorts Companions;
};

} // namespace lm::intake
