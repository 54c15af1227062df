#include "controls/window_helpers.h"

#include <QMdiSubWindow>
#include <QWidget>

namespace lm
{
namespace
{

// Changing a window flag hides the window; it comes back at the same place and size.
void setStaysOnTop(QWidget* window, bool onTop, bool showAfter)
{
    if (!window)
        return;
    const QRect geometry = window->geometry();
    const bool wasVisible = window->isVisible();
    window->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    window->setGeometry(geometry);
    if (wasVisible || showAfter) {
        window->show();
        window->raise();
    }
}

} // namespace

void Window_TopMost(QWidget* window)
{
    setStaysOnTop(window, true, false);
}

void Window_NoTopMost(QWidget* window)
{
    setStaysOnTop(window, false, true);
}

void Window_NoMinMax(QWidget* screen)
{
    auto* window = screen ? qobject_cast<QMdiSubWindow*>(screen->parentWidget()) : nullptr;
    if (!window)
        return;
    const QRect geometry = window->geometry();
    const bool wasVisible = window->isVisible();
    window->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    window->setGeometry(geometry);
    if (wasVisible)
        window->show();
}

} // namespace lm
