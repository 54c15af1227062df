/*
 * Makes itself the current prompter when built and picks each answer by precedence: a queued one
 * first, then a nonzero default, then one derived from the buttons.
 */
#include "support/scripted_prompter.h"

namespace lm::test
{

ScriptedPrompter::ScriptedPrompter()
{
    setPrompter(this);
}

ScriptedPrompter::~ScriptedPrompter()
{
    // An object built with NotInstalled leaves the current prompter in place.
    if (installed_)
        setPrompter(nullptr);
}

int ScriptedPrompter::ask(const MessageRequest& request)
{
    // Recorded before the hook runs, so onAsk can already read this request through last().
    asked.push_back(request);
    if (onAsk)
        onAsk(request);
    if (!answers.empty()) {
        const int a = answers.front();
        answers.pop_front();
        return a;
    }
    if (defaultAnswer)
        return defaultAnswer;
    if (request.custom)
        return (request.buttons == 3 || request.buttons == 4)
                   ? AnsYes
                   : (request.buttons <= 1 && request.buttons >= 0 ? AnsOk : AnsCancel);
    // Only the low four bits choose the set: 0x24 gives 4 and so AnsYes.
    switch (request.buttons & 0xF) {
    case 2:
        return AnsAbort;
    case 3:
    case 4:
        return AnsYes;
    case 5:
        return AnsRetry;
    default:
        return AnsOk;
    }
}

} // namespace lm::test
