/*
 * Turns each message into a MessageRequest and puts it to a Prompter through Prompter_Ask, whose
 * return value is the answer. The standard routines differ in the icon they hand to standardBox,
 * which beeps first; their overloads without a Prompter pass the installed one. The custom boxes
 * share customBox, which does not beep but can add captions, a centre point and a release
 * condition. The two Once routines look in a table of kept answers before they show a box, and
 * that table lasts until Msg_ForgetAnswers empties it.
 */
#include "base/messages.h"

#include "base/ini_access.h"
#include "platform/dao/lock_file.h"
#include "platform/env/prompter.h"
#include <QHash>
#include <QStringList>

namespace lm
{
namespace
{

// The four standard routines: beep, show the platform's box with the icon added.
int standardBox(Prompter& to, const QString& prompt, const QString& title, int buttons, int icon)
{
    // The beep has to come first: Prompter_Ask returns only with the answer, so a later beep would
    // follow the click.
    to.beep(0);
    MessageRequest r;
    r.title = title;
    r.text = prompt;
    r.icon = icon;
    r.buttons = buttons;
    return Prompter_Ask(to, r);
}

// The caller's captions count only when the list's first ":" stands after its first character.
bool captionsUsable(bool captionFlag, const QString& captions)
{
    // indexOf gives -1 without a colon and 0 for a leading one, and both fail the test: "OK:"
    // gives 2 and counts, ":OK:" gives 0 and does not.
    return captionFlag && captions.indexOf(QLatin1Char(':')) > 0;
}

// Captions of a colon list, one per button in order; sized to the list, so a long list never overflows.
QStringList captionList(const QString& list)
{
    // Each caption ends with its colon, so the colons give the size: "A:B:" makes 2.
    KeyArray captions(int(list.count(QLatin1Char(':'))));
    ColonList_Split(list, captions, 0);
    return captions.toList();
}

} // namespace

int Msg_Info(const QString& prompt, const QString& title, int buttons)
{
    return Msg_Info(prompter(), prompt, title, buttons);
}

int Msg_Info(Prompter& to, const QString& prompt, const QString& title, int buttons)
{
    return standardBox(to, prompt, title, buttons, IconInformation);
}

namespace
{
QHash<QString, int>& keptAnswers()
{
    static QHash<QString, int> answers;
    return answers;
}

// The job and the text: the same question about the same values.
QString answerKey(const QString& jobId, const QString& prompt)
{
    // The separator keeps different pairs apart: job "1" with text "23" and job "12" with text "3"
    // would otherwise both become "123".
    return jobId + QChar(0x1F) + prompt;
}

int askOnce(const QString& jobId, const QString& prompt, const std::function<int()>& ask)
{
    const QString key = answerKey(jobId, prompt);
    if (const auto it = keptAnswers().constFind(key); it != keptAnswers().constEnd())
        return *it;
    // No iterator into the table is held while the box is up, so a call made meanwhile may change
    // the table.
    const int answer = ask();
    // Any other answer, a cancel included, leaves the table as it was, and the next call asks
    // again.
    if (answer == AnsYes || answer == AnsOk)
        keptAnswers().insert(key, answer);
    return answer;
}
} // namespace

int Msg_QuestionOnce(const QString& jobId, const QString& prompt, const QString& title, int& buttons)
{
    // A kept answer still hands the caller the button set the question would have had.
    if ((buttons & 0xF) == 0)
        buttons += 4;
    // The button bits are set by now, so Msg_Question's own test adds nothing more: 0 becomes 4,
    // not 8.
    return askOnce(jobId, prompt, [&] { return Msg_Question(prompt, title, buttons); });
}

// Shares its table with Msg_QuestionOnce. Title, buttons and icon are not part of the key, so the
// same job and text asked through either routine gets the answer the other one kept.
int Msg_ExclamationOnce(const QString& jobId, const QString& prompt, const QString& title, int buttons)
{
    return askOnce(jobId, prompt,
                   [&] { return standardBox(prompter(), prompt, title, buttons, IconExclamation); });
}

void Msg_ForgetAnswers()
{
    keptAnswers().clear();
}

void Msg_PrintCancelled(const QString& title, bool somePrinted)
{
    Msg_Info(somePrinted ? QStringLiteral("印刷を中止しました｡これ以降は印刷していません｡")
                         : QStringLiteral("印刷を中止しました｡何も印刷していません｡"),
             title);
}

int Msg_Critical(const QString& prompt, const QString& title, int buttons)
{
    return Msg_Critical(prompter(), prompt, title, buttons);
}

int Msg_Critical(Prompter& to, const QString& prompt, const QString& title, int buttons)
{
    return standardBox(to, prompt, title, buttons, IconCritical);
}

int Msg_Exclamation(const QString& prompt, const QString& title, int buttons)
{
    return Msg_Exclamation(prompter(), prompt, title, buttons);
}

int Msg_Exclamation(Prompter& to, const QString& prompt, const QString& title, int buttons)
{
    return standardBox(to, prompt, title, buttons, IconExclamation);
}

int Msg_Question(const QString& prompt, const QString& title, int& buttons)
{
    return Msg_Question(prompter(), prompt, title, buttons);
}

int Msg_Question(Prompter& to, const QString& prompt, const QString& title, int& buttons)
{
    // A question without button bits is a Yes/No question; the caller sees the set it got.
    if ((buttons & 0xF) == 0)
        buttons += 4;
    // The addition leaves the higher bits alone: 256 arrives here as 260.
    return standardBox(to, prompt, title, buttons, IconQuestion);
}

int Msg_Question(const QString& prompt, const QString& title)
{
    return Msg_Question(prompter(), prompt, title);
}

int Msg_Question(Prompter& to, const QString& prompt, const QString& title)
{
    // The reference parameter needs a variable; its 0 comes back as 4, so this overload always
    // asks Yes/No.
    int buttons = 0;
    return Msg_Question(to, prompt, title, buttons);
}

namespace
{
int customBox(const QString& prompt, const QString& title, int style, int buttons,
              const std::optional<MsgOwner>& owner, bool captionFlag, const QString& captions,
              const QString& watchPath, std::function<bool()> released)
{
    MessageRequest r;
    r.custom = true;
    r.title = title;
    r.text = prompt;
    r.icon = style;
    r.buttons = buttons;
    r.watchPath = watchPath;
    r.released = std::move(released);
    if (captionsUsable(captionFlag, captions))
        r.captions = captionList(captions);
    if (owner) {
        // Integer halves: left 1000 and width 501 give 1250. Without an owner both centre values
        // keep the request's defaults.
        r.centreX = owner->left + owner->width / 2;
        r.centreY = owner->top + owner->height / 2;
    }
    return Prompter_Ask(r);
}
} // namespace

int Msg_Custom(const QString& prompt, const QString& title, int style, int buttons,
               const std::optional<MsgOwner>& owner, bool captionFlag, const QString& captions,
               const QString& watchPath)
{
    // Stays empty without a watch path, so the request then carries no release condition. With
    // one, the lambda owns a copy of the path and asks for the lock's holders anew at each call;
    // an empty text releases the box.
    std::function<bool()> released;
    if (!watchPath.isEmpty())
        released = [watchPath] { return LockHolders_Text(watchPath).isEmpty(); };
    return customBox(prompt, title, style, buttons, owner, captionFlag, captions, watchPath,
                     std::move(released));
}

int Msg_CustomUntil(const QString& prompt, const QString& title, int style, int buttons,
                    const QString& captions, std::function<bool()> released)
{
    // The flag is fixed to true, yet the list must still pass captionsUsable, or the button set
    // keeps its own captions.
    return customBox(prompt, title, style, buttons, std::nullopt, true, captions, QString(),
                     std::move(released));
}

void Status_Show(const QString& text, std::optional<QColor> fore, std::optional<QColor> back, bool beep)
{
    // Both colours or none: an invalid colour tells the panel to use the system's button colours.
    const bool both = fore.has_value() && back.has_value();
    // rgba() includes the alpha byte, so opaque red is passed as 0xFFFF0000.
    prompter().showStatus(text + QStringLiteral("　　"),
                          both ? std::optional<unsigned>(fore->rgba()) : std::nullopt,
                          both ? std::optional<unsigned>(back->rgba()) : std::nullopt);
    if (beep)
        prompter().beep(0);
}

} // namespace lm
