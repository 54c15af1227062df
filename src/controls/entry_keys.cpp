#include "controls/entry_keys.h"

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
    if (!enter || !EnterKey_MovesOn(control) || !control->hasFocus())
        return false;
    event->accept();
    return true;
}

} // namespace lm
