/*
 * Builds window moves as closures that look their window up again at each call, so one hidden or
 * gone by then is handled at that moment.
 */
#include "lmstool/ui/link_main_window.h"

#include "controls/window_helpers.h"

#include <QPointer>
#include <QWidget>

namespace lm
{

LinkMainWindow LinkMainWindow_Of(std::function<QWidget*()> find)
{
    if (!find)
        return {};
    LinkMainWindow moves;
    // A window not shown yet is left to its own showing.
    moves.raise = [find] {
        QWidget* main = find();
        if (!main || !main->isVisible())
            return;
        Window_TopMost(main);
        Window_NoTopMost(main);
    };
    moves.minimise = [find] {
        if (QWidget* main = find())
            main->showMinimized();
    };
    moves.maximise = [find] {
        if (QWidget* main = find())
            main->showMaximized();
    };
    return moves;
}

LinkMainWindow LinkMainWindow_Of(QWidget* window)
{
    if (!window)
        return {};
    // The QPointer turns null when the window is destroyed, so moves kept longer than it do
    // nothing.
    const QPointer<QWidget> main(window);
    return LinkMainWindow_Of([main] { return main.data(); });
}

} // namespace lm
