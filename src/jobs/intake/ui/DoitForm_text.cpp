// The certificate screen's text fields: their change, focus, key, press and leave rules, the
// identification chain they set off and the look-ups that start from them.
#include "jobs/intake/ui/DoitForm.h"

#include "jobs/intake/doit_field_flows.h"

#include "jobs/intake/doit_shown.h"

#include "base/ext_process.h"
#include "base/files.h"
#include "base/messages.h"
#include "base/run_state.h"
#include "controls/CSComboBox.h"
#include "controls/ImDate.h"
#include "controls/ImNumber.h"
#include "controls/ImText.h"
#include "controls/ImTime.h"
#include "controls/LvChoice.h"
#include "controls/entry_keys.h"
#include "controls/field_apply.h"
#include "controls/form_helpers.h"
#include "controls/refusal_note.h"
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
#include "lmstool/ui/form_dropdowns.h"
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
#include <QTimer>

namespace lm::intake
{

bool DoitForm::typedNamePending(int group, int index) const
{
    if (!CodeField_TakesTypedName(group, index))
        return false;
    const ImText* t = group == 1 ? imText1[size_t(index)] : imText2[size_t(index)];
    return restoringTyped_ || t->Edited();
}

// A name typed into a code field selects the entry of that name, as a choice in its list does; a text
// that names no entry gives the field back the name it showed, its code unchanged, with a beep.
bool DoitForm::typedNameLeft(int group, int index)
{
    if (!CodeField_TakesTypedName(group, index))
        return false;
    const ImText* t = group == 1 ? imText1[size_t(index)] : imText2[size_t(index)];
    if (!t->Edited())
        return false;
    TypedNamePorts ports;
    ports.refused = [this, group, index](const QString& why) {
        const QScopedValueRollback<bool> quiet(restoringTyped_, true);
        showState();
        applyRequests();
        QWidget* box = group == 1 ? static_cast<QWidget*>(imText1[size_t(index)]) : imText2[size_t(index)];
        // After the box's own leaving, which puts its notes away.
        QTimer::singleShot(0, box, [box, why] { Entry_SayRefused(box, why); });
    };
    ports.show = [this] { showState(); };
    ports.changed = [this, group, index] { group == 1 ? imText1_Change(index) : imText2_Change(index); };
    ports.fuelChosen = [this](int codeBefore) { fuelChosen(codeBefore); };
    ports.recordBookChosen = [this, group, index](const QString& kind, int codeBefore) {
        recordBookRefused(group, index, kind, codeBefore);
    };
    return TypedNameFlow_Leave(snap_, group, index, set_, t->ProgramText(), ports);
}

void DoitForm::imText1_Change(int index)
{
    // Text typed into a code field is only a name to look up when the field is left.
    if (typedNamePending(1, index))
        return;
    // The first-registration field follows the size class, also one the identification rules derived.
    DoitFields& f = snap_.f;
    if (index == 4) {
        const FirstRegLayout l = FirstReg_Layout(vb::ValInt(f.imText1[4].Tag.left(5)).value_or(0));
        imDate1[1]->resize(imDate1[1]->width(), l.height / print::kTwipsPerPixel);
        FirstReg_Apply(f, l);
        showState();
    }
    if (rulesRunning_)
        return;
    if (index == 10 && imText1[10]->hasFocus()) {
        // A whole chassis number typed after the proposal takes the proposal's place as it is typed, so
        // that the box's room holds it.
        const QString typed = f.imText1[10].Text;
        ChassisNo_OnTyped(f, set_.ChassisAutoOff == 1);
        if (f.imText1[10].Text != typed) {
            showState();
            imText1[10]->end(false);
            return;
        }
    }
    TextChangePorts ports;
    ports.show = [this] { showState(); };
    ports.officeChanged = [this] { officeChanged(); };
    ports.identChain = [this](ShikibetsuTrigger trigger) { identChain(trigger); };
    ports.bodyShapeChanged = [this] { bodyShapeChanged(); };
    ports.companyLines = companyLines();
    TextChangeFlow_Run(snap_, index, set_, ports);
}

HelpContext DoitForm::helpContext() const
{
    HelpContext c;
    c.keyboardKind = set_.KeyboardKind;
    c.linkCpuKind = set_.LinkCpuKind;
    c.linkSystemName = set_.LinkSystemName;
    c.orderNoTitleLong = set_.OrderNoTitleLong;
    c.shapeKind = snap_.s.ShapeKind;
    c.companyLines = companyLines();
    c.firstRegYearOnly = snap_.f.LvCheck1[5].Value == 1;
    return c;
}

QStringList DoitForm::companyLines()
{
    return settings::prtIni().KirokuboCompany;
}

void DoitForm::showHelp(const HelpLines& h)
{
    Help_Show(h.line1, h.line2);
}

void DoitForm::imText1_GotFocus(int index)
{
    textGotFocus(1, index);
}

// Entering a text field: its rule over the screen's values, applied to the control.
void DoitForm::textGotFocus(int group, int index)
{
    ImText* t = group == 1 ? imText1[size_t(index)] : imText2[size_t(index)];
    // The rule works on a copy of the values: a focus change inside a fill must not touch the fill's.
    DoitFields f = snap_.f;
    TextFocusFacts facts;
    facts.readOnly =
        group == 1 ? snap_.f.imText1ReadOnly[size_t(index)] : index == 0 && snap_.f.OrderNoReadOnly;
    facts.byMouse = focusByMouse_;
    facts.hostBusy = links().HostLinkBusy && links().HostLinkBusy();
    facts.popupSuppress = CodePopupSuppress != 0;
    facts.listRequested = ListRequested != 0;
    facts.listInProgress = ListInProgress != 0;
    const TextFocusRequest r = TextFocus_Rule(f, snap_.s, group, index, facts);
    (group == 1 ? snap_.f.imText1[size_t(index)] : snap_.f.imText2[size_t(index)]).Text =
        (group == 1 ? f.imText1[size_t(index)] : f.imText2[size_t(index)]).Text;
    showState();
    Ctl_SetColors(t, FocusBackColor, group == 1 ? FocusForeColor : 0);
    if (r.passOn) {
        QMetaObject::invokeMethod(
            this,
            [this, t] {
                if (t->hasFocus())
                    focusNextChild();
            },
            Qt::QueuedConnection);
        return;
    }
    if (r.listDone)
        ListInProgress = 0;
    if (r.alignLeft)
        t->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Also once the entry control has selected its text on a Tab.
    if (r.caretEnd) {
        t->end(false);
        QMetaObject::invokeMethod(
            t,
            [t] {
                if (t->hasFocus())
                    t->end(false);
            },
            Qt::QueuedConnection);
    }
    if (r.openList)
        group == 1 ? imText1_MouseDown(index) : imText2_MouseDown(index);
    else if (r.selectAll)
        t->selectAll();
    if (r.modelCheckDue) {
        CodePadPending = kTrue;
        CodeFieldIndex = index;
    }
    if (r.codeFieldActive)
        CodeFieldActive = kTrue;
    if (r.codeWithoutDashes)
        CodeFormConv(t, 1);
    showHelp(group == 1 ? imText1_Help(index, helpContext()) : imText2_Help(index, helpContext()));
}

void DoitForm::imText1_LostFocus(int index)
{
    typedNameLeft(1, index);
    ImText* t = imText1[size_t(index)];
    Ctl_SetColors(t, imText1_RestColor(index, snap_.f.imText1ReadOnly[size_t(index)], snap_.s.ShapeKind), 0);
    TextLeavePorts ports;
    ports.show = [this] { showState(); };
    ports.alignRight = [t] { t->setAlignment(Qt::AlignRight | Qt::AlignVCenter); };
    ports.serialLeft = [this] { serialLeft(); };
    ports.displacementLeft = [this] { displacementLeft(); };
    ports.modelLookup = [this, index] {
        // Unless Enter has looked the car model up during this visit.
        if (!ModelLookupActive)
            imText1_KeyDown(index, Qt::Key_Return, 0);
        ModelLookupActive = 0;
    };
    ports.nameRowCodeLeft = [this, index] { nameRowCodeLeft(index); };
    ports.codeEntryDone = [this] { CodeFieldActive = 0; };
    TextLeaveFlow_Run(snap_, index, set_, ports);
}

int DoitForm::imText1_KeyDown(int index, int keyCode, int shift)
{
    (void)shift;
    TextKeyPorts ports;
    ports.addressLookup = [this](bool enter) { addressKey(enter); };
    ports.openList = [this, index] { imText1_MouseDown(index); };
    ports.modelCodeEnter = [this, index] { return modelCodeEnter(index); };
    ports.modelRule = [this] { return modelRule(); };
    ports.userRowCopy = [this, index] { userRowFromRequester(index); };
    return TextKeyFlow_Run(snap_.f, 1, index, keyCode, ports);
}

// The Enter rule of the model designation and classification fields: the car-model check, then the
// focus back to the designation for a system code or a failed read (the key is used up), else from the
// classification on to 種別. Returns the key after the rule.
int DoitForm::modelCodeEnter(int index)
{
    ModelLookupActive = kTrue;
    int key = Qt::Key_Return;
    modelCodeCheck(index, &key);
    ModelCodeEnter_Next(snap_.s, index, key);
    applyRequests();
    CodePadPending = 0;
    return key;
}

// Enter in an empty 使用者 name copies the whole 依頼者 row and goes on to the base location (or the
// expiry date); in an empty 使用者 address it copies the 依頼者 address.
void DoitForm::userRowFromRequester(int index)
{
    DoitFields f = snap_.f;
    UserRow_FromRequester(f, snap_.s, index, f.CSComboBox1Visible[0]);
    for (size_t i : {17u, 18u, 19u}) {
        snap_.f.imText1[i].Text = f.imText1[i].Text;
        showState();
    }
    applyRequests();
}

namespace
{

// The regulation choice of the screen's dialog; a choice that was not made leaves a moment before the
// key goes on.
RegulationChooser regulationChooser(const RegulationChooser& show)
{
    if (!show)
        return {};
    return [show](const QString& model, const QString& fuelCode) {
        const RegulationChoice c = show(model, fuelCode);
        if (!c.chosen)
            WaitSeconds(1);
        return c;
    };
}

} // namespace

// The Enter rule of 型式 on the screen's values: the regulation, fuel and displacement unit follow the
// model code.
bool DoitForm::modelRule()
{
    snap_.s.ModelRulePending = 0;
    const bool keyLeft = ModelCode_EnterRule(snap_, DoitExhaustRelation(), set_.LinkCpu,
                                             regulationChooser(links().CodeList_Show2));
    fillFields(snap_.f);
    // Without a regulation choice to show, nothing was refused: the key goes on.
    return keyLeft || !links().CodeList_Show2;
}

// A car-model search that found the model runs the Enter rule of 型式 on the values of that moment,
// before any fill from the model.
void DoitForm::runModelRule()
{
    if (!snap_.s.ModelRulePending)
        return;
    snap_.s.ModelRulePending = 0;
    ModelCode_EnterRule(snap_, DoitExhaustRelation(), set_.LinkCpu,
                        regulationChooser(links().CodeList_Show2));
}

// Runs the identification chain of one change on the screen's values and shows the fields it changed;
// their own change events stay quiet meanwhile, as the chain has followed them already.
void DoitForm::identChain(ShikibetsuTrigger trigger)
{
    const IdentEffects effects = Shikibetsu_Apply(snap_, trigger);
    showFields(snap_.f);
    IdentEffects_Tell(effects);
}

void DoitForm::officeChanged()
{
    IdentFields f = Ident_Fields(snap_);
    Ident_OfficeChanged(f);
    snap_.f.imText1[1].Text = f.classNo;
    snap_.f.imText1[2].Text = f.kana;
    snap_.f.imText1ReadOnly[1] = f.classNoReadOnly;
    snap_.f.imText1ReadOnly[2] = f.kanaReadOnly;
    showFields(snap_.f);
    const std::pair<ImText*, bool> plate[] = {{imText1[1], f.classNoReadOnly}, {imText1[2], f.kanaReadOnly}};
    for (const auto& [field, readOnly] : plate) {
        if (readOnly)
            Ctl_SetColors(field, RestGrey, 0);
        else if (field == imText1[2])
            Ctl_SetColors(field, RestPink, 0);
    }
}

// Enter or Down in the requester's address: the postal-code lookup. Enter looks up a changed address
// (only its postal code when it came from an owner code or was typed) or proposes the plate office's
// city for an empty address of a new input; Down always searches.
void DoitForm::addressKey(bool enter)
{
    DoitFields f = snap_.f;
    const std::optional<int> mailNoOnly = AddressKey_Lookup(f, snap_.s, enter);
    if (!mailNoOnly)
        return;
    snap_.f.imText1[16].Tag = f.imText1[16].Tag;
    showState();
    // The postal look-up's dialog writes the address and the postal code it found into their boxes.
    GetMailNo(*mailNoOnly, imText1[0], imText1[16], imText2[5]);
}

// The body shape decides whether the vehicle is a trailer, a motorcycle or has a second row of
// capacities and weights, and what that does to the engine, axle and kind fields.
void DoitForm::bodyShapeChanged()
{
    BodyShapePorts ports;
    ports.layout = [this](bool secondRowShown, bool engineFieldsGrey) {
        secondRowLayout(secondRowShown);
        const QList<QWidget*> tinted = {ImText3, ImNumber1[1], imText1[20], imText1[11], imText1[12]};
        for (QWidget* w : tinted)
            Ctl_SetColors(w, engineFieldsGrey ? RestGrey : RestPink, 0);
    };
    ports.show = [this] { showState(); };
    ports.setCode = [this](TextField& field, const QString& kind, int code) {
        codeFieldSet(field, kind, code);
    };
    ports.identChain = [this](ShikibetsuTrigger trigger) { identChain(trigger); };
    ports.showWeights = [this] { showWeights(); };
    BodyShapeFlow_Change(snap_, set_, ports);
}

// The serial number left: read as a number ("0012" -> "12"), zero or nothing refused with the focus
// kept. In identity input a plate that names another vehicle than the one on the screen loads it.
void DoitForm::serialLeft()
{
    if (snap_.f.imText1ReadOnly[3])
        return;
    SerialPorts ports;
    ports.show = [this] { showState(); };
    ports.keepFocus = [this] { returnFocus(imText1[3]); };
    ports.lookUp = [this] { return vehicleLookup(); };
    ports.sizeClassNine = [this] { codeFieldSet(snap_.f.imText1[4], QStringLiteral("種別"), 9); };
    SerialFlow_Leave(snap_, ports);
}

// Reads the records of the typed plate and fills the screen from them; false when the screen closed.
bool DoitForm::vehicleLookup()
{
    VehicleLookup_Begin(snap_.f);
    showState();
    if (!Doit_Read(1, snap_)) {
        unloadForm();
        return false;
    }
    runModelRule();
    LookupPorts ports;
    ports.hostRequest = [this] { SSCommand2_Click(); };
    // Told once the serial's leave is done: a box shown inside the leave would take the focus from the
    // screen's own focus tracking.
    ports.tellFound = [this](const QString& notice) {
        QTimer::singleShot(0, this, [this, notice] {
            if (!closed_)
                VehicleLookupFlow_TellFound(notice);
        });
    };
    ports.showChecked = [this] { applyCheckRequests(); };
    ports.relock = [this] { RegNo_Lock(); };
    return !applyOutcome(VehicleLookupFlow_Read(snap_, set_, env::today(), DoitExhaustRelation(), ports));
}

// An owner or address code left: the row's name and address take what the masters hold. A master that
// cannot be read has been reported; the screen keeps every entry.
void DoitForm::nameRowCodeLeft(int index)
{
    ImText* box = imText1[size_t(index)];
    // Shown with its dashes; a code of no possible length has been emptied.
    const QString digits = CodeFormConv(box, 0);
    NameRowCodePorts ports;
    ports.show = [this] { showState(); };
    ports.backToCode = [box] { QTimer::singleShot(0, box, [box] { box->setFocus(Qt::OtherFocusReason); }); };
    const size_t address = size_t(index == 15 ? 16 : 19);
    ports.addressFilled = [this, address] {
        imText1[address]->setCursorPosition(int(imText1[address]->text().size()));
    };
    NameRowCodeFlow_Leave(snap_, index, digits, cityCodeDigits(), ports);
}

int DoitForm::cityCodeDigits()
{
    return settings::sysIni().CityCodeDigits();
}

// The key filter of a text field: a discarded key goes nowhere, a replaced one is typed as its
// replacement. True when the key event is used up.
bool DoitForm::filterKey(ImText* field, int group, int index, const QString& typed)
{
    const TypedKeyRequest r = TypedKey_Filter(snap_.f, group, index, typed);
    if (r.clearTag) {
        (group == 1 ? snap_.f.imText1[size_t(index)] : snap_.f.imText2[size_t(index)]).Tag.clear();
        showState();
    }
    // A replaced key is typed as its replacement: the box hands in what it then holds. A discarded one is
    // said under the box, as the box says its own refusals.
    if (r.insert)
        field->insert(QString(*r.insert));
    else if (!r.refusal.isEmpty())
        Entry_SayRefused(field, r.refusal);
    return r.used;
}

void DoitForm::modelCodeCheck(int index, int* key)
{
    if (index != 13 && index != 21)
        return;
    const bool found = ShashuCode_Check(snap_, index, key);
    runModelRule();
    if (found)
        Shashu_DataSet(snap_, DoitExhaustRelation());
    fillFields(snap_.f);
}

void DoitForm::imText1_MouseDown(int index)
{
    ImText* t = imText1[size_t(index)];
    // A field out of the tab order (the locked plate) opens nothing.
    if (!(t->focusPolicy() & Qt::TabFocus))
        return;
    // The fuel before the list, for the model analysis after it.
    const TextField& fuel = snap_.f.imText1[size_t(index)];
    const int before = index == 12 && !fuel.Text.isEmpty() ? vb::ValInt(fuel.Tag.left(5)).value_or(0) : -1;
    ListInProgress = ListRequested = kTrue;
    CodeList_Open(t, 1, index);
    ListInProgress = 0;
    if (index == 12)
        fuelChosen(before);
}

void DoitForm::imText2_Change(int index)
{
    if (typedNamePending(2, index))
        return;
    TextField& field = snap_.f.imText2[size_t(index)];
    if (index == 7) {
        imText2[size_t(index)]->setToolTip(field.Text);
        return;
    }
    if (index != 3 && index != 4)
        return;
    DoitFields f = snap_.f;
    const bool axles = RecordKind_Change(f, snap_.s, index);
    field.Text = f.imText2[size_t(index)].Text;
    showState();
    applyRequests();
    if (axles)
        recordBookAxles();
}

void DoitForm::imText2_GotFocus(int index)
{
    textGotFocus(2, index);
}

void DoitForm::imText2_LostFocus(int index)
{
    typedNameLeft(2, index);
    Ctl_SetColors(imText2[size_t(index)], imText2_RestColor(index), 0);
    ReceptionText_Leave(snap_.f, index);
    showState();
}

void DoitForm::imText2_KeyDown(int index, int keyCode, int shift)
{
    (void)shift;
    TextKeyPorts ports;
    ports.openList = [this, index] { imText2_MouseDown(index); };
    TextKeyFlow_Run(snap_.f, 2, index, keyCode, ports);
}

void DoitForm::imText2_MouseDown(int index)
{
    // A motorcycle's record book cannot be changed.
    if (index == 3 && snap_.s.ShapeKind == ShapeMotorcycle)
        return;
    ListInProgress = ListRequested = kTrue;
    CodeList_Open(imText2[size_t(index)], 2, index);
    ListInProgress = 0;
}

} // namespace lm::intake
