// The certificate screen's text fields: their change, focus, key, press and leave rules, the
// identification chain they set off and the look-ups that start from them.
#include "jobs/intake/ui/DoitForm.h"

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
void DoitForm::typedNameLeft(int group, int index)
{
    if (!CodeField_TakesTypedName(group, index))
        return;
    ImText* t = group == 1 ? imText1[size_t(index)] : imText2[size_t(index)];
    if (!t->Edited())
        return;
    const auto place = CodeList_Place(group, index, set_.UserVariantA, snap_.s.KirokuboKindList);
    const auto entry = place ? CodeList_EntryNamed(place->kind, t->text()) : std::nullopt;
    TextField field{t->text(), t->Tag()};
    const TypedNameOutcome o = TypedName_Leave(field, snap_.s, entry, t->ProgramText());
    if (!o.chosen) {
        const QScopedValueRollback<bool> quiet(restoringTyped_, true);
        t->setText(field.Text);
        applyRequests();
        return;
    }
    t->setTag(field.Tag);
    t->setText(field.Text);
    if (o.sameText)
        group == 1 ? imText1_Change(index) : imText2_Change(index);
    if (group == 1 && index == 12)
        fuelChosen(o.codeBefore);
    recordBookRefused(group, index, t, place->kind, o.codeBefore);
}

void DoitForm::imText1_Change(int index)
{
    // Text typed into a code field is only a name to look up when the field is left.
    if (typedNamePending(1, index))
        return;
    // The first-registration field follows the size class, also one the identification rules derived.
    if (index == 4) {
        const FirstRegLayout l = FirstReg_Layout(int(vb::Val(imText1[4]->Tag().left(5))));
        imDate1[1]->resize(imDate1[1]->width(), l.height / print::kTwipsPerPixel);
        if (!l.monthBoxVisible)
            LvCheck1[5]->setValue(QStringLiteral("0"));
        LvCheck1[5]->setVisible(l.monthBoxVisible);
    }
    if (rulesRunning_)
        return;
    const TextChange change = TextChange_Rule(index, set_.BaseLocationAuto);
    switch (change.rule) {
    case TextChangeRule::Office:
        officeChanged();
        return;
    case TextChangeRule::Kana: {
        // The kana is stored in full-width hiragana; the rewrite comes back here once.
        const QString kana = Kana_Normalize(imText1[2]->text());
        if (kana != imText1[2]->text()) {
            imText1[2]->setText(kana);
            return;
        }
        identChain(change.trigger);
        return;
    }
    case TextChangeRule::Ident:
        identChain(change.trigger);
        return;
    case TextChangeRule::BodyShape:
        bodyShapeChanged();
        return;
    case TextChangeRule::BaseLocation:
        if (const auto p = BaseLocation_Propose(imText1[19]->text(), CSComboBox1[0]->Text(),
                                                imText1[0]->text(), companyLines()))
            CSComboBox1[0]->setText(*p);
        return;
    case TextChangeRule::DisplacementSign:
        if (const QString t = Displacement_ClearSign(imText1[20]->text()); t != imText1[20]->text())
            imText1[20]->setText(t);
        return;
    case TextChangeRule::None:
        return;
    }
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
    c.firstRegYearOnly = LvCheck1[5]->Value() == QStringLiteral("1");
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
    DoitFields f = fieldsOf();
    TextFocusFacts facts;
    facts.readOnly = t->isReadOnly();
    facts.byMouse = focusByMouse_;
    facts.hostBusy = links().HostLinkBusy && links().HostLinkBusy();
    facts.popupSuppress = CodePopupSuppress != 0;
    facts.listRequested = ListRequested != 0;
    facts.listInProgress = ListInProgress != 0;
    const TextFocusRequest r = TextFocus_Rule(f, snap_.s, group, index, facts);
    const QString& text = (group == 1 ? f.imText1[size_t(index)] : f.imText2[size_t(index)]).Text;
    if (t->text() != text)
        t->setText(text);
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
    Ctl_SetColors(t, imText1_RestColor(index, t->isReadOnly(), snap_.s.ShapeKind), 0);
    switch (TextLeave_Rule(1, index)) {
    case TextLeaveRule::AlignRight:
        t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return;
    case TextLeaveRule::Serial:
        serialLeft();
        return;
    case TextLeaveRule::ChassisPropose: {
        DoitFields f = fieldsOf();
        ChassisNo_OnLeave(f, set_.ChassisAutoOff == 1);
        if (imText1[10]->text() != f.imText1[10].Text)
            imText1[10]->setText(f.imText1[10].Text);
        return;
    }
    case TextLeaveRule::Displacement:
        displacementLeft();
        return;
    case TextLeaveRule::ModelLookup:
        // Unless Enter has looked the car model up during this visit.
        if (!ModelLookupActive)
            imText1_KeyDown(index, Qt::Key_Return, 0);
        ModelLookupActive = 0;
        if (index == 21)
            CodeFieldActive = 0;
        return;
    case TextLeaveRule::NameRowCode:
        nameRowCodeLeft(index);
        CodeFieldActive = 0;
        return;
    default:
        return;
    }
}

