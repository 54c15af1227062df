#pragma once
// The booking of the single-test screen as plain steps over what the screen shows and the settings: the
// line chosen (and the refusal of one that cannot take the vehicle), what 予約 refuses, the line and its
// label, the question before the booking, the headlamp mode of a trial booking, which link is checked and
// what the transfer window says, and what is written after the transfer. The booking flow (apoint_flow)
// asks the questions and runs the transfer over these steps.

#include "line/apoint_logic.h"
#include "line/line_jobs.h"
#include "settings/sysinit_settings.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace lm::line
{

// What the screen shows when 予約 is pressed.
struct ApointScreen {
    std::array<bool, 8> offered{}; // the items the job may book
    std::array<bool, 8> ticked{};  // SSCheck1(0..7)
    QString lineChoice;            // LvChoice1: "0" line ①, "1" line ②, empty none
    int kind = 0;                  // 0 pre-inspection, 1 completion inspection
    bool retest = false;           // a re-test booking
};

// The booking screen's own values: the job it books for, how it was opened and what its opening found.
struct ApointState {
    LineJob job;
    QString carId;
    int openMode = 0; // the menu's kind: 0 pre-inspection, 1 completion, 2 and 3 their retests
    int kind = 0;     // the line's reservation kind handed to the line link (0 pre-inspection, 1 completion)
    bool retest = false;
    bool coupling = false;                  // a coupled vehicle
    int wheelbase = 0;                      // of the job's model, for the lines' limits
    std::array<bool, 2> usable{true, true}; // the lines that can take the vehicle
    std::array<bool, 8> offered{};          // the items the job may book
    std::array<ItemColour, 8> colours{};    // by the items' last verdicts
};

// The items as the job opens the screen: offered (the word in the measuring order and the car model has
// the item), coloured by the verdict word of the inspection kind, and ticked for a re-test booking when
// failed or unmeasured.
struct ApointItems {
    std::array<bool, 8> offered{};
    std::array<ItemColour, 8> colours{};
    std::array<bool, 8> ticked{};
};
ApointItems Apoint_Opening(const LineJob& job, const QString& orderText, int kind, bool retest,
                           bool ownCriteria, int smokeTester);
// The title of the item frame: with the in-house criteria the colours include yellow (注意).
QString Apoint_ItemsTitle(bool ownCriteria);

// A choice of line: one that cannot take the vehicle is refused with a message, and the other one is
// chosen in its place, or none when neither takes it.
struct LineChoice {
    bool refused = false;
    QString value; // the choice after the refusal
};
LineChoice Apoint_LineChange(const QString& choice, const std::array<bool, 2>& usable);
// The choices made as the screen opens with two lines (lineDouble 1), in order: a line that cannot
// take the vehicle gives the choice to the other one (line ① refused: "1", then line ② refused: "0").
// Each is set as a choice, so that its refusal (Apoint_LineChange) is shown with the refused line
// chosen behind it; when neither line takes it, nothing stays chosen. Empty: the choice stays as it opens.
QStringList Apoint_FirstLine(int lineDouble, const std::array<bool, 2>& usable);

// The front and rear brake items are booked together: the item whose tick follows a click on item
// `index`; -1 none.
int Apoint_CoupledItem(int index);
// The line the note under the items gains with the in-house criteria (what yellow means); empty without.
QString Apoint_OwnNote(bool ownCriteria);

// 予約 pressed: refused with a message when nothing is ticked or, with two lines, no line is chosen;
// else the items, the line and its label, and whether the lines are reached over the network.
struct ApointBookPlan {
    bool refused = false;
    ApointBooking booking;
    int line = 0;
    QString label; // 検査ライン, or 検査ライン① / 検査ライン② with two lines
    bool networked = false;
};
ApointBookPlan Apoint_BookPlan(const ApointScreen& a, const settings::SysIniSettings& sys);

// The question before the booking: the vehicle, the customer, the car name and model (carName: the
// name of the model's maker code, nothing when the code has no name), the record number when the
// vehicle is to be checked at the line, and the kind of inspection booked.
QString Apoint_ConfirmText(const ApointScreen& a, const QString& carId, const LineJob& job,
                           const std::optional<QString>& carName, const settings::SysIniSettings& sys);
QString Apoint_ConfirmTitle(bool retest);

// The questions of a booking after its confirmation: outside the product the low-beam mode (when the
// line measures the low beam in two steps) and whether the trial booking is only marked measured; then
// the side-slip diagnosis, when the car model and the line offer it and the side slip is ticked.
struct ApointQuestions {
    bool trial = false;
    bool lowBeam = false;
    bool sideSlip = false;
    bool operator==(const ApointQuestions&) const = default;
};
ApointQuestions Apoint_Questions(const ApointScreen& a, bool productMode, int lowBeamTwoStep,
                                 bool sideSlipOffered);

// A trial booking outside the product: the headlamp is tested in low-beam mode on a Yes, by intensity
// (two-step setting 2) or by axis (1).
struct LowBeamMode {
    bool intensity = false;
    bool axis = false;
    bool operator==(const LowBeamMode&) const = default;
};
LowBeamMode Apoint_LowBeam(int lowBeamTwoStep, bool lowBeamAnswer);

// The link of the booking: the handheld terminal on port 2 (when the handheld replaces the line link),
// the port of the line, or the line's shared folder over the network; the transfer window's lines.
struct ApointLink {
    bool handheld = false;
    int statusNumber = 0; // the port checked, or the line (0, 1) over the network
    QString statusDir;    // the shared folder over the network, else empty
    int popupPort = 0;
    QString popupText, popupCaption;
    bool operator==(const ApointLink&) const = default;
};
ApointLink Apoint_Link(const ApointBookPlan& plan, const settings::SysIniSettings& sys,
                       const std::array<int, 2>& comPorts);

// After the transfer: the line's reservation file of the side-slip diagnosis (".ini" when the
// diagnosis runs, ".txt" over the network; empty: none) and whether the SYNC file is touched.
struct ApointAfter {
    QString reserveIni;
    bool sync = false;
    bool operator==(const ApointAfter&) const = default;
};
ApointAfter Apoint_After(const ApointBookPlan& plan, const settings::SysIniSettings& sys, int sstDiagnosis,
                         bool sideSlip);

} // namespace lm::line
