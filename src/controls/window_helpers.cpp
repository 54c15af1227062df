/*
 * Sets window flags, positions and activation for the program's windows. The direct helpers change
 * one window at once, reading its geometry and visibility before the flag change and putting them
 * back after it. The two installers instead hang an event filter on qApp, so the application
 * object must exist first; the filters then act at the show and hide events of top-level windows
 * and let every event through. What a filter remembers of a window is kept as a dynamic property
 * on that window, and pointers to other windows are held as QPointer.
 */
#include "controls/window_helpers.h"

#include <QApplication>
#include <QEvent>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace lm
{
namespace
{

// Changing a window flag hides the window; it comes back at the same place and size.
void setStaysOnTop(QWidget* window, bool onTop, bool showAfter)
{
    if (!window)
        return;
    // Both values are read before the flag changes, because setWindowFlag hides the window and
    // isVisible() would then say false for a window the user had on screen.
    const QRect geometry = window->geometry();
    const bool wasVisible = window->isVisible();
    window->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    window->setGeometry(geometry);
    // A window that was hidden stays hidden under Window_TopMost (showAfter false) and is shown by
    // Window_NoTopMost (showAfter true).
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
    // A widget set into a QMdiSubWindow has it as its direct parent; with another parent, or none,
    // the cast gives null and nothing changes.
    auto* window = screen ? qobject_cast<QMdiSubWindow*>(screen->parentWidget()) : nullptr;
    if (!window)
        return;
    const QRect geometry = window->geometry();
    const bool wasVisible = window->isVisible();
    // The whole flag set is replaced, not added to: CustomizeWindowHint turns the default
    // decorations off, so just the title, system menu and close button named here remain.
    window->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    window->setGeometry(geometry);
    if (wasVisible)
        window->show();
}

QPoint Window_CentredPos(const QRect& over, const QSize& size, const QRect& room)
{
    // For a main window at (0, 0) of 1000 x 800, center() is (499, 399), so a 400 x 300 window
    // gets (299, 249) before the limits below.
    QPoint at = over.center() - QPoint(size.width() / 2, size.height() / 2);
    // QRect::right() is the last pixel inside, hence the + 1: in a room of 0 to 1919 a 400 wide
    // window starts at 1520 at most. The inner max keeps the upper limit from falling below the
    // lower one, which std::clamp requires; a window wider than the room then starts at its left
    // edge.
    at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() + 1 - size.width())));
    at.setY(std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() + 1 - size.height())));
    return at;
}

namespace
{

// Places each parentless window at its first showing, unless the program placed it itself.
class CentreOnMain : public QObject
{
public:
    explicit CentreOnMain(QWidget* main) : QObject(qApp), main_(main) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Centring is tried first, and a window that place() declines is only checked against the
        // screen's edges. Once main_ is destroyed the QPointer is null and the filter does
        // nothing.
        if (event->type() == QEvent::Show && main_ && watched->isWidgetType() &&
            !place(static_cast<QWidget*>(watched)))
            keepOnScreen(static_cast<QWidget*>(watched));
        return false;
    }

private:
    bool place(QWidget* w) const
    {
        const Qt::WindowType type = w->windowType();
        // WA_Moved is set by Qt once a window has been moved, which marks the ones the program
        // positioned. A hidden main window gives no place to centre on, so the window is left
        // unmarked and can still be centred at a later showing.
        if (!w->isWindow() || w == main_ || w->parentWidget() || w->testAttribute(Qt::WA_Moved) ||
            (type != Qt::Window && type != Qt::Dialog) || w->property(kPlaced).toBool() ||
            !main_->isVisible())
            return false;
        // The mark makes the centring happen once: when the window is shown again it stays where
        // the user left it, apart from the check in keepOnScreen.
        w->setProperty(kPlaced, true);
        w->move(Window_CentredPos(main_->frameGeometry(), w->frameGeometry().size(), room(w)));
        return true;
    }
    // A window the program placed itself (a list under its box, a window over its screen) lies whole on the
    // screen: one that would hang past an edge is moved in, so that none of its buttons is cut off.
    void keepOnScreen(QWidget* w) const
    {
        const Qt::WindowType type = w->windowType();
        // Tool windows are included here though place() leaves them out; popups and tooltips have
        // other types and are not touched.
        if (!w->isWindow() || w == main_ || (type != Qt::Window && type != Qt::Dialog && type != Qt::Tool))
            return;
        const QRect frame = w->frameGeometry();
        const QRect space = room(w);
        if (space.contains(frame))
            return;
        QPoint at = frame.topLeft();
        at.setX(std::clamp(at.x(), space.left(), std::max(space.left(), space.right() + 1 - frame.width())));
        at.setY(std::clamp(at.y(), space.top(), std::max(space.top(), space.bottom() + 1 - frame.height())));
        if (at != frame.topLeft())
            w->move(at);
    }
    QRect room(const QWidget* w) const
    {
        const QScreen* screen = w->screen() ? w->screen() : main_->screen();
        return screen ? screen->availableGeometry() : main_->frameGeometry();
    }
    static constexpr const char* kPlaced = "lmCentredOnMain";
    QPointer<QWidget> main_;
};

} // namespace

void Window_CentreNewWindowsOn(QWidget* main)
{
    qApp->installEventFilter(new CentreOnMain(main));
}

namespace
{

// Notes at each window's showing the window active then, and activates that one again when the window
// closes while it is the active one (or while none is).
class ReturnActivation : public QObject
{
public:
    ReturnActivation() : QObject(qApp) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto type = event->type();
        if ((type != QEvent::Show && type != QEvent::Hide) || !watched->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(watched);
        if (!w->isWindow() || (w->windowType() != Qt::Dialog && w->windowType() != Qt::Window))
            return false;
        if (type == QEvent::Show) {
            QWidget* active = QApplication::activeWindow();
            // The QPointer turns null if the opener is destroyed before this window closes. A
            // window already active at its own showing records no opener, so it never hands the
            // activation to itself.
            w->setProperty(kOpener, QVariant::fromValue(QPointer<QWidget>(active != w ? active : nullptr)));
            return false;
        }
        const QPointer<QWidget> opener = w->property(kOpener).value<QPointer<QWidget>>();
        QWidget* active = QApplication::activeWindow();
        // If another window has become active meanwhile, the user has moved on and the activation
        // is left there.
        if (opener && opener->isVisible() && (!active || active == w))
            opener->activateWindow();
        return false;
    }

private:
    static constexpr const char* kOpener = "lmActivationOpener";
};

} // namespace

void Window_ReturnActivationOnClose()
{
    // A second filter would note and activate the same windows again, so later calls do nothing.
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    qApp->installEventFilter(new ReturnActivation());
}

QRect Widget_VisibleRectIn(const QWidget* w, const QWidget* top)
{
    QRect r = w->rect();
    // Each step moves the rectangle into the parent's coordinates, then cuts it to the parent's
    // area; the cut is right only after the move. A 50 x 30 box at (10, 90) in a 100 x 100 parent
    // keeps 50 x 10. Once nothing is left the result stays empty through the remaining parents.
    for (const QWidget* p = w; p != top && p->parentWidget(); p = p->parentWidget()) {
        r.translate(p->pos());
        r &= p->parentWidget()->rect();
    }
    return r;
}

} // namespace lm
