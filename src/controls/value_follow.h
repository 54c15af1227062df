#pragma once
// A control's value handed into a screen's state as it changes, by typing, by a choice or by the program's
// assignment, so that the state is the truth: a rule or a command reads the state, never the controls. A
// control that settles on a value of its own once assigned (a list without the code, a number box out of
// its range) hands that back as it is assigned. Every connection lasts as long as `context`; a null
// control (a place the form leaves empty) is skipped.

#include <QString>

#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

class QAbstractButton;
class QComboBox;
class QLineEdit;
class QObject;
class QPlainTextEdit;
class QWidget;

namespace lm
{

class CSComboBox;
class ImDate;
class ImNumber;
class ImText;
class LvChoice;
class OffsetAdjuster;

// Calls `then` whenever the control's value changes: a text box's text, a number or date box's value, a
// button's check, a list's entry (its position or its text), a choice control's value. The program's own
// controls call it as they change, before the handlers of their Change signal (their Changing), so a
// rule connected to that change reads the state with the value in it wherever it was connected.
void Control_OnChange(QObject* context, QLineEdit* box, std::function<void()> then);
void Control_OnChange(QObject* context, ImText* box, std::function<void()> then);
void Control_OnChange(QObject* context, QPlainTextEdit* box, std::function<void()> then);
void Control_OnChange(QObject* context, ImNumber* box, std::function<void()> then);
void Control_OnChange(QObject* context, ImDate* box, std::function<void()> then);
void Control_OnChange(QObject* context, QAbstractButton* box, std::function<void()> then);
void Control_OnChange(QObject* context, QComboBox* box, std::function<void()> then);
void Control_OnChange(QObject* context, CSComboBox* box, std::function<void()> then);
void Control_OnChange(QObject* context, LvChoice* box, std::function<void()> then);
void Control_OnChange(QObject* context, OffsetAdjuster* box, std::function<void()> then);

// What the program sets on a control, handed back as it is set: `then` is called whenever the control
// becomes enabled or disabled, itself or with the frame around it (Control_OnEnabled), or is shown or
// hidden itself (Control_OnShown).
void Control_OnEnabled(QObject* context, QWidget* control, std::function<void()> then);
void Control_OnShown(QObject* context, QWidget* control, std::function<void()> then);
// Whether the control takes entries now, with the frame around it, handed into `value` as that changes.
void Enabled_Follow(QObject* context, QWidget* control, bool& value);

// The control's value in the state's form, `read(control)`, handed into `value` as it changes. A reader
// that answers an optional for a value that is none keeps the state's value when it answers none (an
// empty number box, a box whose value the state takes only in some layouts); a state that is an optional
// itself takes none as it is.
template <class Control, class T, class Read>
void Value_Follow(QObject* context, Control* control, T& value, Read read)
{
    if (!control)
        return;
    Control_OnChange(context, control, [control, &value, read] {
        auto v = read(*control);
        if constexpr (!std::is_same_v<decltype(v), T> && requires { v.has_value(); }) {
            if (v.has_value())
                value = *v;
        } else {
            value = v;
        }
    });
}

// The plain values: a text box's text, a multi-line box's with CR LF line ends (as the settings files
// keep it), a button's check (an int takes 1 and 0), a choice control's value, an offset's millimetres.
void Value_Follow(QObject* context, QLineEdit* box, QString& value);
void Value_Follow(QObject* context, ImText* box, QString& value);
void Value_Follow(QObject* context, QPlainTextEdit* box, QString& value);
void Value_Follow(QObject* context, LvChoice* box, QString& value);
void Value_Follow(QObject* context, OffsetAdjuster* box, double& value);
void Value_Follow(QObject* context, QAbstractButton* box, bool& value);
void Value_Follow(QObject* context, QAbstractButton* box, int& value);

// The readers the screens share.
QString Value_Trimmed(const QLineEdit& box);
QString Value_Code(const CSComboBox& box); // the code of the chosen entry, empty for none
// A number box's value as a whole number; none while the box is empty.
std::optional<int> Value_Whole(const ImNumber& box);
// A number box's value, 0 while it is empty.
double Value_Number(const ImNumber& box);

// A group of option buttons as one answer, handed in as the buttons change: the position of the one
// checked, or -1 when none is. A null button keeps its position and is never the answer.
void Options_Follow(QObject* context, const std::vector<QAbstractButton*>& options, int& answer);
void Options_Follow(QObject* context, const std::vector<QAbstractButton*>& options,
                    std::function<void(int position)> answer);

} // namespace lm
