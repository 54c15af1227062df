// The measuring-key screen's entry fields: the highlight of the focused number field and the colour it
// gets back, the gauge link's target, the opacity readings taken again from an earlier one, the Enter
// key of the fields, option groups, dates and mileage, the tip of the smoke group, the absolute values
// of the judged fields and the captions of the noise classes.
#include "controls/ImDate.h"
#include "controls/ImNumber.h"
#include "controls/LvChoice.h"
#include "measure/SokkeyForm.h"
#include "measure/gauge_link.h"
#include "measure/sokkey_paint.h"
#include "measure/sokkey_panel.h"
#include "print/marks.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace lm::measure
{

namespace
{
constexpr uint32_t kButtonFace = 0xF0F0F0;

bool isTread(int field)
{
    return (field >= 7 && field <= 14) || (field >= 26 && field <= 33);
}

bool isPad(int field)
{
    return field >= 15 && field <= 22;
}

bool isReading(int field)
{
    return field >= kFirstReading && field <= 25;
}

// A focus that a message box or a popup takes for a while and gives back: no field is entered or left.
bool passing(const QEvent* event)
{
    const Qt::FocusReason why = static_cast<const QFocusEvent*>(event)->reason();
    return why == Qt::PopupFocusReason || why == Qt::ActiveWindowFocusReason;
}
} // namespace

void SokkeyForm::connectFields()
{
    for (int i = 0; i < 34; ++i) {
        ImNumber* n = ImNumber1_[size_t(i)];
        if (!n)
            continue;
        // The rules of a field that is left run once the field has taken what was typed.
        connect(n, &ImNumber::LostFocus, this, [this, i] {
            if (!filling_)
                ImNumber1_LostFocus(i);
        });
        if (i == 22 || isReading(i))
            connect(n, &ImNumber::returnPressed, this, [this, i] { ImNumber1_KeyPress(i, 13); });
    }
    for (LvChoice* group : LvChoice1_)
        group->installEventFilter(this); // Enter on an item reaches its group
    for (int i = 0; i < 2; ++i) {
        imDate1_[size_t(i)]->installEventFilter(this);
        connect(imDate1_[size_t(i)], &ImDate::returnPressed, this, [this, i] { imDate1_KeyPress(i, 13); });
    }
    imNumber2_->installEventFilter(this);
    connect(imNumber2_, &ImNumber::LostFocus, this, [this] { imNumber2_LostFocus(); });
    connect(imNumber2_, &ImNumber::returnPressed, this, [this] { imNumber2_KeyPress(13); });
}

bool SokkeyForm::fieldEvent(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::FocusIn && !passing(event) && !filling_) {
        for (int i = 0; i < 34; ++i)
            if (ImNumber1_[size_t(i)] && watched == ImNumber1_[size_t(i)])
                ImNumber1_GotFocus(i);
        for (int i = 0; i < 2; ++i)
            if (watched == imDate1_[size_t(i)])
                imDate1_GotFocus(i);
        if (watched == imNumber2_)
            imNumber2_GotFocus();
        return false;
    }
    if (type == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        for (int g = 0; g < 8; ++g)
            if (watched == LvChoice1_[size_t(g)]) {
                LvChoice1_KeyPress(g, 13);
                return true;
            }
        return false;
    }
    // A click on a class's caption ticks its box, as on the box itself.
    if (type == QEvent::MouseButtonRelease)
        for (int p = 0; p < 14; ++p)
            if (watched == Label3_[size_t(p + 29)] && SSCheck3_[size_t(p)]->isEnabled()) {
                SSCheck3_[size_t(p)]->click();
                return true;
            }
    return false;
}

void SokkeyForm::ImNumber1_GotFocus(int index)
{
    ImNumber* n = ImNumber1_[size_t(index)];
    const bool tabStop = (n->focusPolicy() & Qt::TabFocus) != 0;
    if ((isTread(index) || isPad(index)) && tabStop) {
        // The gauge's next value goes to this field: tread values by slot 0, pad values by slot 1.
        const int slot = isTread(index) ? 0 : 1;
        Trasas_SetControl(slot, Picture1s_[size_t(5 + slot)], n);
        Trasas_SetControl(1 - slot, Picture1s_[size_t(6 - slot)], nullptr);
    }
    if (isReading(index) && s_.kensa.オパシ計測 == 1)
        restartReadings(index);
    SavedBackColor2_ = n->styleSheet();
    if (tabStop)
        Sokkey_Paint(n, kJudgeCyan, kJudgeBlack);
    // A black-smoke value the line supplies is not typed: the choice of the item takes the focus.
    if ((index == 5 || isReading(index)) && s_.kensa.オパシ計測 == 0 && n->isReadOnly())
        LvChoice1_[5]->setFocus();
}

void SokkeyForm::restartReadings(int index)
{
    // Taking an opacity reading again starts the sequence over from it: the later readings are open
    // and empty again, and the result and its verdict wait for the new readings.
    const bool was = filling_;
    filling_ = true;
    ImNumber1_[size_t(index)]->setDisplayFormat(QStringLiteral("0.000"));
    for (int f = index + 1; f <= 25; ++f) {
        ImNumber* later = ImNumber1_[size_t(f)];
        later->setDisplayFormat(QStringLiteral("#.###"));
        later->setValue(QVariant());
        later->setEnabled(true);
    }
    if (index == kFirstReading) {
        Sokkey_Paint(ImNumber1_[5], kJudgeWhite);
        ImNumber1_[5]->setValue(0);
    }
    s_.SmokeVerdict = 0;
    s_.SmokeOwnVerdict = 0;
    filling_ = was;
}

