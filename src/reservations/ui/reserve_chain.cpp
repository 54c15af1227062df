/*
 * Opens the screens of the chain beside one another and finds the way back to the month screen.
 * The month screen announces itself once; later lookups search the work area around the caller
 * first and fall back on the remembered pointer.
 */
#include "reservations/ui/reserve_chain.h"

#include "lmstool/ui/screen.h"
#include "reservations/ui/ReserveMainForm.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace lm::reservations
{

namespace
{
// A QPointer turns null when the form is destroyed, so the remembered screen never dangles.
QPointer<ReserveMainForm>& openMonth()
{
    static QPointer<ReserveMainForm> main;
    return main;
}
} // namespace

Screen* ReserveChain_Open(QWidget* from, ScreenId screen)
{
    return ReserveChain_Open(from, ScreenOpening(screen));
}

Screen* ReserveChain_Open(QWidget* from, const ScreenOpening& opening)
{
    return Screen_OpenBeside(from, opening);
}

void ReserveMain_Opened(ReserveMainForm* main)
{
    openMonth() = main;
}

ReserveMainForm* ReserveMain_Find(QWidget* from)
{
    for (QWidget* w = from; w; w = w->parentWidget())
        if (auto* area = qobject_cast<QMdiArea*>(w)) {
            for (QMdiSubWindow* sub : area->subWindowList())
                if (auto* main = qobject_cast<ReserveMainForm*>(sub->widget()))
                    return main;
        }
    // Reached when no enclosing work area holds a month screen; one already closing counts as
    // none.
    ReserveMainForm* main = openMonth();
    return main && !main->closing() ? main : nullptr;
}

void ReserveMain_Restore(QWidget* from, const std::optional<ReserveHandover>& handover)
{
    if (ReserveMainForm* main = ReserveMain_Find(from))
        main->restoreFromChild(handover);
}

void Screen_Suspend(QWidget* screen)
{
    screen->setEnabled(false);
    if (auto* sub = qobject_cast<QMdiSubWindow*>(screen->parentWidget()))
        sub->showMinimized();
    else
        screen->hide();
}

} // namespace lm::reservations
