#pragma once
// Master-screen tests with widgets: a screen opened in a work area as the main window opens it.

#include <QCoreApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <functional>

namespace lm::test
{

// Opens `screen` in a work area as the main window does, runs its own close command and tells whether its
// frame went with it (an empty frame left behind keeps the board away).
template <class Form> bool FrameGoesWith(Form* screen, const std::function<void(Form&)>& closeCommand)
{
    QMdiArea area;
    QPointer<QMdiSubWindow> frame = area.addSubWindow(screen);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    screen->load();
    area.show();
    frame->show();
    closeCommand(*screen);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return frame.isNull() || !frame->isVisible();
}

} // namespace lm::test
