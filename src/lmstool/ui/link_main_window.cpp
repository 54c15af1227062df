#include "lmstool/ui/link_main_window.h"

#include "controls/window_helpers.h"
#include "lmstool/link_programs.h"

#include <QPointer>
#include <QWidget>

namespace lm
{

void LinkProg_SetMainWindow(QWidget* window)
{
    LinkMainWindow& moves = linkProgState().mainWindow;
    if (!window) {
        moves = {};
        return;
    }
    const QPointer<QWidget> main(window);
    // A window not shown yet is left to its own showing.
    moves.raise = [main] {
        if (!main || !main->isVisible())
            return;
        Window_TopMost(main);
        Window_NoTopMost(main);
    };
    moves.minimise = [main] {
        if (main)
            main->showMinimized();
    };
    moves.maximise = [main] {
        if (main)
            main->showMaximized();
    };
}

} // namespace lm
