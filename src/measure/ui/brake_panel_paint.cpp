#include "measure/ui/brake_panel_paint.h"

#include "controls/form_helpers.h"

#include <QPalette>
#include <QWidget>

namespace lm::measure
{

void BrakePanel_Paint(QWidget* widget, const BrakePanel& panel)
{
    if (!panel.back)
        return;
    const QColor fore = panel.fore ? vbColor(*panel.fore) : widget->palette().color(QPalette::ButtonText);
    widget->setStyleSheet(
        QStringLiteral("background-color: %1; color: %2;").arg(vbColor(*panel.back).name(), fore.name()));
}

} // namespace lm::measure
