/*
 * Carries the intake screen's larger actions from an event to its outcome: vehicle look-up,
 * registration, number change, host data, certificate reader and fuel check. Functions that only
 * decide return a step or plan worked out from the fields, DoitState and the settings. The flow
 * functions act on it, showing messages, calling the screen through ports, and answering with a
 * ScreenOutcome that says whether to close, where to put the focus or what to open.
 * CommandFlow_Click is the entry for the buttons and leads to RegisterFlow_Run or the number
 * change. The order of port calls matters, since the records are read and checked before the
 * screen shows them and locks the plate.
 */
#include "jobs/intake/doit_flows.h"

#include "base/messages.h"
#include "jobs/intake/doit_fill.h"
#include "jobs/intake/doit_read.h"
#include "jobs/intake/doit_screen.h"
#include "jobs/intake/doit_write.h"
#include "jobs/intake/field_rules.h"
#include "jobs/intake/host_request.h"
#include "jobs/intake/shown_forms.h"
#include "platform/env/prompter.h"
#include "platform/vb/vb.h"
#include "vehicle/capacity.h"

#include <tuple>
#include <utility>

namespace lm::intake
{

FuelChoice Fuel_Chosen(const DoitFields& f, DoitState& s, int shownUnit)
{
    const QString head = f.imText1[12].Tag.left(5).trimmed();
    s.FuelCode = head.isEmpty() ? QStringLiteral("00009") : head;
    FuelChoice c;
    // An emptied fuel box still sets the fuel code to "00009", but asks for no unit change and no
    // check.
    if (head.isEmpty())
        return c;
    c.fuelCode = vb::ValInt(head).value_or(0);
    // A negative unit means that the fuel prescribes none. The unit is passed on only when it
    // differs from the one shown, so the screen does not switch needlessly.
    const int unit = Fuel_DisplacementUnit(c.fuelCode);
    if (unit >= 0 && shownUnit != unit)
        c.unit = unit;
    c.checkDue = true;
    return c;
}

void VehicleLookupFlow_TellFound(const QString& notice)
{
    Msg_Info(notice, kVehicleFoundTitle);
}

bool SavedDataFlow_Accept(const DoitSettings& set)
{
    const QString text = QStringLiteral("前回入庫時にヴァントレル側PCへ保存したデータが存在します｡\r\n"
                                        "それを読み込めばヴァントレル側の検査業務は問題なく行えますが\r\n") +
                         vb::StrConv(set.LinkSystemName, vb::vbWide) +
                         QStringLiteral("連動機能の対象になりません｡\r\n"
                                        "前回入庫時にヴァントレル側PCへ保存したデータを読み込みますか？");
    return Msg_Question(text, QStringLiteral("ヴァントレル側データ読み込み確認")) == AnsYes;
}

// Adds the message to the decision of Fuel_CheckChosen, which itself shows nothing.
FuelCheckStep FuelFlow_CheckChosen(const DoitFields& f, DoitState& s, int before, int chosen,
                                   const ExhaustRelation& relation)
{
    FuelCheckStep step = Fuel_CheckChosen(f, s, before, chosen, relation);
    if (!step.message.isEmpty())
        Msg_Exclamation(step.message, fuelMessageTitle());
    return step;
}

FuelCheckStep Fuel_CheckChosen(const DoitFields& f, DoitState& s, int before, int chosen,
                               const ExhaustRelation& relation)
{
    FuelCheckStep step;
    // Without a prefix in the model code, with an unidentified regulation, or with a displacement
    // in kW there is nothing to check against, and the chosen fuel stands.
    if (!f.imText1[9].Text.contains(u'-') || vb::Val(s.EngineKinds[0]) == 9 || s.DispUnitKw != 0)
        return step;
    // The descending order is asked for only on a change to fuel 1: from 2 to 1 gives true, while
    // 1 chosen again or a change to 2 gives false.
    EngineKinds_Recheck(s, f.imText1[4].Text, f.imText1[9].Text, chosen != before && chosen == 1, relation);
    QStringList kinds;
    for (int i = 0; i < s.EngineKindCount; ++i)
        kinds << s.EngineKinds[size_t(i)];
    const FuelCheck check = Fuel_CheckAllowed(kinds, s.FuelCode, relation);
    if (check.allowed)
        return step;
    // Only the state's fuel code is reset here, as the fields are read-only to this function;
    // toNone tells the caller to bring the box in line.
    step.toNone = true;
    step.message = check.message;
    s.FuelCode = QStringLiteral("00009");
    return step;
}

void VehicleLookup_Begin(DoitFields& f)
{
    // A disabled order-number box keeps its number.
    if (f.imText2[0].Enabled)
        f.imText2[0].Text.clear();
}

LookupStep VehicleLookup_Step(DoitState& s, const DoitSettings& set)
{
    // Without a board row, both the customer and the vehicle record are needed; one of them alone
    // counts as not found. Link 38 then asks the host, and other links start a new entry.
    if (!s.IndexFound && (!s.KokyakuFound || !s.SharyoFound)) {
        s.NewInput = set.LinkCpu == 38 ? 0 : kTrue;
        return set.LinkCpu == 38 ? LookupStep::HostRequest : LookupStep::NewInput;
    }
    // A board row is filled at once. Without one, the stored data is filled directly only when no
    // link is set or the link is 38; otherwise the clerk is asked first, and NewInput waits for
    // the answer.
    const bool fillNow = s.IndexFound || set.LinkCpuKind == 0 || set.LinkCpu == 38;
    if (fillNow)
        s.NewInput = 0;
    return fillNow ? LookupStep::Fill : LookupStep::OfferSaved;
}

QString VehicleLookup_FoundNotice(const DoitState& s)
{
    return s.IndexFound ? QStringLiteral("入力された車両登録番号の作業が作業進捗に登録されています｡\r\n"
                                         "その作業のデータを表示します｡")
                        : QStringLiteral("入力された車両登録番号は既に登録されています｡\r\n"
                                         "前回入庫時のデータを表示します｡");
}

LookupStep VehicleLookup_Answer(DoitState& s, bool accepted)
{
    // A refusal leaves NewInput as it was.
    if (!accepted)
        return LookupStep::Declined;
    s.NewInput = 0;
    return LookupStep::Fill;
}

LookupFocus VehicleLookup_Declined(const DoitSettings& set)
{
    return set.LinkSearchKey != 0 ? LookupFocus::RequestButton : LookupFocus::OrderNo;
}

ScreenOutcome<DoitControl> VehicleLookup_AfterCheck(const DoitState& s, const DoitSettings& set)
{
    // A refused confirmation closes the screen only for a vehicle without a board row and with no
    // link set; in other cases the look-up goes on to show the data.
    return ScreenOutcome<DoitControl>::closeWhen(s.IntakeCancelled && !s.IndexFound && set.LinkCpuKind == 0);
}

CommandPlan Command_Click(int index, const DoitFields& f, const DoitState& s, const DoitSettings& set,
                          bool exchangeRunning)
{
    CommandPlan p;
    if (index > 3)
        return p;
    switch (index) {
    case 1:
        // A running exchange takes precedence: the button then interrupts it and does not leave
        // the screen.
        if (exchangeRunning) {
            p.step = CommandStep::HostCancel;
            p.cancelExchange = set.LinkCpuKind != 0;
            return p;
        }
        p.step = CommandStep::Cancel;
        // The job of a host request is deleted on leaving only if one of the boxes 0 to 4 (the
        // plate and 種別) holds text; with those five empty, nothing is deleted.
        if (set.LinkCpuKind != 0 && s.HostRequested)
            for (int i = 0; i <= 4; ++i)
                p.deleteJob = p.deleteJob || !f.imText1[size_t(i)].Text.isEmpty();
        return p;
    case 2:
        p.step = CommandStep::Reader;
        return p;
    // Buttons 0 and 3 both come here. The difference between them, going on to the record book, is
    // made in Register_Finish.
    default:
        p.step = s.FormMode == 1 ? CommandStep::NumberChange : CommandStep::Register;
        return p;
    }
}

CommandFocusHelp Command_FocusHelp(int index, const DoitState& s, const DoitSettings& set)
{
    CommandFocusHelp h;
    if (index == 0) {
        h.entryCheck = s.FormMode == 0;
        return h;
    }
    std::tie(h.line0, h.line1) = CommandHelp(set, index);
    // Button 2 shows its help only when there is a first line; buttons other than 0 and 2 show it
    // even when empty.
    h.show = index != 2 || !h.line0.isEmpty();
    return h;
}

bool Register_RunAgain(const RegisterResult& r, const DoitState& s)
{
    // A second run is due when the write ended in a reload, nothing was registered, and the reload
    // found no record of the vehicle at all. A cancelled intake is not run again.
    return r.writeResult == WriteReloaded && r.registered == Registered::Kept && !s.IntakeCancelled &&
           !s.IndexFound && !s.KokyakuFound && !s.SharyoFound && !s.KensaFound;
}

ScreenOutcome<DoitControl> CarNoChange_Run(const DoitSnapshot& snap)
{
    const DoitState& s = snap.s;
    const DoitFields& f = snap.f;
    CarNoChangeInput in;
    in.oldId = s.LoadedCarId;
    in.office = f.imText1[0].Text;
    in.classNo = f.imText1[1].Text;
    in.kana = f.imText1[2].Text;
    in.serial = f.imText1[3].Text;
    in.user = f.imText1[17].Text;
    in.userAddress = f.imText1[19].Text;
    // Put in the same form in which the boxes are filled, so that an untouched name or address
    // compares equal to the record's.
    in.userShown = Shown_Text(s.opened.kokyaku.使用者);
    in.userAddressShown = Shown_Text(s.opened.kokyaku.使用者住所);
    in.shubetsuTag = f.imText1[4].Tag;
    in.engineKind = s.EngineKinds[0];
    ScreenOutcome<DoitControl> end;
    switch (CarNo_Change(in).result) {
    case CarNoChangeResult::Changed:
        end.end = ScreenEnd::Close;
        break;
    case CarNoChangeResult::Duplicate:
        // The new number already exists: the screen stays, with the focus on the first plate box.
        // A failed change also stays, but moves nothing.
        end.request.focus = DoitField{DoitControl::imText1, 0};
        break;
    case CarNoChangeResult::Failed:
        break;
    }
    return end;
}

RegisterFinish Register_Finish(const RegisterResult& r, const DoitState& s, int index, int vehiclePhoto)
{
    RegisterFinish done;
    switch (r.registered) {
    case Registered::Kept:
        // Nothing was registered, so the screen stays open. After a reload the found records may
        // differ, and the plate's lock has to be settled again.
        done.relock = r.writeResult == WriteReloaded;
        if (r.writeResult == 9)
            done.outcome.request.focus = DoitField{DoitControl::SSCommand1, 0};
        return done;
    case Registered::Failed:
        // A failed registration closes the screen without marking anything as saved.
        done.outcome.end = ScreenEnd::Close;
        return done;
    case Registered::Written:
        break;
    }
    // Only a written registration gets this far, so the scan record and the photo are not touched
    // for a kept or failed one.
    done.saved = true;
    done.markScanTaken = s.ScanRecordUsed != 0;
    done.photo = vehiclePhoto == 1;
    if (index == 3) {
        // 印字: the record book of the job just registered, in the intake's print mode.
        done.outcome.end = ScreenEnd::Minimise;
        done.outcome.open = Screen_Opening<ScreenId::KirokuboNewForm>(
            BookOpen{BookMode::EntryAfterIntake, VehicleRef{s.JobCarId}});
    } else {
        done.outcome.end = ScreenEnd::Close;
    }
    return done;
}

void Register_Saved(const RegisterFinish& done, const DoitSnapshot& snap, const QString& carIdDisp,
                    const std::function<void(int recordNo)>& markTaken, const CompanionPorts& companions)
{
    // The scan record is marked as taken only after the job is stored; the port may be unset.
    if (done.markScanTaken && markTaken)
        markTaken(snap.s.ScanRecordNo);
    if (done.photo)
        LinkProg_Photo(companions, 4, carIdDisp, Photo_Vehicle(snap), true);
}

void SerialFlow_Leave(DoitSnapshot& snap, const SerialPorts& ports)
{
    // The rule runs on a copy and only the serial's text is taken back, so other changes it makes
    // to the fields do not reach the snapshot.
    DoitFields f = snap.f;
    const SerialLeave step = Serial_Leave(f, snap.s);
    snap.f.imText1[3].Text = f.imText1[3].Text;
    // The formed serial is shown before the refusal's message or the look-up, so the clerk sees
    // the value being spoken of.
    ports.show();
    switch (step) {
    case SerialLeave::Refused:
        SerialNo_ReportZero();
        ports.keepFocus();
        break;
    case SerialLeave::LookUp:
        // A false answer ends the flow here, without the size-class step below. A refused or
        // accepted serial still gets that step.
        if (!ports.lookUp())
            return;
        break;
    case SerialLeave::Accepted:
        break;
    }
    if (SizeClass_DefaultDue(snap.f))
        ports.sizeClassNine();
}

ScreenOutcome<DoitControl> VehicleLookupFlow_Read(DoitSnapshot& snap, const DoitSettings& set,
                                                  const QDate& today, const ExhaustRelation& relation,
                                                  const LookupPorts& ports)
{
    DoitState& s = snap.s;
    LookupStep step = VehicleLookup_Step(s, set);
    // Noted before the clerk is asked: a fill that follows from the saved-data question needs no
    // second notice that data was found.
    const bool filledUnasked = step == LookupStep::Fill;
    if (step == LookupStep::OfferSaved)
        step = VehicleLookup_Answer(s, SavedDataFlow_Accept(set));
    ScreenOutcome<DoitControl> next;
    switch (step) {
    case LookupStep::NewInput:
    // An offer has already been turned into Fill or Declined by the answer above, so this case
    // only completes the switch.
    case LookupStep::OfferSaved:
        return next;
    case LookupStep::HostRequest:
        ports.hostRequest();
        return next;
    case LookupStep::Declined:
        next.request.focus = VehicleLookup_Declined(set) == LookupFocus::RequestButton
                                 ? DoitField{DoitControl::SSCommand2, 0}
                                 : DoitField{DoitControl::imText2, 0};
        return next;
    case LookupStep::Fill:
        break;
    }
    if (filledUnasked)
        ports.tellFound(VehicleLookup_FoundNotice(s));
    // Fills the snapshot and may ask the intake confirmation, so its result decides whether the
    // screen closes before anything is shown.
    Nyuko_Check(snap, today, relation);
    next = VehicleLookup_AfterCheck(s, set);
    if (next.closes())
        return next;
    // The values are shown first and the plate is locked afterwards, according to the records
    // found; then the focus goes to the first date.
    ports.showChecked();
    ports.relock();
    next.request.focus = DoitField{DoitControl::imDate1, 0};
    return next;
}

void AxleBoxFlow_Click(DoitSnapshot& snap, int index, bool filling, const std::function<void()>& show)
{
    const AxleBoxOutcome o = AxleBox_Click(snap.f, index, filling);
    if (o.zeroWeight) {
        // Tick boxes 0 to 3 belong to weight boxes 10 to 13, so index 2 clears box 12.
        NumberField_Set(snap.f.ImNumber1[size_t(10 + index)], 0);
        show();
    }
    // Brought up to date on each click, whether or not a weight was cleared.
    snap.s.AxleNoWeightAny = o.noWeightAny;
}

ScreenOutcome<DoitControl> CommandFlow_Click(int index, DoitSnapshot& snap, const DoitSettings& set,
                                             const RegisterRun& run, const IntakeCommandPorts& ports)
{
    DoitState& s = snap.s;
    // The port may be unset, which counts as no exchange running.
    const CommandPlan p =
        Command_Click(index, snap.f, s, set, ports.exchangeRunning && ports.exchangeRunning());
    switch (p.step) {
    case CommandStep::None:
        return {};
    case CommandStep::HostCancel:
        // A running dealer-host exchange is interrupted; the screen stays.
        if (p.cancelExchange && ports.hostCancel)
            ports.hostCancel();
        return {};
    case CommandStep::Cancel:
        // 中断 (its button or Escape) drops what was typed only when the clerk says so.
        if (!ports.mayDropEntries())
            return {};
        // The job is deleted only after the clerk has agreed to drop the entries; a refusal above
        // leaves both the screen and the job as they are.
        if (p.deleteJob && ports.deleteJob)
            ports.deleteJob(s.JobCarId);
        return ScreenOutcome<DoitControl>::close();
    case CommandStep::Reader:
        ports.reader();
        return {};
    case CommandStep::Register:
        // An incomplete entry is stopped before the registration starts; this test does not apply
        // to the number change.
        if (ports.refusesUnwhole())
            return {};
        return RegisterFlow_Run(snap, index, run, ports);
    case CommandStep::NumberChange:
        break;
    }
    switch (NumberChangeFlow_Check(snap.f, s)) {
    case NumberChangeStep::Refused: {
        ScreenOutcome<DoitControl> refused;
        // The focus request is moved out of the state, so it is acted on once and does not come
        // back with a later command.
        refused.request = std::exchange(s.Request, {});
        return refused;
    }
    case NumberChangeStep::Unchanged:
        // An unchanged number is treated like button 1, including its question about dropped
        // entries. That command does not lead back here, so the call goes one level deep at most.
        return CommandFlow_Click(1, snap, set, run, ports);
    case NumberChangeStep::Change:
        break;
    }
    // A screen that supplies this port makes the change itself and stays open; otherwise the
    // change is made here, and its result decides on closing.
    if (ports.changeNumber) {
        ports.changeNumber();
        return {};
    }
    return CarNoChange_Run(snap);
}

ScreenOutcome<DoitControl> RegisterFlow_Run(DoitSnapshot& snap, int index, const RegisterRun& run,
                                            const IntakeCommandPorts& ports)
{
    DoitState& s = snap.s;
    // Asked once, so that a repeated run works with the same answer.
    const bool prints = run.printsExpiry();
    // A run that is to be made again starts from the values as they were typed.
    const DoitFields typed = snap.f;
    RegisterResult r = Register_Run(snap, run.today, prints, run.relation);
    if (Register_RunAgain(r, s)) {
        // Only the fields go back to what was typed; the state keeps what the reload found. The
        // second result is final, even if it asks for another run.
        snap.f = typed;
        r = Register_Run(snap, run.today, prints, run.relation);
    }
    // The checks may have altered fields, so they are shown even when nothing was registered.
    ports.showChecked();
    RegisterFinish done = Register_Finish(r, s, index, run.vehiclePhoto);
    if (done.relock)
        ports.relock();
    if (done.saved) {
        ports.entriesSaved(); // what was typed is stored: back from the print screen, closing asks nothing
        // The board that follows returns to the job just registered (a new one too).
        const QString carId = CarID_MakeFrom(snap.f);
        // The id is made from the plate as it now stands in the fields, so a vehicle entered for
        // the first time has one too.
        done.outcome.job = VehicleRef{carId};
        Register_Saved(done, snap, carId, ports.markScanTaken, ports.companions);
    }
    return done.outcome;
}

void TextFieldRules_Run(const std::vector<TextFieldRule>& rules, const TextRulePorts& ports)
{
    for (const TextFieldRule& rule : rules) {
        // Comes before the rule it belongs to, so that this rule's look-up starts afresh. The
        // rules run strictly in list order.
        if (rule.freshModelLookup)
            ports.freshModelLookup();
        switch (rule.kind) {
        case TextFieldRule::Kind::Change:
            ports.change(rule.index);
            break;
        case TextFieldRule::Kind::Enter:
            ports.enter(rule.index);
            break;
        case TextFieldRule::Kind::Leave:
            ports.leave(rule.index);
            break;
        }
    }
}

ScreenOutcome<DoitControl> HostDataFlow_Set(DoitSnapshot& snap, const DoitSettings& set, const QDate& today,
                                            const ExhaustRelation& relation, const HostDataPorts& ports)
{
    const HostDataPlan plan = HostData_Plan(snap.s, set);
    if (!plan.run)
        return {};
    // Set before the job is read; HostData_Read puts it back to 0 once the data is filled. Without
    // a job to read, the screen stays in new entry.
    snap.s.NewInput = kTrue;
    if (plan.readJob) {
        // A job that cannot be read closes the screen, and no field rule is run.
        if (!Doit_Read(0, snap))
            return ScreenOutcome<DoitControl>::close();
        ports.modelRule();
        HostData_Read(snap, set, today, relation);
        ports.fill();
        ports.relock();
    }
    // The fill wrote its values quietly: the rules that derive values follow the loaded data now.
    ports.textRules(plan.rules);
    // The default outcome keeps the screen open and leaves the focus to the rules.
    return {};
}

HostDataPlan HostData_Plan(const DoitState& s, const DoitSettings& set)
{
    HostDataPlan p;
    if (set.LinkCpuKind == 0)
        return p;
    p.run = true;
    // Without a job id the plan still runs: reading and filling are skipped, and only the field
    // rules follow.
    p.readJob = !s.JobCarId.isEmpty();
    // The plate's change rules and the vehicle-kind items, Enter in the model code, the user's address.
    using K = TextFieldRule::Kind;
    p.rules = {{K::Change, 1}, {K::Change, 2}, {K::Change, 4}, {K::Change, 5},
               {K::Change, 6}, {K::Enter, 9},  {K::Change, 19}};
    return p;
}

void HostData_Read(DoitSnapshot& snap, const DoitSettings& set, const QDate& today,
                   const ExhaustRelation& relation)
{
    DoitFields& f = snap.f;
    DoitState& s = snap.s;
    // Cleared before Nyuko_Check, which asks the confirmation itself.
    s.IntakeCheckPending = 0;
    Nyuko_Check(snap, today, relation);
    s.NewInput = 0;
    // Only link 13 gets a proposed expiry. It works from the dates and plate office that
    // Nyuko_Check has just filled, so it has to come after it.
    if (set.LinkCpu != 13)
        return;
    if (const auto expiry = Manryo_Propose(f.imDate1[0].Value, f.imDate1[2].Value, f.imText1[0].Text, today))
        f.imDate1[2].Value = *expiry;
}

std::optional<std::vector<TextFieldRule>> CarDeed_PlateRules(const DoitState& s)
{
    // No value means that the intake was refused and the sequence stops; an empty list means that
    // the vehicle was found and no rule is due, which is a different answer.
    if (s.IntakeCancelled)
        return std::nullopt;
    std::vector<TextFieldRule> rules;
    if (!s.SharyoFound)
        for (int i : {1, 2, 4, 5, 6, 19})
            rules.push_back({TextFieldRule::Kind::Change, i});
    return rules;
}

std::vector<TextFieldRule> CarDeed_ModelRules(const DoitState& s, const DoitSettings& set)
{
    using K = TextFieldRule::Kind;
    std::vector<TextFieldRule> rules;
    // A stored car model is kept: Enter in the model code runs only when none was found.
    if (!s.ShashuFound)
        rules.push_back({K::Enter, 9});
    rules.push_back({K::Leave, 15});
    if (set.CertReaderRequester != 2)
        rules.push_back({K::Enter, 16});
    rules.push_back({K::Leave, 18});
    // The third value asks for a fresh model look-up before this rule runs, the only one in this
    // list to do so.
    rules.push_back({K::Enter, 21, true});
    return rules;
}

std::optional<QString> CarDeed_WeightBox(const DoitState& s, const DoitSettings& set, bool followedUp,
                                         const QString& designation, const QString& category)
{
    // Both numbers must be non-zero: "12345" with "000" counts as unknown.
    const bool designationKnown = vb::Val(designation) != 0 && vb::Val(category) != 0;
    // No value leaves the box as it is, here because neither a stored model nor a designation
    // gives weights to go by. Otherwise the setting decides between "1" and "0".
    if (followedUp && !s.ShashuFound && !designationKnown)
        return std::nullopt;
    return set.AutoWeightCalc == 1 ? QStringLiteral("1") : QStringLiteral("0");
}

bool ReaderOfferFlow_Ask(const ReaderOfferPlan& offer)
{
    return offer.offer == ReaderOffer::Ask &&
           Msg_Question(offer.question, QStringLiteral("車両登録方法確認")) == AnsYes;
}

bool ReaderOfferFlow_Run(const ReaderOfferPlan& offer, const std::function<void()>& applyScan)
{
    // A scan to be applied is taken without a question, and the answer is false because the reader
    // need not be started; true comes only from the clerk's Yes.
    if (offer.offer == ReaderOffer::ApplyScan) {
        applyScan();
        return false;
    }
    return ReaderOfferFlow_Ask(offer);
}

void ReaderFlow_Take(links::ReaderKind kind, const links::ReaderRunResult& r,
                     const std::function<void(const QString& qrFile)>& qr,
                     const std::function<void(int record)>& scan)
{
    if (!r.ran)
        return;
    // The two readers answer differently: the QR reader by a file name, the scanner by an exit
    // code that is the record's number. An empty name or a code of 0 or below means that nothing
    // was read.
    if (kind == links::ReaderKind::Qr && !r.qrFile.isEmpty())
        qr(r.qrFile);
    else if (kind == links::ReaderKind::Scanner && r.exitCode > 0 && scan)
        scan(r.exitCode);
}

void NotBuilt_Tell(const QString& what)
{
    Msg_Exclamation(what + QStringLiteral("はこのバージョンに組み込まれていません｡"),
                    QStringLiteral("自動車検査証入力"));
}

bool RecordBookFlow_Refused(int group, int index, int shapeKind, const QString& chosenTag,
                            const QString& recordBookName)
{
    // The message appears only on a refusal; the caller learns of it by true and has to undo the
    // choice itself.
    if (!RecordBook_MotorcycleRefused(group, index, shapeKind, chosenTag))
        return false;
    Msg_Exclamation(CodeList_MotorcycleMessage(recordBookName), QStringLiteral("記録簿の種類"));
    return true;
}

NumberChangeStep NumberChangeFlow_Check(const DoitFields& f, DoitState& s)
{
    // The check may leave a focus request in the state, which CommandFlow_Click picks up after the
    // message is closed.
    const NumberChangeStep step = NumberChange_Check(f, s);
    if (step == NumberChangeStep::Refused)
        Msg_Critical(NumberChangeRefusedText, NumberChangeRefusedTitle);
    return step;
}

CapacityLeave CapacityFlow_OnLeave(const QString& text)
{
    // The result goes back unchanged, refused or not, so the caller decides what becomes of the
    // text.
    CapacityLeave r = Capacity_OnLeave(text);
    if (!r.accepted)
        Msg_Critical(r.message, capacityMessageTitle());
    return r;
}

} // namespace lm::intake
