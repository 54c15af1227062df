// The certificate screen's date, time, number, unit and check-box fields: their focus colours and help,
// their change rules, and the two-row and plate layouts the boxes and the body shape switch.
#include "jobs/intake/ui/DoitForm.h"

#include "jobs/intake/doit_shown.h"

#include "base/messages.h"
#include "controls/ImDate.h"
#include "controls/ImNumber.h"
#include "controls/ImText.h"
#include "controls/ImTime.h"
#include "controls/LvChoice.h"
#include "controls/date_forms.h"
#include "controls/form_helpers.h"
#include "jobs/intake/doit_events.h"
#include "jobs/intake/doit_fill.h"
#include "jobs/intake/doit_flows.h"
#include "jobs/intake/doit_screen.h"
#include "jobs/intake/doit_settings.h"
#include "jobs/intake/field_help.h"
#include "jobs/intake/field_rules.h"
#include "platform/env/env.h"
#include "platform/env/prompter.h"
#include "print/screen_picture.h"
#include "vehicle/auto_weights.h"
#include "vehicle/model_rules.h"
#include "vehicle/value_formats.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <algorithm>

namespace lm::intake
{

void DoitForm::imDate1_Change(int index)
{
    if (index == 1)
        snap_.s.FirstRegChanged = kTrue;
    dateValueRule(snap_.f.imDate1[size_t(index)]);
}

void DoitForm::ImDate2_Change(int index)
{
    dateValueRule(snap_.f.ImDate2[size_t(index)]);
}

// Outside editing a date field holds a real date or nothing: the zero date of a record is cleared.
void DoitForm::dateValueRule(DateField& field)
{
    if (DateEditing)
        return;
    if (field.Value.isValid() && !DateValue_Keeps(field.Value)) {
        field.Value = QDate();
        showState();
    }
}

void DoitForm::dateFocus(ImDate* field, int group, int index)
{
    DateEditing = kTrue;
    Ctl_SetColors(field, FocusBackColor, 0);
    if (group == 1 && index == 1)
        field->setToolTip(FirstReg_ToolTip(snap_.f.LvCheck1[5].Value == 1));
    showHelp(DateField_Help(group, index));
}

void DoitForm::dateLeft(ImDate* field, int group, int index)
{
    DateEditing = 0;
    restColor(field, DateField_RestColor(group, index));
    if (group != 1 || index != 0)
        return;
    // The issue date proposes the expiry date once the control has taken the typed text.
    QMetaObject::invokeMethod(
        this,
        [this] {
            DoitFields& f = snap_.f;
            if (const auto d = Manryo_Propose(f.imDate1[0].Value, f.imDate1[2].Value,
                                              f.imText1[0].Text.trimmed(), env::today())) {
                f.imDate1[2].Value = *d;
                showState();
            }
        },
        Qt::QueuedConnection);
}

void DoitForm::imDate1_GotFocus(int index)
{
    dateFocus(imDate1[size_t(index)], 1, index);
}

void DoitForm::imDate1_LostFocus(int index)
{
    dateLeft(imDate1[size_t(index)], 1, index);
}

void DoitForm::ImDate2_GotFocus(int index)
{
    dateFocus(ImDate2[size_t(index)], 2, index);
}

void DoitForm::ImDate2_LostFocus(int index)
{
    dateLeft(ImDate2[size_t(index)], 2, index);
}

// The button face is the system's colour, not a fixed one.
void DoitForm::restColor(QWidget* w, quint32 colour)
{
    Ctl_SetColors(
        w, colour == RestButtonFace ? vbColorOf(QApplication::palette().color(QPalette::Button)) : colour, 0);
}

// ---- completion time --------------------------------------------------------------------------------

void DoitForm::ImTime2_Change()
{
    if (CompletionTime_Change(snap_.f, snap_.s, ClockWriting != 0))
        Timer1.stop();
    showState();
}

void DoitForm::ImTime2_GotFocus()
{
    TimeEditing = kTrue;
    Ctl_SetColors(ImTime2, FocusBackColor, 0);
    showHelp(TimeField_Help());
}

void DoitForm::ImTime2_LostFocus()
{
    restColor(ImTime2, RestButtonFace);
    TimeEditing = 0;
}

// A number field and what it colours with it: its caption, the caption before it, its closing bracket.
void DoitForm::numberColors(int index, bool focus)
{
    ImNumber* n = index < 0 ? imNumber2 : ImNumber1[size_t(index)];
    const NumberFieldColors c = NumberField_Colors(index);
    const quint32 back = focus ? FocusBackColor : c.rest;
    Ctl_SetColors(n, back, 0);
    const QColor colour = vbColor(back);
    if (focus ? c.captionOnFocus : c.captionOnLeave)
        n->setCaptionColors(colour, Qt::black);
    if (c.neighbourCaption > 0)
        ImNumber1[size_t(c.neighbourCaption)]->setCaptionColors(colour, Qt::black);
    if (c.closingLabel >= 0)
        Ctl_ForceColors(Label0[size_t(c.closingLabel)], back, 0);
}

void DoitForm::ImNumber1_GotFocus(int index)
{
    numberColors(index, true);
    showHelp({numberHelpLine1(NumberField_Maximum(index)), numberHelpLine2()});
}

void DoitForm::imNumber2_Change()
{
    // The mileage is the state's: the box hands the value it took, and shows the one the rule left.
    const QVariant v = imNumber2->Value();
    NumberField& km = snap_.f.imNumber2;
    km.Value = v.isNull() ? 0 : int32_t(v.toDouble());
    km.Empty = v.isNull();
    Mileage_Change(snap_.f, snap_.s);
    if (!v.isNull() && km.Value != int32_t(v.toDouble()))
        showState();
}

void DoitForm::imNumber2_GotFocus()
{
    numberColors(-1, true);
    showHelp({numberHelpLine1(MileageMaximum), numberHelpLine2()});
}

void DoitForm::imNumber2_LostFocus()
{
    numberColors(-1, false);
}

void DoitForm::LvCheck1_Click(int index)
{
    DoitFields& f = snap_.f;
    const bool ticked = f.LvCheck1[size_t(index)].Value == 1;
    switch (index) {
    case 0:
    case 1:
    case 2:
    case 3:
        AxleBoxFlow_Click(snap_, index, rulesRunning_, [this] { showState(); });
        AxleNoWeightAny = snap_.s.AxleNoWeightAny;
        break;
    case 4:
        dimensionRowLayout(ticked);
        break;
    case 5:
        // The first registration shown by its year alone. The edit pattern keeps the month, which the
        // date control needs to read the entry back: a year-only edit would empty the stored date.
        DateForm_Apply(imDate1[1], ticked ? DateKind::Year : DateKind::Month);
        break;
    case 6:
        f.SSCommand3[0].Enabled = ticked != (set_.AutoWeightCalc == 1);
        showState();
        break;
    case 7:
        platePlaces(ticked);
        break;
    default:
        break;
    }
}

void DoitForm::LvCheck1_GotFocus(int index)
{
    showHelp(CheckBox_Help(index));
}

// ---- layouts of the second rows and the plate -------------------------------------------------------

void DoitForm::recordDesignedPlaces()
{
    const auto place = [this](const QWidget* w) { return DesignedPlace{w->font(), w->height(), w->y()}; };
    lengthPlace_ = place(ImNumber1[7]);
    capacityPlace_ = place(ImNumber1[1]);
}

namespace
{
// The lower field takes the upper one's type and height and stands just below it.
void stackBelow(QWidget* upper, QWidget* lower)
{
    lower->setFont(upper->font());
    lower->setGeometry(lower->x(), upper->y() + upper->height(), lower->width(), upper->height());
}
} // namespace

// The second row of capacity, load and weights over the bracketed values (body shapes of kind 3).
void DoitForm::secondRowLayout(bool shown)
{
    SecondRow_Show(snap_.f, shown);
    showState();
    const std::pair<int, int> pairs[] = {{20, 1}, {21, 3}, {22, 4}, {23, 6}};
    for (const auto& [upper, lower] : pairs) {
        ImNumber* l = ImNumber1[size_t(lower)];
        if (shown) {
            stackBelow(ImNumber1[size_t(upper)], l);
        } else {
            l->setFont(capacityPlace_.font);
            l->setGeometry(l->x(), capacityPlace_.top, l->width(), capacityPlace_.height);
        }
    }
}

// The bracketed body dimensions over 長さ, 幅 and 高さ (the two-row dimensions box).
void DoitForm::dimensionRowLayout(bool shown)
{
    DimensionRow_Show(snap_.f, shown);
    showState();
    for (int k = 0; k < 3; ++k) {
        ImNumber* upper = ImNumber1[size_t(14 + k)];
        ImNumber* lower = ImNumber1[size_t(7 + k)];
        if (shown) {
            stackBelow(upper, lower);
        } else {
            lower->setFont(lengthPlace_.font);
            lower->setGeometry(lower->x(), lengthPlace_.top, lower->width(), lengthPlace_.height);
        }
    }
    if (shown && snap_.f.LvCheck1[4].Enabled)
        ImNumber1[14]->setFocus();
}

// A plate that starts with the class number shows it in front of the office.
void DoitForm::platePlaces(bool classFirst)
{
    const PlatePlaces p = Plate_Places(classFirst);
    imText1[0]->move(p.officeLeft / print::kTwipsPerPixel, imText1[0]->y());
    imText1[1]->move(p.classLeft / print::kTwipsPerPixel, imText1[1]->y());
    Ctl_SetColors(imText1[1], classFirst ? RestPink : RestGrey, 0);
}

// The axle fields by record-book kind: passenger record books and motorcycles have no middle axles.
void DoitForm::recordBookAxles()
{
    const DoitState& s = snap_.s;
    RecordBookAxles_Apply(snap_.f, s);
    showState();
    if (s.ShapeKind == ShapeTrailer) {
        Ctl_SetColors(imText1[11], RestGrey, 0);
        Ctl_SetColors(imText1[12], RestGrey, 0);
    }
}

// ---- displacement unit ------------------------------------------------------------------------------

// The displacement left: the raw entry is kept in the Tag and the field shows it in the unit's format;
// a kW value typed with its decimals stays as typed.
void DoitForm::displacementLeft()
{
    TextField& d = snap_.f.imText1[20];
    if (d.Tag.isEmpty())
        d.Tag = d.Text;
    const int unit = Unit_Index(snap_.f);
    if (!(d.Text.contains(u'.') && unit == 1))
        if (const auto formatted = Displacement_Format(d.Tag, unit))
            d.Text = *formatted;
    showState();
}

void DoitForm::LvChoice1_GotFocus()
{
    unitPalette_ = LvChoice1->palette();
    Ctl_SetColors(LvChoice1, FocusBackColor, 0);
    showHelp(UnitChoice_Help());
}

void DoitForm::LvChoice1_LostFocus()
{
    LvChoice1->setPalette(unitPalette_);
}

void DoitForm::LvChoice1_KeyPress(int& keyAscii)
{
    if (keyAscii != 13)
        return;
    keyAscii = 0;
    UnitChoice_Enter(snap_.f, snap_.s);
    applyRequests();
}

void DoitForm::LvChoice1_Click()
{
    const UnitChoicePlan p =
        UnitChoice_Click(snap_.s, Unit_Index(snap_.f), rulesRunning_, fuelSetsUnit_, ModelLookupActive != 0);
    if (p.modelRule)
        imText1_KeyDown(9, Qt::Key_Return, 0);
    if (p.fuelCode)
        codeFieldSet(snap_.f.imText1[12], QStringLiteral("燃料種類"), *p.fuelCode);
    const int unit = UnitChoiceFlow_FormatUnit(p);
    if (unit < 0)
        return;
    TextField& displacement = snap_.f.imText1[20];
    if (const auto d = Displacement_Format(displacement.Text, unit)) {
        displacement.Text = *d;
        showState();
    }
}

// Focus and keys of an item of a choice control: the choice is one field, entered and left as a whole.
bool DoitForm::choiceItemEvent(LvChoice* choice, QEvent* event)
{
    const auto type = event->type();
    const auto within = [choice](const QWidget* w) { return w && (w == choice || choice->isAncestorOf(w)); };
    if (choice == LvChoice1) {
        if (type == QEvent::FocusIn || type == QEvent::FocusOut) {
            const int step =
                ChoiceFocus_Step(type == QEvent::FocusIn, unitFocused_, within(QApplication::focusWidget()));
            if (step != 0)
                unitFocused_ = step > 0;
            if (step > 0)
                LvChoice1_GotFocus();
            else if (step < 0)
                LvChoice1_LostFocus();
        } else if (type == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            int ascii = key == Qt::Key_Return || key == Qt::Key_Enter ? 13 : 0;
            if (ascii == 13) {
                LvChoice1_KeyPress(ascii);
                return true;
            }
        }
        return false;
    }
    const auto check = std::find(LvCheck1.begin(), LvCheck1.end(), choice);
    if (check != LvCheck1.end() && type == QEvent::FocusIn)
        LvCheck1_GotFocus(int(check - LvCheck1.begin()));
    return false;
}

// ---- fuel ---------------------------------------------------------------------------------------------

// A fuel chosen from the list: the displacement unit follows it (its own rule runs with the fuel kept),
// then the fuel is checked against the model code's regulation.
void DoitForm::fuelChosen(int before)
{
    const FuelChoice c = Fuel_Chosen(snap_.f, snap_.s, Unit_Index(snap_.f));
    if (c.unit >= 0) {
        const QScopedValueRollback<bool> keep(fuelSetsUnit_, true);
        Unit_Set(snap_.f, c.unit);
        showState();
    }
    if (!c.checkDue)
        return;
    const FuelCheckStep step =
        FuelFlow_CheckChosen(snap_.f, snap_.s, before, c.fuelCode, DoitExhaustRelation());
    if (step.toNone)
        codeFieldSet(snap_.f.imText1[12], QStringLiteral("燃料種類"), 9);
}

} // namespace lm::intake
