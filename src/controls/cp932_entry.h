#pragma once
// Entry of text that goes into a CP932 file (settings files, exchange files, the e-JIBAI file): a character
// CP932 cannot hold is refused where it is typed or pasted, with a beep, as the date fields refuse
// letters, so the clerk meets the refusal at the character rather than at the file's write. ImText does it
// through its Cp932Only property; these install the same check on the plain boxes of the settings screens.
// The nine characters whose CP932 bytes read back as others (〜 − ¥ — ‖ ¢ £ ¬ ‾, what input methods give
// for some marks) are turned into the characters the file will hold (cp932::heldForm) as they are typed,
// so the box shows what is stored.

#include <QString>
#include <functional>
#include <optional>

class QApplication;
class QLineEdit;
class QWidget;
class QPlainTextEdit;

namespace lm
{

// Whether every character of the text has a CP932 form.
bool Cp932_Holds(const QString& text);
// What a box says under it (Entry_SayRefused) when it refuses a character CP932 lacks, and when it is full.
QString Cp932_RefusalText();
QString Entry_FullText();

// A one-line box: typing or pasting a character CP932 lacks is refused whole, with a beep. With `maxChars`
// the box takes that many characters: a longer paste takes its head that fits and says what was cut.
void Cp932Entry_Guard(QLineEdit* box, int maxChars = 0);

// An edit that made `before` into `after`, put in (typed or pasted) between their shared head and tail,
// cut to the head of what was put in that keeps the whole within `holds`: the text, the cursor after it
// and how many characters were cut. None when nothing of it fits. `caret`, where the cursor stands in
// `after` once the edit is made (-1: not known), is where what was put in ends: a paste over the whole
// text that happens to end as the text did (「…良好」 over 「目視良好」) is all put in, not its head alone.
struct EntryFit {
    QString text;
    int pos = 0;
    int cut = 0;
};
std::optional<EntryFit> Entry_FitPut(const QString& before, const QString& after,
                                     const std::function<bool(const QString&)>& holds, int caret = -1);
// Tells the clerk that `cut` characters did not fit `room` (what the box prints, e.g.
// "この欄(25文字まで印字)"): on the status line and in the box's tip, with a beep.
void Entry_SayCut(QWidget* box, int cut, const QString& room);
// Every plain one-line box of the program given a length (`QLineEdit::setMaxLength`) says what it drops: a
// key or a paste past the length is cut by the box to the head that fits, and said as `Entry_SayCut` says
// it (a key into a full box as the full box's refusal). The program's own entry controls say theirs.
void Entry_WatchLengthCuts(QApplication& app);
// A multi-line box: the characters CP932 lacks are taken out of what the clerk typed or pasted, with a
// beep; the program's own assignments are left as they are.
void Cp932Entry_Guard(QPlainTextEdit* box);
// A multi-line box whose text prints in a bounded room: what the clerk types or pastes that the room
// cannot hold (`holds` says whether a whole text fits) is cut to the head that fits, with a beep and a
// status line naming how much was cut and the room (`most`, e.g. "はがきの本文(15行)"), once the edit is
// through (a paste's editor is left to finish it first).
void PlainEntry_Limit(QPlainTextEdit* box, std::function<bool(const QString&)> holds,
                      std::function<QString()> most);
// A multi-line box whose lines print one an item: what the clerk types or pastes past them is cut line by
// line once the edit is through, the text around it left as it was: each line put in to the head that
// keeps its whole line within `lineHead` (which gives the head a line keeps), and the lines put in past
// `lines` (0: any) dropped, with a beep and a status line naming how much was cut and the room (`most`).
// So a paste of longer lines keeps the head of each, not only of the first.
void PlainEntry_LimitLines(QPlainTextEdit* box, std::function<QString(const QString&)> lineHead, int lines,
                           std::function<QString()> most);
// A multi-line box's text handed to `then` (a screen's rule) as it changes. What the clerk types or pastes
// (the box has the focus) is handed over once the edit is through, once for the changes of one edit: the
// editor is still working on the text while its document tells of the change, so a rule run there that
// sets the box's text, replaces its document or opens a window (a message's own event loop) pulls the
// text from under the editor. A program's assignment is handed over at once.
void PlainEntry_AfterEdit(QObject* context, QPlainTextEdit* box, std::function<void()> then);

} // namespace lm
