#include "reservations/ui/reserve_chain.h"

#include "lmstool/ui/screen.h"
#include "reservations/ui/ReserveMainForm.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace lm::reservations
{

Screen* ReserveChain_Open(QWidget* from, const QString& formName)
{
    return Screen_OpenBeside(from, formName);
}

ReserveMainForm* ReserveMain_Find(QWidget* from)
{
    for (QWidget* w = from; w; w = w->parentWidget())
        if (auto* area = qobject_cast<QMdiArea*>(w)) {
            for (QMdiSubWindow* sub : area->subWindowList())
                if (auto* main = qobject_cast<ReserveMainForm*>(sub->widget()))
                    return main;
        }
    for (QWidget* w : QApplication::allWidgets())
        if (auto* main = qobject_cast<ReserveMainForm*>(w); main && !main->closing())
            return main;
    return nullptr;
}

void ReserveMain_Restore(QWidget* from)
{
    if (ReserveMainForm* main = ReserveMain_Find(from))
        main->restoreFromChild();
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
