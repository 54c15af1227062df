#pragma once
// The five message routines and the status line through which every part of the program talks to
// the user. They go through the installed prompter (platform/env/prompter.h); what a box means for the
// window around it (the progress board's timers paused while it is up, the custom box centred on the
// main window, the status panel) is the main window's prompter's (app/flows/main_prompter.h).

#include <QColor>
#include <QString>
#include <functional>
#include <optional>

namespace lm
{
class Prompter;

int Msg_Info(const QString& prompt, const QString& title, int buttons = 0);
int Msg_Critical(const QString& prompt, const QString& title, int buttons = 0);
int Msg_Exclamation(const QString& prompt, const QString& title, int buttons = 0);
// With no button bits in `buttons`, Yes/No (4) is added and stored back into the caller's variable.
int Msg_Question(const QString& prompt, const QString& title, int& buttons);
int Msg_Question(const QString& prompt, const QString& title);
// The same routines on a prompter handed to a flow as its port (the ones above ask the installed one).
int Msg_Info(Prompter& to, const QString& prompt, const QString& title, int buttons = 0);
int Msg_Critical(Prompter& to, const QString& prompt, const QString& title, int buttons = 0);
int Msg_Exclamation(Prompter& to, const QString& prompt, const QString& title, int buttons = 0);
int Msg_Question(Prompter& to, const QString& prompt, const QString& title, int& buttons);
int Msg_Question(Prompter& to, const QString& prompt, const QString& title);

// A question or notice about one job that the screens meet at each opening: shown once in the run. An
// answer that goes on (はい, OK) is kept for that job and that very text and given again without showing
// the box; a text that differs (what it names has changed) is shown anew, and so is one answered いいえ.
int Msg_QuestionOnce(const QString& jobId, const QString& prompt, const QString& title, int& buttons);
int Msg_ExclamationOnce(const QString& jobId, const QString& prompt, const QString& title, int buttons = 0);
// Forgets the kept answers (a new run).
void Msg_ForgetAnswers();

// After a print question answered with キャンセル: tells the clerk that nothing (or, once some pages went
// out, nothing more) was printed, under the question's title.
void Msg_PrintCancelled(const QString& title, bool somePrinted = false);

// Geometry of the owner window on which the custom box is centred (twips); without one the box is
// centred on the main window.
struct MsgOwner {
    int left = 0, top = 0, width = 0, height = 0;
};

// The program's own message box. `captions` (a colon list, each caption followed by ":") replaces the
// set's captions only when `captionFlag` is true and the list's first ":" stands after its first
// character. `watchPath` names a lock file: the box presses its first button by itself once no other
// computer holds it. Returns the pressed button's code; 2 when closed without a button.
int Msg_Custom(const QString& prompt, const QString& title, int style, int buttons,
               const std::optional<MsgOwner>& owner = std::nullopt, bool captionFlag = false,
               const QString& captions = QString(), const QString& watchPath = QString());

// The custom box (no owner, the captions used) that presses its first button by itself once `released`
// says so: a wait for something other than a lock file.
int Msg_CustomUntil(const QString& prompt, const QString& title, int style, int buttons,
                    const QString& captions, std::function<bool()> released);

// Status panel of the main window, through the installed prompter: the text followed by two full-width
// spaces, in both colours or, when either is missing, in the system's.
void Status_Show(const QString& text, std::optional<QColor> fore = std::nullopt,
                 std::optional<QColor> back = std::nullopt, bool beep = false);

} // namespace lm
