#include "line/line_state.h"

namespace lm::line
{

LineState& lineState()
{
    static LineState s;
    return s;
}

LineHost& lineHost()
{
    static LineHost h;
    return h;
}

void CommPopup_Show(int number, const QString& line1, const QString& line2)
{
    const QString title = number == 0 ? QStringLiteral("VURIVU") : QString::number(number);
    if (lineHost().popupShow)
        lineHost().popupShow(title, line1, line2);
    lineState().PopupShown = true;
}

void CommPopup_Hide()
{
    if (lineState().PopupShown && lineHost().popupHide)
        lineHost().popupHide();
    lineState().PopupShown = false;
}

} // namespace lm::line
