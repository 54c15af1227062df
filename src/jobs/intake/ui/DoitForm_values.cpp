// Values in: each control of the certificate screen hands the one value it takes into the screen's
// snapshot as it changes (typed, chosen, or assigned from the snapshot), and the controls show the
// snapshot. The rules read the snapshot alone; nothing copies the whole form.

#include "jobs/intake/ui/DoitForm.h"

#include "jobs/intake/doit_shown.h"

#include "controls/CSComboBox.h"
#include "controls/ImDate.h"
#include "controls/ImNumber.h"
#include "controls/ImText.h"
#include "controls/ImTime.h"
#include "controls/LvChoice.h"
#include "controls/field_apply.h"
#include "controls/form_helpers.h"
#include "jobs/intake/field_codes.h"
#include "jobs/intake/weight_rules.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSet>

namespace lm::intake
{

namespace
{

// A control shown or hidden only when that changes (a screen not shown yet has its controls hidden).
void showIf(QWidget& w, bool visible)
{
    if (w.isHidden() == visible)
        w.setVisible(visible);
}

void showControl(QWidget& w, const DoitControlState& c)
{
    w.setEnabled(c.Enabled);
    showIf(w, c.Visible);
}

} // namespace

void DoitForm::followValues()
{
    for (size_t i = 0; i < imText1.size(); ++i)
        connect(imText1[i], &ImText::Change, this, [this, i] { takeText(snap_.f.imText1[i], *imText1[i]); });
    for (size_t i = 0; i < imText2.size(); ++i)
        connect(imText2[i], &ImText::Change, this, [this, i] { takeText(snap_.f.imText2[i], *imText2[i]); });
    connect(ImText3, &ImText::Change, this, [this] { takeText(snap_.f.ImText3, *ImText3); });
    for (size_t i = 0; i < imDate1.size(); ++i)
        connect(imDate1[i], &ImDate::Change, this,
                [this, i] { snap_.f.imDate1[i].Value = imDate1[i]->date(); });
    for (size_t i = 0; i < ImDate2.size(); ++i)
        connect(ImDate2[i], &ImDate::Change, this,
                [this, i] { snap_.f.ImDate2[i].Value = ImDate2[i]->date(); });
    connect(ImTime2, &ImTime::Change, this, [this] { takeTime(); });
    for (size_t i = 0; i < ImNumber1.size(); ++i)
        if (ImNumber1[i])
            connect(ImNumber1[i], &ImNumber::Change, this, [this, i] { takeNumber(i); });
    connect(ImNumber3, &ImNumber::Change, this, [this] { takeNumber(snap_.f.ImNumber3, *ImNumber3); });
    for (size_t i = 0; i < LvCheck1.size(); ++i)
        connect(LvCheck1[i], &LvChoice::Change, this, [this, i] {
            snap_.f.LvCheck1[i].Value = LvCheck1[i]->Value() == QStringLiteral("1") ? 1 : 0;
        });
    connect(LvChoice1, &LvChoice::Change, this, [this] { snap_.f.LvChoice1 = LvChoice1->Value(); });
    for (size_t i = 0; i < CSComboBox1.size(); ++i) {
        connect(CSComboBox1[i], &CSComboBox::Change, this, [this, i] { takeList(i); });
        connect(CSComboBox1[i], &QComboBox::currentIndexChanged, this, [this, i] { takeList(i); });
    }
    // The mileage's box hands its value to its own rule (imNumber2_Change).
}

// A text field's entry is its text with the code its Tag keeps (a code list sets both).
void DoitForm::takeText(TextField& field, const ImText& box)
{
    field.Text = box.Text();
    field.Tag = box.Tag();
}

// A car model's "not known" kept behind an empty box is the value the field stands for; an empty box
// without one holds no value (it stores 0).
void DoitForm::takeNumber(NumberField& field, const ImNumber& box)
{
    field.Empty = box.Value().isNull() && !ImNumber_KeptUnknown(box);
    field.Value = numberFieldStored(&box);
}

void DoitForm::takeNumber(size_t index)
{
    takeNumber(snap_.f.ImNumber1[index], *ImNumber1[index]);
}

void DoitForm::takeTime()
{
    snap_.f.ImTime2 = ImTime2->Value().toTime();
}

void DoitForm::takeList(size_t index)
{
    ComboField& field = snap_.f.CSComboBox1[index];
    field.Text = CSComboBox1[index]->Text();
    field.ListIndex = CSComboBox1[index]->currentIndex();
}

// What the build lays out hidden and the captions it gives are the snapshot's to begin with.
void DoitForm::designedStates(const QSet<const QWidget*>& hidden)
{
    DoitFields& f = snap_.f;
    const auto design = [&hidden](const QWidget* w, DoitControlState& c, const QString& caption) {
        c.Caption = caption;
        c.Visible = !hidden.contains(w);
    };
    for (size_t i = 0; i < SSCommand1.size(); ++i)
        design(SSCommand1[i], f.SSCommand1[i], SSCommand1[i]->text());
    design(SSCommand2, f.SSCommand2, SSCommand2->text());
    for (size_t i = 0; i < SSCommand3.size(); ++i)
        design(SSCommand3[i], f.SSCommand3[i], SSCommand3[i]->text());
    for (size_t i = 0; i < SSFrame2.size(); ++i)
        if (SSFrame2[i])
            design(SSFrame2[i], f.SSFrame2[i], SSFrame2[i]->title());
    for (size_t i = 0; i < Label0.size(); ++i)
        design(Label0[i], f.Label0[i], Label0[i]->text());
    for (size_t i = 0; i < Label1.size(); ++i)
        design(Label1[i], f.Label1[i], Label1[i]->text());
    for (size_t i = 0; i < ImNumber1.size(); ++i)
        if (ImNumber1[i])
            f.ImNumber1[i].Visible = !hidden.contains(ImNumber1[i]);
    f.ImNumber3.Visible = !hidden.contains(ImNumber3);
    for (size_t i = 0; i < LvCheck1.size(); ++i)
        f.LvCheck1[i].Visible = !hidden.contains(LvCheck1[i]);
    // The displacement unit has no option chosen until the clerk, a car model or a fill chooses one.
    f.LvChoice1 = LvChoice1->Value();
}

void DoitForm::showFields(const DoitFields& f)
{
    snap_.f = f;
    // Values that belong together (stored records, a checked entry): the identification rules do not
    // derive them again.
    showSnapshot(true);
}

void DoitForm::fillFields(const DoitFields& f)
{
    DoitFields fill = f;
    // A fill shows every number it holds, 0 too: none of its boxes is left empty as a box never given a
    // value is (a value the car model does not know still shows empty), but for a middle axle the vehicle
    // does not have.
    for (size_t i = 0; i < fill.ImNumber1.size(); ++i)
        fill.ImNumber1[i].Empty = AxleWeight_AbsentMiddle(int(i), fill.ImNumber1[i].Value);
    fill.imNumber2.Empty = false;
    fill.ImNumber3.Empty = false;
    snap_.f = fill;
    showSnapshot(true, &fill);
}

void DoitForm::showState()
{
    showSnapshot(false);
}

void DoitForm::showSnapshot(bool quiet, const DoitFields* fill)
{
    const QScopedValueRollback<bool> rules(rulesRunning_, quiet || rulesRunning_);
    // Each control is assigned from the snapshot as it stands when its turn comes: a control's change
    // rule may set others, and a box that settles on a value of its own hands that back (into snap_.f),
    // so each field is read from a copy of its own. A fill's field takes the fill's value first (a text or
    // date field the whole of it; a number, a box and a list their value, code and enabled state, where
    // they show staying the layout's), so a rule run by a field shown before it leaves it as filled.
    DoitFields& f = snap_.f;
    const auto given = [fill](auto& field, const auto& filled) {
        if (fill)
            field = filled;
    };
    for (size_t i = 0; i < imText1.size(); ++i) {
        given(f.imText1[i], fill ? fill->imText1[i] : TextField{});
        Field_Apply(*imText1[i], TextField(f.imText1[i]));
    }
    for (size_t i = 0; i < imText2.size(); ++i) {
        given(f.imText2[i], fill ? fill->imText2[i] : TextField{});
        Field_Apply(*imText2[i], TextField(f.imText2[i]));
    }
    given(f.ImText3, fill ? fill->ImText3 : TextField{});
    Field_Apply(*ImText3, TextField(f.ImText3));
    for (size_t i = 0; i < imDate1.size(); ++i) {
        given(f.imDate1[i], fill ? fill->imDate1[i] : DateField{});
        Field_Apply(*imDate1[i], DateField(f.imDate1[i]));
    }
    for (size_t i = 0; i < ImDate2.size(); ++i) {
        given(f.ImDate2[i], fill ? fill->ImDate2[i] : DateField{});
        Field_Apply(*ImDate2[i], DateField(f.ImDate2[i]));
    }
    if (fill) {
        f.ImTime2 = fill->ImTime2;
        f.ImTime2Enabled = fill->ImTime2Enabled;
    }
    showTime();
    // A number is assigned where it stands for another value or shows otherwise (empty for a value the
    // car model does not know, or for none), so that the box being typed in keeps what it shows.
    const auto number = [](ImNumber* n, int index, const NumberField v) {
        const std::optional<int32_t> marker =
            NumberField_IsSecondValue(index) && v.Value == 0 ? 0 : NumberField_UnknownMarker(index);
        const bool none = v.Empty && v.Value == 0;
        const bool showsEmpty = none || (marker && *marker == v.Value);
        if (none) {
            if (!n->Value().isNull() || ImNumber_KeptUnknown(*n))
                ImNumber_Assign(*n, std::nullopt, std::nullopt);
        } else if (numberFieldStored(n) != v.Value || n->Value().isNull() != showsEmpty) {
            numberFieldShow(n, index, v.Value);
        }
        n->setEnabled(v.Enabled);
        showIf(*n, v.Visible);
    };
    // A fill's number: its value, Tag and enabled state.
    const auto givenNumber = [fill](NumberField& field, const NumberField& filled) {
        if (!fill)
            return;
        field.Value = filled.Value;
        field.Empty = filled.Empty;
        field.Tag = filled.Tag;
        field.Enabled = filled.Enabled;
    };
    for (size_t i = 0; i < ImNumber1.size(); ++i)
        if (ImNumber1[i]) {
            givenNumber(f.ImNumber1[i], fill ? fill->ImNumber1[i] : NumberField{});
            number(ImNumber1[i], int(i), f.ImNumber1[i]);
            takeNumber(i);
        }
    givenNumber(f.imNumber2, fill ? fill->imNumber2 : NumberField{});
    number(imNumber2, 0, f.imNumber2);
    givenNumber(f.ImNumber3, fill ? fill->ImNumber3 : NumberField{});
    number(ImNumber3, 0, f.ImNumber3);
    takeNumber(f.ImNumber3, *ImNumber3);
    for (size_t i = 0; i < LvCheck1.size(); ++i) {
        if (fill) {
            f.LvCheck1[i].Value = fill->LvCheck1[i].Value;
            f.LvCheck1[i].Enabled = fill->LvCheck1[i].Enabled;
        }
        const CheckField box = f.LvCheck1[i];
        Field_Apply(*LvCheck1[i], box);
        showIf(*LvCheck1[i], box.Visible);
    }
    if (fill)
        f.LvChoice1 = fill->LvChoice1;
    if (const QString unit = f.LvChoice1; LvChoice1->Value() != unit)
        LvChoice1->setValue(unit);
    LvChoice1->setEnabled(f.LvChoice1Enabled);
    for (size_t i = 0; i < CSComboBox1.size(); ++i) {
        given(f.CSComboBox1[i], fill ? fill->CSComboBox1[i] : ComboField{});
        Field_Apply(*CSComboBox1[i], ComboField(f.CSComboBox1[i]));
        showIf(*CSComboBox1[i], f.CSComboBox1Visible[i]);
        takeList(i);
    }
    showControls(f);
}

// The completion time as the snapshot has it; the box hands back the time it settles on.
void DoitForm::showTime()
{
    if (const QTime t = snap_.f.ImTime2; ImTime2->Value().toTime() != t) {
        ImTime2->setValue(t.isValid() ? QVariant(t) : QVariant());
        takeTime();
    }
    ImTime2->setEnabled(snap_.f.ImTime2Enabled);
}

// The buttons, frames and captions as the snapshot has them.
void DoitForm::showControls(const DoitFields& f)
{
    for (size_t i = 0; i < imText1.size(); ++i)
        if (imText1[i]->isReadOnly() != f.imText1ReadOnly[i])
            imText1[i]->setReadOnly(f.imText1ReadOnly[i]);
    if (imText2[0]->isReadOnly() != f.OrderNoReadOnly)
        imText2[0]->setReadOnly(f.OrderNoReadOnly);
    for (size_t i = 0; i < SSCommand1.size(); ++i) {
        if (SSCommand1[i]->text() != f.SSCommand1[i].Caption)
            SSCommand1[i]->setText(f.SSCommand1[i].Caption);
        showControl(*SSCommand1[i], f.SSCommand1[i]);
    }
    showControl(*SSCommand2, f.SSCommand2);
    for (size_t i = 0; i < SSCommand3.size(); ++i)
        showControl(*SSCommand3[i], f.SSCommand3[i]);
    for (size_t i = 0; i < SSFrame2.size(); ++i)
        if (QGroupBox* frame = SSFrame2[i]) {
            if (frame->title() != f.SSFrame2[i].Caption)
                frame->setTitle(f.SSFrame2[i].Caption);
            showControl(*frame, f.SSFrame2[i]);
        }
    for (size_t i = 0; i < Label0.size(); ++i)
        showControl(*Label0[i], f.Label0[i]);
    for (size_t i = 0; i < Label1.size(); ++i) {
        if (Label1[i]->text() != f.Label1[i].Caption)
            Label1[i]->setText(f.Label1[i].Caption);
        showControl(*Label1[i], f.Label1[i]);
    }
    Picture2->setEnabled(f.EntryAreaEnabled);
}

} // namespace lm::intake
