#include "app/board_wiring.h"

#include "app/LmMDIForm.h"
#include "app/menu_commands.h"
#include "jobs/board/board_host.h"
#include "jobs/board/board_layout.h"
#include "lmstool/menu_show.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

namespace lm::app
{

void Board_Wire(LmMDIForm& main)
{
    jobs::BoardHost& h = jobs::boardHost();
    h.reset();
    h.runCommand = [&main](const QString& item, const BoardHandOff& handOff) {
        return main.runCommand(item, handOff);
    };
    h.cancelReservationAsked = [&main] { ReserveCancel_Run(main, true); };
    h.setMenu = [&main](const QString& item, int visible, int enabled, const QString& caption) {
        QAction* a =
            main.menuItem(item) ? main.menuItem(item) : main.findChild<QAction*>(item); // or a separator
        if (!a)
            return;
        if (visible >= 0)
            a->setVisible(visible != 0);
        if (enabled >= 0)
            a->setEnabled(enabled != 0);
        if (!caption.isEmpty())
            a->setText(caption);
    };
    // The print settings show the e-JIBAI menus by the same names as the board.
    menuShowHook() = [&h](const QString& item, bool visible) {
        const QString separator = jobs::Menu_SeparatorAction(item);
        if (h.setMenu)
            h.setMenu(separator.isEmpty() ? item : separator, visible ? 1 : 0, -1, {});
    };
    h.unloadMain = [&main] { main.unloadMain(); };
    h.stopBoardLoader = [&main] { main.timer(3).stop(); };
    h.mainWidthTwips = [&main] { return main.widthTwips(); };
    h.windowState = [&main] {
        for (QMdiSubWindow* w : main.mdiArea()->subWindowList())
            if (w->widget() && w->widget()->objectName() == ScreenId_Name(ScreenId::ProgressForm))
                return w->isMinimized() ? 1 : w->isMaximized() ? 2 : 0;
        return 0;
    };
    h.setWindowState = [&main](int state) { main.setBoardWindowState(state); };
    h.loadForm = [&main](const ScreenOpening& opening) { return main.loadForm(opening); };
    h.hourglass = [&main] { main.hourglass(); };
    h.mainTimers = [&main](bool on) {
        for (int i = 1; i <= 4; ++i)
            if (i != 2)
                on ? main.timer(i).start() : main.timer(i).stop();
    };
    h.timer4On = [&main] {
        if (!main.timer(4).isActive())
            main.timer(4).start();
    };
    h.popupProgressMenu = [&main](const QPoint& pos) { main.mnuProgress()->popup(pos); };
    h.sortCaption = [&main](int sortType) {
        QAction* a = main.progressItem(BoardGroup::Sort, sortType);
        return a ? a->text() : QString();
    };
    h.setCurCarIdDisp = [&main](const QString& id) { main.state().CurCarIdDisp = id; };
    h.menuEnable = [&main](bool enabled, bool showPanel, bool keepBoard) {
        main.Menu_Enable(enabled, showPanel, keepBoard);
    };
}

void Board_Unwire()
{
    jobs::boardHost().reset();
}

BoardSelectionPorts BoardSelection_Ports()
{
    // Read from the main window shown when a screen asks: the registration is made once, at start.
    return {[] { return mainForm() ? mainForm()->state().CurCarIdDisp : QString(); },
            [] { return mainForm() && mainForm()->state().CurChukoShinki; }};
}

} // namespace lm::app
