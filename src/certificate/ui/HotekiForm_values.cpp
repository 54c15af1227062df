// Values in: each control of the certificate screen hands the one value it takes into the screen's
// snapshot as it changes (typed, chosen, or assigned from the snapshot). The rules read the snapshot
// alone; nothing copies the whole form.

#include "certificate/ui/HotekiForm.h"

#include "controls/CSComboBox.h"
#include "controls/ImDate.h"
#include "controls/ImNumber.h"
#include "controls/ImText.h"
#include "controls/LvChoice.h"
#include "controls/field_apply.h"
#include "controls/form_helpers.h"
#include "controls/value_follow.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QRadioButton>

namespace lm::certificate
{

namespace
{

// The insurance row of an insurance text field (5-10), or -1.
int insuranceRowOf(size_t textIndex)
{
    return textIndex >= 5 && textIndex <= 10 ? int(textIndex - 5) / 2 : -1;
}

} // namespace

void HotekiForm::followValues()
{
    for (size_t i = 0; i < imText1.size(); ++i)
        Control_OnChange(this, imText1[i], [this, i] { takeText(i); });
    Value_Follow(this, ImText5, snap_.f.ImText5.Text);
    for (size_t i = 0; i < ImNumber1.size(); ++i)
        Control_OnChange(this, ImNumber1[i], [this, i] { takeNumber(i); });
    for (size_t i = 0; i < imNumber2.size(); ++i)
        Control_OnChange(this, imNumber2[i], [this, i] { takeMileage(i); });
    const auto date = [](const ImDate& d) { return d.date(); };
    for (size_t i = 0; i < imDate1.size(); ++i)
        Value_Follow(this, imDate1[i], snap_.f.imDate1[i].Value, date);
    Value_Follow(this, ImDate2, snap_.f.ImDate2, date);
    const auto followCheck = [this](QCheckBox* box, CheckField& field) {
        Value_Follow(this, box, field.Value);
    };
    for (size_t i = 0; i < SSCheck1.size(); ++i)
        followCheck(SSCheck1[i], snap_.f.SSCheck1[i]);
    followCheck(SSCheck2, snap_.f.SSCheck2);
    followCheck(SSCheck3, snap_.f.SSCheck3);
    for (size_t i = 0; i < SSCheck4.size(); ++i)
        followCheck(SSCheck4[i], snap_.f.SSCheck4[i]);
    // The channel is one of two buttons or neither.
    Options_Follow(this, {SSOption1[0], SSOption1[1]}, snap_.f.SSOption1);
    for (size_t i = 0; i < CSComboBox1.size(); ++i) {
        connect(CSComboBox1[i], &CSComboBox::Change, this, [this, i] { takeList(i); });
        connect(CSComboBox1[i], &QComboBox::currentIndexChanged, this, [this, i] { takeList(i); });
        // Whether the list is dropped down (a rule leaves a field alone while its list is open).
        CSComboBox1[i]->view()->installEventFilter(this);
    }
    connect(CSComboBox2, &CSComboBox::Change, this, [this] { takeIssuer(); });
    connect(CSComboBox2, &QComboBox::currentIndexChanged, this, [this] { takeIssuer(); });
    Value_Follow(this, LvChoice1, snap_.f.LvChoice1);
    for (size_t n = 0; n < 3; ++n)
        Value_Follow(this, LvChoice2[1 + n], snap_.f.Ins[n].PaperOrE);
}

bool HotekiForm::listDropped(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    for (size_t i = 0; i < CSComboBox1.size(); ++i)
        if (watched == CSComboBox1[i]->view()) {
            if (type == QEvent::Show || type == QEvent::Hide)
                snap_.f.ListDropped[i] = type == QEvent::Show;
            return true;
        }
    return false;
}

void HotekiForm::takeText(size_t index)
{
    const QString text = imText1[index]->Text();
    snap_.f.imText1[index].Text = text;
    // The insurance rows' texts are kept by panel as well.
    if (const int row = insuranceRowOf(index); row >= 0) {
        InsuranceRow& ins = snap_.f.Ins[size_t(row)];
        (index % 2 == 1 ? ins.CertNo : ins.Holder) = text;
    }
}

// A car model's "not known" kept behind an empty box is a value, not an empty field.
void HotekiForm::takeNumber(size_t index)
{
    const ImNumber& box = *ImNumber1[index];
    NumberField& n = snap_.f.ImNumber1[index];
    n.Empty = box.Value().isNull() && !ImNumber_KeptUnknown(box);
    n.Value = n.Empty ? 0 : int32_t(ImNumber_StoredValue(box));
}

void HotekiForm::takeMileage(size_t index)
{
    const QVariant v = imNumber2[index]->Value();
    NumberField& n = snap_.f.imNumber2[index];
    n.Empty = v.isNull();
    n.Value = v.isNull() ? 0 : int32_t(v.toDouble());
}

void HotekiForm::takeList(size_t index)
{
    const CSComboBox& list = *CSComboBox1[index];
    ComboField& field = snap_.f.CSComboBox1[index];
    field.Text = list.Text();
    field.ListIndex = list.currentIndex();
    // The insurers' lists (1-3) are kept by panel as well.
    if (index >= 1 && index <= 3)
        snap_.f.Ins[index - 1].Insurer = field.Text;
}

void HotekiForm::takeIssuer()
{
    snap_.f.CSComboBox2.Text = CSComboBox2->Text();
    snap_.f.CSComboBox2.ListIndex = CSComboBox2->currentIndex();
}

} // namespace lm::certificate
