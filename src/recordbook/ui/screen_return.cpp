/*
 * Finds windows in the MDI work area and carries out what follows when a print screen closes.
 * UnloadRoute_Apply takes one of two ways: it opens a further screen, or it deals with the opener,
 * found by its object name. Work that must wait for the current event to finish is queued with
 * zero timers, which hold copies of what they need.
 */
#include "recordbook/ui/screen_return.h"

#include "lmstool/ui/screen.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMetaObject>
#include <QTimer>

namespace lm::recordbook
{

QMdiArea* Screen_WorkArea(QWidget* from)
{
    // The search starts at the parent, so `from` itself is not considered; a null `from` gives
    // nullptr.
    for (QWidget* w = from ? from->parentWidget() : nullptr; w; w = w->parentWidget())
        if (auto* area = qobject_cast<QMdiArea*>(w))
            return area;
    return nullptr;
}

QMdiSubWindow* Screen_OpenerWindow(QWidget* from, ScreenId opener)
{
    QMdiArea* area = Screen_WorkArea(from);
    if (!area)
        return nullptr;
    // A subwindow may hold no widget, so that is tested before the name; the first match wins.
    for (QMdiSubWindow* sub : area->subWindowList())
        if (sub->widget() && sub->widget()->objectName() == ScreenId_Name(opener))
            return sub;
    return nullptr;
}

void Screen_CloseWindow(QWidget* screen)
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(screen->parentWidget()))
        sub->close();
    else
        screen->close();
}

void UnloadRoute_Apply(Screen* screen, const UnloadRoute& route)
{
    if (route.open) {
        // The screen opens once this one has gone (the measurement keys in the route's mode) and keeps the
        // menus off.
        QMdiArea* area = Screen_WorkArea(screen);
        // The viewport outlives the closing screen and serves as the timer's context: if the work
        // area goes first, nothing opens. Without a work area the application takes that part and
        // the anchor is null.
        QWidget* anchor = area ? area->viewport() : nullptr;
        QTimer::singleShot(0, anchor ? static_cast<QObject*>(anchor) : qApp,
                           [anchor, opening = *route.open, host = screen->host()] {
                               // Menu_Enable needs a variable for its second argument; the value
                               // is not read afterwards.
                               bool unused = false;
                               host.Menu_Enable(false, unused, false);
                               Screen_OpenBeside(anchor, opening, host);
                           });
        return;
    }
    QMdiSubWindow* opener = route.opener ? Screen_OpenerWindow(screen, *route.opener) : nullptr;
    if (!opener)
        return;
    // An opener that closes along with the screen is not shown, focused or given the menu setting
    // below.
    if (route.openerEnd == ScreenEnd::Close) {
        opener->close();
        return;
    }
    opener->showNormal();
    // Called by name, since the opener is known here only as a QWidget.
    if (route.focusTab && opener->widget())
        QMetaObject::invokeMethod(opener->widget(), "TabFocus");
    if (!route.menusBack)
        QTimer::singleShot(0, opener, [host = screen->host()] {
            bool unused = false;
            host.Menu_Enable(false, unused, false);
        });
}

} // namespace lm::recordbook
