#include "platform/env/prompter.h"

#include <QDebug>

namespace lm {
namespace {
// Used when nothing is installed (companion tools without a window): logs the message and takes the
// first button, which is the safe default of every button set.
class DefaultPrompter : public Prompter {
public:
    int ask(const MessageRequest& r) override
    {
        qWarning().noquote() << r.title << ":" << r.text;
        if (r.custom)
            return r.buttons == 0 || r.buttons == 1 ? AnsOk : (r.buttons == 3 || r.buttons == 4 ? AnsYes : AnsCancel);
        switch (r.buttons & 0xF) {
        case 0: case 1: return AnsOk;
        case 2: return AnsAbort;
        case 3: case 4: return AnsYes;
        case 5: return AnsRetry;
        default: return AnsOk;
        }
    }
};
Prompter* installed = nullptr;
} // namespace

Prompter& prompter()
{
    static DefaultPrompter fallback;
    return installed ? *installed : fallback;
}

void setPrompter(Prompter* p)
{
    installed = p;
}

} // namespace lm
