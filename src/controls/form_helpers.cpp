/*
 * Reads and changes the look, value and behaviour of Qt controls. The functions keep no state of
 * their own: what must outlast a call stays on the control. The number functions meet in one
 * dynamic property: ImNumber_ShowKnown sets or clears it, ImNumber_StoredValue falls back on it
 * when the field is empty, and ImNumber_Assign uses it to tell what the field shows.
 * Ctl_ForceColors, Ctl_SetReadOnly and Ctl_MarkRequired can write the same palette role, so the
 * later call decides the colour.
 */
#include "controls/form_helpers.h"

#include "base/text_helpers.h"
#include "controls/CSComboBox.h"
#include "controls/ImDate.h"
#include "controls/ImNumber.h"
#include "controls/ImText.h"
#include "platform/vb/vb.h"

#include "base/files.h"

#include <QAbstractButton>
#include <QApplication>
#include <QIcon>
#include <QKeySequence>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>
#include <QShortcut>
#include <QWidget>
#include <cmath>

namespace lm
{

// Red is the low byte: 0xFF8000 gives red 0, green 128 and blue 255. Bits above the low 24 are
// ignored.
QColor vbColor(quint32 bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

quint32 vbColorOf(const QColor& colour)
{
    return quint32(colour.red()) | (quint32(colour.green()) << 8) | (quint32(colour.blue()) << 16);
}

namespace
{
bool hasEditArea(const QWidget* control)
{
    return control->inherits("QLineEdit") || control->inherits("QComboBox");
}
} // namespace

quint32 Ctl_BackColor(const QWidget* control)
{
    return vbColorOf(control->palette().color(hasEditArea(control) ? QPalette::Base : QPalette::Window));
}

void Ctl_ForceColors(QWidget* control, quint32 back, quint32 fore)
{
    QPalette p = control->palette();
    p.setColor(hasEditArea(control) ? QPalette::Base : QPalette::Window, vbColor(back));
    p.setColor(hasEditArea(control) ? QPalette::Text : QPalette::WindowText, vbColor(fore));
    control->setPalette(p);
    // Without auto-fill a plain widget may let its parent's background through, and the new Window
    // colour would not show.
    if (!hasEditArea(control))
        control->setAutoFillBackground(true);
}

void Ctl_SetColors(QWidget* control, quint32 back, quint32 fore)
{
    if (control->isEnabled())
        Ctl_ForceColors(control, back, fore);
}

// Only turns drop-downs off: a switch that is on leaves the control as it stands. Name and class
// must both match.
void Form_LockDropDowns(QWidget* form, const DropDownSwitches& switches)
{
    for (QWidget* w : form->findChildren<QWidget*>()) {
        const QString kind = Text_RemoveDigits(w->objectName()).toLower();
        if (kind == QStringLiteral("imtext") && !switches.text) {
            if (auto* t = qobject_cast<ImText*>(w))
                t->setDropDownEnabled(false);
        } else if (kind == QStringLiteral("imnumber") && !switches.number) {
            if (auto* n = qobject_cast<ImNumber*>(w))
                n->setDropDownEnabled(false);
        } else if (kind == QStringLiteral("imdate") && !switches.date) {
            if (auto* d = qobject_cast<ImDate*>(w))
                d->setDropDownEnabled(false);
        }
    }
}

void ImNumber_SetValue(ImNumber& control, const QVariant& value)
{
    const double v = vb::Val(value.toString());
    // Out of range gives 0, not the nearer bound: with a range of 0 to 100, 150 becomes 0.
    control.setValue(v < control.MinValue() || v > control.MaxValue() ? 0.0 : v);
}

namespace
{
// The widget property that keeps a number field's "not known" value while the field shows empty.
constexpr char kUnknownValue[] = "unknownValue";
} // namespace

void ImNumber_ShowKnown(ImNumber& control, double value, std::optional<double> unknown)
{
    // A stored single-precision value (999.8) is matched to its tenth.
    if (unknown && std::abs(value - *unknown) < 0.05) {
        control.setProperty(kUnknownValue, *unknown);
        control.setValue(QVariant());
        return;
    }
    // An invalid QVariant removes a dynamic property, so isValid() later tells whether a value is
    // kept.
    control.setProperty(kUnknownValue, QVariant());
    // The value itself, not its six-digit text: a seven-digit mileage would read back rounded or beyond
    // the box ("1.23457e+06", "1e+07").
    control.setValue(value < control.MinValue() || value > control.MaxValue() ? 0.0 : value);
}

double ImNumber_StoredValue(const ImNumber& control)
{
    const QVariant v = control.Value();
    // Null means empty, so a typed 0 is stored as 0 and not as the kept value.
    if (!v.isNull())
        return v.toDouble();
    const QVariant unknown = control.property(kUnknownValue);
    return unknown.isValid() ? unknown.toDouble() : 0.0;
}

std::optional<double> ImNumber_KeptUnknown(const ImNumber& control)
{
    const QVariant unknown = control.property(kUnknownValue);
    return unknown.isValid() ? std::optional<double>(unknown.toDouble()) : std::nullopt;
}

void ImNumber_ForgetUnknown(ImNumber& control)
{
    control.setProperty(kUnknownValue, QVariant());
}

void ImNumber_Assign(ImNumber& control, std::optional<double> value, std::optional<double> unknown)
{
    // The kept value can outlast typing, so the field counts as showing it only while it is also
    // empty.
    const bool showsUnknown = ImNumber_KeptUnknown(control) && control.Value().isNull();
    if (value && unknown && std::abs(*value - *unknown) < 0.05) {
        if (!showsUnknown)
            ImNumber_ShowKnown(control, *value, unknown);
        return;
    }
    const QVariant now = control.Value();
    // Sets when the field stood for the unknown value, when just one side is empty, or when the
    // numbers differ: 5 over 5 does nothing, 7 over 5 sets.
    if (showsUnknown || now.isNull() != !value || (value && now.toDouble() != *value)) {
        ImNumber_ForgetUnknown(control);
        control.setValue(value ? QVariant(*value) : QVariant());
    }
}

QString Combo_TagCode(const CSComboBox& combo)
{
    const int k = combo.currentIndex();
    if (k < 0)
        return QString();
    const QStringList codes = combo.Tag().split(u':');
    // The last piece counts only without a closing colon: "A:B" gives B for index 1, while "A:B:"
    // splits into three pieces and gives B for 1 and an empty text for 2.
    return k < codes.size() - 1 || (k < codes.size() && !combo.Tag().endsWith(u':')) ? codes[k] : QString();
}

void Button_Pictures(const QString& pictureDir, std::initializer_list<ButtonPicture> pictures)
{
    for (const ButtonPicture& p : pictures) {
        const QPixmap picture(Picture_Path(pictureDir, QString::fromUtf16(p.file)));
        if (!picture.isNull())
            p.button->setIcon(QIcon(picture));
    }
}

void Escape_Presses(QWidget* screen, QAbstractButton* cancel)
{
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), screen);
    esc->setContext(Qt::WidgetWithChildrenShortcut);
    // With the button as context, the connection ends when the button is destroyed, so the
    // captured pointer is not used afterwards.
    QObject::connect(esc, &QShortcut::activated, cancel, [cancel] {
        if (cancel->isVisible() && cancel->isEnabled())
            cancel->click();
    });
}

