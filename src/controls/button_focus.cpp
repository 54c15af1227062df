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
}

void ButtonFocusColour::watch(QWidget* control)
{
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

bool ButtonFocusColour::eventFilter(QObject* watched, QEvent* event)
{
    // Enter on the button that shows the focus presses it, on a screen as in a dialog.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        auto* button = qobject_cast<QAbstractButton*>(watched);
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
