// The measuring-key screen's entry fields: the highlight of the focused number field and the colour it
// gets back, the gauge link's target, the opacity readings taken again from an earlier one, the Enter
// key of the fields, option groups, dates and mileage, the tip of the smoke group and the captions of
// the noise classes.
#include "controls/ImDate.h"
#include "controls/ImNumber.h"
#include "controls/LvChoice.h"
#include "measure/gauge_link.h"
#include "measure/sokkey_items.h"
#include "measure/sokkey_panel.h"
#include "measure/ui/SokkeyForm.h"
#include "measure/ui/sokkey_paint.h"
#include "print/marks.h"

#include "base/focus_passing.h"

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
        if (i == 22 || ValueField_IsReading(i))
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
    if (type == QEvent::FocusIn && !Focus_Passing(static_cast<const QFocusEvent*>(event)->reason()) &&
        !filling_) {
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
    const ValueEntry entry =
        measure::ImNumber1_GotFocus(s_, index, (n->focusPolicy() & Qt::TabFocus) != 0, n->isReadOnly());
    if (entry.gaugeSlot >= 0) {
        // The gauge's next value goes to this field: tread values by slot 0, pad values by slot 1.
        const int slot = entry.gaugeSlot;
        Trasas_SetControl(gauge_, slot, Picture1s_[size_t(5 + slot)], n);
        Trasas_SetControl(gauge_, 1 - slot, Picture1s_[size_t(6 - slot)], nullptr);
    }
    if (entry.restart)
        restartReadings(index);
    SavedBackColor2_ = n->styleSheet();
    // A box the focus has already left (a rule run on entering handed it on) is not painted.
    if (entry.highlight && n->hasFocus())
        Sokkey_Paint(n, kJudgeCyan, kJudgeBlack);
    apply(entry.req);
}

void SokkeyForm::restartReadings(int index)
{
    const bool was = filling_;
    filling_ = true;
    const ReadingsReopen reopen = Readings_Reopen(s_, index);
    ImNumber1_[size_t(index)]->setDisplayFormat(kReadingTakenFormat);
    for (int f = reopen.from; f <= 25; ++f) {
        ImNumber* later = ImNumber1_[size_t(f)];
        later->setDisplayFormat(kReadingOpenFormat);
        later->setValue(QVariant());
        later->setEnabled(true);
    }
    if (reopen.resultReset) {
        Sokkey_Paint(ImNumber1_[5], kJudgeWhite);
        ImNumber1_[5]->setValue(0);
    }
    // The taken reading shows its value in another format.
    takeSmokeText();
    filling_ = was;
}

void SokkeyForm::ImNumber1_KeyPress(int index, int keyAscii)
{
    if (keyAscii != 13)
        return;
    ValueEnter enter = ImNumber1_Enter(s_, view(), index);
    ImNumber* n = ImNumber1_[size_t(index)];
    if (enter.ZeroRequest)
        n->setValue(0);
    if (enter.req.JudgeRequest) {
        Keys_Judge();
        SavedBackColor2_ = n->styleSheet();
        enter.req.JudgeRequest = false;
    }
    apply(enter.req);
}

void SokkeyForm::LvChoice1_KeyPress(int index, int keyAscii)
{
    if (keyAscii == 13)
        apply(LvChoice1_Enter(view(), index));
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
    if (keyAscii == 13)
        apply(imDate1_Enter(s_, view(), index));
}

void SokkeyForm::imNumber2_GotFocus()
{
    SavedBackColor2_ = imNumber2_->styleSheet();
    if (imNumber2_->hasFocus())
        Sokkey_Paint(imNumber2_, kJudgeCyan);
}

void SokkeyForm::imNumber2_LostFocus()
{
    imNumber2_->setStyleSheet(SavedBackColor2_);
}

void SokkeyForm::imNumber2_KeyPress(int keyAscii)
{
    if (keyAscii == 13)
        apply(imNumber2_Enter());
}

void SokkeyForm::showSmokeGroupTip()
{
    // The smoke item shows the limits of the result and of the readings while its values are shown.
    LvChoice1_[5]->setToolTip(ImNumber1_[5]->isHidden()
                                  ? QString()
                                  : ImNumber1_[5]->toolTip() + ImNumber1_[kFirstReading]->toolTip());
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

} // namespace lm::measure
