#pragma once
// The judged colours of a brake panel on its widget, shared by the screens that show the six panels.

#include "measure/brake_judgement.h"

class QWidget;

namespace lm::measure
{

// Shows the panel's colours on the widget; a panel the judgement left alone keeps its look. A panel
// that asks for the system text colour takes the widget's own button-text colour.
void BrakePanel_Paint(QWidget* widget, const BrakePanel& panel);

} // namespace lm::measure
