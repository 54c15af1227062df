#pragma once
// The control a screen rule names: the rules work without widgets and name the control that is to take
// the focus (or to drop its list) as the screen's arrays number it.

#include <QString>

class QWidget;

namespace lm
{

// The control of the form named with its index in brackets ("ImNumber1(23)", "SSCommand1(0)",
// "imNumber2"); its object name has the index after an underscore ("ImNumber1_23"). Nothing when the form
// has no such control.
QWidget* Control_Named(const QWidget* form, const QString& name);

} // namespace lm
