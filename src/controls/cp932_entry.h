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

class QLineEdit;
class QPlainTextEdit;

namespace lm
{

// Whether every character of the text has a CP932 form.
bool Cp932_Holds(const QString& text);

// A one-line box: typing or pasting a character CP932 lacks is refused whole, with a beep.
void Cp932Entry_Guard(QLineEdit* box);
// A multi-line box: the characters CP932 lacks are taken out of what the clerk typed or pasted, with a
// beep; the program's own assignments are left as they are.
void Cp932Entry_Guard(QPlainTextEdit* box);
// A multi-line box whose text prints in a bounded room: what the clerk types or pastes that the room
// cannot hold (`holds` says whether a whole text fits) is cut to the head that fits, with a beep and a
// status line naming how much was cut and the room (`most`, e.g. "はがきの本文(15行)").
void PlainEntry_Limit(QPlainTextEdit* box, std::function<bool(const QString&)> holds,
                      std::function<QString()> most);

} // namespace lm
