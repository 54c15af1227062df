/*
 * Filters the events of watched controls to colour the one with the focus and to turn Enter into a
 * click. Each focus change first restores painted controls that have lost the focus, then paints
 * the new holder. The marks and the saved colour lie on the controls as dynamic properties, while
 * painted_ lists the controls this object has coloured.
 */
#include "controls/button_focus.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

namespace lm
{

namespace
{
constexpr char kWatched[] = "lmButtonFocusWatched";
constexpr char kSaved[] = "lmButtonFocusSavedColour";
constexpr char kOwnColour[] = "lmButtonFocusOwnColour";
} // namespace

void ButtonFocusColour::watch(QWidget* control)
{
    // The mark is shared by all these objects, so the first to watch a control keeps it.
    if (isWatched(control))
        return;
    control->setProperty(kWatched, true);
    control->installEventFilter(this);
}

void ButtonFocusColour::watchButtonsOf(QWidget* root)
{
    for (QPushButton* b : root->findChildren<QPushButton*>())
        watch(b);
}

bool ButtonFocusColour::isWatched(const QWidget* control)
{
    return control->property(kWatched).toBool();
}

void ButtonFocusColour::paintsOwnFocus(QWidget* control)
{
    control->setProperty(kOwnColour, true);
}

bool ButtonFocusColour::eventFilter(QObject* watched, QEvent* event)
{
    // Enter on the button that shows the focus presses it, on a screen as in a dialog.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        auto* button = qobject_cast<QAbstractButton*>(watched);
        // Auto-repeat is left out, so holding Enter down clicks only once.
        if (button && (key == Qt::Key_Return || key == Qt::Key_Enter) && button->isEnabled() &&
            !static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
            button->click();
            return true;
        }
        return false;
    }
    if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut)
        return false;
    auto* control = qobject_cast<QWidget*>(watched);
    if (!control || control->property(kOwnColour).toBool())
        return false;
    // Runs before the list is consulted, so a painted control losing the focus is already restored
    // and off the list.
    unpaintLeft();
    const bool painted = painted_.contains(control);
    // The painted test keeps a second focus-in from saving the focus colour as the control's own.
    if (event->type() == QEvent::FocusIn && control->hasFocus() && !painted) {
        control->setProperty(kSaved, control->palette().color(role_));
        paint(control, focus_);
        painted_.append(control);
    } else if (event->type() == QEvent::FocusOut && !painted && control->palette().color(role_) == focus_) {
        // A control that loses the focus showing it without having been painted here gets the plain
        // colour of its kind.
        paint(control, QApplication::palette(control).color(role_));
    }
    return false;
}

void ButtonFocusColour::paint(QWidget* control, const QColor& colour)
{
    QPalette p = control->palette();
    p.setColor(role_, colour);
    control->setPalette(p);
}

void ButtonFocusColour::unpaintLeft()
{
    // Goes backwards because removeAt shifts the entries behind it.
    for (qsizetype i = painted_.size() - 1; i >= 0; --i) {
        QWidget* control = painted_.at(i);
        if (control && control->hasFocus())
            continue;
        painted_.removeAt(i);
        // A deleted control leaves a null QPointer, whose entry is just dropped.
        if (control)
            paint(control, control->property(kSaved).value<QColor>());
    }
}

} // namespace lm
