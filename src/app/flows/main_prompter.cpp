/*
 * Wraps another prompter: boxes and beeps are passed on to it, while status, busy and wait
 * displays go to the window's callbacks. A display whose callback is unset is dropped, not passed
 * to the wrapped prompter.
 */
#include "app/flows/main_prompter.h"

#include "base/run_state.h"

#include <utility>

namespace lm::app
{

MainWindowPrompter::MainWindowPrompter(Prompter& asks, MainWindowSide side)
    : asks_(asks), side_(std::move(side))
{
}

bool MainWindowPrompter::pausesBoard() const
{
    // Tested before and after the box: start-up may end while it is up.
    return !runState().StartingUp && side_.boardTimerEnabled && side_.setBoardTimerEnabled;
}

int MainWindowPrompter::ask(const MessageRequest& request)
{
    MessageRequest r = request;
    // A negative centreX marks a box without a position. A window 12000 wide and 9000 high gives
    // the centre 6000, 4500.
    if (r.custom && r.centreX < 0 && side_.geometry) {
        const MsgOwner main = side_.geometry();
        r.centreX = main.width / 2;
        r.centreY = main.height / 2;
    }
    bool wasOn[2] = {false, false};
    if (pausesBoard())
        for (int t = 0; t < 2; ++t) {
            // The state is read before switching off, so a timer that was already off stays off
            // afterwards. This also holds for a box opened over another: the inner one finds both
            // off and leaves them so, and the outer one restores them.
            wasOn[t] = side_.boardTimerEnabled(t + 1);
            side_.setBoardTimerEnabled(t + 1, false);
        }
    const int answer = asks_.ask(r);
    if (pausesBoard())
        for (int t = 0; t < 2; ++t)
            side_.setBoardTimerEnabled(t + 1, wasOn[t]);
    return answer;
}

void MainWindowPrompter::showStatus(const QString& text, std::optional<unsigned> fore,
                                    std::optional<unsigned> back)
{
    if (side_.showStatus)
        side_.showStatus(text, fore, back);
}

void MainWindowPrompter::withdrawStatus(const QString& text)
{
    if (side_.withdrawStatus)
        side_.withdrawStatus(text);
}

void MainWindowPrompter::showBusy(const QString& title, const QString& line1, const QString& line2)
{
    if (side_.showBusy)
        side_.showBusy(title, line1, line2);
}

void MainWindowPrompter::hideBusy()
{
    if (side_.hideBusy)
        side_.hideBusy();
}

void MainWindowPrompter::showWaitNotice(const QString& text)
{
    if (side_.waitNotice)
        side_.waitNotice(text);
}

} // namespace lm::app
