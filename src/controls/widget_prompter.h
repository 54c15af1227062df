#pragma once
// The prompter of the running program: standard requests through the platform's message box, custom
// requests through the program's own box, beeps through the desktop.

#include "platform/env/prompter.h"

namespace lm
{

class WidgetPrompter : public Prompter
{
public:
    int ask(const MessageRequest& request) override;
    void beep(int soundType = 0) override;
};

} // namespace lm
