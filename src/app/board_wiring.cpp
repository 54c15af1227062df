/*
 * Fills the board's table of callbacks with small functions that act on the main window. They are
 * wrapped in OnMainForm, which supplies the window at the time of the call, so the table itself
 * keeps no window and can be built before one is shown. The line, link and reservation wirings are
 * then handed the same table before it is returned. The selection ports do without the wrapper and
 * test mainForm() themselves.
 */
#include "app/board_wiring.h"

#include "app/LmMDIForm.h"
#include "app/line_wiring.h"
#include "app/links_wiring.h"
#include "app/menu_commands.h"
#include "app/reservation_wiring.h"
#include "jobs/board/board_host.h"
#include "jobs/board/board_layout.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

namespace lm::app
{

namespace
{

// The menu item's visibility and enabled state (-1 leaves one alone) and, when given, its caption.
void setMenu(LmMDIForm& main, const QString& item, int visible, int enabled, const QString& caption)
{
    QAction* a = main.menuItem(item); // an item, a submenu or a separator
    if (!a)
        return;
    if (visible >= 0)
        a->setVisible(visible != 0);
    if (enabled >= 0)
        a->setEnabled(enabled != 0);
    // An empty caption means no change, so a caption cannot be blanked through here.
    if (!caption.isEmpty())
        a->setText(caption);
}

} // namespace

void MainMenu_Show(LmMDIForm& main, const QString& item, bool visible)
{
    // The board's name for a separator is first turned into the menu's name for it; an empty
    // result means the item goes by the name given. The enabled state is left alone (-1).
    const QString separator = jobs::Menu_SeparatorAction(item);
    setMenu(main, separator.isEmpty() ? item : separator, visible ? 1 : 0, -1, {});
}

jobs::BoardHost Board_Host()
{
    // Read from the main window shown when the board asks: the registration is made once, at start.
    jobs::BoardHost h;
    h.runCommand = OnMainForm([](LmMDIForm& main, const QString& item, const BoardHandOff& handOff) {
        return main.runCommand(item, handOff);
    });
    h.cancelReservationAsked = OnMainForm([](LmMDIForm& main) { ReserveCancel_Run(main, true); });
    h.setMenu = OnMainForm([](LmMDIForm& main, const QString& item, int visible, int enabled,
                              const QString& caption) { setMenu(main, item, visible, enabled, caption); });
    h.unloadMain = OnMainForm([](LmMDIForm& main) { main.unloadMain(); });
    h.stopBoardLoader = OnMainForm([](LmMDIForm& main) { main.timer(3).stop(); });
    h.mainWidthTwips = OnMainForm([](LmMDIForm& main) { return main.widthTwips(); });
    // Finds the board among the sub-windows by the object name of its widget. The answer is 1 for
    // minimised, 2 for maximised and 0 for a normal window, and also 0 when the board is not open.
    h.windowState = OnMainForm([](LmMDIForm& main) {
        for (QMdiSubWindow* w : main.mdiArea()->subWindowList())
            if (w->widget() && w->widget()->objectName() == ScreenId_Name(ScreenId::ProgressForm))
                return w->isMinimized() ? 1 : w->isMaximized() ? 2 : 0;
        return 0;
    });
    h.setWindowState = OnMainForm([](LmMDIForm& main, int state) { main.setBoardWindowState(state); });
    h.loadForm =
        OnMainForm([](LmMDIForm& main, const ScreenOpening& opening) { return main.loadForm(opening); });
    h.hourglass = OnMainForm([](LmMDIForm& main) { main.hourglass(); });
    // Switches timers 1, 3 and 4 together; timer 2 is passed over and keeps its state.
    h.mainTimers = OnMainForm([](LmMDIForm& main, bool on) {
        for (int i = 1; i <= 4; ++i)
            if (i != 2)
                on ? main.timer(i).start() : main.timer(i).stop();
    });
    // Starting a running timer would begin its interval again, so repeated calls could keep
    // putting off the next tick; for that reason a running one is left alone.
    h.timer4On = OnMainForm([](LmMDIForm& main) {
        if (!main.timer(4).isActive())
            main.timer(4).start();
    });
    h.popupProgressMenu =
        OnMainForm([](LmMDIForm& main, const QPoint& pos) { main.mnuProgress()->popup(pos); });
    h.sortCaption = OnMainForm([](LmMDIForm& main, int sortType) {
        QAction* a = main.progressItem(BoardGroup::Sort, sortType);
        // A sort type without a menu item gives an empty caption.
        return a ? a->text() : QString();
    });
    h.setCurCarIdDisp =
        OnMainForm([](LmMDIForm& main, const QString& id) { main.state().CurCarIdDisp = id; });
    h.menuEnable = OnMainForm([](LmMDIForm& main, bool enabled, bool showPanel, bool keepBoard) {
        main.Menu_Enable(enabled, showPanel, keepBoard);
    });
    h.companionWindows = desktopWindows();
    Line_BoardLinks(h);
    Links_BoardLinks(h);
    Reservations_BoardLinks(h);
    return h;
}

BoardSelectionPorts BoardSelection_Ports()
{
    // Read from the main window shown when a screen asks: the registration is made once, at start.
    return {[] { return mainForm() ? mainForm()->state().CurCarIdDisp : QString(); },
            [] { return mainForm() && mainForm()->state().CurChukoShinki; }};
}

} // namespace lm::app
