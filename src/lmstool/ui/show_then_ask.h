#pragma once
// A screen's work that may ask questions while the screen's values are still on a copy (its opening,
// a rule run on a snapshot): before each message the values so far go on the controls, so that every
// question comes over the filled and drawn screen, never over an empty one.

#include "platform/env/prompter.h"

#include <functional>
#include <utility>

namespace lm
{

// Installed for the length of the work: before each message `show` runs, then the message is asked as
// the installed prompter asks it. The installed one is back when the work ends. Within a nested work
// only the innermost copy is shown.
class ShowThenAsk : public Prompter
{
public:
    explicit ShowThenAsk(std::function<void()> show) : show_(std::move(show)), previous_(&prompter())
    {
        auto* outer = dynamic_cast<ShowThenAsk*>(previous_);
        asks_ = outer ? outer->asks_ : previous_;
        setPrompter(this);
    }
    ~ShowThenAsk() override { setPrompter(previous_); }
    ShowThenAsk(const ShowThenAsk&) = delete;
    ShowThenAsk& operator=(const ShowThenAsk&) = delete;

    int ask(const MessageRequest& request) override
    {
        show_();
        return asks_->ask(request);
    }
    void beep(int soundType) override { asks_->beep(soundType); }
    void showStatus(const QString& text, std::optional<unsigned> fore, std::optional<unsigned> back) override
    {
        asks_->showStatus(text, fore, back);
    }
    void withdrawStatus(const QString& text) override { asks_->withdrawStatus(text); }
    void showBusy(const QString& title, const QString& line1, const QString& line2) override
    {
        asks_->showBusy(title, line1, line2);
    }
    void hideBusy() override { asks_->hideBusy(); }
    void showWaitNotice(const QString& text) override { asks_->showWaitNotice(text); }

private:
    std::function<void()> show_;
    Prompter* previous_;
    Prompter* asks_;
};

} // namespace lm