void SokkeyForm::ImNumber1_KeyPress(int index, int keyAscii)
{
    if (keyAscii != 13)
        return;
    if (index == 22) {
        if (SSFrame1_[21]->isEnabled())
            LvCheck1_[0]->setFocus();
        else if ((s_.index.進捗状況1 & print::prog1::AcceptVisual) != 0)
            SSTab1_->setCurrentIndex(1);
        else
            SSCommand1_[0]->setFocus();
        return;
    }
    if (!isReading(index))
        return;
    ImNumber* n = ImNumber1_[size_t(index)];
    if (s_.kensa.オパシ計測 == 1) {
        // Enter on an empty opacity reading takes it as 0.
        if (n->Value().isNull())
            n->setValue(0);
        Keys_Judge();
        SavedBackColor2_ = n->styleSheet();
    }
    focusNextChild();
}

void SokkeyForm::LvChoice1_KeyPress(int index, int keyAscii)
{
    if (keyAscii != 13)
        return;
    if (index == 5 || (index == 7 && !SSFrame1_[7]->isEnabled())) {
        // On to the tread and pad values, or back to the first item when none can be typed.
        for (int f = 7; f <= 22; ++f)
            if (ImNumber1_[size_t(f)]->isEnabled()) {
                ImNumber1_[size_t(f)]->setFocus(Qt::TabFocusReason);
                return;
            }
        LvChoice1_[0]->setFocus(Qt::TabFocusReason);
        return;
    }
    focusNextChild();
}

void SokkeyForm::MarkColor_Reset()
{
    // Every cell gets the colour of its mark again, which ends a selection.
    for (int i = 0; i < markCount_; ++i) {
        Sokkey_Paint(Label2_[size_t(i)], Mark_ResetColour(s_.Marks.at(i), s_.set.HhcType));
        Label2_[size_t(i)]->setProperty("selected", false);
    }
}

void SokkeyForm::imDate1_GotFocus(int index)
{
    (void)index;
    // Entering a date ends a selection of mark cells; the mark buttons keep their state.
    MarkColor_Reset();
}

void SokkeyForm::imDate1_KeyPress(int index, int keyAscii)
{
    if (keyAscii != 13)
        return;
    if (index == 0 && s_.set.HhcType != 0)
        imDate1_[1]->setFocus(Qt::TabFocusReason);
    else if (index == 1 && imNumber2_->isEnabled())
        imNumber2_->setFocus(Qt::TabFocusReason);
    else if (index == 0 || index == 1)
        SSTab1_->setCurrentIndex(0);
}

void SokkeyForm::imNumber2_GotFocus()
{
    SavedBackColor2_ = imNumber2_->styleSheet();
    Sokkey_Paint(imNumber2_, kJudgeCyan);
}

void SokkeyForm::imNumber2_LostFocus()
{
    imNumber2_->setStyleSheet(SavedBackColor2_);
}

void SokkeyForm::imNumber2_KeyPress(int keyAscii)
{
    if (keyAscii == 13)
        SSTab1_->setCurrentIndex(0);
}

void SokkeyForm::showSmokeGroupTip()
{
    // The smoke item shows the limits of the result and of the readings while its values are shown.
    LvChoice1_[5]->setToolTip(ImNumber1_[5]->isHidden()
                                  ? QString()
                                  : ImNumber1_[5]->toolTip() + ImNumber1_[kFirstReading]->toolTip());
}

void SokkeyForm::showAbsolute(const KeysJudgeResult& judged)
{
    // The judged values are shown as judged: a sign typed before a fog-lamp, needle or noise value (and
    // a black-smoke result) is dropped; the speed lamp keeps its sign.
    const int last = s_.kensa.オパシ計測 == 0 ? 5 : 4;
    for (int f = 0; f <= last; ++f) {
        ImNumber* n = ImNumber1_[size_t(f)];
        if (!n->Value().isNull() && n->Value().toDouble() < 0)
            n->setValue(judged.value[size_t(f)]);
    }
}

void SokkeyForm::buildClassCaptions()
{
    for (int p = 0; p < 14; ++p) {
        QCheckBox* box = SSCheck3_[size_t(p)];
        auto* caption = new QLabel(box->text(), box->parentWidget());
        caption->setObjectName(QStringLiteral("Label3_%1").arg(p + 29));
        caption->setGeometry(box->x() + 22, box->y(), box->width() - 24, box->height());
        caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        caption->installEventFilter(this);
        box->setText(QString());
        box->setAccessibleName(caption->text());
        box->resize(20, box->height());
        Label3_[size_t(p + 29)] = caption;
    }
}

void SokkeyForm::paintClassCaptions(int p, bool ticked)
{
    for (int q = 0; q < 14; ++q)
        Sokkey_Paint(Label3_[size_t(q + 29)], ticked && q == p ? kJudgeCyan : kButtonFace);
}

} // namespace lm::measure
