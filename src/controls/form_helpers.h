#pragma once
// Small services the screens call in their load and field handlers: the site switches that lock the
// drop-down buttons of the entry controls, colours that only enabled controls take, the range-checked
// value of a number control, the code kept in a combo box's Tag, and the program's colour values.

#include <QColor>
#include <QString>
#include <QVariant>
#include <initializer_list>
#include <optional>

class QAbstractButton;
class QLineEdit;
class QWidget;

namespace lm
{

class ImNumber;
class CSComboBox;

// A colour as the program writes it: &HBBGGRR (blue in the high byte).
QColor vbColor(quint32 bgr);
quint32 vbColorOf(const QColor& colour);

// Back and fore colour of an entry control (its palette's base and text, or window and text for a
// control without an edit area).
quint32 Ctl_BackColor(const QWidget* control);
// Sets both colours, only when the control is enabled (a disabled control keeps its colours).
void Ctl_SetColors(QWidget* control, quint32 back, quint32 fore);
// Colours set whatever the enabled state (the form's own set-up).
void Ctl_ForceColors(QWidget* control, quint32 back, quint32 fore);

inline const QColor kRequiredBack{255, 210, 210};
// An entry box the work needs and the clerk left empty shows in the required colour until it is filled;
// false gives it its own colour back.
void Ctl_MarkRequired(QWidget* box, bool missing);

// Controls a screen shows and hides as its rules go keep their room while hidden, so that no other row or
// column of the screen moves when one of them comes or goes: the screen is laid out once.
void Ctl_KeepRoomWhenHidden(std::initializer_list<QWidget*> controls);

// A command button of a screen laid out once: one that holds a place (`placed`, decided before the screen
// first shows) stays shown there for as long as the screen is open, and acts only while the rules both
// show and enable it; when the rules hide it, it stands disabled in its place. A button without a place
// shows only while the rules show it.
void Ctl_ShowInPlace(QWidget* button, bool placed, bool visible, bool enabled);

// The drop-down switches of the site settings: false turns off the drop-down of that control kind.
struct DropDownSwitches {
    bool text = true;   // ImText
    bool number = true; // ImNumber
    bool date = true;   // ImDate
};
// Disables the drop-down of every control of the form whose kind's switch is off. The kind is read from
// the control's name without digits and blanks, so every element of a control array is treated.
void Form_LockDropDowns(QWidget* form, const DropDownSwitches& switches);

// The leading number of the value's text (0 when there is none); 0 when outside the control's range.
void ImNumber_SetValue(ImNumber& control, const QVariant& value);

// Shows a value in a number field, or an empty field when it is the value that stands for "not known"
// (`unknown`); the field keeps that value for storing until another is typed (ImNumber_StoredValue).
void ImNumber_ShowKnown(ImNumber& control, double value, std::optional<double> unknown);
// The value to store from a field shown by ImNumber_ShowKnown: the typed value, else the "not known" value
// it was shown with, else 0.
double ImNumber_StoredValue(const ImNumber& control);
// The "not known" value a field shown by ImNumber_ShowKnown keeps, if any; ImNumber_ForgetUnknown drops it
// (the field then stores only what it shows).
std::optional<double> ImNumber_KeptUnknown(const ImNumber& control);
void ImNumber_ForgetUnknown(ImNumber& control);
// Sets a field shown by ImNumber_ShowKnown to `value` (nullopt: empty) only where it shows something else,
// so that an unchanged value fires no change rule; the "not known" value (`unknown`) shows empty and is kept.
void ImNumber_Assign(ImNumber& control, std::optional<double> value, std::optional<double> unknown);

// The code of the chosen item from the colon list in the combo box's Tag ("" when nothing is chosen or
// the list has no code there).
QString Combo_TagCode(const CSComboBox& combo);

// Puts the picture file of the picture folder on each button; a missing file leaves the button as it is.
struct ButtonPicture {
    QAbstractButton* button;
    const char16_t* file; // "登録.gif"
};
void Button_Pictures(const QString& pictureDir, std::initializer_list<ButtonPicture> pictures);

// Esc anywhere on the screen presses its cancel button (when that button is shown and enabled), as the
// settings screens close without writing.
void Escape_Presses(QWidget* screen, QAbstractButton* cancel);

// A box that takes no typing also looks so: read-only in the button-face colour, editable in the window
// colour again.
void Ctl_SetReadOnly(QLineEdit* box, bool readOnly);

} // namespace lm
