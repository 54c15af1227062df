#pragma once
// The note that says under a box why it refused what the clerk typed or pasted: red on pale yellow, inside
// the box's window where it covers no other visible control of it (and no other note): below the box, else
// above, else right or left of it. A window of its own other than the main window (a dialog) with no such
// place grows at its foot by a band for the note, its controls staying where they stand, and takes its
// size again when the note goes; in the main window the status line says the refusal then
// (`Entry_SayInStatus` without a second beep). One note a box; it goes when the box takes an edit or is
// left, with its window's hiding, and with the box. The date box's refused date, a box of one kind of
// value and a code box with a legend all say their refusal through it, with the beep.

#include <QString>

#include <functional>

class QLabel;
class QLineEdit;
class QWidget;

namespace lm
{

// The beep and the note by `box` saying `why` (or the status line, as above).
void Entry_SayRefused(QWidget* box, const QString& why);
// The beep and `why` on the main window's status line, said of `box` (a refusal the box says on being left,
// a paste cut): it goes when the clerk moves on from the box the clerk is in when it is said, or, said on
// leaving the box, from the box the clerk went to.
void Entry_SayInStatus(QWidget* box, const QString& why);
// What a number box says when it refuses a key or a paste: the range it takes, with `decimals` decimals
// (-1: as many as each bound has).
QString Entry_NumberRefusal(double lowest, double highest, int decimals);
// The text `put` (a key's character, a paste) gives in `edit` in place of its selection or at its caret;
// `caret` takes where the caret would then stand. What a box's validation is asked before it drops a key.
QString Entry_TextWithPut(const QLineEdit* edit, const QString& put, int& caret);
// The note shown under `box`, or nullptr.
QLabel* RefusalNote_Of(const QWidget* box);
void RefusalNote_Hide(const QWidget* box);

// A box that keeps the clerk while it refuses what it holds (`refusing()`, asked only while it has the
// focus): nothing else of its window acts meanwhile. A press of the mouse elsewhere in the window (a command
// button, the menu bar, another box), a key the box does not use that would go on to its screen (a
// function key, Esc) and a shortcut (a menu's keys) are each said as the box's refusal (`sayAgain`) and go
// no further, however quickly a click's release follows its press.
void Entry_HoldWhileRefusing(QWidget* box, std::function<bool()> refusing, std::function<void()> sayAgain);

} // namespace lm
