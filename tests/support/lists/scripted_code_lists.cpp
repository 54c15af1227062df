/*
 * Scripted answers wait in a queue: the choose and cancel calls append to it, and answer(),
 * reached through the ports, takes one from the front for each list opened, so a test must script
 * its lists in the order they open. Mismatches are reported as non-fatal failures, after which the
 * code under test carries on as if the list had been cancelled.
 */
#include "support/lists/scripted_code_lists.h"

#include "platform/vb/vb.h"

#include <gtest/gtest.h>

namespace lm::test
{

ScriptedCodeLists::ScriptedCodeLists() : self_(std::make_shared<ScriptedCodeLists*>(this))
{
    // Holds the script only weakly, since a copy of the ports may outlive it: once self_ is gone,
    // lock() gives null and the list gets nothing. A shared_ptr here would stay valid around a
    // dangling pointer.
    ports_.answer = [self = std::weak_ptr<ScriptedCodeLists*>(self_)](
                        const CodeListOpening& list) -> std::optional<CodeEntry> {
        const std::shared_ptr<ScriptedCodeLists*> s = self.lock();
        return s ? (*s)->answer(list) : std::nullopt;
    };
}

ScriptedCodeLists::~ScriptedCodeLists() = default;

void ScriptedCodeLists::choose(const QString& kind, const QString& name)
{
    script_.push_back({kind, Answer::ByName, name});
}

void ScriptedCodeLists::chooseCode(const QString& kind, const QString& code)
{
    script_.push_back({kind, Answer::ByCode, code});
}

void ScriptedCodeLists::cancel(const QString& kind)
{
    script_.push_back({kind, Answer::Cancel, {}});
}

void ScriptedCodeLists::expectAllUsed()
{
    for (const Answer& a : script_)
        ADD_FAILURE() << "the code list " << a.kind.toStdString() << " was scripted but never opened";
    script_.clear();
}

QStringList ScriptedCodeLists::openedKinds() const
{
    QStringList kinds;
    for (const CodeListOpening& o : opened)
        kinds << o.kind;
    return kinds;
}

std::optional<CodeEntry> ScriptedCodeLists::answer(const CodeListOpening& list)
{
    opened.push_back(list);
    if (script_.empty()) {
        ADD_FAILURE() << "the code list " << list.kind.toStdString() << " opened unexpectedly";
        return std::nullopt;
    }
    // Taken off the script before its kind is checked, so a mismatched answer is used up too.
    const Answer a = script_.front();
    script_.pop_front();
    if (a.kind != list.kind) {
        ADD_FAILURE() << "the code list " << list.kind.toStdString() << " opened where "
                      << a.kind.toStdString() << " was scripted";
        return std::nullopt;
    }
    if (a.how == Answer::Cancel)
        return std::nullopt;
    for (const CodeEntry& e : list.entries) {
        QVariant code;
        int number = 0;
        CodeText_Cut(list.kind, e.codeText, CodeList_WorkCodeDigits(), code, number);
        if (a.how == Answer::ByName ? e.name == a.value : code.toString() == a.value)
            return e;
    }
    ADD_FAILURE() << "the code list " << list.kind.toStdString() << " offers no " << a.value.toStdString();
    return std::nullopt;
}

} // namespace lm::test
