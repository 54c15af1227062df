#include "controls/button_focus.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace lm
{

void ButtonFocusColour::watch(QWidget* control)
{
    control->installEventFilter(this);
}

bool ButtonFocusColour::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut)
        return false;
    auto* control = qobject_cast<QWidget*>(watched);
    if (!control)
        return false;
    QPalette p = control->palette();
    if (event->type() == QEvent::FocusIn) {
        SavedButtonColor = p.color(role_);
        p.setColor(role_, focusColour());
    } else {
        // A control that loses the focus before any took it gets the plain colour of its kind.
        p.setColor(role_, SavedButtonColor.isValid() ? SavedButtonColor
                                                     : QApplication::palette(control).color(role_));
    }
    control->setPalette(p);
    return false;
}

} // namespace lm
