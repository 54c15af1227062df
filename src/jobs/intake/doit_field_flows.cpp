/*
 * Carries out what the field rules decide when the clerk presses a key in a text field, changes it
 * or leaves it. A flow asks a plain rule for its outcome, writes the result into the shared
 * snapshot and calls the screen through its ports. The snapshot has to be written before show() is
 * called, because showing a value can set off that field's change rule and bring control back into
 * TextChangeFlow_Run. Typed names and codes also depend on the Tag kept beside the text, which
 * holds the chosen code or the text last looked up.
 */
#include "jobs/intake/doit_field_flows.h"

#include "jobs/intake/doit_events.h"
#include "jobs/intake/doit_screen.h"
#include "jobs/intake/doit_shown.h"
#include "jobs/intake/field_codes.h"
#include "jobs/intake/field_rules.h"
#include "jobs/intake/weight_rules.h"
#include "lmstool/code_list.h"
#include "platform/vb/vb.h"

namespace lm::intake
{

// Returns the key that goes on to the control: keyCode unchanged lets it pass, 0 uses it up. A
// port that is not set counts as nothing to do, and the key passes.
int TextKeyFlow_Run(const DoitFields& f, int group, int index, int keyCode, const TextKeyPorts& ports)
{
    const TextKeyRequest r = TextKey_Rule(f, group, index, keyCode);
    switch (r.rule) {
    case TextKeyRule::AddressLookup:
        if (ports.addressLookup)
            ports.addressLookup(r.enter);
        return keyCode;
    case TextKeyRule::OpenList:
        if (ports.openList)
            ports.openList();
        return keyCode;
    case TextKeyRule::ModelCodeEnter:
        // The port's own answer becomes the key, so the car-model check can use Enter up.
        return ports.modelCodeEnter ? ports.modelCodeEnter() : keyCode;
    case TextKeyRule::ModelRule:
        // Enter is used up only when the port is set and returns false.
        return !ports.modelRule || ports.modelRule() ? keyCode : 0;
    case TextKeyRule::UserRowCopy:
        if (ports.userRowCopy)
            ports.userRowCopy();
        return keyCode;
    case TextKeyRule::None:
        return keyCode;
    }
    return keyCode;
}

// Unlike the key flow, the ports are called without a check, so the caller must set each one the
// field's rule can reach.
void TextChangeFlow_Run(DoitSnapshot& snap, int index, const DoitSettings& set, const TextChangePorts& ports)
{
    DoitFields& f = snap.f;
    const TextChange change = TextChange_Rule(index, set.BaseLocationAuto);
    switch (change.rule) {
    case TextChangeRule::Office:
        ports.officeChanged();
        return;
    case TextChangeRule::Kana: {
        // The kana is stored in full-width hiragana; the rewrite comes back here once.
        const QString kana = Kana_Normalize(f.imText1[2].Text);
        // This comparison ends the loop: the first pass writes the normalised kana and returns
        // without running the chain, and the change that show() causes finds the text equal and
        // runs it, so the chain runs once and on the stored form.
        if (kana != f.imText1[2].Text) {
            f.imText1[2].Text = kana;
            ports.show();
            return;
        }
        ports.identChain(change.trigger);
        return;
    }
    case TextChangeRule::Ident:
        ports.identChain(change.trigger);
        return;
    case TextChangeRule::BodyShape:
        ports.bodyShapeChanged();
        return;
    case TextChangeRule::BaseLocation:
        if (const auto p = BaseLocation_Propose(f.imText1[19].Text, f.CSComboBox1[0].Text, f.imText1[0].Text,
                                                ports.companyLines)) {
            // The box shows the proposal as a text of its own (the entry of that name, if any, is chosen).
            f.CSComboBox1[0].Text = *p;
            f.CSComboBox1[0].ListIndex = -1;
            ports.show();
        }
        return;
    case TextChangeRule::DisplacementSign:
        f.imText1[20].Text = Displacement_ClearSign(f.imText1[20].Text);
        ports.show();
        return;
    case TextChangeRule::None:
        return;
    }
}

void TextLeaveFlow_Run(DoitSnapshot& snap, int index, const DoitSettings& set, const TextLeavePorts& ports)
{
    switch (TextLeave_Rule(1, index)) {
    case TextLeaveRule::AlignRight:
        ports.alignRight();
        return;
    case TextLeaveRule::Serial:
        ports.serialLeft();
        return;
    case TextLeaveRule::ChassisPropose: {
        // The rule works on a copy and only the chassis number is taken back, so anything else it
        // changes does not reach the snapshot.
        DoitFields f = snap.f;
        ChassisNo_OnLeave(f, set.ChassisAutoOff == 1);
        snap.f.imText1[10].Text = f.imText1[10].Text;
        ports.show();
        return;
    }
    case TextLeaveRule::ChassisTyped: {
        DoitFields f = snap.f;
        ChassisNo_OnTyped(f, set.ChassisAutoOff == 1);
        if (f.imText1[10].Text != snap.f.imText1[10].Text) {
            snap.f.imText1[10].Text = f.imText1[10].Text;
            ports.show();
        }
        return;
    }
    case TextLeaveRule::Displacement:
        ports.displacementLeft();
        return;
    case TextLeaveRule::ModelLookup:
        ports.modelLookup();
        // Only the classification (21) ends the code entry; leaving the designation (13) runs the
        // lookup alone.
        if (index == 21)
            ports.codeEntryDone();
        return;
    case TextLeaveRule::NameRowCode:
        ports.nameRowCodeLeft();
        ports.codeEntryDone();
        return;
    // Postal code and mail address are completed by ReceptionText_Leave, as they belong to the
    // other text group.
    case TextLeaveRule::None:
    case TextLeaveRule::PostalCode:
    case TextLeaveRule::MailAddress:
        return;
    }
}

// Returns true when the typed name was refused, false when an entry was chosen.
bool TypedNameFlow_Leave(DoitSnapshot& snap, int group, int index, const DoitSettings& set,
                         const QString& shownBefore, const TypedNamePorts& ports)
{
    TextField& field = group == 1 ? snap.f.imText1[size_t(index)] : snap.f.imText2[size_t(index)];
    const auto place = CodeList_Place(group, index, set.UserVariantA, snap.s.KirokuboKindList);
    // A field without a list place gets no entry, so it takes the refusal path below.
    const auto entry = place ? CodeList_EntryNamed(place->kind, field.Text) : std::nullopt;
    // Copied first, because TypedName_Leave puts the earlier name back into the field and the
    // refusal text still has to quote what was typed.
    const QString typed = field.Text;
    const TypedNameOutcome o = TypedName_Leave(field, snap.s, entry, shownBefore);
    if (!o.chosen) {
        // The name shown before comes back, and the box says why under it (with the note's beep).
        snap.s.Request.beep = false;
        ports.refused(TypedName_RefusalText(place ? place->kind : QString(), typed));
        return true;
    }
    ports.show();
    // The text did not change, so showing it sets off no change rule; it is run by hand.
    if (o.sameText)
        ports.changed();
    if (group == 1 && index == 12)
        ports.fuelChosen(o.codeBefore);
    // A chosen entry can only come from a list, so place is set here. The earlier code is passed
    // along because the Tag already holds the new one.
    ports.recordBookChosen(place->kind, o.codeBefore);
    return false;
}

void BodyShapeFlow_Change(DoitSnapshot& snap, const DoitSettings& set, const BodyShapePorts& ports)
{
    DoitState& s = snap.s;
    DoitFields& f = snap.f;
    // The shape kind is read from the sixth to eighth characters of the Tag: "12345007" yields
    // "007", so 7. When no value can be read it is 0.
    s.ShapeKind = vb::ValByte(f.imText1[7].Tag.mid(5, 3)).value_or(0);
    BodyShapeInput in;
    in.shapeKind = s.ShapeKind;
    in.kirokuboVersion = set.KirokuboVersion;
    in.newInput = s.NewInput != 0;
    in.formMode = s.FormMode;
    in.recordBookText = f.imText2[3].Text;
    in.yotoText = f.imText1[5].Text;
    in.frontRearAxle = f.ImNumber1[11].Value;
    in.rearFrontAxle = f.ImNumber1[12].Value;
    // The outcome is decided once, from the values before any step below; change rules set off by
    // the steps do not alter it.
    const BodyShapeOutcome out = BodyShape_Rule(in);

    ports.layout(out.secondRowShown, out.engineFieldsGrey);
    // Each step is shown before the next, the fields' change rules running as they follow.
    if (out.trailer) {
        BodyShape_Trailer(f, s);
        ports.show();
    }
    // Unset leaves the engine fields as they are, while a set false still reaches
    // EngineFields_Enable.
    if (out.engineFieldsEnabled) {
        EngineFields_Enable(f, *out.engineFieldsEnabled);
        ports.show();
    }
    MiddleAxles_Apply(f, out);
    ports.show();
    if (out.yotoCode)
        ports.setCode(f.imText1[5], QStringLiteral("用途"), *out.yotoCode);
    if (out.yotoEnabled) {
        Yoto_Enable(f);
        ports.show();
    }
    if (out.recordBookCode)
        ports.setCode(f.imText2[3], s.KirokuboKindList, *out.recordBookCode);
    // Runs after the use and record-book codes are set, so the chain works from the new ones.
    if (out.applyRecordBookKeys)
        ports.identChain(ShikibetsuTrigger::Yoto);
    if (out.eCertUpdate) {
        NumberField_OnChange(snap, 23, {set.EHotekiMode, set.EHotekiDefault});
        ports.showWeights();
    }
}

// Puts the converted text in the field and returns the conversion's separate result. A maxLength
// of 0 or less leaves the field's limit alone.
QString CodeFieldFlow_Form(TextField& field, int index, int convMode,
                           const std::function<void(int maxLength)>& limit)
{
    const CodeFormResult r = CodeFormConv_Text(field.Text, index, convMode);
    if (r.maxLength > 0)
        limit(r.maxLength);
    field.Text = r.text;
    return r.result;
}

void NameRowCodeFlow_Leave(DoitSnapshot& snap, int index, const QString& digits, int cityCodeDigits,
                           const NameRowCodePorts& ports)
{
    DoitFields& f = snap.f;
    TextField& code = f.imText1[size_t(index)];
    // The Tag holds the text last looked up, so leaving the field again with the same code does
    // not repeat the lookup and overwrite a name or address edited since.
    if (digits.isEmpty() || code.Text == code.Tag)
        return;
    code.Tag = code.Text;
    // Code 15 fills name 14 and address 16; any other index fills 17 and 19, so only the two rows'
    // code fields may be passed.
    const size_t name = size_t(index == 15 ? 14 : 17);
    const size_t address = size_t(index == 15 ? 16 : 19);
    const CodeLookupResult r =
        NameRowCodeFlow_Lookup(digits, cityCodeDigits, snap.s.CertReaderUsed != 0, f.imText1[address].Text);
    // A failed lookup keeps the Tag, so the same code is not tried again until its text changes.
    if (r.failed) {
        ports.show();
        return;
    }
    if (r.notRegistered) {
        // Checked again when it is left next time; the focus comes back to it once the leave is done.
        code.Tag.clear();
        ports.show();
        ports.backToCode();
        return;
    }
    ports.show();
    if (r.name) {
        f.imText1[name].Text = *r.name;
        ports.show();
    }
    // Name and address are filled independently, and addressFilled runs only once a new address is
    // on the screen.
    if (r.address) {
        f.imText1[address].Text = *r.address;
        ports.show();
        ports.addressFilled();
    }
}

} // namespace lm::intake