void Ctl_SetReadOnly(QLineEdit* box, bool readOnly)
{
    box->setReadOnly(readOnly);
    QPalette p = box->palette();
    // Taken from the application's palette, since the box's own Base may still hold the colour of
    // an earlier call.
    p.setColor(QPalette::Base,
               QApplication::palette(box).color(readOnly ? QPalette::Button : QPalette::Base));
    box->setPalette(p);
}

void Ctl_MarkRequired(QWidget* box, bool missing)
{
    // A list that takes no typing draws its face in the button colour.
    QPalette p = box->palette();
    for (const QPalette::ColorRole role : {QPalette::Base, QPalette::Button})
        p.setColor(role, missing ? kRequiredBack : QApplication::palette(box).color(role));
    box->setPalette(p);
}

void Ctl_KeepRoomWhenHidden(std::initializer_list<QWidget*> controls)
{
    for (QWidget* w : controls) {
        // sizePolicy() returns a copy, so the change counts only once it is set back.
        QSizePolicy p = w->sizePolicy();
        p.setRetainSizeWhenHidden(true);
        w->setSizePolicy(p);
    }
}

void Ctl_ShowInPlace(QWidget* button, bool placed, bool visible, bool enabled)
{
    button->setVisible(placed || visible);
    button->setEnabled(visible && enabled);
}

} // namespace lm
