#pragma once
// A prompter for tests: records every message and answers from a queue the test fills (or with a
// default answer), so a test can check the title and text shown and steer the code path.

#include "platform/env/prompter.h"

#include <QList>
#include <QStringList>
#include <deque>
#include <functional>

namespace lm::test
{

class ScriptedPrompter : public Prompter
{
public:
    ScriptedPrompter();
    // One handed to a flow as its port and not installed: what is asked elsewhere goes to the installed
    // prompter, not to this one.
    struct NotInstalled {
    };
    explicit ScriptedPrompter(NotInstalled) : installed_(false) {}
    ~ScriptedPrompter() override;

    int ask(const MessageRequest& request) override;
    void beep(int) override { ++beeps; }
    // The status panel's texts in order, with their colours (none: the system's).
    struct Status {
        QString text;
        std::optional<unsigned> fore, back;
    };
    void showStatus(const QString& text, std::optional<unsigned> fore, std::optional<unsigned> back) override
    {
        statuses.push_back({text, fore, back});
    }
    // An empty text recorded when the panel still shows `text`.
    void withdrawStatus(const QString& text) override
    {
        if (!statuses.isEmpty() && statuses.last().text.trimmed() == text.trimmed())
            statuses.push_back({QString(), std::nullopt, std::nullopt});
    }
    QList<Status> statuses;
    QStringList statusTexts() const
    {
        QStringList out;
        for (const Status& s : statuses)
            out << s.text;
        return out;
    }

    // Answers used in order; when empty, `defaultAnswer` (or the first button of the set when 0).
    void answer(int code) { answers.push_back(code); }
    std::deque<int> answers;
    int defaultAnswer = 0;

    // Runs while a box is shown, before it is answered (as a user who does something first).
    std::function<void(const MessageRequest&)> onAsk;

    QList<MessageRequest> asked;
    int beeps = 0;
    const MessageRequest& last() const { return asked.back(); }
    // The titles and texts of the messages shown, in order, each as "title|text".
    QStringList titledTexts() const
    {
        QStringList out;
        for (const MessageRequest& r : asked)
            out << r.title + u'|' + r.text;
        return out;
    }

private:
    bool installed_ = true;
};

} // namespace lm::test
