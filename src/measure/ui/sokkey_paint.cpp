#include "measure/ui/sokkey_paint.h"

#include <QColor>
#include <QWidget>

namespace lm::measure
{

namespace
{
QString colourName(uint32_t bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF)).name();
}
} // namespace

void Sokkey_Paint(QWidget* w, uint32_t back, uint32_t fore)
{
    // A tip shown over a painted field keeps the colours of a tip.
    w->setStyleSheet(QStringLiteral("* { background-color: %1; color: %2; } "
                                    "QToolTip { background-color: #ffffdc; color: #000000; }")
                         .arg(colourName(back), colourName(fore)));
}

} // namespace lm::measure
