#pragma once
// 予約 of the single-test screen as one flow over what the screen holds: the refusals, the reservation
// count of a networked line, the confirmation, the trial and side-slip questions, the link check, the
// transfer with the busy mark of the line, the diagnosis file, the SYNC mark and the job's marks, and the
// report of a failed store. The questions go through the prompter; the screen applies the outcome.

#include "base/screen_outcome.h"
#include "line/apoint_book.h"
#include "line/line_builders.h"
#include "line/line_jobs.h"
#include "lmstool/code_list.h"

#include <QString>
#include <functional>
#include <optional>

namespace lm::settings
{
struct MesIniSettings;
}

namespace lm::line
{

// What the screen holds when 予約 is pressed.
struct ApointSnapshot {
    ApointScreen screen;
    LineJob job;   // the job as the screen opened it
    QString carId; // the vehicle as shown
    int wheelbase = 0;
};

class LineLink;

// The line link of the booking: the partner's reachability, the transfer of the frames, the body class of
// the car model, the trial's dummy result and the code lists. An unset member is a link the program does not
// have: the partner is not reached, nothing is sent.
struct ApointPorts {
    std::function<bool(int number, const QString& path)> statusChk;
    std::function<bool(int line, const LineJob& job, const ReserveInput& in, bool withCriteria)> transfer;
    std::function<std::optional<int>(const CarModelRec& model)> bodyClass;
    std::function<void(const IndexRec& index, bool intensityOnly, bool axisOnly)> dummyResult;
    // The code lists the reservation file takes the car name from (the link's).
    CodeListPorts codeLists;
};
// The ports over a link (Comm_StatusChk, Reserve_Transfer, Line_BodyClass, Line_DummyResult), which must
// outlive them.
ApointPorts ApointPorts_Line(LineLink& link);

// What the screen does afterwards: close, or stay open for another choice.

ScreenOutcome<> ApointFlow_Book(const ApointSnapshot& snap, const ApointPorts& ports);

// The screen's opening, in two steps around what it shows of its mode: the job read (with its customer),
// then the items offered for the inspection kind by the car model's speed detection. A failed read or a
// speed detection that is no valid one is told under "検査予約(Form_Active)" and gives nothing (the
// screen closes). The job databases are closed again when the read returns.
std::optional<LineJob> ApointFlow_ReadJob(const QString& carIdDisp);
std::optional<ApointItems> ApointFlow_Items(const LineJob& job, const settings::MesIniSettings& mes, int kind,
                                            bool retest, bool ownCriteria);

} // namespace lm::line
