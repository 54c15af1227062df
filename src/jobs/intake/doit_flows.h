#pragma once
// The certificate screen's flows that run over several steps with the clerk or the other rules in
// between: a fuel chosen from its list, the look-up of the vehicle a typed plate names, and the command
// buttons with the register command's ending. Each step is a plain function over the screen's field
// values and working state that returns what the screen does next; the screen shows the questions and
// opens what a step asks for.

#include "base/screen_outcome.h"
#include "jobs/intake/activation_plan.h"
#include "jobs/intake/carno_change.h"
#include "jobs/intake/doit_events.h"
#include "jobs/intake/doit_settings.h"
#include "jobs/intake/doit_snapshot.h"
#include "jobs/intake/field_rules.h"
#include "jobs/intake/register_flow.h"
#include "links/reader_run.h"
#include "lmstool/link_programs.h"
#include "vehicle/model_rules.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace lm::intake
{

// ---- a fuel chosen -----------------------------------------------------------------------------------

// A fuel chosen from its list (its code in the Tag of 燃料種類, imText1 12): the screen keeps its code (no
// fuel: 9, nothing more); the displacement unit follows the fuel where the fuel needs another unit than
// the one shown (`unit`, -1 none; the unit's own rule runs with it), then the regulation check is due.
struct FuelChoice {
    int fuelCode = 9; // the chosen fuel
    int unit = -1;
    bool checkDue = false;
};
FuelChoice Fuel_Chosen(const DoitFields& f, DoitState& s, int shownUnit);

// After the unit: for a model code with a regulation (a dash in 型式, an engine kind known, litres) the
// engine kinds are looked at again (a change to petrol from another fuel reads them from the top) and
// the fuel must be one the regulation allows; else the fuel becomes 該当なし (code 9) after the message,
// when there is one. `before`: the fuel before the list, -1 none.
struct FuelCheckStep {
    bool toNone = false;
    QString message;
};
FuelCheckStep Fuel_CheckChosen(const DoitFields& f, DoitState& s, int before, int chosen,
                               const ExhaustRelation& relation);
// The check as the screen runs it: the step's message told under the fuel messages' title.
FuelCheckStep FuelFlow_CheckChosen(const DoitFields& f, DoitState& s, int before, int chosen,
                                   const ExhaustRelation& relation);

// ---- the vehicle of a typed plate --------------------------------------------------------------------

// Before the records of a typed plate are read, an order number that can be entered is forgotten.
void VehicleLookup_Begin(DoitFields& f);

// After they are read: no saved vehicle makes a new input, or (with the dealer host that is asked for
// every new plate) the host request; a saved vehicle is filled in at once when the index knows it or no
// outside system is linked, else the data saved at the previous intake is offered first.
enum class LookupStep { NewInput, HostRequest, OfferSaved, Declined, Fill };
LookupStep VehicleLookup_Step(DoitState& s, const DoitSettings& set);
// What the clerk is told when a typed plate is on record and the screen fills itself from it without a
// question: a job on the board, or the vehicle of an earlier intake.
QString VehicleLookup_FoundNotice(const DoitState& s);
inline const QString kVehicleFoundTitle = QStringLiteral("登録済み車両");
// Tells that notice (the screen tells it once the serial's leave is done).
void VehicleLookupFlow_TellFound(const QString& notice);
// The offer of the data saved at the previous intake on the outside system's PC: the question; true to
// read it.
bool SavedDataFlow_Accept(const DoitSettings& set);
// The offer answered: Yes fills the screen with the saved data, No leaves it to the outside system.
LookupStep VehicleLookup_Answer(DoitState& s, bool accepted);

// The offer declined: the clerk asks the outside system instead, on the request button where the system
// is searched by key, else with the order number.
enum class LookupFocus { RequestButton, OrderNo };
LookupFocus VehicleLookup_Declined(const DoitSettings& set);

// After the fill's intake check: a refused intake of a vehicle the index does not know closes the
// screen when no outside system is linked.
ScreenOutcome<DoitControl> VehicleLookup_AfterCheck(const DoitState& s, const DoitSettings& set);

// The serial number left (imText1 3, not locked; Serial_Leave) as the screen takes it: the number as read
// is shown (`show`); zero or nothing is told and the focus kept in the field (`keepFocus`); a plate to look
// up is read (`lookUp`: false when the screen closed, and nothing more happens); then an empty size class
// takes 9 (`sizeClassNine`).
struct SerialPorts {
    std::function<void()> show;
    std::function<void()> keepFocus;
    std::function<bool()> lookUp;
    std::function<void()> sizeClassNine;
};
void SerialFlow_Leave(DoitSnapshot& snap, const SerialPorts& ports);

// What the look-up of a typed plate reaches outside its rules: the dealer host's request command, the
// notice of a vehicle filled in without a question (told once the serial's leave is done), and what the
// fill's check changed shown with its help lines and focus, the plate locked.
struct LookupPorts {
    std::function<void()> hostRequest;
    std::function<void(const QString& notice)> tellFound;
    std::function<void()> showChecked;
    std::function<void()> relock;
};
// The records of a typed plate read (VehicleLookup_Step): a new input goes on; the host request runs; the
// offer of the saved data is asked, and its No sends the clerk to the outside system
// (VehicleLookup_Declined's focus); a saved vehicle is filled in, its intake checked, and the issue date
// takes the focus, unless the refused intake closes the screen (VehicleLookup_AfterCheck).
ScreenOutcome<DoitControl> VehicleLookupFlow_Read(DoitSnapshot& snap, const DoitSettings& set,
                                                  const QDate& today, const ExhaustRelation& relation,
                                                  const LookupPorts& ports);

// ---- an axle box --------------------------------------------------------------------------------------

// An axle box (LvCheck1 0-3) clicked, as the screen takes it (AxleBox_Click): a stated weight is zeroed and
// shown first (`show`, the weights' rules running with the flag as it was), then AxleNoWeightAny follows.
void AxleBoxFlow_Click(DoitSnapshot& snap, int index, bool filling, const std::function<void()>& show);

// ---- the command buttons -------------------------------------------------------------------------------

// A command button (SSCommand1 0 register, 1 cancel, 2 reader, 3 register and print). Cancel interrupts a
// running dealer-host exchange and the screen stays; else the screen closes, first deleting the job the
// host request created when the plate or kind holds anything. Register changes the number in the
// number change, else registers the vehicle. (A screen already closing asks for no command.)
enum class CommandStep { None, HostCancel, Cancel, Reader, NumberChange, Register };
struct CommandPlan {
    CommandStep step = CommandStep::None;
    bool cancelExchange = false; // HostCancel: the exchange is interrupted (only with a linked host)
    bool deleteJob = false;      // Cancel: the host-requested job goes again
};
CommandPlan Command_Click(int index, const DoitFields& f, const DoitState& s, const DoitSettings& set,
                          bool exchangeRunning);

// What the command buttons reach outside their rules: the screen's close guard and its reader run, the
// check of the boxes still being typed, what the registration shows on the way, and the links (an unset
// link is one this program does not have).
struct IntakeCommandPorts {
    std::function<bool()> exchangeRunning; // a dealer-host exchange of the request command runs
    std::function<void()> hostCancel;      // interrupts it
    std::function<bool()> mayDropEntries;  // the screen's close guard: true when what was typed may go
    std::function<bool(const QString& carId)> deleteJob;
    std::function<void()> reader;
    // A postal code, phone or mail address left incomplete is said under its box: true when one was.
    std::function<bool()> refusesUnwhole;
    // The number change of the dealer link, run in place of the screen's own.
    std::function<void()> changeNumber;
    // The registration: what its check changed shown with its help lines and focus, the plate locked
    // again, and what was typed counted as stored.
    std::function<void()> showChecked;
    std::function<void()> relock;
    std::function<void()> entriesSaved;
    std::function<void(int recordNo)> markScanTaken;
    CompanionPorts companions;
};
// What the registration is handed beside the screen's values: the day, whether the vehicle's record book
// prints the expiry (asked as the registration starts), the exhaust regulation rows, and the vehicle-photo
// setting.
struct RegisterRun {
    QDate today;
    std::function<bool()> printsExpiry;
    ExhaustRelation relation;
    int vehiclePhoto = 0;
};

// A command button pressed (Command_Click's plan carried out): the exchange interrupted; 中断 closing once
// the guard lets what was typed go, deleting the host-requested job first; the reader; the number change
// (a refused plate's focus, an unchanged plate a cancel, else the change); or the registration. What the
// screen does next is the outcome.
ScreenOutcome<DoitControl> CommandFlow_Click(int index, DoitSnapshot& snap, const DoitSettings& set,
                                             const RegisterRun& run, const IntakeCommandPorts& ports);
// The registration (Register_Run, run again once for a reloaded plate from the values as typed, then
// Register_Finish): a saved job is the one the board returns to and leaves for the links
// (Register_Saved).
ScreenOutcome<DoitControl> RegisterFlow_Run(DoitSnapshot& snap, int index, const RegisterRun& run,
                                            const IntakeCommandPorts& ports);

// The help lines a command button shows when it takes the focus. The register button (0) shows the
// verdict of the entry check, run over the fields as they stand, and only in the identity input; the
// reader button (2) shows its lines only where a reader is linked (a first line); cancel and print their
// two lines.
struct CommandFocusHelp {
    bool entryCheck = false; // the check runs and its help lines are shown
    bool show = false;       // line0 and line1 are shown
    QString line0, line1;
};
CommandFocusHelp Command_FocusHelp(int index, const DoitState& s, const DoitSettings& set);

// The number-change mode's register: the loaded vehicle takes the four plate fields as its new number in
// every table (CarNo_Change, with the user boxes as the screen showed them at the opening). The screen
// closes once it changed; a number held by another vehicle puts the focus on the office field; after a
// failure (reported) it stays.
ScreenOutcome<DoitControl> CarNoChange_Run(const DoitSnapshot& snap);

// The register run reloaded a typed plate that no table knows (loading brought nothing to show): it runs
// again at once with what was typed.
bool Register_RunAgain(const RegisterResult& r, const DoitState& s);

// What the register command does with its result: a reloaded plate is locked again; a write refused for
// the register button (result 9) gives the button the focus; a saved job is the one the board returns
// to, takes the applied scanner record, goes to the vehicle-photo program where one is linked
// (`vehiclePhoto` 1), and opens the record-book print screen (button 3) or closes the screen.
struct RegisterFinish {
    // What the screen does next: 登録 takes the focus again after a refusal of its own, the screen closes,
    // or it waits minimised under the record book that 印字 opens.
    ScreenOutcome<DoitControl> outcome;
    bool relock = false;
    bool saved = false;
    bool markScanTaken = false;
    bool photo = false;
};
RegisterFinish Register_Finish(const RegisterResult& r, const DoitState& s, int index, int vehiclePhoto);

// After a save, what leaves the screen for the links: the applied scanner record is marked taken
// (`markTaken`, unset: no reader link) and the vehicle's data goes to the photo program.
void Register_Saved(const RegisterFinish& done, const DoitSnapshot& snap, const QString& carIdDisp,
                    const std::function<void(int recordNo)>& markTaken, const CompanionPorts& companions);

// ---- the dealer host's data -------------------------------------------------------------------------

// The dealer host has written its data into the job: nothing without an outside link. Else the screen
// takes it as new input; where a job is shown (JobCarId) it is read again, the model rule and the
// intake check run, the fields are written and the plate is locked. Then the rules that derive values
// from the plate, the vehicle-kind items, the model and the user's address run over the loaded data,
// in `rules`' order.
// A rule of a text field (imText1) run after values were written into it quietly: its change rule,
// Enter in it, or leaving it.
struct TextFieldRule {
    enum class Kind { Change, Enter, Leave };
    Kind kind = Kind::Change;
    int index = 0;
    bool freshModelLookup = false; // the model look-up starts afresh before this rule runs
    bool operator==(const TextFieldRule&) const = default;
};
// Runs such rules in order through the screen's field handlers (`change`, `enter`, `leave` of imText1 by
// index), the model look-up started afresh first where a rule asks for it (`freshModelLookup`).
struct TextRulePorts {
    std::function<void()> freshModelLookup;
    std::function<void(int index)> change, enter, leave;
};
void TextFieldRules_Run(const std::vector<TextFieldRule>& rules, const TextRulePorts& ports);
struct HostDataPlan {
    bool run = false;
    bool readJob = false;
    std::vector<TextFieldRule> rules;
};
HostDataPlan HostData_Plan(const DoitState& s, const DoitSettings& set);

// What the dealer host's data reaches of the screen: the model rule of a car-model search that found the
// model, the fill shown, the plate locked, and the rules of the fields that derive values run in order.
struct HostDataPorts {
    std::function<void()> modelRule;
    std::function<void()> fill;
    std::function<void()> relock;
    std::function<void(const std::vector<TextFieldRule>& rules)> textRules;
};
// HostData_Plan carried out: a job that could not be read again closes the screen (its read has said why).
ScreenOutcome<DoitControl> HostDataFlow_Set(DoitSnapshot& snap, const DoitSettings& set, const QDate& today,
                                            const ExhaustRelation& relation, const HostDataPorts& ports);

// After the job is read: its intake check runs, the shown job is no new input any more, and host 13
// proposes the expiry from the issue date (Manryo_Propose) where it sent none.
void HostData_Read(DoitSnapshot& snap, const DoitSettings& set, const QDate& today,
                   const ExhaustRelation& relation);

// ---- the certificate reader's record ------------------------------------------------------------------

// After a reader's record is on the screen and the plate's serial was left, the follow-up rules run in
// two stages, each decided when the one before has run, because those rules can find the vehicle or the
// model or cancel the intake. The plate's stage: nothing more where the intake was cancelled (no value);
// else the plate's change rules and the user's address where the vehicle was not found.
std::optional<std::vector<TextFieldRule>> CarDeed_PlateRules(const DoitState& s);
// The model's stage: Enter in the model code where the model was not found, leaving the owner's name,
// Enter in the requester's name unless the reader leaves the requester blank, leaving the user's name,
// and Enter in the type designation with a fresh model look-up.
std::vector<TextFieldRule> CarDeed_ModelRules(const DoitState& s, const DoitSettings& set);
// The automatic weight box at the end ("1" when the site calculates weights): left as it is only where
// the follow-up rules ran and neither the model nor the type designation (category and designation
// number both non-zero) is known.
std::optional<QString> CarDeed_WeightBox(const DoitState& s, const DoitSettings& set, bool followedUp,
                                         const QString& designation, const QString& category);

// ---- what the screen's commands ask and refuse --------------------------------------------------------

// The reader offered at the first activation: the question (車両登録方法確認) when the plan asks; true
// when it was answered yes (the reader then runs).
bool ReaderOfferFlow_Ask(const ReaderOfferPlan& offer);
// The reader offer carried out: the board's scanner record applied through `applyScan`, else the question;
// true when the clerk asked for the reader (it runs then).
bool ReaderOfferFlow_Run(const ReaderOfferPlan& offer, const std::function<void()>& applyScan);
// What a run of the reader brought, handed on: the QR reader's file to `qr`, the scanner's record (its exit
// code, above 0) to `scan` where the screen can apply one (unset: it cannot). A run that failed brings
// nothing.
void ReaderFlow_Take(links::ReaderKind kind, const links::ReaderRunResult& r,
                     const std::function<void(const QString& qrFile)>& qr,
                     const std::function<void(int record)>& scan);
// A link this version does not have (`what`: its name) is told under 自動車検査証入力.
void NotBuilt_Tell(const QString& what);
// The record-book list's choice checked (RecordBook_MotorcycleRefused) and a refusal told with the
// chosen book's name; true when refused (the kind chosen before comes back).
bool RecordBookFlow_Refused(int group, int index, int shapeKind, const QString& chosenTag,
                            const QString& recordBookName);
// The number change's check, a refused plate told.
NumberChangeStep NumberChangeFlow_Check(const DoitFields& f, DoitState& s);
// The capacity field left, a refused formula told (the focus then returns to the field).
CapacityLeave CapacityFlow_OnLeave(const QString& text);

} // namespace lm::intake
