#pragma once
// Closing a screen from its own commands.

#include <QMdiSubWindow>
#include <QWidget>

namespace lm
{

// Closes a screen as its own command does: through its work-area window when it sits in one, so that the
// window goes with it. A bare close would leave an empty frame in the work area, and the board, which
// comes back only when no work window is left, would stay away.
inline void Screen_Close(QWidget* screen)
{
    if (auto* frame = qobject_cast<QMdiSubWindow*>(screen->parentWidget()))
        frame->close();
    else
        screen->close();
}

} // namespace lm
