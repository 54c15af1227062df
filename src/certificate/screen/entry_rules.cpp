/*
 * Applies the certificate screen's entry rules when a field gains focus, changes or is left. The
 * functions read and write the caller's HotekiSnapshot; focus moves, key strokes and list openings
 * are only recorded in its Request. FirstActivate silences many of the rules while it is set, and
 * DateFieldActive links the focus, change and leave handlers of the date boxes. The remaining
 * functions translate entries into codes, places and limits, such as the row for counting or the
 * code of the insurance months.
 */
#include "certificate/screen/entry_rules.h"

#include "base/messages.h"
#include "base/text_helpers.h"
#include "certificate/screen/final_date.h"
#include "certificate/screen/hoteki_load.h"
#include "certificate/screen/kind_state.h"
#include "platform/vb/vb.h"
#include "store/dealer_tables.h"
#include "store/job_db.h"
#include "vehicle/capacity.h"
#include "vehicle/period_rules.h"
#include "vehicle/value_formats.h"

#include <cstdlib>
#include <exception>
#include <utility>

namespace lm::certificate
{

namespace
{
const QString kIssueNoTitle = QStringLiteral("適合証交付番号エラー！");
const QString kPrintCaption = QStringLiteral("印字");

bool dateEntered(const DateField& d)
{
    return d.Value.isValid() && !isNoDate(d.Value);
}
// The Empty flag decides, whatever Value still holds.
int32_t numberValue(const NumberField& n)
{
    return n.Empty ? 0 : n.Value;
}

// A row without insurer or policy number cannot carry the paper or electronic choice.
bool rowIncomplete(const HotekiFields& f, int row)
{
    // Rows count from 1, like their combo boxes, while Ins counts from 0.
    const InsuranceRow& r = f.Ins[row - 1];
    return r.Insurer.trimmed().isEmpty() || r.CertNo.trimmed().isEmpty();
}
void clearChoiceIfIncomplete(HotekiFields& f, int row)
{
    if (rowIncomplete(f, row))
        f.Ins[row - 1].PaperOrE.clear();
}
QString comboText(const HotekiFields& f, int index)
{
    // For the three insurer lists the text is kept in the insurance row and not in the combo
    // field, so reading CSComboBox1[index].Text for them would miss it.
    return index >= 1 && index <= 3 ? f.Ins[index - 1].Insurer : f.CSComboBox1[index].Text;
}
bool electronicIssue(const HotekiFields& f)
{
    return f.SSCheck4[0].Value == 1;
}
} // namespace

// Hands on to the const overload so that the index mapping exists once. Removing const is allowed
// because `f` itself came in as non-const.
QString& FieldText(HotekiFields& f, int index)
{
    return const_cast<QString&>(FieldText(std::as_const(f), index));
}

const QString& FieldText(const HotekiFields& f, int index)
{
    // Indexes 5 to 10 belong to the three insurance rows, odd for the policy number and even for
    // the holder: 8 gives (8 - 5) / 2 = 1, the holder of Ins[1]. Any other index must be a valid
    // subscript of imText1, as it is not tested here.
    if (index >= 5 && index <= 10) {
        const InsuranceRow& row = f.Ins[(index - 5) / 2];
        return index % 2 == 1 ? row.CertNo : row.Holder;
    }
    return f.imText1[index].Text;
}

// An accepted number is stored and sets up the print buttons; a refused one is replaced by the
// lowest number allowed. MinIssueNo itself is accepted.
void IssueNo_LostFocus(HotekiSnapshot& h, const HotekiSettings& cfg)
{
    HotekiFields& f = h.f;
    HotekiState& s = h.s;
    if (!f.EntryFrameEnabled)
        return;
    NumberField& number = f.ImNumber1[0];
    const int32_t value = numberValue(number);
    QString message;
    if (value == 0) {
        message = QStringLiteral("交付番号は必ず入力して下さい｡");
    } else if (value < s.MinIssueNo) {
        message = QStringLiteral("最終交付番号より小さくは出来ません｡");
    } else {
        s.IssueNo = value;
        // The Tag holds the number printed last. When it is blank, nothing counts as a re-print.
        const QString printed = number.Tag.trimmed();
        const bool reprint = !printed.isEmpty() && printed.toLongLong() == value;
        ButtonState& print = f.SSCommand1[2];
        // With either test-print setting on, the caption and the first button are left as they
        // are.
        if (cfg.TestPrint == 0 && cfg.TestPrintButtonAlways == 0) {
            print.Caption = reprint ? print.Tag : kPrintCaption;
            f.SSCommand1[0].Visible = !reprint;
        }
        // Must follow the caption change above, since it reads the caption that results from it.
        f.SSCommand1[3].Visible = print.Caption != kPrintCaption;
        // The number printed last is already in the register; any other accepted number is to be
        // registered.
        if (!reprint)
            s.IssueNoNew = kTrue;
        return;
    }
    // The correction also happens during the first activation, but then without a message or a
    // focus request.
    NumberField_Set(number, s.MinIssueNo);
    if (s.FirstActivate)
        return;
    Msg_Critical(message, kIssueNoTitle);
    s.Request.focus = HotekiField{HotekiControl::ImNumber1, 0};
}

void ImNumber1_Change(HotekiFields& f, int index)
{
    if (index < 0 || index >= int(f.ImNumber1.size()))
        return;
    NumberField& n = f.ImNumber1[index];
    // A minus sign is dropped rather than refused: -12 becomes 12.
    if (n.Value < 0)
        n.Value = -n.Value;
}

bool Capacity_KeyAllowed(int keyAscii)
{
    // Enter, Backspace and Tab must pass, or the field could be neither corrected nor left by key.
    if (keyAscii == 13 || keyAscii == 8 || keyAscii == 9)
        return true;
    return keyAscii > 0 && keyAscii < 128 && QStringLiteral("0123456789+/.()").contains(QChar(keyAscii));
}

// An empty text leaves `zeros` true, so both "" and "000" become "0" with the second number open.
// "2/5" sets the second number to 0 and closes it, and CapacityWide follows; "5" opens it again.
void Capacity_Change(HotekiFields& f)
{
    QString& text = f.ImText5.Text;
    NumberField& second = f.ImNumber1[2];
    bool zeros = true;
    for (QChar c : text)
        zeros = zeros && c == u'0';
    if (zeros) {
        text = QStringLiteral("0");
        second.Enabled = true;
    } else if (Text_HasAnyChar(text, QStringLiteral("/+."))) {
        NumberField_Set(second, 0);
        second.Enabled = false;
    } else {
        second.Enabled = true;
    }
    f.CapacityWide = !second.Enabled;
}

bool Capacity_LostFocus(HotekiSnapshot& h)
{
    const CapacityResult r = Capacity_Evaluate(h.f.ImText5.Text);
    // A negative value is Capacity_Evaluate's sign for a refused text, and its message says why.
    if (r.value >= 0)
        return true;
    Msg_Critical(r.message, capacityMessageTitle());
    h.s.Request.focus = HotekiField{HotekiControl::ImText5, 0};
    return false;
}

// The result is KindState_Set's for list 0; the other lists, and list 0 during the first
// activation, give false.
bool CSComboBox1_Click(HotekiSnapshot& h, const HotekiSettings& cfg, int index)
{
    if (index == 0) {
        if (!h.s.FirstActivate)
            return KindState_Set(h, cfg, true);
    } else if (index >= 1 && index <= 3) {
        Insurer_Select(h, index);
    } else if (index == 4) {
        VehicleClass_Select(h, cfg);
    }
    return false;
}

void CSComboBox1_GotFocus(HotekiSnapshot& h, int index)
{
    if (index < 0 || index >= int(h.f.CSComboBox1.size()) || h.f.ListDropped[index])
        return;
    ComboField& list = h.f.CSComboBox1[index];
    // A text that belongs to no list entry (ListIndex -1) opens the list just as a blank one does.
    // A list that is already open was turned away above.
    if (comboText(h.f, index).trimmed().isEmpty() || list.ListIndex == -1) {
        list.ListIndex = -1;
        h.s.Request.dropDown = HotekiField{HotekiControl::CSComboBox1, index};
    }
}

void CSComboBox1_LostFocus(HotekiSnapshot& h, int index)
{
    if (index >= 1 && index <= 3 && electronicIssue(h.f))
        clearChoiceIfIncomplete(h.f, index);
}

void VehicleClass_Select(HotekiSnapshot& h, const HotekiSettings& cfg)
{
    if (h.s.FirstActivate)
        return;
    // Only an application kind whose mileage flag is 1 is touched, and only with the setting on;
    // otherwise the fields keep their state.
    if (KindPrtFlag(h.s, h.s.AppKind, kColMileage) != 1 || cfg.MileageByVehicleClass != 1)
        return;
    const int code = h.f.CSComboBox1[4].ListIndex;
    // Large special vehicles and the others class print no mileage.
    const bool open = code != 7 && code != 10 && HasOdometer(h.s);
    // Both mileage boxes and their labels switch together. Closing the first box also makes
    // Mileage_Check pass without a question.
    h.f.imNumber2[0].Enabled = h.f.imNumber2[1].Enabled = open;
    h.f.Label1Enabled[47] = h.f.Label1Enabled[48] = open;
}

void Insurer_Select(HotekiSnapshot& h, int row)
{
    if (h.s.FirstActivate || row < 1 || row > 3 || h.f.ListDropped[row])
        return;
    // The most recently chosen insurers lead the list the next time; a failure only loses that order.
    Insurer_Lead(comboText(h.f, row));
}

int32_t VisitMileage(const HotekiState& s)
{
    // The visit number is used directly as the subscript, from 1 to 5. Any other visit gives 0,
    // which no reading can fall below.
    const int visit = s.HtkIndex.入庫回数;
    return visit >= 1 && visit <= 5 ? s.HtkSharyo.走行距離[visit] : 0;
}

void Mileage_Change(HotekiSnapshot& h)
{
    if (h.s.FirstActivate)
        return;
    // OdoAutoSet is true only around the writing of SSCheck2, which sets this automatic change
    // apart from a click. Keep the writes between the two assignments.
    h.s.OdoAutoSet = true;
    // A reading below the one taken at intake means the odometer was exchanged.
    const int value = VisitMileage(h.s) > numberValue(h.f.imNumber2[0]) ? 1 : 0;
    h.f.SSCheck2.Value = value;
    h.f.SSCheck2Tag = QString::number(value);
    h.s.OdoAutoSet = false;
}

bool PrintedMileage_Fits(int32_t km)
{
    return km >= -3276850 && km <= 3276749;
}

QString PrintedMileage_TooLarge()
{
    return QStringLiteral("適合証の走行距離は 3276700 以下にして下さい｡");
}

namespace
{

// The printed mileage as the leaving rules left it: a figure the store cannot hold is refused.
void refuseUnstorableMileage(HotekiSnapshot& h)
{
    NumberField& printed = h.f.imNumber2[1];
    if (PrintedMileage_Fits(numberValue(printed)))
        return;
    // The figure is cleared even during the first activation, when the message is held back, so an
    // unstorable value does not remain in the field.
    NumberField_Set(printed, 0);
    if (h.s.FirstActivate)
        return;
    Msg_Exclamation(PrintedMileage_TooLarge(), kHotekiTitle);
    h.s.Request.focus = HotekiField{HotekiControl::imNumber2, 1};
}

} // namespace

void Mileage_LostFocus(HotekiSnapshot& h)
{
    HotekiFields& f = h.f;
    const int32_t entered = numberValue(f.imNumber2[0]);
    // Less than a full hundred prints as 0.
    if (entered < 100) {
        NumberField_Set(f.imNumber2[1], 0);
        return;
    }
    const int64_t last = f.imNumber2[0].Tag.trimmed().toLongLong();
    NumberField_Set(f.imNumber2[1], int32_t(Hundreds_Get(last, entered, true)));
    // Has to come after the field is written, because the test reads the stored figure.
    refuseUnstorableMileage(h);
}

void PrintedMileage_LostFocus(HotekiSnapshot& h)
{
    HotekiFields& f = h.f;
    // Integer division cuts to full hundreds: 12345 becomes 12300. When the entered mileage is
    // below 100, the printed figure stays as typed.
    if (numberValue(f.imNumber2[0]) >= 100)
        NumberField_Set(f.imNumber2[1], numberValue(f.imNumber2[1]) / 100 * 100);
    refuseUnstorableMileage(h);
}

// The reverse of InsRowPanel: gives the place, from 1 to 3, where a panel stands, or 0 when it
// stands nowhere.
int InsRow_Place(const HotekiFields& f, int panel)
{
    for (int p = 0; p < 3; ++p)
        if (f.InsRowPanel[p] == panel)
            return p + 1;
    return 0;
}

// The index is three times the place plus the button within it. Moving changes only which panel
// stands in which place; the entries stay with their panel.
void InsRow_Click(HotekiSnapshot& h, int index)
{
    HotekiFields& f = h.f;
    if (index < 0 || index > 8)
        return;
    std::array<int, 3>& at = f.InsRowPanel;
    const auto old = at;
    switch (index) {
    case 0:
    case 3:
    case 6: {
        // 消去 empties the row now in that place; its paper or electronic choice stays.
        const int panel = at[index / 3];
        // Panels 6 to 8 carry the rows 1 to 3. Panel 7 gives row 2, and the focus goes to text 2 *
        // 7 - 7 = 7, the policy number of that row.
        const int n = panel - 5;
        if (n < 1 || n > 3)
            return;
        f.CSComboBox1[n].ListIndex = -1;
        f.CSComboBox1[n].Text.clear();
        f.Ins[n - 1].Insurer.clear();
        f.Ins[n - 1].CertNo.clear();
        f.Ins[n - 1].Holder.clear();
        h.s.Request.focus = HotekiField{HotekiControl::imText1, 2 * panel - 7};
        break;
    }
    case 1: // rotate up
        // Places holding 6, 7, 8 become 7, 8, 6.
        at = {old[1], old[2], old[0]};
        break;
    case 2:
    case 4:
        // Moving the first row down and the second row up are the same exchange.
        at = {old[1], old[0], old[2]};
        break;
    case 5:
    case 7:
        at = {old[0], old[2], old[1]};
        break;
    case 8: // rotate down
        at = {old[2], old[0], old[1]};
        break;
    default:
        break;
    }
}

void InsChoice_GotFocus(HotekiSnapshot& h, int row)
{
    if (row < 1 || row > 3 || !rowIncomplete(h.f, row))
        return;
    // The Tab request carries the focus past a choice that may not be made yet.
    h.f.Ins[row - 1].PaperOrE.clear();
    h.s.Request.keys = Keys_Repeat(KeyStep::Tab);
}

void InsChoice_LostFocus(HotekiFields& f, int row)
{
    if (row >= 1 && row <= 3)
        clearChoiceIfIncomplete(f, row);
}

void ImText5_GotFocus(HotekiFields& f)
{
    f.ImText5.Text = f.ImText5.Text.trimmed();
}

void Text_GotFocus(HotekiFields& f, int index)
{
    if (index < 0 || index >= int(f.imText1.size()))
        return;
    QString& text = FieldText(f, index);
    text = text.trimmed();
}

void Text_LostFocus(HotekiFields& f, int index)
{
    const bool policyNo = index == 5 || index == 7 || index == 9;
    // Only texts 0 and 1 and the three policy numbers are turned into narrow capitals; the others
    // stay as typed.
    if (index != 0 && index != 1 && !policyNo)
        return;
    QString& text = FieldText(f, index);
    text = Text_StrConv(text, vb::vbNarrow, vb::vbUpperCase);
    if (policyNo && electronicIssue(f)) {
        // The electronic request takes the policy number without hyphens.
        text.remove(u'-');
        // Runs after the hyphens are removed, since a number made only of hyphens is then empty
        // and loses its choice. Index 7 gives row (7 - 3) / 2 = 2.
        clearChoiceIfIncomplete(f, (index - 3) / 2);
    }
}

void Date_GotFocus(HotekiSnapshot& h, const HotekiSettings& cfg, int index)
{
    HotekiFields& f = h.f;
    if (index < 0 || index >= int(f.imDate1.size()))
        return;
    // While this is set, Date_Change leaves an unfinished date alone; Date_LostFocus clears it.
    h.s.DateFieldActive = kTrue;
    Date_EntryColour(f, index);
    // An empty insurance end takes the month and day of the start; the caret is left in the year.
    if (index == 3 && !dateEntered(f.imDate1[3]) && dateEntered(f.imDate1[2]) && cfg.InsuranceEndAuto == 1)
        h.s.Request.keys = Keys_MonthDayBehindEra(f.imDate1[2].Value.toString(QStringLiteral("MMdd")));
}

void Date_EntryColour(HotekiFields& f, int index)
{
    if (index >= 0 && index < int(f.imDate1.size()) && f.imDate1[index].Enabled)
        f.imDate1Mark[index] = kDateMarkNone;
}

void Date_Change(HotekiSnapshot& h, int index)
{
    if (index < 0 || index >= int(h.f.imDate1.size()))
        return;
    DateField& d = h.f.imDate1[index];
    // An inspection on 1 June gives a sticker expiry of 15 June. Clearing the inspection date
    // keeps the earlier expiry.
    if (index == 1 && dateEntered(d))
        h.s.StickerExpiry = d.Value.addDays(14);
    if (h.s.DateFieldActive == 0 && !dateEntered(d))
        d.Value = QDate();
}

void Date_LostFocus(HotekiSnapshot& h, const HotekiSettings& cfg, int index)
{
    HotekiFields& f = h.f;
    // Cleared before the early returns, or a date left while 中断 is held would keep the flag set.
    h.s.DateFieldActive = 0;
    if (index < 0 || index >= int(f.imDate1.size()))
        return;
    // A date left while 中断 is held down must not start calculations or notices.
    if (h.s.AbortHeld != 0 || h.s.BtnMouseDown != 0 || !dateEntered(f.imDate1[index]))
        return;
    switch (index) {
    case 0:
        // The sticker date follows the issue date and replaces one entered before.
        f.imDate1[8].Value = f.imDate1[0].Value;
        break;
    case 1:
    case 3:
    case 6:
        FinalDate_Recalc(h, cfg);
        break;
    case 7:
        FinalDate_WeekendCheck(h, cfg, QStringLiteral("入力した"));
        break;
    default:
        break;
    }
}

// The first ten list entries are their own row, so 4 gives 4. Everything else is decided by the
// model's class and lands on 7, 8 or 10 to 12.
int CountRow_Get(const HotekiSnapshot& h)
{
    const int entry = h.f.CSComboBox1[4].ListIndex;
    if (entry >= 0 && entry < 10)
        return entry;
    // その他 (and no choice) counts by the car model's class.
    switch (h.s.HtkCarModel.・種別) {
    case 0:
        return 10;
    case 1:
        return 11;
    case 2:
        return 8;
    case 3:
        return 7;
    default:
        return 12;
    }
}

// Without both dates, or with the old expiry closed, the loaded code is kept.
int InsuranceMonths_Code(const HotekiFields& f, int loaded)
{
    const DateField& end = f.imDate1[3];
    const DateField& old = f.imDate1[6];
    if (!dateEntered(end) || !dateEntered(old) || !old.Enabled)
        return loaded;
    // Only year and month count, and the direction does not matter: 31 March 2024 to 1 April 2025
    // is 13 months, code 2. A distance not listed, 0 included, gives 7.
    const int months =
        std::abs((end.Value.year() * 12 + end.Value.month()) - (old.Value.year() * 12 + old.Value.month()));
    switch (months) {
    case 1:
        return 0;
    case 12:
        return 1;
    case 13:
        return 2;
    case 24:
        return 3;
    case 25:
        return 4;
    case 36:
        return 5;
    case 37:
        return 6;
    default:
        return 7;
    }
}

} // namespace lm::certificate
