/*
 * Hands out the one state object shared by the link's code, and ties the busy popup to its
 * PopupShown flag, so a second hide never reaches the prompter.
 */
#include "line/line_state.h"

#include "platform/env/prompter.h"

namespace lm::line
{

LineState& lineState()
{
    static LineState s;
    return s;
}

void CommPopup_Show(int number, const QString& line1, const QString& line2)
{
    const QString title = number == 0 ? QStringLiteral("VURIVU") : QString::number(number);
    prompter().showBusy(title, line1, line2);
    lineState().PopupShown = true;
}

void CommPopup_Hide()
{
    if (lineState().PopupShown)
        prompter().hideBusy();
    lineState().PopupShown = false;
}

} // namespace lm::line
