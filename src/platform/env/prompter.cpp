#include "platform/env/prompter.h"

#include "platform/env/env.h"

#include <QDebug>
#include <QThread>

#include <vector>

namespace lm
{
namespace
{
// Used when nothing is installed (companion tools without a window): logs the message and takes the
// first button, which is the safe default of every button set.
int unattendedWaitLimitMs = 60000;

class DefaultPrompter : public Prompter
{
public:
    int ask(const MessageRequest& r) override
    {
        qWarning().noquote() << r.title << ":" << r.text;
        if (r.custom && r.released)
            return waitForRelease(r.released);
        if (r.custom)
            return r.buttons == 0 || r.buttons == 1 ? AnsOk
                                                    : (r.buttons == 3 || r.buttons == 4 ? AnsYes : AnsCancel);
        switch (r.buttons & 0xF) {
        case 0:
        case 1:
            return AnsOk;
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

private:
    // A box that watches a lock file closes itself when the other computers let go; without a user
    // to press 中止, waiting is bounded so that a tool never hangs on a database held elsewhere.
    static int waitForRelease(const std::function<bool()>& released)
    {
        const qint64 end = env::elapsedMs() + unattendedWaitLimitMs;
        for (;;) {
            if (released())
                return AnsOk;
            if (env::elapsedMs() >= end)
                return AnsCancel;
            QThread::msleep(200);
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

namespace
{
std::vector<std::function<void()>>& releases()
{
    static std::vector<std::function<void()>> all;
    return all;
}
} // namespace

void Prompter_AddRelease(std::function<void()> release)
{
    releases().push_back(std::move(release));
}

int Prompter_Ask(const MessageRequest& request)
{
    return Prompter_Ask(prompter(), request);
}

int Prompter_Ask(Prompter& to, const MessageRequest& request)
{
    for (const auto& release : releases())
        release();
    return to.ask(request);
}

namespace
{
class InstalledPrompter : public Prompter
{
public:
    int ask(const MessageRequest& request) override { return prompter().ask(request); }
    void beep(int soundType) override { prompter().beep(soundType); }
    void showStatus(const QString& text, std::optional<unsigned> fore, std::optional<unsigned> back) override
    {
        prompter().showStatus(text, fore, back);
    }
    void showBusy(const QString& title, const QString& line1, const QString& line2) override
    {
        prompter().showBusy(title, line1, line2);
    }
    void hideBusy() override { prompter().hideBusy(); }
    void showWaitNotice(const QString& text) override { prompter().showWaitNotice(text); }
};
} // namespace

Prompter& Prompter_Installed()
{
    static InstalledPrompter installedOne;
    return installedOne;
}

void setUnattendedWaitLimitMs(int ms)
{
    unattendedWaitLimitMs = ms;
}

} // namespace lm
