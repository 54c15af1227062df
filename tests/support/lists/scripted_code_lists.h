#pragma once
// Code lists for tests: answers every code list opened through its ports from a script the test writes
// ("choose this entry of that list", "cancel that list"), as the scripted prompter answers message boxes,
// and records what was opened. The test hands `ports()` to the screen (with its host ports) or to the flow
// it runs, as the program hands its dialog. A list that opens with nothing scripted, or of another kind
// than scripted, fails the test and is cancelled; `expectAllUsed` fails the test for answers that no list
// took. Once the script is gone, a list handed its ports takes nothing.

#include "lmstool/code_list.h"

#include <QList>
#include <QString>
#include <deque>
#include <memory>

namespace lm::test
{

class ScriptedCodeLists
{
public:
    ScriptedCodeLists();
    ~ScriptedCodeLists();
    ScriptedCodeLists(const ScriptedCodeLists&) = delete;
    ScriptedCodeLists& operator=(const ScriptedCodeLists&) = delete;

    // The code lists answered from this script.
    const CodeListPorts& ports() const { return ports_; }

    // The next list, of this kind, takes the entry with this name.
    void choose(const QString& kind, const QString& name);
    // The next list, of this kind, takes the entry of this code (the code part of its code text, as a
    // number for the numbered kinds).
    void chooseCode(const QString& kind, const QString& code);
    // The next list, of this kind, is cancelled.
    void cancel(const QString& kind);

    bool pending() const { return !script_.empty(); }
    // Drops the answers no list has taken yet.
    void forget() { script_.clear(); }
    void expectAllUsed();

    // Every list opened, in order.
    QList<CodeListOpening> opened;
    QStringList openedKinds() const;

private:
    struct Answer {
        QString kind;
        enum { ByName, ByCode, Cancel } how = Cancel;
        QString value;
    };
    std::optional<CodeEntry> answer(const CodeListOpening& list);
    std::deque<Answer> script_;
    // Set while the script lives: a screen may keep the ports longer.
    std::shared_ptr<ScriptedCodeLists*> self_;
    CodeListPorts ports_;
};

} // namespace lm::test
