#pragma once
// The note that says under a box why it refused what the clerk typed or pasted: red on pale yellow, below
// the box (above it where the window ends first), inside the box's window. One note a box; it goes when
// the box takes an edit or is left, and with the box. The date box's refused date, a box of one kind of
// value and a code box with a legend all say their refusal through it, with the beep.

#include <QPoint>
#include <QSize>
#include <QString>

#include <functional>

class QLabel;
class QLineEdit;
class QWidget;

namespace lm
{

// The beep and the note under `box` saying `why`.
void Entry_SayRefused(QWidget* box, const QString& why);
// Where a note of that size stands in the box's window: under the box, or over it where under it would
// leave the window or cover a command button (the window's buttons stay readable and within reach).
QPoint RefusalNote_Place(QWidget* box, QSize note);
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
