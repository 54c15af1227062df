#include "controls/entry_keys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace lm
{

namespace
{
constexpr char kMovesOn[] = "enterMovesOn";
}

void EnterKey_SetMovesOn(QWidget* control, bool on)
{
    control->setProperty(kMovesOn, on);
}

bool EnterKey_MovesOn(const QWidget* control)
{
    return control->property(kMovesOn).toBool();
}

bool EnterKey_MovesOnNow(QWidget* control, QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The window's own focus widget, not hasFocus(): after a dialog that an Enter rule showed, the window
    // may not be active again yet, and the control still is where the focus comes back to.
    if (!enter || !EnterKey_MovesOn(control) || control->window()->focusWidget() != control)
        return false;
    event->accept();
    return true;
}

void Focus_MoveOn(QWidget* from)
{
    if (!from)
        return;
    // As the clerk's Tab: the screen's own Tab sequence and the rules of leaving the field apply.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(from, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(from, &release);
}

} // namespace lm