int DoitForm::imText1_KeyDown(int index, int keyCode, int shift)
{
    (void)shift;
    const TextKeyRequest r = TextKey_Rule(fieldsOf(), 1, index, keyCode);
    switch (r.rule) {
    case TextKeyRule::AddressLookup:
        addressKey(r.enter);
        return keyCode;
    case TextKeyRule::OpenList:
        imText1_MouseDown(index);
        return keyCode;
    case TextKeyRule::ModelCodeEnter:
        return modelCodeEnter(index);
    case TextKeyRule::ModelRule:
        return modelRule() ? keyCode : 0;
    case TextKeyRule::UserRowCopy:
        userRowFromRequester(index);
        return keyCode;
    default:
        return keyCode;
    }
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
    DoitFields f = fieldsOf();
    UserRow_FromRequester(f, snap_.s, index, CSComboBox1[0]->isVisible());
    for (size_t i : {17u, 18u, 19u})
        if (imText1[i]->text() != f.imText1[i].Text)
            imText1[i]->setText(f.imText1[i].Text);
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
    snap_.f = fieldsOf();
    snap_.s.ModelRulePending = 0;
    const bool keyLeft = ModelCode_EnterRule(snap_, DoitExhaustRelation(), set_.LinkCpu,
                                             regulationChooser(links().CodeList_Show2));
    setFields(snap_.f);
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

// Runs the identification chain of one change on the screen's values and writes back the fields it
// changed; their own change events stay quiet meanwhile, as the chain has followed them already.
void DoitForm::identChain(ShikibetsuTrigger trigger)
{
    snap_.f = fieldsOf();
    const IdentEffects effects = Shikibetsu_Apply(snap_, trigger);
    writeIdentFields();
    IdentEffects_Tell(effects);
}

void DoitForm::writeIdentFields()
{
    const QScopedValueRollback<bool> quiet(rulesRunning_, true);
    const auto put = [](ImText* t, const TextField& v) {
        if (t->Tag() != v.Tag)
            t->setTag(v.Tag);
        if (t->text() != v.Text)
            t->setText(v.Text);
    };
    for (int i : {1, 2, 4, 5, 6})
        put(imText1[size_t(i)], snap_.f.imText1[size_t(i)]);
    put(imText2[3], snap_.f.imText2[3]);
}

void DoitForm::officeChanged()
{
    snap_.f = fieldsOf();
    IdentFields f = Ident_Fields(snap_);
    Ident_OfficeChanged(f);
    const QScopedValueRollback<bool> quiet(rulesRunning_, true);
    const std::pair<ImText*, std::pair<QString, bool>> plate[] = {
        {imText1[1], {f.classNo, f.classNoReadOnly}}, {imText1[2], {f.kana, f.kanaReadOnly}}};
    for (const auto& [field, value] : plate) {
        if (field->text() != value.first)
            field->setText(value.first);
        field->setReadOnly(value.second);
        if (value.second)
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
    DoitFields f = fieldsOf();
    const std::optional<int> mailNoOnly = AddressKey_Lookup(f, snap_.s, enter);
    if (!mailNoOnly)
        return;
    imText1[16]->setTag(f.imText1[16].Tag);
    GetMailNo(*mailNoOnly, imText1[0], imText1[16], imText2[5]);
}

// The body shape decides whether the vehicle is a trailer, a motorcycle or has a second row of
// capacities and weights, and what that does to the engine, axle and kind fields.
void DoitForm::bodyShapeChanged()
{
    DoitState& s = snap_.s;
    s.ShapeKind = uint8_t(vb::Val(imText1[7]->Tag().mid(5, 3)));
    BodyShapeInput in;
    in.shapeKind = s.ShapeKind;
    in.kirokuboVersion = set_.KirokuboVersion;
    in.newInput = s.NewInput != 0;
    in.formMode = s.FormMode;
    in.recordBookText = imText2[3]->text();
    in.yotoText = imText1[5]->text();
    in.frontRearAxle = numberFieldStored(ImNumber1[11]);
    in.rearFrontAxle = numberFieldStored(ImNumber1[12]);
    const BodyShapeOutcome out = BodyShape_Rule(in);

    secondRowLayout(out.secondRowShown);
    ImText* engine = imText1[11];
    ImText* fuel = imText1[12];
    ImText* displacement = imText1[20];
    const QList<QWidget*> tinted = {ImText3, ImNumber1[1], displacement, engine, fuel};
    for (QWidget* w : tinted)
        Ctl_SetColors(w, out.engineFieldsGrey ? RestGrey : RestPink, 0);
    if (out.trailer) {
        s.EngineKinds[0] = QStringLiteral("00009");
        s.EngineKindCount = 1;
        ImText3->setText(QStringLiteral("0"));
        ImNumber1[1]->setValue(0);
        displacement->setText(
            Displacement_Format(QStringLiteral("0"), LvChoice1->ListIndex()).value_or(QStringLiteral("0")));
        engine->setText(QString());
        fuel->setTag(TrailerFuelTag);
        fuel->setText(QStringLiteral("該当なし"));
    }
    if (out.engineFieldsEnabled) {
        const bool on = *out.engineFieldsEnabled;
        const QList<QWidget*> engineFields = {ImText3,   ImNumber1[1], engine,      displacement,
                                              LvChoice1, fuel,         Label1[2],   CSComboBox1[1],
                                              ImNumber3, Label1[3],    SSFrame2[7], imNumber2};
        for (QWidget* w : engineFields)
            w->setEnabled(on);
        if (on) {
            ImNumber1[10]->setEnabled(true);
            ImNumber1[11]->setEnabled(true);
        }
    }
    if (out.middleAxlesZeroed) {
        for (int i : {11, 12}) {
            ImNumber1[size_t(i)]->setValue(0);
            ImNumber1[size_t(i)]->setEnabled(false);
            LvCheck1[size_t(i - 10)]->setValue(QStringLiteral("0"));
            LvCheck1[size_t(i - 10)]->setEnabled(false);
        }
    } else if (out.middleAxlesEnabled) {
        ImNumber1[11]->setEnabled(true);
        ImNumber1[12]->setEnabled(true);
        if (out.frontRearBoxEnabled)
            LvCheck1[1]->setEnabled(true);
        if (out.rearFrontBoxEnabled)
            LvCheck1[2]->setEnabled(true);
    }
    if (out.yotoCode)
        codeFieldSet(imText1[5], QStringLiteral("用途"), *out.yotoCode);
    if (out.yotoEnabled) {
        imText1[5]->setEnabled(true);
        SSFrame2[5]->setEnabled(true);
    }
    if (out.recordBookCode)
        codeFieldSet(imText2[3], s.KirokuboKindList, *out.recordBookCode);
    if (out.applyRecordBookKeys)
        identChain(ShikibetsuTrigger::Yoto);
    if (out.eCertUpdate) {
        snap_.f = fieldsOf();
        writeNumberRules(NumberField_OnChange(snap_, 23, {set_.EHotekiMode, set_.EHotekiDefault}));
    }
}

// The serial number left: read as a number ("0012" -> "12"), zero or nothing refused with the focus
// kept. In identity input a plate that names another vehicle than the one on the screen loads it.
void DoitForm::serialLeft()
{
    ImText* t = imText1[3];
    if (t->isReadOnly())
        return;
    DoitFields f = fieldsOf();
    const SerialLeave step = Serial_Leave(f, snap_.s);
    if (f.imText1[3].Text != t->text())
        t->setText(f.imText1[3].Text);
    if (step == SerialLeave::Refused) {
        SerialNo_ReportZero();
        returnFocus(t);
    } else if (step == SerialLeave::LookUp) {
        if (!vehicleLookup())
            return;
    }
    if (SizeClass_DefaultDue(fieldsOf()))
        codeFieldSet(imText1[4], QStringLiteral("種別"), 9);
}

// Reads the records of the typed plate and fills the screen from them; false when the screen closed.
bool DoitForm::vehicleLookup()
{
    DoitState& s = snap_.s;
    snap_.f = fieldsOf();
    VehicleLookup_Begin(snap_.f);
    Field_Apply(*imText2[0], snap_.f.imText2[0]);
    if (!Doit_Read(1, snap_)) {
        unloadForm();
        return false;
    }
    runModelRule();
    LookupStep step = VehicleLookup_Step(s, set_);
    const bool filledUnasked = step == LookupStep::Fill;
    if (step == LookupStep::OfferSaved)
        step = VehicleLookup_Answer(s, SavedDataFlow_Accept(set_));
    switch (step) {
    case LookupStep::NewInput:
    case LookupStep::OfferSaved:
        return true;
    case LookupStep::HostRequest:
        SSCommand2_Click();
        return true;
    case LookupStep::Declined:
        (VehicleLookup_Declined(set_) == LookupFocus::RequestButton ? static_cast<QWidget*>(SSCommand2)
                                                                    : imText2[0])
            ->setFocus();
        return true;
    case LookupStep::Fill:
        break;
    }
    // Told once the serial's leave is done: a box shown inside the leave would take the focus from the
    // screen's own focus tracking.
    if (filledUnasked)
        QTimer::singleShot(0, this, [this, text = VehicleLookup_FoundNotice(s)] {
            if (!closed_)
                VehicleLookupFlow_TellFound(text);
        });
    Nyuko_Check(snap_, env::today(), DoitExhaustRelation());
    if (applyOutcome(VehicleLookup_AfterCheck(s, set_)))
        return false;
    applyCheckRequests();
    RegNo_Lock();
    imDate1[0]->setFocus();
    return true;
}

// An owner or address code left: the row's name and address take what the masters hold. A master that
// cannot be read has been reported; the screen keeps every entry.
void DoitForm::nameRowCodeLeft(int index)
{
    ImText* code = imText1[size_t(index)];
    // Shown with its dashes; a code of no possible length has been emptied.
    const QString digits = CodeFormConv(code, 0);
    if (digits.isEmpty() || code->text() == code->Tag())
        return;
    code->setTag(code->text());
    ImText* name = imText1[size_t(index == 15 ? 14 : 17)];
    ImText* address = imText1[size_t(index == 15 ? 16 : 19)];
    const CodeLookupResult r =
        NameRowCodeFlow_Lookup(digits, cityCodeDigits(), snap_.s.CertReaderUsed != 0, address->text());
    if (r.failed)
        return;
    if (r.notRegistered) {
        // Checked again when it is left next time; the focus comes back to it once the leave is done.
        code->setTag(QString());
        QTimer::singleShot(0, code, [code] { code->setFocus(Qt::OtherFocusReason); });
        return;
    }
    if (r.name)
        name->setText(*r.name);
    if (r.address) {
        address->setText(*r.address);
        address->setCursorPosition(int(address->text().size()));
    }
}

int DoitForm::cityCodeDigits()
{
    return settings::sysIni().CityCodeDigits();
}

// The key filter of a text field: a discarded key goes nowhere, a replaced one is typed as its
// replacement. True when the key event is used up.
bool DoitForm::filterKey(ImText* field, int group, int index, const QString& typed)
{
    const TypedKeyRequest r = TypedKey_Filter(fieldsOf(), group, index, typed);
    if (r.clearTag)
        field->setTag(QString());
    if (r.insert)
        field->insert(QString(*r.insert));
    return r.used;
}

void DoitForm::modelCodeCheck(int index, int* key)
{
    if (index != 13 && index != 21)
        return;
    snap_.f = fieldsOf();
    const bool found = ShashuCode_Check(snap_, index, key);
    runModelRule();
    if (found)
        Shashu_DataSet(snap_, DoitExhaustRelation());
    setFields(snap_.f);
}

void DoitForm::imText1_MouseDown(int index)
{
    ImText* t = imText1[size_t(index)];
    // A field out of the tab order (the locked plate) opens nothing.
    if (!(t->focusPolicy() & Qt::TabFocus))
        return;
    // The fuel before the list, for the model analysis after it.
    const int before = index == 12 && !t->text().isEmpty() ? int(vb::Val(t->Tag().left(5))) : -1;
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
    ImText* t = imText2[size_t(index)];
    if (index == 7) {
        t->setToolTip(t->text());
        return;
    }
    if (index != 3 && index != 4)
        return;
    DoitFields f = fieldsOf();
    const bool axles = RecordKind_Change(f, snap_.s, index);
    if (t->text() != f.imText2[size_t(index)].Text)
        t->setText(f.imText2[size_t(index)].Text);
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
    ImText* t = imText2[size_t(index)];
    Ctl_SetColors(t, imText2_RestColor(index), 0);
    const TextLeaveRule rule = TextLeave_Rule(2, index);
    if (rule == TextLeaveRule::PostalCode)
        t->setText(PostalCode_OnLeave(t->text()));
    else if (rule == TextLeaveRule::MailAddress)
        t->setText(MailAddress_OnLeave(t->text()));
}

void DoitForm::imText2_KeyDown(int index, int keyCode, int shift)
{
    (void)shift;
    if (TextKey_Rule(fieldsOf(), 2, index, keyCode).rule == TextKeyRule::OpenList)
        imText2_MouseDown(index);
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
