#pragma once
// The prompter the main window installs over the program's own: each box asked as that one asks it, with
// what a box means for the window around it. While a box is up the progress board's two timers are
// switched off and get their earlier state back afterwards (not during start-up, and not without a
// board); a custom box without an owner is centred on the window's size (its position not added); the
// status panel and the busy popup are the window's.

#include "base/messages.h"
#include "platform/env/prompter.h"

#include <functional>
#include <optional>

namespace lm::app
{

// The window's side of the boxes, given by the window that installs the prompter.
struct MainWindowSide {
    // The board's Timer1 and Timer2 (timer 1 or 2): read and set their Enabled state (unset: no board).
    std::function<bool(int timer)> boardTimerEnabled;
    std::function<void(int timer, bool enabled)> setBoardTimerEnabled;
    // The window's size (twips) and its status panel (colours 0xAARRGGBB; none: the system's).
    std::function<MsgOwner()> geometry;
    std::function<void(const QString& text, std::optional<unsigned> fore, std::optional<unsigned> back)>
        showStatus;
    std::function<void(const QString& text)> withdrawStatus;
    // The window's busy popup of a transfer.
    std::function<void(const QString& title, const QString& line1, const QString& line2)> showBusy;
    std::function<void()> hideBusy;
    // The window's wait notice (an empty text hides it).
    std::function<void(const QString& text)> waitNotice;
};

class MainWindowPrompter : public Prompter
{
public:
    // Asks through `asks` (the prompter installed before it, or the one under another window's).
    MainWindowPrompter(Prompter& asks, MainWindowSide side);
    int ask(const MessageRequest& request) override;
    void beep(int soundType) override { asks_.beep(soundType); }
    void showStatus(const QString& text, std::optional<unsigned> fore, std::optional<unsigned> back) override;
    void withdrawStatus(const QString& text) override;
    void showBusy(const QString& title, const QString& line1, const QString& line2) override;
    void hideBusy() override;
    void showWaitNotice(const QString& text) override;
    // The prompter it asks through.
    Prompter& asks() const { return asks_; }

private:
    bool pausesBoard() const;
    Prompter& asks_;
    const MainWindowSide side_;
};

} // namespace lm::app
