/*
 * Decides which boxes, captions and buttons of the certificate screen are open, and where the
 * focus goes next. KindState_Set is the centre: it turns the chosen list item into a kind, opens
 * the fields by that kind's row of print flags, restores the per-kind check boxes and finally
 * widens the result for an electronic certificate. The flags are a working copy in HotekiState,
 * which the electronic step raises and PrtFlags_Reload puts back. KindCheck_Click applies a change
 * of a per-kind box and remembers boxes 0 to 2 under the current kind, so the kind must be set
 * before a click can be remembered. Focus is only requested through Request.focus, after
 * Control_CanFocus has accepted the target.
 */
#include "certificate/screen/kind_state.h"

#include "base/messages.h"
#include "base/text_helpers.h"
#include "certificate/screen/final_date.h"
#include "platform/env/env.h"
#include "vehicle/period_rules.h"

#include <QRegularExpression>
#include <initializer_list>

namespace lm::certificate
{

namespace
{
// 7 kinds × 21 columns make the 147 entries of PrtFlags; both numbers must stay in step with that
// array.
constexpr int kKinds = 7;
constexpr int kKindColumns = 21;
const QString kFormulaChars = QStringLiteral("/+.");

// A single one of these characters is enough: "2+3" or "5.5" counts as a formula, "5" does not.
bool isFormula(const QString& text)
{
    return Text_HasAnyChar(text, kFormulaChars);
}
template <typename Field> void setOpen(Field& field, bool open)
{
    field.Enabled = open;
}
void labels(HotekiFields& f, std::initializer_list<int> indexes, bool enabled)
{
    for (int i : indexes)
        f.Label1Enabled[i] = enabled;
}
bool isBlankText(const QString& text)
{
    return text.trimmed().isEmpty();
}
// A stored placeholder for "no date" is a valid QDate, so testing isValid alone would take it for
// a typed date.
bool dateEmpty(const DateField& d)
{
    return !d.Value.isValid() || isNoDate(d.Value);
}
bool noPlates(const HotekiState& s)
{
    return s.CurChukoShinki != 0;
}

// The capacity box and its bracketed second value as the capacity text asks: a formula takes the wide
// box and closes the second value.
void capacityOpen(HotekiFields& f)
{
    // The text box opens first in either case, since the clerk must be able to change a formula
    // back to a plain number. With "5" the second value is open and the box narrow; with "2+3" it
    // is the reverse.
    f.ImText5.Enabled = true;
    const bool formula = isFormula(f.ImText5.Text);
    f.ImNumber1[2].Enabled = !formula;
    f.CapacityWide = formula;
    labels(f, {18, 19, 20}, true);
}

// Opens or closes the boxes of a part that is a plain group of fields with their caption labels.
void openPart(HotekiFields& f, int column, bool open)
{
    // A column without a case here is silently ignored, so a part added to kPlainParts needs its
    // own case as well.
    switch (column) {
    case kColChassis:
        setOpen(f.imText1[1], open);
        labels(f, {14}, open);
        break;
    case kColUse:
        setOpen(f.imText1[4], open);
        labels(f, {24}, open);
        break;
    case kColLoad:
        setOpen(f.ImNumber1[3], open);
        setOpen(f.ImNumber1[4], open);
        labels(f, {21, 22, 23}, open);
        break;
    case kColWeight:
        setOpen(f.ImNumber1[5], open);
        setOpen(f.ImNumber1[6], open);
        labels(f, {25, 26, 27}, open);
        break;
    case kColInsurance:
        setOpen(f.imDate1[2], open);
        setOpen(f.imDate1[3], open);
        labels(f, {28, 29, 30}, open);
        break;
    case kColFinalDate:
        // This part opens the two check boxes, not the dates. The dates follow the ticks through
        // governedDate.
        f.SSCheck1[0].Enabled = f.SSCheck1[1].Enabled = open;
        break;
    case kColMileage:
        setOpen(f.imNumber2[0], open);
        setOpen(f.imNumber2[1], open);
        labels(f, {47, 48}, open);
        break;
    default:
        break;
    }
}
// The parts columnStates and EHoteki_FieldsEnable can treat alike. User name, address, capacity
// and policies are left out because they carry conditions of their own.
const int kPlainParts[] = {kColChassis,   kColUse,       kColLoad,   kColWeight,
                           kColInsurance, kColFinalDate, kColMileage};

// The 保/限 indicators of the title or the phrase.
void indicators(HotekiFields& f, std::array<bool, 2>& panels, int place, bool on, int kind)
{
    // When the part is off, HoGenChosen keeps its earlier choice; only the panels close.
    panels = {on, on};
    if (on)
        f.HoGenChosen[place] = kind == kGentei ? 1 : 0;
}

// Row n (1-3) owns text boxes 2n+3 and 2n+4, combo box n and panel n+5, so row 2 has boxes 7 and
// 8, combo 2 and panel 7. The loops cover all three rows at once.
void insuranceRowsOpen(HotekiFields& f, bool open)
{
    for (int i = 5; i <= 10; ++i)
        f.imText1[i].Enabled = open;
    for (int n = 1; n <= 3; ++n)
        f.CSComboBox1[n].Enabled = open;
    for (int i = 32; i <= 43; ++i)
        f.Label1Enabled[i] = open;
    f.SSCommand2Enabled.fill(open);
    for (int p = 6; p <= 8; ++p)
        f.SSPanel1Enabled[p] = open;
}

// The column-driven fields of the kind.
void columnStates(HotekiSnapshot& h, const HotekiSettings& cfg)
{
    HotekiFields& f = h.f;
    // Reads the kind from the state, so AppKind_Set must have run before; otherwise the fields
    // would follow the previous kind's row.
    const int k = h.s.AppKind;
    auto on = [&](int column) { return KindPrtFlag(h.s, k, column) == 1; };

    indicators(f, f.SSPanel2Enabled, 0, on(kColTitle), k);
    labels(f, {1, 2}, on(kColTitle));
    indicators(f, f.SSPanel3Enabled, 1, on(kColPhrase), k);
    labels(f, {7, 8, 9}, on(kColPhrase));

    // Either condition is enough: the kind prints the date, or the setting is 0 and the box opens
    // for every kind.
    const bool issueDate = on(kColIssueDate) || cfg.IssueDateByHand == 0;
    setOpen(f.imDate1[0], issueDate);
    labels(f, {4}, issueDate);

    f.WorkshopLinesEnabled = on(kColWorkshop);
    labels(f, {5, 6}, on(kColWorkshop));
    f.SSPanel1Enabled[0] = on(kColPlate);
    labels(f, {13}, on(kColPlate));
    // Mileage needs a second condition besides its print flag, because a body without an odometer
    // has nothing to enter.
    for (int column : kPlainParts)
        openPart(f, column, on(column) && (column != kColMileage || HasOdometer(h.s)));

    // For a vehicle without plates the print flag alone does not open name and address; the
    // setting must be 1 too. The electronic step later lifts this block.
    const bool userBlocked = noPlates(h.s) && cfg.UsedNewUserPrint != 1;
    setOpen(f.imText1[2], on(kColUserName) && !userBlocked);
    labels(f, {16}, f.imText1[2].Enabled);
    setOpen(f.imText1[3], on(kColUserAddress) && !userBlocked);
    labels(f, {17}, f.imText1[3].Enabled);

    if (on(kColCapacity)) {
        capacityOpen(f);
    } else {
        f.ImText5.Enabled = false;
        f.ImNumber1[2].Enabled = false;
        labels(f, {18, 19, 20}, false);
    }
    f.SSPanel1Enabled[3] = on(kColDesignation);
    labels(f, {31}, on(kColDesignation));
    insuranceRowsOpen(f, on(kColPolicies));

    f.SSPanel1Enabled[2] = on(kColKindLetter);
    // The letter follows the kind only while its column prints. A kind without a letter gets an
    // empty string, which also removes the letter of the kind chosen before.
    f.KindLetter = !on(kColKindLetter)     ? QString()
                   : k == kShinkiMochikomi ? QStringLiteral("中")
                   : k == kYobiMochikomi   ? QStringLiteral("予")
                   : k == kKozoHenko       ? QStringLiteral("構")
                                           : QString();

    // Caption 15 is shared by name and address and stays on while either box is open, so it has to
    // come after both are decided.
    f.Label1Enabled[15] = f.imText1[2].Enabled || f.imText1[3].Enabled;
}

// What a per-kind box governs: 0 the old insurance expiry (and the final date), 1 the final date,
// 2 the sticker date, 3 the weigh-meter confirmation. `clearOnOff`: switching 1 off clears the date.
// The date a per-kind box 0-2 governs (old insurance expiry, final date, sticker date) with its caption,
// open while the box is ticked.
void governedDate(HotekiFields& f, int index)
{
    // The box number is an offset into both arrays: box 2 governs imDate1[8] and caption 46.
    const bool on = f.SSCheck1[index].Value == 1;
    setOpen(f.imDate1[size_t(6 + index)], on);
    f.Label1Enabled[size_t(44 + index)] = on;
}

void boxEffects(HotekiSnapshot& h, const HotekiSettings& cfg, int index, bool clearOnOff)
{
    HotekiFields& f = h.f;
    const bool on = f.SSCheck1[index].Value == 1;
    switch (index) {
    case 0:
        governedDate(f, index);
        // Only ticking recalculates; unticking closes the old expiry and leaves the final date as
        // it stands.
        if (on)
            FinalDate_Recalc(h, cfg);
        break;
    case 1:
        // The date is cleared only for a click. When KindState_Set merely re-applies an unchanged
        // box it passes false, and a date already loaded survives.
        if (!on && clearOnOff)
            f.imDate1[7].Value = QDate();
        governedDate(f, index);
        break;
    case 2:
        governedDate(f, index);
        break;
    case 3:
        // Box 3 has no date and no memory per kind; its value is simply mirrored.
        f.SSCheck4[1].Value = f.SSCheck1[3].Value;
        break;
    default:
        break;
    }
}

// Sets 電子 from a rule; true when its value changed.
bool setElectronic(HotekiSnapshot& h, int value, bool enabled)
{
    // Enabled is set even when the value stays the same, so a false result does not mean that
    // nothing was touched.
    CheckField& box = h.f.SSCheck4[0];
    box.Enabled = enabled;
    if (box.Value == value)
        return false;
    box.Value = value;
    return true;
}

// The index is tested before the array is read, so a negative or too large index answers false.
template <typename Arr> bool canFocusAt(const Arr& arr, int index)
{
    return index >= 0 && index < int(arr.size()) && arr[index].Visible && arr[index].Enabled;
}
} // namespace

// A kind or column out of range reads as not printed, which covers a state where no kind is
// chosen. Otherwise kind 2, column 3 is entry 2 × 21 + 3 = 45.
int KindPrtFlag(const HotekiState& s, int kind, int column)
{
    if (kind < 0 || kind >= kKinds || column < 0 || column >= kKindColumns)
        return 0;
    return s.PrtFlags[kind * kKindColumns + column];
}

void KindPrtFlag_Mark(HotekiState& s, int kind, int column)
{
    if (kind >= 0 && kind < kKinds && column >= 0 && column < kKindColumns)
        s.PrtFlags[kind * kKindColumns + column] = 1;
}

// Undoes what EHoteki_FieldsEnable raised, the distance unit included. KindState_Set does not do
// this itself: without a reload, columns raised for an electronic certificate still count as
// printed when the fields are opened for a paper one.
void PrtFlags_Reload(HotekiState& s, const HotekiSettings& cfg)
{
    s.PrtFlags = cfg.HotekiPrtFlag;
    s.DistanceUnitCircle = cfg.DistanceUnitCircle;
}

bool HasOdometer(const HotekiState& s)
{
    return s.BodyShapeNo != kBodyWithoutOdometer;
}

void AppKind_Set(HotekiState& s, int kind)
{
    s.AppKind = kind;
    s.CertKind = kind;
}

// The list has different items for vehicles with and without plates, so the same position means
// different kinds: item 2 is kind 3 without plates but kKozoHenko with them. No selection, or an
// item beyond the list, gives -1.
int AppKind_FromItem(int itemIndex, bool noPlatesVehicle)
{
    if (noPlatesVehicle)
        return itemIndex >= 0 && itemIndex <= 3 ? itemIndex + 1 : -1;
    switch (itemIndex) {
    case 0:
        return kKeizoku;
    case 1:
        return kGentei;
    case 2:
        return kKozoHenko;
    default:
        return -1;
    }
}

// The steps build on each other: the kind selects the flags, the fields are set from them, and the
// electronic extras come last because the earlier steps would close them again. Returns whether
// the 電子 box changed its value, not whether a kind was found; without a valid item it also returns
// false, having touched only the current expiry box.
bool KindState_Set(HotekiSnapshot& h, const HotekiSettings& cfg, bool resetMode)
{
    HotekiFields& f = h.f;
    HotekiState& s = h.s;

    // 1. The current expiry exists only for a plated vehicle; then the kind.
    setOpen(f.imDate1[4], !noPlates(s));
    const int kind = AppKind_FromItem(f.CSComboBox1[0].ListIndex, noPlates(s));
    if (kind < 0)
        return false;
    // Must precede columnStates and the click rule, both of which look up the kind in the state.
    AppKind_Set(s, kind);
    f.SSCheck1[2].Enabled = kind == kKeizoku;

    // 2. Paper or electronic.
    bool electronicChanged = false;
    // Operation 1 forces paper and locks the box on every call. Operation 2 decides only with
    // resetMode: four kinds are locked to paper, the others start from the default and stay
    // changeable. With default 1, kKeizoku comes up ticked. Without resetMode the box keeps both
    // its value and its lock.
    if (cfg.EHotekiOperation == 1) {
        electronicChanged = setElectronic(h, 0, false);
    } else if (cfg.EHotekiOperation == 2 && resetMode) {
        const bool paperOnly =
            kind == kShinkiMochikomi || kind == kYobiMochikomi || kind == kGentei || kind == kKozoHenko;
        electronicChanged =
            paperOnly ? setElectronic(h, 0, false) : setElectronic(h, cfg.EHotekiDefault, true);
    }

    // 3. The fields the certificate of the kind prints.
    columnStates(h, cfg);

    // 4. The distance unit.
    const bool unit = s.DistanceUnitCircle == 1 && HasOdometer(s);
    // A unit choice left from another vehicle or kind is cleared here, not just disabled, so it
    // cannot remain behind a closed control.
    f.LvChoice1Enabled = unit;
    if (!unit)
        f.LvChoice1.clear();
    f.SSCheck2.Enabled = unit;

    // 5. The new expiry is typed only when the register leaves it to be printed.
    setOpen(f.imDate1[5], cfg.ExpiryByHand == 0);
    f.Label1Enabled[53] = f.imDate1[5].Enabled;

    // 6. The per-kind boxes take the values the user left for this kind. A box that changes raises its
    // click rule, which does what the box governs; otherwise it is applied here.
    const std::array<int, 3> remembered{s.AutoRemainByKind[kind], s.Under15ByKind[kind],
                                        s.StickerByKind[kind]};
    // The values were copied before the loop, so whatever the final date calculation behind box 0
    // does to the state, boxes 1 and 2 still get what was remembered.
    for (int i = 0; i < 3; ++i) {
        const bool changed = f.SSCheck1[i].Value != remembered[i];
        f.SSCheck1[i].Value = remembered[i];
        // KindCheck_Click returns at once during FirstActivate, so the effects must then be
        // applied directly or the dates would not follow their boxes.
        if (changed && !s.FirstActivate)
            KindCheck_Click(h, cfg, i);
        else
            boxEffects(h, cfg, i, false);
    }

    // 7. The electronic certificate needs more than the paper one prints.
    if (f.SSCheck4[0].Value == 1)
        EHoteki_FieldsEnable(h, cfg);
    return electronicChanged;
}

// Raises the print flags of the current kind in the state and opens the matching boxes. The raised
// flags outlast this call, so on a second call without PrtFlags_Reload those columns are no longer
// missing and their branches are skipped. Expects the kind to be set and the plain paper state to
// be in place.
void EHoteki_FieldsEnable(HotekiSnapshot& h, const HotekiSettings& cfg)
{
    HotekiFields& f = h.f;
    HotekiState& s = h.s;
    const int k = s.AppKind;
    // A part the paper certificate of the kind leaves out is marked printed and opened.
    auto missing = [&](int column) { return KindPrtFlag(s, k, column) != 1; };
    auto mark = [&](int column) { KindPrtFlag_Mark(s, k, column); };

    if (missing(kColIssueDate) && cfg.IssueDateByHand == 1) {
        mark(kColIssueDate);
        setOpen(f.imDate1[0], true);
        labels(f, {4}, true);
    }
    // Caption 46 tells whether the sticker box has opened its date. The date is opened here even
    // with the box unticked, which is why this must follow the per-kind boxes: governedDate would
    // close it again.
    if (!f.Label1Enabled[46]) {
        setOpen(f.imDate1[8], true);
        labels(f, {46}, true);
    }
    // The flag may already be 1 while columnStates kept the box closed for a vehicle without
    // plates, so testing the flag alone would leave name and address shut.
    const bool userBlocked = noPlates(s) && cfg.UsedNewUserPrint == 0;
    if (missing(kColUserName) || userBlocked) {
        mark(kColUserName);
        setOpen(f.imText1[2], true);
        labels(f, {16}, true);
    }
    if (missing(kColUserAddress) || userBlocked) {
        mark(kColUserAddress);
        setOpen(f.imText1[3], true);
        labels(f, {17}, true);
    }
    labels(f, {15}, true);
    if (missing(kColCapacity)) {
        mark(kColCapacity);
        capacityOpen(f);
    }
    for (int column : kPlainParts) {
        if (missing(column)) {
            mark(column);
            // The mileage column is marked even without an odometer, but its boxes stay closed.
            openPart(f, column, column != kColMileage || HasOdometer(s));
        }
    }
    // Both branches end with the holder boxes 6, 8 and 10 closed. Here they were opened with the
    // policies and must be shut; in the other branch columnStates had already closed the whole
    // group, and only numbers, insurers and buttons are opened.
    if (!missing(kColPolicies)) {
        // The request carries no policy holders.
        for (int i : {6, 8, 10})
            setOpen(f.imText1[i], false);
        labels(f, {34, 37, 40}, false);
    } else {
        mark(kColPolicies);
        for (int i : {5, 7, 9})
            setOpen(f.imText1[i], true);
        for (int n = 1; n <= 3; ++n)
            f.CSComboBox1[n].Enabled = true;
        labels(f, {32, 33, 35, 36, 38, 39, 41, 42, 43}, true);
        f.SSCommand2Enabled.fill(true);
        for (int p = 6; p <= 8; ++p)
            f.SSPanel1Enabled[p] = true;
    }
    // Presets the unit only on the step from 0 to 1. Once the state holds 1, a later call leaves
    // the clerk's choice alone.
    if (s.DistanceUnitCircle == 0) {
        s.DistanceUnitCircle = 1;
        if (HasOdometer(s)) {
            f.LvChoice1Enabled = true;
            f.LvChoice1 = QStringLiteral("1");
            f.SSCheck2.Enabled = true;
        }
    }
    for (int i : {0, 11, 12})
        setOpen(f.imText1[i], false);
    labels(f, {50, 51}, false);
}

// Fields are judged by their own flags only; EntryFrameEnabled is not looked at, so a caller that
// cares must test it. A combo box is judged by Enabled alone, and the planned date and its buttons
// by their panel. A control not listed cannot take the focus.
bool Control_CanFocus(const HotekiFields& f, const HotekiField& c)
{
    const int index = c.index;
    switch (c.array) {
    case HotekiControl::imText1:
        return canFocusAt(f.imText1, index);
    case HotekiControl::imDate1:
        return canFocusAt(f.imDate1, index);
    case HotekiControl::ImNumber1:
        return canFocusAt(f.ImNumber1, index);
    case HotekiControl::imNumber2:
        return canFocusAt(f.imNumber2, index);
    case HotekiControl::SSCommand1:
        return canFocusAt(f.SSCommand1, index);
    case HotekiControl::CSComboBox1:
        return index >= 0 && index < int(f.CSComboBox1.size()) && f.CSComboBox1[index].Enabled;
    case HotekiControl::ImText5:
        return f.ImText5.Visible && f.ImText5.Enabled;
    case HotekiControl::ImDate2:
    case HotekiControl::SSCommand3:
        return f.PlannedDatePanelVisible;
    }
    return false;
}

// Collects the empty entries first and then requests the first one that can take the focus, so a
// missing but closed box is passed over. It changes nothing but the request.
void Focus_FirstMissing(HotekiSnapshot& h)
{
    const HotekiFields& f = h.f;
    if (!f.EntryFrameEnabled)
        return;
    for (bool dropped : f.ListDropped)
        if (dropped)
            return;

    // The order of the want calls is the order of the focus; moving a line changes where the clerk
    // lands.
    std::vector<HotekiField> candidates; // in the order the user fills the certificate
    auto want = [&](bool missing, const HotekiField& name) {
        if (missing)
            candidates.push_back(name);
    };
    auto textName = [](int i) { return HotekiField{HotekiControl::imText1, i}; };
    auto dateName = [](int i) { return HotekiField{HotekiControl::imDate1, i}; };

    want(f.CSComboBox1[0].ListIndex < 0, HotekiField{HotekiControl::CSComboBox1, 0});
    for (int i : {1, 2, 3})
        want(isBlankText(f.imText1[i].Text), textName(i));
    // A capacity of "0" counts as not entered, as does a zero in ImNumber1[5] below.
    want(f.ImText5.Text.isEmpty() || f.ImText5.Text == QLatin1String("0"),
         HotekiField{HotekiControl::ImText5, 0});
    want(isBlankText(f.imText1[4].Text), textName(4));
    want(f.ImNumber1[5].Empty || f.ImNumber1[5].Value == 0, HotekiField{HotekiControl::ImNumber1, 5});
    for (int i : {2, 3})
        want(dateEmpty(f.imDate1[i]), dateName(i));
    want(isBlankText(f.imText1[0].Text), textName(0));
    for (int i : {11, 12})
        want(isBlankText(f.imText1[i].Text), textName(i));
    for (int i : {4, 5})
        want(dateEmpty(f.imDate1[i]), dateName(i));
    // A governed date is missing only while its box asks for it.
    want(f.SSCheck1[0].Value == 1 && dateEmpty(f.imDate1[6]), dateName(6));
    want(f.SSCheck1[1].Value == 1 && dateEmpty(f.imDate1[7]), dateName(7));
    want(f.SSCheck1[2].Value == 1 && dateEmpty(f.imDate1[8]), dateName(8));
    for (int place = 0; place < 3; ++place) {
        // Follows the rows in the order they are shown, not by data number. Panel 7 in the first
        // place means data row 2, so boxes 7 and 8 are tested first. A place without a panel from
        // 6 to 8 is skipped.
        const int n = f.InsRowPanel[place] - 5; // data row 1-3
        if (n < 1 || n > 3)
            continue;
        const InsuranceRow& row = f.Ins[n - 1];
        want(isBlankText(row.CertNo), textName(2 * n + 3));
        // An insurer typed as text but not matched to a list item still counts as missing.
        want(isBlankText(row.Insurer) || f.CSComboBox1[n].ListIndex < 0,
             HotekiField{HotekiControl::CSComboBox1, n});
        want(isBlankText(row.Holder), textName(2 * n + 4));
    }
    for (const HotekiField& name : candidates) {
        if (Control_CanFocus(f, name)) {
            h.s.Request.focus = name;
            return;
        }
    }
    // With nothing left to fill, the focus goes to button 0, else to button 2. If neither is
    // available, an earlier request stays as it was.
    if (f.SSCommand1[0].Visible && f.SSCommand1[0].Enabled)
        h.s.Request.focus = HotekiField{HotekiControl::SSCommand1, 0};
    else if (f.SSCommand1[2].Enabled)
        h.s.Request.focus = HotekiField{HotekiControl::SSCommand1, 2};
}

void Controls_Enable(HotekiFields& f, bool enabled)
{
    f.CSComboBox1[0].Enabled = enabled;
    f.EntryFrameEnabled = enabled;
    for (int i = 0; i <= 5; ++i)
        if (!(i == 1 && f.AbortIsCancel))
            f.SSCommand1[i].Enabled = enabled;
    f.SSCommand2Enabled.fill(enabled);
    f.SSCommand4Enabled[0] = f.SSCommand4Enabled[1] = enabled;
}

void PlanPanel_Toggle(HotekiSnapshot& h, const HotekiField& target)
{
    HotekiFields& f = h.f;
    const bool wasVisible = f.PlannedDatePanelVisible;
    f.PlannedDatePanelVisible = !wasVisible;
    // Set on closing as well as on opening, so a date typed in the panel does not survive the
    // toggle.
    f.ImDate2 = env::today();
    Controls_Enable(f, wasVisible);
    f.AbortIsCancel = wasVisible;
    // Tested after the panel and the controls have changed, because the target is judged by the
    // new state: a field inside the panel is accepted only once it is visible.
    if (Control_CanFocus(f, target))
        h.s.Request.focus = target;
}

// Stores the new value under the current kind before applying it, which is what lets KindState_Set
// bring it back when the clerk returns to that kind. During FirstActivate nothing is stored or
// applied.
void KindCheck_Click(HotekiSnapshot& h, const HotekiSettings& cfg, int index)
{
    HotekiState& s = h.s;
    if (s.FirstActivate || index < 0 || index > 3)
        return;
    const int value = h.f.SSCheck1[index].Value;
    if (s.AppKind >= 0 && s.AppKind < kKinds) {
        if (index == 0)
            s.AutoRemainByKind[s.AppKind] = value;
        else if (index == 1)
            s.Under15ByKind[s.AppKind] = value;
        else if (index == 2)
            s.StickerByKind[s.AppKind] = value;
    }
    // True here: unticking box 1 clears the final date.
    boxEffects(h, cfg, index, true);
}

// Brings only the open state of the three dates into line with their boxes. Nothing is
// recalculated, cleared or remembered.
void KindDates_Follow(HotekiFields& f)
{
    for (int i = 0; i < 3; ++i)
        governedDate(f, i);
}

void CheckBox_Set(HotekiSnapshot& h, const HotekiSettings& cfg, int index, int value)
{
    CheckField& box = h.f.SSCheck1[index];
    // An unchanged value raises no click rule, so setting 0 on a box already off does not clear
    // its date.
    if (box.Value == value)
        return;
    box.Value = value;
    KindCheck_Click(h, cfg, index);
}

void ShortenedCheck_Click(HotekiSnapshot& h, const HotekiSettings& cfg)
{
    const HotekiFields& f = h.f;
    int value = 0;
    // The box is ticked only if the final date is open and empty, SSCheck3 is off and the preset
    // is 1. Every other case asks for 0, which through CheckBox_Set also clears the date if the
    // box was ticked.
    if (f.imDate1[7].Enabled && dateEmpty(f.imDate1[7]) && f.SSCheck3.Value == 0)
        value = cfg.Under15Preset == 1 ? 1 : 0;
    CheckBox_Set(h, cfg, 1, value);
}

void OdoCheck_Click(HotekiSnapshot& h)
{
    if (h.s.OdoAutoSet)
        return;
    // Puts the box back to the value kept in its tag, so a click by hand has no lasting effect. A
    // tag of "2" shows as ticked; an empty or non-numeric one converts to 0 and shows as off.
    h.f.SSCheck2.Value = h.f.SSCheck2Tag.trimmed().toInt() != 0 ? 1 : 0;
}

void Channel_Click(HotekiSnapshot& h, int index)
{
    if (index != 0 || h.f.SSOption1 != 0)
        return;
    // 平成31年 is 2019, so the notice ends when the clock leaves 2018. It only informs; the chosen
    // option stays.
    if (env::today().year() <= 2018 && h.s.HtkCarModel.・種別 == ShubetsuLight)
        Msg_Exclamation(QStringLiteral("軽自動車の継続検査OSS開始予定は平成31年です。"),
                        QStringLiteral("申請種別確認"));
}

} // namespace lm::certificate
