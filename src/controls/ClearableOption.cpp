#include "controls/ClearableOption.h"

#include <QMouseEvent>

namespace lm
{

ClearableOption::ClearableOption(const QString& text, QWidget* parent) : QRadioButton(text, parent)
{
    setToolTip(QStringLiteral("ダブルクリックするとマークを外せます"));
}

void ClearableOption::clearChoice()
{
    if (!isChecked())
        return;
    // An exclusive option cannot be cleared by itself: its group would keep it chosen.
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(true);
}

void ClearableOption::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && isEnabled()) {
        clearChoice();
        Q_EMIT DblClick();
        event->accept();
        return;
    }
    QRadioButton::mouseDoubleClickEvent(event);
}

} // namespace lm
