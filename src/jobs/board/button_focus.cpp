/*
 * Recolours watched buttons from an event filter: focus-in saves the button's colour and sets the
 * focus colour, focus-out puts the saved one back. The filter returns false throughout, so the
 * buttons still receive their events.
 */
#include "jobs/board/button_focus.h"

#include <QAbstractButton>
#include <QEvent>

namespace lm::jobs
{

void ButtonFocusColour::watch(QAbstractButton* button)
{
    button->installEventFilter(this);
}

bool ButtonFocusColour::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut)
        return false;
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (!button)
        return false;
    QPalette p = button->palette();
    if (event->type() == QEvent::FocusIn) {
        // Read before the palette changes, or focus-out would restore cyan.
        SavedButtonColor = p.color(QPalette::Button);
        p.setColor(QPalette::Button, focusColour());
    } else if (SavedButtonColor.isValid()) {
        p.setColor(QPalette::Button, SavedButtonColor);
    }
    button->setPalette(p);
    return false;
}

} // namespace lm::jobs
